/*
 * Checks local storage against real files: values go in through a store, the coded bytes are read
 * back from disk, and another Initialize stands for a restart. Faults are made on purpose, by a
 * read() of this program's own, by a file size limit and by permissions or odd kinds of file, to
 * see that an old save outlives them. The fixture's store is a process-wide object, so a test has
 * to undo its faults and drop listeners that refer to its locals.
 */
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>

#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "framework/storage/rot_secured_local_storage.h"
#include "framework/storage/vesk_key_chain.h"
#include "framework/util/collections.h"
#include "framework/util/documents.h"
#include "framework/util/text.h"
#include "support/engine_test.h"

// A disk here never interrupts a read, nor fails in the middle of one, as a network or FUSE file system can: this
// program's own read() does so while a test asks it to.
struct ReadFaults {
  bool interrupt = false;
  std::size_t piece = 0;
  // Bytes still to be given before reads fail with EIO, counted down by read().
  std::optional<std::size_t> failAfter;
  /// Then it says the file has ended, with no error.
  std::optional<std::size_t> endAfter;
};
// Shared by every call of read() here, whatever the file, so a test sets it just before the call
// it is about and clears it straight after.
static ReadFaults readFaults;

// With the C library's name and signature, this definition takes the place of the library's own
// for calls in the program; the raw system call below keeps it from calling itself.
extern "C" ssize_t read(int file, void* buffer, std::size_t size) {
  static bool interrupted = false;
  // While the flag is set, calls alternate between EINTR and a real read, so a caller that retries
  // gets on.
  if (readFaults.interrupt && (interrupted = !interrupted)) {
    errno = EINTR;
    return -1;
  }
  if (readFaults.piece) size = std::min(size, readFaults.piece);
  if (readFaults.failAfter) {
    // Zero is checked before the size is cut: a read of 0 bytes would look like the end of the
    // file, not a failure. With 10 left and 4096 asked for, one call gives 10 and the next fails.
    if (*readFaults.failAfter == 0) {
      errno = EIO;
      return -1;
    }
    size = std::min(size, *readFaults.failAfter);
  }
  if (readFaults.endAfter) size = std::min(size, *readFaults.endAfter);
  const ssize_t count = size == 0 ? 0 : syscall(SYS_read, file, buffer, size);
  if (readFaults.failAfter && count > 0) *readFaults.failAfter -= count;
  if (readFaults.endAfter && count > 0) *readFaults.endAfter -= count;
  return count;
}

namespace tollimo {
namespace {

namespace fs = std::filesystem;

// No file of this process may grow past 10 bytes until lifted, as on a disk that is full.
class DiskFull {
 public:
  DiskFull() {
    // By default this signal ends the process; ignored, the write fails with EFBIG instead, told
    // as File too large.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit is lowered, since an unprivileged process could not raise a lowered hard
    // limit again.
    const rlimit full{10, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~DiskFull() { Lift(); }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;
  void Lift() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};
using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public EngineTest {
 protected:
  // ROT47 is its own inverse, so the function that codes the file also decodes it.
  static std::string OnDisk() { return Util::ROT47Str(engine::ReadFile(JSONLocalStorage::FilePath()).value_or("")); }

  void RestartWith(const std::string& json) {
    engine::ReplaceFile(file, Util::ROT47Str(json));
    store.Initialize();
  }

  /// How often the work replaces a file of the data folder.
  int CountWrites(const std::function<void()>& work) {
    // Non-blocking, so that work which writes nothing leaves the read below with -1 and a count of
    // 0 rather than waiting for ever.
    const int watch = inotify_init1(IN_NONBLOCK);
    // Both halves of each rename, because equal events in a row are merged.
    inotify_add_watch(watch, DataFolder().c_str(), IN_MOVE);
    work();
    int writes = 0;
    // One read has to take all events. A rename of these names needs roughly 150 bytes, so even
    // 200 of them, about 30,000 bytes, fit. The alignment allows the cast to event records in
    // place.
    alignas(inotify_event) char events[65536];
    for (ssize_t at = 0, size = read(watch, events, sizeof events); at < size;) {
      const auto* event = reinterpret_cast<inotify_event*>(events + at);
      writes += (event->mask & IN_MOVED_TO) != 0;
      at += static_cast<ssize_t>(sizeof *event + event->len);
    }
    close(watch);
    return writes;
  }

  LocalStorage& store = LocalStorage::Instance();
  const fs::path file = DataFolder() / "08b0666c-2dd4-4d47-84d6-4d61af34e9e9";
};

TEST_F(StorageTest, TheFileIsExactInFormatAndHashAndPrivate) {
  engine::Deployment::Overlay(R"({"hash_salt": "salt"})");
  // The float 0.1f widened to double is 0.10000000149011612. feed does not enter the hashed text
  // shown below, so hash_key first appears with coins and stands after it; later changes renew it
  // in its place.
  store.SetFloat("feed", 0.1f);
  store.SetInt("coins", 500);
  store.SetString("player_name", "Zoë");
  store.SetString("player_id", "p1");

  // printf ',,500,,Zo?,,saltp1' | sha1sum
  EXPECT_EQ(
      OnDisk(),
      R"({"feed":0.10000000149011612,"coins":500,"hash_key":"f4430e687934ff7f32d8bbfb35b96770e74ef65b","player_name":"Zoë","player_id":"p1"})");
  EXPECT_TRUE(engine::ReadFile(file)->starts_with("LQ7665Qi"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, ValuesSurviveARestart) {
  const std::string awkward = "a \"b\" \\ \n \x02";
  store.SetString("text", awkward);
  store.SetFloat("third", 1.f / 3);
  store.SetFloat("broken", std::nanf(""));
  store.SetStringArray("list", {"a", "", "b"});
  store.SetStringArray("empty", {});
  store.Decrement("count");
  VeskKeyChain::SetStringInKeyChain("user", "kim");
  store.Initialize();

  EXPECT_EQ(store.GetString("text"), awkward);
  EXPECT_EQ(store.GetFloat("third"), 1.f / 3);
  EXPECT_EQ(store.GetFloat("broken"), 0);
  EXPECT_THAT(*store.GetStringArray("list"), ElementsAre("a", "", "b"));
  EXPECT_EQ(store.GetStringArray("empty"), std::nullopt);
  EXPECT_EQ(store.GetString("count"), "-1");
  EXPECT_EQ(store.GetString("missing"), std::nullopt);
  EXPECT_EQ(VeskKeyChain::GetStringFromKeyChain("user"), "kim");
}

TEST_F(StorageTest, AnEntryIsWrittenAnewWhenItChangesItsValueItsKindOrItsPlace) {
  store.SetInt("a", 5);
  store.SetString("b", "x");
  store.SetInt("c", 1);
  // The digits are the same but the kind is not: a turns from a number into a text and keeps its
  // place, while b, deleted next, comes back after c.
  store.SetString("a", "5");
  store.DeleteKey("b");
  store.SetFloat("c", 0.1f);
  store.SetString("b", "y");
  store.SetFloat("d", 2.f);
  store.SetInt("d", 2);
  EXPECT_EQ(OnDisk(), R"({"a":"5","c":0.10000000149011612,"b":"y","d":2})");
  store.DeleteAll();
  store.SetInt("b", 1);
  EXPECT_EQ(OnDisk(), R"({"b":1})");
}

TEST_F(StorageTest, IntegersAreReadFromAnyKind) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 4294967297 is 2^32 + 1, which a
  // cut to 32 bits would make 1; out of range, it counts as 0.
  const std::pair<std::string, int> cases[] = {{"2.5", 2},  {"3.5", 4},        {"\"5\"", 5}, {"\"abc\"", 0},
                                               {"1e30", 0}, {"4294967297", 0}, {"null", 0},  {"[1]", 0}};
  for (const auto& [json, expected] : cases) {
    RestartWith("{\"k\":" + json + "}");
    EXPECT_EQ(store.GetInt("k"), expected) << json;
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_FALSE(store.GetBool("k"));
  }
}

TEST_F(StorageTest, EveryHashedChangeIsOneWriteThatTheNextLaunchAccepts) {
  ASSERT_TRUE(store.ValidateStorage());
  // The changes build on each other in this order. Among them are a large float, a byte that is
  // not valid UTF-8, and an import carrying a foreign hash, which must give way to the store's
  // own.
  const std::function<void()> changes[] = {
      [&] { store.SetInt("coins", 5); },
      [&] { store.SetFloat("XP", 1.1f); },
      [&] { store.SetFloat("ladoos", 1.2345678e15f); },
      [&] { store.SetString("player_name", "stray \xC3 byte"); },
      [&] { store.SetString("player_id", "p1"); },
      [&] { store.DeleteKey("player_id"); },
      [&] { store.DeleteKey("coins"); },
      [&] {
        store.DeserializeData({{"coins", "7"}, {"XP", 1}, {"hash_key", "of another save"}});
      },
  };
  for (const auto& change : changes) {
    // The value and its hash go out in one write; between two, a stop would leave a save that
    // fails its own check.
    EXPECT_EQ(CountWrites(change), 1) << &change - changes;
    store.Initialize();
    EXPECT_TRUE(store.ValidateStorage()) << OnDisk();
  }
  EXPECT_EQ(CountWrites([&] { store.DeleteKey("missing"); }), 0);
}

TEST_F(StorageTest, ATamperedSaveFailsUnlessItIsOlderThanTheHash) {
  RestartWith(R"({"coins":5,"version_key":1})");
  EXPECT_TRUE(store.ValidateStorage());
  // ValidateStorage has added a hash by now: without one, the altered text below would still pass,
  // as version 1 did above.
  std::string sealed = OnDisk();

  RestartWith(sealed.replace(sealed.find(":5"), 2, ":9"));
  EXPECT_FALSE(store.ValidateStorage());
  EXPECT_THAT(LogText(), HasSubstr("Hash Mismatch"));
  RestartWith(R"({"coins":5,"version_key":2})");
  EXPECT_FALSE(store.ValidateStorage());
  // The game writes the version as an integer only.
  for (const char* version : {R"("x")", R"("1")", "true", "1.5", "null"}) {
    RestartWith(std::string(R"({"coins":999999,"version_key":)") + version + "}");
    // Of these kinds only null counts as a save older than the hash; the others fail for want of
    // one.
    EXPECT_EQ(store.ValidateStorage(), std::string_view(version) == "null") << version;
  }

  store.DeleteAll();
  EXPECT_EQ(OnDisk(), "{}");
}

TEST_F(StorageTest, ABatchReachesTheFileAtItsOutermostEnd) {
  {
    const LocalStorage::Batch purchase;
    {
      const LocalStorage::Batch payment;
      store.SetInt("paid", 1);
    }
    store.SetInt("owned", 1);
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(OnDisk(), R"({"paid":1,"owned":1})");
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldSaveAndIsToldOnce) {
  store.SetInt("coins", 5);
  const std::string before = OnDisk();
  std::vector<std::string> told;
  const auto listen = [&] {
    store.OnTrouble.Add([&](const LocalStorage::Trouble& trouble) { told.push_back(trouble.reason); });
  };
  listen();

  // Ten bytes are too few for the save, so both changes fail, yet the listener hears of it once.
  DiskFull full;
  store.SetInt("coins", 6);
  store.SetInt("coins", 7);
  full.Lift();

  EXPECT_EQ(OnDisk(), before);
  // Memory goes ahead of the file; the pause below writes what could not be written.
  EXPECT_EQ(store.GetInt("coins"), 7);
  EXPECT_THAT(LogText(), HasSubstr("[JSONLocalStorage] Error in WriteDataToFile - "));
  EXPECT_THAT(told, ElementsAre("File too large"));
  EXPECT_FALSE(store.Troubles().at(0).unreadable);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DataFolder())) files.push_back(entry.path());
  EXPECT_THAT(files, ElementsAre(file));
  engine::FrameLoop::Pause();
  EXPECT_THAT(OnDisk(), HasSubstr("\"coins\":7"));

  // What an older write left at a temporary file's name cannot stand in the way.
  for (const char* leftover : {".tmp", ".tmp.1"}) fs::create_directory(file.string() + leftover);
  ObeyPermissions();
  // The folder can be listed and entered but takes no new file, so the save loads and the next
  // write fails.
  fs::permissions(DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  store.Initialize();
  store.OnTrouble.Clear();
  listen();
  store.SetInt("coins", 8);
  fs::permissions(DataFolder(), fs::perms::owner_all);
  EXPECT_THAT(told, ElementsAre("File too large", "Permission denied"));
  store.SetInt("coins", 9);
  // What a write that was killed left is cleared away at the next launch.
  const std::string unfinished = file.string() + ".1234-0-89abcdef.tmp";
  ASSERT_TRUE(engine::ReplaceFile(unfinished, "half"));
  store.Initialize();
  EXPECT_EQ(store.GetInt("coins"), 9);
  EXPECT_FALSE(fs::exists(unfinished));
  // The listener refers to told, which ends with this test, while the store lives on.
  store.OnTrouble.Clear();
}

TEST_F(StorageTest, WrittenInTheBackgroundTheNewestSaveReachesTheFileAndAFailureIsToldAtAFrame) {
  ROTSecuredLocalStorage own;
  own.Initialize();
  own.WriteInTheBackground();
  // Changes come faster than the disk takes them: those that were waiting are dropped, never written after a newer.
  const int writes = CountWrites([&] {
    for (int coins = 1; coins <= 200; ++coins) own.SetInt("coins", coins);
    // Waits for the writer, so that the count and the file are looked at after the last save.
    own.Sync();
  });
  EXPECT_GE(writes, 1);
  EXPECT_LE(writes, 200);
  EXPECT_THAT(OnDisk(), HasSubstr("\"coins\":200"));
  const std::string before = OnDisk();

  std::vector<std::string> told;
  own.OnTrouble.Add([&](const LocalStorage::Trouble& trouble) { told.push_back(trouble.reason); });
  DiskFull full;
  own.SetInt("coins", 201);
  // The writer fails at a time of its own, so the limit stays until the failure has been heard.
  const bool heard = AwaitReally([&] { return !told.empty(); }, 10);
  full.Lift();
  EXPECT_TRUE(heard);
  EXPECT_THAT(told, ElementsAre("File too large"));
  EXPECT_THAT(LogText(), HasSubstr("[JSONLocalStorage] Error in WriteDataToFile - "));
  EXPECT_EQ(OnDisk(), before);
  // The pause makes up for it, and the quit waits for the write.
  own.Sync();
  EXPECT_THAT(OnDisk(), HasSubstr("\"coins\":201"));
  EXPECT_THAT(told, ElementsAre("File too large"));
}

TEST_F(StorageTest, AKillWhileTheBackgroundWriterIsBusyLeavesTheOldSaveOrTheNewWhole) {
  {
    // A save that takes a while to write, as one of many keys does.
    const LocalStorage::Batch many;
    for (int n = 0; n < 80000; ++n) store.SetInt("extra_" + std::to_string(n), n);
  }
  int reached = 0;
  const auto written = [&] {
    struct stat status {};
    stat(file.c_str(), &status);
    // A replaced file has another inode, but a freed number may be used again, so the time is
    // compared too.
    return std::pair(status.st_ino, status.st_mtim.tv_sec * 1'000'000'000L + status.st_mtim.tv_nsec);
  };
  for (const int milliseconds : {0, 3, 7, 12, 20, 31, 45, 60, 80, 110}) {
    const auto before = written();
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      ROTSecuredLocalStorage own;
      own.Initialize();
      own.WriteInTheBackground();
      // A pair of values that are always changed together, as a payment and what it buys.
      for (int n = own.GetInt("paid") + 1; n < own.GetInt("paid") + 100000; ++n) {
        // Without the batch a save could hold paid one step ahead of owned, and the check after
        // the kill would fail.
        const LocalStorage::Batch both(own);
        own.SetInt("paid", n);
        own.SetInt("owned", n);
      }
      // The loop's bound moves along with paid, so the kill ends it long before this. _exit would
      // leave out the clean-up that belongs to the parent.
      _exit(0);
    }
    // From its first write on, so that each kill falls among its writes, however slow the build.
    for (int waited = 0; written() == before && waited < 60000; ++waited) usleep(1000);
    usleep(milliseconds * 1000);
    kill(game, SIGKILL);
    // Once the child is reaped, its writer is gone too and nothing changes the file while it is
    // read.
    waitpid(game, nullptr, 0);

    store.Initialize();
    EXPECT_TRUE(store.Troubles().empty()) << milliseconds;
    EXPECT_EQ(store.GetInt("paid"), store.GetInt("owned")) << milliseconds;
    // Each child goes on from the saved paid and was seen to write, so the number has to grow.
    EXPECT_GT(store.GetInt("paid"), reached) << milliseconds;
    EXPECT_EQ(store.GetInt("extra_79999"), 79999) << milliseconds;
    reached = store.GetInt("paid");
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DataFolder())) files.push_back(entry.path());
  EXPECT_THAT(files, ElementsAre(file));
}

TEST_F(StorageTest, ASaveThatCannotBeReadNowIsLeftAndNeverWrittenOver) {
  store.SetInt("coins", 5);
  const std::string kept = *engine::ReadFile(file);
  ObeyPermissions();
  // The first fault leaves the save in place but closes it; the others move it to .kept and put
  // something else there. A plain open of a pipe without a writer would block, so the store must
  // not wait on it.
  const std::pair<std::function<void()>, std::string> faults[] = {
      {[&] { fs::permissions(file, fs::perms::none); }, "Permission denied"},
      {[&] {
         fs::rename(file, file.string() + ".kept");
         mkfifo(file.c_str(), 0600);
       },
       "it is not an ordinary file"},
      // A file whose every read fails, as on a failing disk.
      {[&] {
         fs::rename(file, file.string() + ".kept");
         fs::create_symlink("/proc/self/mem", file);
       },
       "Input/output error"},
      // A link to a drive that is not mounted.
      {[&] {
         fs::rename(file, file.string() + ".kept");
         fs::create_symlink(DataFolder() / "unmounted" / "save", file);
       },
       "it leads to a place that is not there now"},
  };
  for (const auto& [fault, reason] : faults) {
    fault();
    store.Initialize();
    ASSERT_EQ(store.Troubles().size(), 1u) << reason;
    EXPECT_TRUE(store.Troubles()[0].unreadable);
    EXPECT_EQ(store.Troubles()[0].reason, reason);
    // Each of these calls could write or move the file; while it is unreadable none may touch it.
    store.SetInt("coins", 1);
    store.DeleteAll();
    store.SetAside();
    engine::FrameLoop::Pause();
    engine::FrameLoop::Resume();

    // Had the game written over the fault, the file would now be an ordinary one.
    if (const fs::file_status left = fs::symlink_status(file); fs::is_fifo(left) || fs::is_symlink(left)) {
      fs::remove(file);
      fs::rename(file.string() + ".kept", file);
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(engine::ReadFile(file), kept) << reason;
    store.Initialize();
    EXPECT_EQ(store.GetInt("coins"), 5) << reason;
    EXPECT_TRUE(store.Troubles().empty());
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), fs::directory_iterator()), 1);
}

TEST_F(StorageTest, AnInterruptedReadIsRetriedAndOneThatFailsOrEndsEarlyLeavesTheSave) {
  store.SetInt("coins", 5);
  // Longer than one block of the reader.
  store.SetString("player_name", std::string(100'000, 'n'));
  const std::string kept = *engine::ReadFile(file);

  // The name of 100,000 letters takes more than 24 reads of 4096 bytes, each after an
  // interruption.
  readFaults = {.interrupt = true, .piece = 4096};
  store.Initialize();
  readFaults = {};
  EXPECT_EQ(store.GetInt("coins"), 5);
  EXPECT_EQ(store.GetString("player_name")->size(), 100'000u);
  EXPECT_TRUE(store.Troubles().empty());

  // Failing half-way, and ending early with no error: at once, or half-way.
  const ReadFaults faults[] = {{.failAfter = kept.size() / 2}, {.endAfter = 0}, {.endAfter = kept.size() / 2}};
  for (const ReadFaults& fault : faults) {
    // A copy, because read() counts the fields down.
    readFaults = fault;
    store.Initialize();
    readFaults = {};
    ASSERT_EQ(store.Troubles().size(), 1u) << &fault - faults;
    EXPECT_TRUE(store.Troubles()[0].unreadable);
    // An early end sets no errno, yet is told as a read error. Taken for a broken save, it would
    // be moved aside, as in the next test.
    EXPECT_EQ(store.Troubles()[0].reason, "Input/output error");
    // What a new profile would do.
    store.SetAside();
    store.DeleteAll();
    store.SetInt("coins", 1);
    EXPECT_EQ(engine::ReadFile(file), kept) << &fault - faults;
    store.Initialize();
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), fs::directory_iterator()), 1);
  }
}

TEST_F(StorageTest, ASaveThatCannotBeReadIsMovedAsideNotOverwritten) {
  // A cut object, a top level that is not an object, and 99,999 open brackets, which could exhaust
  // the stack of a parser that recurses without a limit. The endings are numbered in the order of
  // the cases.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"coins":5)", ".unread"}, {"[5]", ".unread2"}, {std::string(99'999, '['), ".unread3"}};
  for (const auto& [broken, ending] : cases) {
    RestartWith(broken);
    store.SetInt("fresh", 1);
    EXPECT_EQ(OnDisk(), R"({"fresh":1})");
    EXPECT_EQ(engine::ReadFile(file.string() + ending), Util::ROT47Str(broken));
  }
  EXPECT_EQ(LogText(), "");

  // One that cannot be moved aside now stays where it is, and the new profile writes nothing over it.
  const std::string broken = Util::ROT47Str(R"({"coins":)");
  ASSERT_TRUE(engine::ReplaceFile(file, broken));
  ObeyPermissions();
  fs::permissions(DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  store.Initialize();
  fs::permissions(DataFolder(), fs::perms::owner_all);
  ASSERT_EQ(store.Troubles().size(), 1u);
  EXPECT_EQ(store.Troubles()[0].reason, "Permission denied");
  // The folder takes files again, but the store keeps off the path until the next Initialize moves
  // the broken save aside.
  store.SetInt("fresh", 1);
  EXPECT_EQ(engine::ReadFile(file), broken);
  store.Initialize();
  EXPECT_EQ(engine::ReadFile(file.string() + ".unread4"), broken);

  fs::remove(file);
  // A directory in the save's place is reported and left, not moved to the next free ending.
  fs::create_directory(file);
  store.Initialize();
  EXPECT_THAT(LogText(), HasSubstr("[JSONLocalStorage] Error in ReadDataFromFile - "));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_FALSE(fs::exists(file.string() + ".unread5"));
}

TEST_F(StorageTest, ASetAsideSaveKeepsItsBytesUnderANameOfItsOwn) {
  store.SetAside();
  EXPECT_FALSE(fs::exists(file.string() + ".replaced"));
  for (const char* ending : {".replaced", ".replaced2"}) {
    EXPECT_FALSE(fs::exists(file.string() + ending));
    RestartWith(R"({"coins":5})");
    // What is kept is the save as it was at Initialize, with 5, not this change. The second
    // SetAside adds no further file, which the next round checks before it starts.
    store.SetInt("coins", 6);
    store.SetAside();
    store.SetAside();
    EXPECT_EQ(engine::ReadFile(file.string() + ending), Util::ROT47Str(R"({"coins":5})"));
    store.DeleteAll();
    EXPECT_EQ(OnDisk(), "{}");
  }
}

TEST_F(StorageTest, TheExportIsEscapedAndKeepsTheTokenBack) {
  // A number loaded from the file is exported in quotes, one set since then without; here old and
  // new both hold 500.
  RestartWith(R"({"old":500,"facebook_access_token":"secret"})");
  store.SetInt("new", 500);
  store.SetFloat("feed", 0.1f);
  store.SetString("api_player", "{\"a\":\n1}");
  const std::string expected = R"({ "old":"500", "new":500, "feed":0.1, "api_player":"{\"a\":\n1}" })";
  EXPECT_EQ(store.GetSerializedDataJSON(), expected);
  EXPECT_EQ(store.GetSerializeDataForHashJSON(), expected);
  EXPECT_EQ(store.GetString("facebook_access_token"), "secret");
}

TEST_F(StorageTest, TheImportMakesNumbersOnlyOfWhatReadsBack) {
  // Only text that a number would print back unchanged becomes one: 007 would come back as 7, and
  // 10203040506070809 is odd and above 2^53, so a double cannot hold it. null and the token are
  // dropped.
  store.DeserializeData(Util::DeSerializeJSON(
      R"({"a":"12","b":"1.5","c":"x","d":"007","e":"10203040506070809","f":"Nan","g":null,"gcm_token":"t"})"));
  EXPECT_EQ(OnDisk(), R"({"a":12,"b":1.5,"c":"x","d":"007","e":"10203040506070809","f":"Nan"})");
}

}  // namespace
}  // namespace tollimo

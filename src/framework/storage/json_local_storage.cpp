#include "framework/storage/json_local_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <tuple>

#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "framework/storage/path_holder.h"
#include "framework/util/files.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

constexpr char FILE_NAME[] = "08b0666c-2dd4-4d47-84d6-4d61af34e9e9";

// The new profile's first write would destroy what a parent might still recover.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& ending) {
  std::error_code ignored;
  std::string aside = file.string() + ending;
  for (int n = 2; std::filesystem::exists(aside, ignored); ++n) aside = file.string() + ending + std::to_string(n);
  return aside;
}

// For the test that kills the game while it writes: TOLLIMO_SAVE_WRITES names a file or a pipe that hears of each
// write of the save as it begins.
void AnnounceWrite() {
  static const int listener = [] {
    const char* name = std::getenv("TOLLIMO_SAVE_WRITES");
    return name ? open(name, O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC) : -1;
  }();
  if (listener >= 0 && write(listener, "write\n", 6) < 0) return;
}

// A write that was killed leaves its temporary file, under a name of its own, which nothing would ever remove.
void RemoveUnfinishedWrites(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".";
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".tmp") && entry.is_regular_file(ignored)) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

}  // namespace

// One thread that replaces the file with the newest text it was given. A text that is still waiting when a newer one
// comes is dropped, so the disk never holds up the game however often it changes, and an older text is never written
// after a newer one. Each write is made as on the game's thread: the whole file, then its name, each on the disk.
class JSONLocalStorage::Writer {
 public:
  /// The outcome of the writes finished since it was last asked: the errno of the newest that failed, if any, and
  /// whether the newest of all failed.
  struct Finished {
    int failure = 0;
    bool lastFailed = false;
    bool any = false;
  };

  Writer() : _thread([this] { Run(); }) {}

  ~Writer() {
    {
      const std::scoped_lock hold(_lock);
      _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
  }

  void Write(std::filesystem::path file, std::string text) {
    {
      const std::scoped_lock hold(_lock);
      _waiting = Job{std::move(file), std::move(text)};
    }
    _changed.notify_all();
  }

  void Wait() {
    std::unique_lock hold(_lock);
    _changed.wait(hold, [this] { return !_waiting && !_busy; });
  }

  Finished Take() {
    const std::scoped_lock hold(_lock);
    return std::exchange(_finished, {});
  }

 private:
  struct Job {
    std::filesystem::path file;
    std::string text;
  };

  // A text that waits when the game ends is still written: the destructor comes after the last change.
  void Run() {
    std::unique_lock hold(_lock);
    for (;;) {
      _changed.wait(hold, [this] { return _waiting || _stopping; });
      if (!_waiting) return;
      Job job = std::move(*std::exchange(_waiting, std::nullopt));
      _busy = true;
      hold.unlock();
      AnnounceWrite();
      const bool written = engine::ReplaceFile(job.file, job.text);
      const int error = written ? 0 : errno;
      hold.lock();
      _busy = false;
      if (!written) _finished.failure = error;
      _finished.lastFailed = !written;
      _finished.any = true;
      _changed.notify_all();
    }
  }

  std::mutex _lock;
  std::condition_variable _changed;
  std::optional<Job> _waiting;
  bool _busy = false;
  bool _stopping = false;
  Finished _finished;
  // Last, so that it starts once the rest is in place.
  std::thread _thread;
};

std::filesystem::path JSONLocalStorage::FilePath() { return PathHolder::SavePath() / FILE_NAME; }

JSONLocalStorage::JSONLocalStorage() = default;
JSONLocalStorage::~JSONLocalStorage() = default;

void JSONLocalStorage::WriteInTheBackground() {
  if (_writer) return;
  _writer = std::make_shared<Writer>();
  // A write that failed is told to the parents at the next frame, as it would have been at once on this thread. The
  // writer lives as long as its storage.
  engine::FrameLoop::Each(engine::Phase::Services, [this, writer = std::weak_ptr(_writer)] {
    if (!writer.expired()) ReportWrites();
  });
}

void JSONLocalStorage::ReportWrites() {
  if (!_writer) return;
  const Writer::Finished finished = _writer->Take();
  if (!finished.any) return;
  _lastWriteFailed = finished.lastFailed;
  if (!finished.failure) return;
  const std::system_error error(finished.failure, std::generic_category(), FilePath().string());
  engine::Log::Warning(std::string("[JSONLocalStorage] Error in WriteDataToFile - ") + error.what());
  NoteTrouble({.unreadable = false, .reason = error.code().message()});
}

void JSONLocalStorage::WaitForWrites() {
  if (!_writer) return;
  _writer->Wait();
  ReportWrites();
}

void JSONLocalStorage::Initialize() {
  // A restart reads what the last write left.
  WaitForWrites();
  DATA = {};
  _asRead.clear();
  _leaveTheFile = _lastWriteFailed = false;
  ForgetTroubles();
  RemoveUnfinishedWrites(FilePath());
  ReadDataFromFile();
  if (!DATA) DATA = JsonObject::New();
}

void JSONLocalStorage::ReadDataFromFile() {
  std::optional<std::string> text;
  try {
    text = Util::ReadTextFile(FilePath());
    // A link whose end is missing, as on a drive that is not mounted, is a save that may be back at the next launch.
    std::error_code ignored;
    if (!text && std::filesystem::is_symlink(std::filesystem::symlink_status(FilePath(), ignored))) {
      return LeaveTheFile("it leads to a place that is not there now");
    }
    if (!text || text->empty()) return;
    DATA = Deserialize(*text);
  } catch (const std::system_error& error) {
    const bool odd = error.code() == std::errc::invalid_argument;
    return LeaveTheFile(odd ? "it is not an ordinary file" : error.code().message());
  } catch (const std::bad_alloc&) {
    return LeaveTheFile("not enough memory");
  }
  if (DATA && DATA.Count() > 0) _asRead = std::move(*text);
  if (DATA) return;
  std::error_code error;
  std::filesystem::rename(FilePath(), AsideName(FilePath(), ".unread"), error);
  // Left in its place, the new profile's first write would destroy it.
  if (error) {
    engine::Log::Warning("[JSONLocalStorage] Error in ReadDataFromFile - the damaged save stays where it is: " +
                         error.message());
    _leaveTheFile = true;
    NoteTrouble({.unreadable = false, .reason = error.message()});
  }
}

// A save that cannot be read now may be readable at the next launch, and is worth more than this run's play.
void JSONLocalStorage::LeaveTheFile(const std::string& reason) {
  engine::Log::Warning("[JSONLocalStorage] Error in ReadDataFromFile - " + FilePath().string() + ": " + reason);
  _leaveTheFile = true;
  NoteTrouble({.unreadable = true, .reason = reason});
}

// The file may have been written since it was read, so it is the text as read that is kept. When it cannot be kept
// beside, the new profile plays without writing over it.
void JSONLocalStorage::SetAside() {
  if (_asRead.empty()) return;
  engine::Log::Warning("[JSONLocalStorage] The save is set aside for a new profile");
  try {
    Util::WriteFileAtomically(AsideName(FilePath(), ".replaced"), _asRead);
  } catch (const std::system_error& error) {
    engine::Log::Warning(std::string("[JSONLocalStorage] Error in SetAside - ") + error.what());
    _leaveTheFile = true;
    NoteTrouble({.unreadable = false, .reason = error.code().message()});
  }
  _asRead.clear();
}

void JSONLocalStorage::WriteDataToFile() {
  if (!DATA || _leaveTheFile) return;
  try {
    if (_writer) return _writer->Write(FilePath(), Serialize(DATA));
    AnnounceWrite();
    Util::WriteFileAtomically(FilePath(), Serialize(DATA));
    _lastWriteFailed = false;
  } catch (const std::exception& error) {
    _lastWriteFailed = true;
    engine::Log::Warning(std::string("[JSONLocalStorage] Error in WriteDataToFile - ") + error.what());
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    NoteTrouble({.unreadable = false, .reason = system ? system->code().message() : error.what()});
  }
}

void JSONLocalStorage::Sync() {
  WaitForWrites();
  // There may be no later write to make up for a failed one.
  if (!_lastWriteFailed) return;
  Save();
  WaitForWrites();
}

// A save of many keys took tens of milliseconds to write out whole, and every change writes it: the text of each entry
// is kept, and written again while the entry in that place has the same key and the same value of the same kind. A
// list or a dictionary may have changed in place, and is written anew each time.
std::string JSONLocalStorage::Serialize(const JsonObject& data) const {
  const auto same = [](const WrittenEntry& written, const std::string& key, const Json& value) {
    const auto kind = [](const Json& json) {
      return std::tuple(json.Is<int>(), json.Is<std::int64_t>(), json.Is<float>(), json.Is<double>());
    };
    return written.plain && written.key == key && kind(written.value) == kind(value) && written.value == value;
  };
  const bool ours = data == DATA;
  std::string text = "{";
  std::size_t place = 0;
  for (const auto& [key, value] : data) {
    if (place > 0) text += ',';
    if (ours && place < _written.size() && same(_written[place], key, value)) {
      text += _written[place++].text;
      continue;
    }
    // Floats are widened: their own seven digits would not read back as the same float.
    WrittenEntry entry{
        .key = key,
        .value = value,
        .text = Json(key).Serialize() + ":" + (value.Is<float>() ? Json(*value.Number()) : value).Serialize(),
        .plain = !value.Is<JsonObject>() && !value.Is<JsonArray>() && !value.Is<HostObject>()};
    text += entry.text;
    if (ours && place < _written.size()) {
      _written[place] = std::move(entry);
    } else if (ours) {
      _written.push_back(std::move(entry));
    }
    ++place;
  }
  if (ours) _written.resize(place);
  return text + "}";
}

JsonObject JSONLocalStorage::Deserialize(const std::string& data) const { return Json::TryParse(data).AsObject(); }

void JSONLocalStorage::SaveChange(std::string_view) { Save(); }

void JSONLocalStorage::Set(std::string_view key, Json value) {
  if (!DATA) return;
  DATA.Set(key, std::move(value));
  SaveChange(key);
}

int JSONLocalStorage::GetInt(std::string_view key) const {
  const Json value = Get(key);
  if (value.Is<bool>()) return value.AsBool();
  const auto number = value.Number();
  if (!number) return value.AsInt(DEFAULT_INT);
  const int rounded = Util::RoundToInt(*number);
  return rounded == std::nearbyint(*number) ? rounded : DEFAULT_INT;
}

float JSONLocalStorage::GetFloat(std::string_view key) const {
  const Json value = Get(key);
  const auto number = value.Number();
  if (!number) return value.AsFloat(DEFAULT_FLOAT);
  return std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : DEFAULT_FLOAT;
}

std::optional<std::string> JSONLocalStorage::GetString(std::string_view key) const {
  const Json value = Get(key);
  return value.IsNull() ? std::nullopt : std::optional(value.ToString());
}

void JSONLocalStorage::DeleteKey(std::string_view key) {
  if (DATA.Remove(key)) SaveChange(key);
}

void JSONLocalStorage::DeleteAll() {
  DATA.Clear();
  Save();
  DeleteFiles();
}

JsonObject JSONLocalStorage::GetSerializedData() const {
  JsonObject entries = DATA.ShallowCopy();
  entries.Remove(LocalStorageKeys::FACEBOOK_ACCESS_TOKEN);
  return entries;
}

}  // namespace tollimo

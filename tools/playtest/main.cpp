/*
 * Runs a Lua script against the game on a virtual clock, and reports failure through the exit
 * status. main reads the options and settles the data folder, then Play sets clock, chance and
 * configuration before it defines the script's functions and runs it. A restart replaces the
 * process and hands its state on as command-line options, so whatever must survive one has to be
 * among the words that Restart builds.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "framework/storage/local_storage.h"
#include "playtest/packs.h"
#include "playtest/script.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser.h"
#endif

namespace {

namespace fs = std::filesystem;

// The run starts at 1 and goes up by one with each restart; scripts read it as "run" to tell which
// part they are in.
struct Options {
  tollimo::LaunchOptions launch;
  fs::path script, out = ".", timings, packs;
  long seed = 1;
  /// Wednesday 2025-01-15, 12:00 UTC.
  long utc = 1736942400;
  int run = 1;
  int timed_every = 1;
  bool temporary_data = false;
};

// Turns logged errors into a failure, even when the script itself ran to its end.
void RequireNoErrors() {
  if (const int errors = engine::Log::ErrorCount())
    throw std::runtime_error(std::to_string(errors) + " error(s) logged");
}

/// The game's singletons live as long as their process, so a real restart is a new process.
[[noreturn]] void Restart(const Options& options, double seconds_closed) {
  engine::FrameLoop::Quit();
  // After Quit, so that errors logged while quitting count too, and before the new process, which
  // starts its own count at zero.
  RequireNoErrors();
  // The calendar carries on from the virtual time, not the real one: launched at 1736942400,
  // played for 60 s and closed for 3600, the next run starts at 1736946060.
  const auto utc = engine::Clock::UtcSeconds() + std::llround(seconds_closed);
  std::vector<std::string> words{"tollimo-playtest",
                                 options.script,
                                 "--data-dir=" + options.launch.data_folder.string(),
                                 "--out=" + options.out.string(),
                                 "--seed=" + std::to_string(options.seed),
                                 "--utc=" + std::to_string(utc),
                                 "--run=" + std::to_string(options.run + 1)};
  // The next process is given a data folder and so makes none itself; without this flag it would
  // not know to remove it at the end.
  if (options.temporary_data) words.push_back("--temporary-data");
  if (!options.launch.settings_file.empty()) words.push_back("--settings=" + options.launch.settings_file.string());
  if (!options.packs.empty()) words.push_back("--packs=" + options.packs.string());
#ifdef __EMSCRIPTEN__
  platform::web::Relaunch({words.begin() + 1, words.end()});
#endif
  // These point into the strings of words, which must not change from here on. The list has to end
  // in a null pointer for execv.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // Output still in the C library's buffers would be lost when the process is replaced.
  std::fflush(nullptr);
  execv(fs::read_symlink("/proc/self/exe").c_str(), arguments.data());
  // Reached only if execv fails, since on success it does not return.
  throw std::runtime_error("cannot restart");
}

void Play(const Options& options) {
  engine::Clock::UseVirtualCalendar(static_cast<double>(options.utc));
  // Each run gets a seed of its own that can be repeated: seed 1 gives 1001 for the first run and
  // 1002 after a restart. Different seeds stay apart as long as the runs number fewer than 1000.
  engine::Random::Seed(options.seed * 1000 + options.run);
  tollimo::Configure(options.launch);
#ifndef __EMSCRIPTEN__
  // As the game writes its save, so that the frames that the timings show are the game's.
  tollimo::LocalStorage::Instance().WriteInTheBackground();
#endif

  playtest::Script script;
  script.out_folder = options.out;
  script.SetNumber("run", options.run);
  script.SetNumber("seed", static_cast<double>(options.seed));
  playtest::DefinePlayFunctions(script);
  playtest::DefineStateFunctions(script);
  playtest::DefinePictureFunctions(script);
  if (!options.timings.empty()) playtest::TimeFrames(script, options.timings, options.timed_every);
  if (!options.packs.empty()) playtest::ArriveInPacks(options.packs);
  script.Define("cut_network", [](const playtest::Arguments&) { playtest::CutTheNetwork(true); });
  script.Define("mend_network", [](const playtest::Arguments&) { playtest::CutTheNetwork(false); });
  script.Define("quit", [](const playtest::Arguments&) { engine::FrameLoop::Quit(); });
  // The captured options belong to main and outlive the script. When the restart succeeds, nothing
  // after RunFile happens in this process, neither the check below nor the removal of the folder
  // in main.
  script.Define("restart", [&](const playtest::Arguments& a) { Restart(options, a.Number(1, 0)); });
  script.RunFile(options.script);
  RequireNoErrors();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command_line("Plays Tollimo off screen, on a virtual clock, as a Lua script says.", "tollimo-playtest");
  command_line.add_option("script", options.script, "See tools/playtest/README.md")->required();
  command_line.add_option("--data-dir", options.launch.data_folder, "Default: an empty folder, removed afterwards");
  command_line.add_option("--settings", options.launch.settings_file, "A JSON file laid over assets/settings.json");
  command_line.add_option("--out", options.out, "Where pictures are written");
  command_line.add_option("--seed", options.seed, "For all chance in the game and in monkey()");
  command_line.add_option("--utc", options.utc, "The calendar at launch, in seconds since 1970");
  command_line.add_option("--timings", options.timings, "Draw every frame, and write how long each took to this file");
  command_line
      .add_option("--timings-every", options.timed_every,
                  "With --timings, draw and time only every Nth frame; the others are played, as without --timings")
      ->check(CLI::Range(1, 1000));
  command_line.add_option(
      "--packs", options.packs,
      "Files arrive as a page's packs do; the file says each one's pack (tools/web/pack.py groups)");
  // An empty group hides an option from the help. This one and the next are meant for Restart.
  command_line.add_option("--run", options.run)->group("");
  command_line.add_flag("--temporary-data", options.temporary_data)->group("");
  // Returns from main at once on a bad command line or a call for help, before any folder is made.
  CLI11_PARSE(command_line, argc, argv);

#ifdef __EMSCRIPTEN__
  // A page's own storage is empty in a new browser profile, and the data folder must outlast a restart.
  if (options.launch.data_folder.empty()) options.launch.data_folder = platform::web::kDataFolder;
  platform::web::Start();
#endif
  if (options.launch.data_folder.empty()) {
    std::string pattern = fs::temp_directory_path() / "tollimo-playtest-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so pattern then holds the folder's path.
    // The folder is marked for removal only if it was made.
    options.temporary_data = mkdtemp(pattern.data()) != nullptr;
    options.launch.data_folder = pattern;
  }
  int status = 0;
  try {
    Play(options);
  } catch (const std::exception& error) {
    std::cerr << "tollimo-playtest: " << error.what() << '\n';
    status = 1;
  }
  // Also runs after a failed script. An error in removing the folder is dropped and leaves the
  // exit status as it was.
  if (std::error_code ignored; options.temporary_data) {
    // A write still under way would bring the folder back.
    tollimo::LocalStorage::Instance().Sync();
    fs::remove_all(options.launch.data_folder, ignored);
  }
  return status;
}

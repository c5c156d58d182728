// lifesim: the game's program. Until the desktop window exists it runs
// headless: playthrough scripts, content checks and a short demo.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/content.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/runner/runner.h"
#include "platform/scene/file/content_checks.h"
#include "platform/scene/file/scene_build.h"

namespace {

const char* kUsage =
    "usage:\n"
    "  lifesim                 run the headless demo (the desktop window is not built yet)\n"
    "  lifesim run (--scene NAME | --scene-file FILE) [--script FILE] [--prefs PATH]\n"
    "              [--fps N] [--seed N] [--frames N | --seconds S] [--trace]\n"
    "              [--map NAME=FILE]... [--content DIR] [--log]\n"
    "                          run without a window; exit 0 when the script's expectations\n"
    "                          hold, 1 when one fails, 2 on a usage or content error\n"
    "  lifesim check [DIR]     validate every scene and prefab under DIR (default: content)\n"
    "  lifesim --help          this text\n"
    "  --log                   (with any command) echo the game's log to stderr\n";

// Accepts a .json file with a folder named exactly scenes or prefabs anywhere in its path:
// content/scenes/a.json passes, content/scenes_old/a.json does not.
bool isContentFile(const std::filesystem::path& p) {
  if (p.extension() != ".json") return false;
  for (const auto& part : p)
    if (part == "scenes" || part == "prefabs") return true;
  return false;
}

// Returns the exit code: 2 when dir is not a folder, 1 when at least one file fails validation,
// otherwise 0. Warnings are printed and counted but leave the code alone.
int check(const std::string& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "lifesim check: %s is not a folder\n", dir.c_str());
    return 2;
  }
  plat::Content::setRoot(dir);
  plat::Prefs::useMemory();
  plat::Engine engine;
  std::vector<std::filesystem::path> files;
  // The filter sees the path with dir in front, so checking content/scenes directly still finds
  // its files.
  for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
    if (entry.is_regular_file() && isContentFile(entry.path())) files.push_back(std::filesystem::absolute(entry.path()));
  // Directory iteration has no set order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  int bad = 0, warned = 0;
  for (const auto& f : files) {
    std::vector<plat::LoadIssue> issues, warnings;
    bool ok = plat::validateFile(f.string(), issues, warnings);
    if (!ok) {
      ++bad;
      for (const auto& i : issues) std::printf("%s\n", i.text().c_str());
    }
    // Separate from the test above, so a file with both problems and warnings adds to both totals.
    if (!warnings.empty()) ++warned;
    for (const auto& w : warnings) std::printf("%s\n", w.text().c_str());
  }
  std::printf("%zu files checked, %d with problems, %d with warnings\n", files.size(), bad, warned);
  return bad ? 1 : 0;
}

int demo() {
  std::printf(
      "lifesim: the desktop window is not built yet; running the headless demo instead\n"
      "(the example scene for 5 simulated seconds, printing what happens)\n");
  plat::RunOptions options;
  options.sceneFile = "scenes/example.json";
  options.seconds = 5;
  options.trace = true;
  plat::RunResult result = plat::runHeadless(options);
  if (!result.reason.empty()) std::printf("%s\n", result.reason.c_str());
  return result.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // --log anywhere echoes the game's log to stderr.
  std::vector<char*> args(argv, argv + argc);
  // erase_if returns how many it removed, so one or more --log turns the echo on. Removing them
  // before the arguments are counted lets "lifesim --log" still run the demo, and the run parser
  // is never handed the flag.
  if (std::erase_if(args, [](char* a) { return std::strcmp(a, "--log") == 0; })) plat::Log::setEcho(true);
  argc = static_cast<int>(args.size());
  // Points into args, which must outlive each use of argv. The copy has no null pointer at its
  // end, so code below has to go by argc.
  argv = args.data();
  if (argc == 1) return demo();
  std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::printf("%s", kUsage);
    return 0;
  }
  if (command == "check") {
    // The count includes the program and the command, so 3 means one DIR was given.
    if (argc > 3) {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
    return check(argc == 3 ? argv[2] : plat::Content::root());
  }
  if (command == "run") {
    plat::RunOptions options;
    std::string error;
    // Skips the program name and "run": for "lifesim run --fps 30" the parser gets 2 arguments,
    // starting at --fps.
    if (!plat::parseRunArgs(argc - 2, argv + 2, options, error)) {
      std::fprintf(stderr, "lifesim run: %s\n%s", error.c_str(), kUsage);
      return 2;
    }
    plat::RunResult result = plat::runHeadless(options);
    // A failing run gives its reason on stderr, a passing one on stdout.
    if (!result.reason.empty()) std::fprintf(result.exitCode ? stderr : stdout, "%s\n", result.reason.c_str());
    return result.exitCode;
  }
  std::fprintf(stderr, "lifesim: unknown command '%s'\n%s", command.c_str(), kUsage);
  return 2;
}

#pragma once
// The options of a headless run, as `lifesim run` takes them:
//   lifesim run --scene NAME | --scene-file FILE [--script FILE] [--prefs PATH]
//               [--fps N] [--seed N] [--frames N | --seconds S] [--trace]
//               [--map NAME=FILE]... [--content DIR]
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plat {

struct RunOptions {
  std::string scene, sceneFile, script, prefs;
  std::vector<std::pair<std::string, std::string>> maps;  // scene name -> file
  int fps = 60;
  uint64_t seed = 1;
  int frames = -1;      // without a script: how long to run; with one: the most it may take
  double seconds = -1;  // the same in seconds; neither given: 1 s without a script, no limit with one
  bool trace = false;
  std::string content;
};

inline constexpr const char* kRunUsage =
    "usage: lifesim run --scene NAME | --scene-file FILE [--script FILE] [--prefs PATH] [--fps N] [--seed N] "
    "[--frames N | --seconds S] [--trace] [--map NAME=FILE]... [--content DIR]";

// Reads the options that follow `lifesim run` (argv[0] is the first option:
// main passes argc - 2, argv + 2). An option takes its value as the next
// argument or after '=' (--fps=30). False with a one-line `error` on a
// usage error.
bool parseRunArgs(int argc, const char* const* argv, RunOptions& out, std::string& error);
// The checks parseRunArgs makes once every option is read: one scene, a frame
// rate the engine can keep, not both --frames and --seconds.
bool checkRunOptions(const RunOptions&, std::string& error);

}  // namespace plat

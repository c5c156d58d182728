#pragma once
// The headless runner: loads a scene without a window and plays it at a
// fixed frame step, optionally driven by a playthrough script (see
// docs/playtests.md). `lifesim run` is a thin wrapper:
//
//   plat::RunOptions options;
//   std::string error;
//   if (!plat::parseRunArgs(argc - 2, argv + 2, options, error)) { print error and kRunUsage; return 2; }
//   plat::RunResult r = plat::runHeadless(options);
//   print r.reason; return r.exitCode;
#include "platform/runner/run_options.h"
#include "platform/runner/run_result.h"
#include "platform/runner/script_runner.h"

namespace plat {

// In order: sets the content root (--content), clears the log, opens the
// preferences (--prefs PATH, a file that survives runs; in memory without
// it), seeds Random::global(), makes the Engine with an InputModule, reads
// content/scenes.json when there is one, adds the --map scenes, loads the
// scene (--scene NAME: SceneManager::load and one frame; --scene-file FILE:
// loadFileNow, named after the file's stem), then runs the script at 1/fps
// per frame, or without a script --frames or --seconds (default 1 s).
// --trace prints scene loads, log lines and expectation results to stdout.
// Afterwards the preferences are closed, the wall clock is back on the
// system time and the content root is what it was.
RunResult runHeadless(const RunOptions&);

}  // namespace plat

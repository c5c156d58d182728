#pragma once
#include <string>

namespace plat {

// How a headless run or a playthrough script ended.
struct RunResult {
  int exitCode = 0;    // 0 every expectation held, 1 one failed, 2 a usage, script or content error
  std::string reason;  // one line
};

}  // namespace plat

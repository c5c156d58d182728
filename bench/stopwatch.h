#pragma once
// Wall time of one piece of work, for benchmarks that time two things in the
// same run and report their ratio.
#include <chrono>

namespace plat::bench {

template <class Work>
double secondsFor(Work&& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace plat::bench

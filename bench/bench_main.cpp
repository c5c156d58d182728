// The benchmark program: every benchmark runs against an in-memory preference
// store, so no frame ever writes to disk.
#include <benchmark/benchmark.h>

#include "platform/prefs/prefs.h"

int main(int argc, char** argv) {
  plat::Prefs::useMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#!/usr/bin/env bash
# Builds the scene-loader fuzz target with clang and libFuzzer, then runs it
# for the given number of seconds (default 60) from the seed corpus.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLIFESIM_SANITIZE=address,undefined,fuzzer-no-link -DLIFESIM_FUZZ=ON -DLIFESIM_TESTS=OFF -DLIFESIM_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target scene_loader_fuzz
work="$(mktemp -d)"
cp -r "$root/fuzz/corpus/." "$work/"
"$build/scene_loader_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 "$work"
rm -rf "$work"

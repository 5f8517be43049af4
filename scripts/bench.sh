#!/usr/bin/env bash
# Builds optimised and prints the figures every benchmark measures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j "$(nproc)"
for bench in $(find build/bench/bench -type f -executable -name '*_bench' | sort); do
  echo "== $(basename "$bench")"
  # The helper's FIFO path is global on this machine.
  flock /tmp/tovanu-fifo-test.lock "$bench"
done

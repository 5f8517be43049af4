#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build,
# then under AddressSanitizer with UBSan, then under ThreadSanitizer, then a
# short libFuzzer run over the command line framing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-30}

configure_and_build() {
  local name=$1
  shift
  cmake -S . -B "build/$name" -G Ninja "$@" >/dev/null
  cmake --build "build/$name" -j "$jobs" ${targets:+--target $targets}
}

run_tests() {
  echo "== tests: $1"
  ctest --test-dir "build/$1" --output-on-failure -j "$jobs" --timeout 300
}

configure_and_build plain -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests plain

configure_and_build asan -DCMAKE_BUILD_TYPE=Debug -DTOVANU_SANITIZE=address,undefined -DTOVANU_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests asan

# GCC cannot instrument the fences Asio uses; clang can.
CC=clang CXX=clang++ configure_and_build tsan -DCMAKE_BUILD_TYPE=Debug -DTOVANU_SANITIZE=thread -DTOVANU_BUILD_BENCH=OFF
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp" run_tests tsan

CC=clang CXX=clang++ targets=command_line_fuzzer configure_and_build fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOVANU_BUILD_FUZZ=ON -DTOVANU_BUILD_TESTS=OFF -DTOVANU_BUILD_BENCH=OFF
# All cores but one fuzz side by side (at most 12); allocation stacks are left
# out of ASan's bookkeeping, which costs more than the code under test (a
# crash's reproducer is kept and can be run again with them).
fuzz_workers=$(( jobs - 1 > 12 ? 12 : (jobs > 1 ? jobs - 1 : 1) ))
echo "== fuzz: ${fuzz_seconds}s, ${fuzz_workers} workers"
for fuzzer in build/fuzz/tests/fuzz/*_fuzzer; do
  [ -x "$fuzzer" ] || continue
  corpus="build/fuzz/corpus/$(basename "$fuzzer")"
  mkdir -p "$corpus"
  ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=64 "$fuzzer" -fork="$fuzz_workers" -max_len=4096 \
    -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 "$corpus" tests/fuzz/seeds
done

# The plain run's summary closes the output, so the result reads last.
run_tests plain

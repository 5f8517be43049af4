#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build,
# then under AddressSanitizer with UBSan, then under ThreadSanitizer, then a
# short libFuzzer run over the command line framing.
#   scripts/test.sh --quick    the plain build and its tests only
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-30}

# Each build is a preset of CMakePresets.json, in build/<preset>.
configure_and_build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

run_tests() {
  echo "== tests: $1"
  ctest --preset "$1" -j "$jobs"
}

configure_and_build plain
run_tests plain
if [ "${1:-}" = --quick ]; then
  exit 0
fi

configure_and_build asan
run_tests asan

configure_and_build tsan
run_tests tsan

configure_and_build fuzz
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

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
echo "== fuzz: ${fuzz_seconds}s"
for fuzzer in build/fuzz/tests/fuzz/*_fuzzer; do
  [ -x "$fuzzer" ] || continue
  corpus="build/fuzz/corpus/$(basename "$fuzzer")"
  mkdir -p "$corpus"
  "$fuzzer" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 "$corpus" tests/fuzz/seeds
done

# The plain run's summary closes the output, so the result reads last.
run_tests plain

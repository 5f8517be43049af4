#!/usr/bin/env bash
# Builds the notifications helper and runs it; arguments go to the helper
# (default: --daemon).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVANU_BUILD_TESTS=OFF -DTOVANU_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target tovanu-notifications-helper
helper="build/release/notifications_helper/tovanu-notifications-helper.app/Contents/MacOS/tovanu-notifications-helper"
[ $# -gt 0 ] || set -- --daemon
exec "$helper" "$@"

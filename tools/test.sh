#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests headless.
# BUILD_DIR and CMAKE_EXTRA choose another build (the sanitizer run of CI).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build="${BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON ${CMAKE_EXTRA:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"

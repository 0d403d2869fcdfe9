#!/usr/bin/env bash
# Installs what is missing, builds the game and its data folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# Configured once; the build step itself re-runs cmake when a CMakeLists.txt changed.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j"$(nproc)" --target voidfront battlerunner
exec ./build/voidfront

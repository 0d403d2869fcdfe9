#!/usr/bin/env bash
# Installs what is missing, builds the game and its data folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target voidfront battlerunner
exec ./build/voidfront

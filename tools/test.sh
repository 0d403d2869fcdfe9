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

# Beside ctest's one process per test, the suite runs many tests to a
# process in a shuffled order: a few processes, each a share of it, with no
# drivers chosen outside (each test chooses what it needs). The order comes
# from the commit, so every commit tries another one and a run of the same
# tree repeats it (SHUFFLE_SEED=0 takes one from the clock). A failure prints
# the command that replays it.
shards=4 shared="$(mktemp -d)" pids=()
trap 'rm -rf "$shared"' EXIT
commit="$(git rev-parse --short=7 HEAD 2>/dev/null || echo 1)"
seed="${SHUFFLE_SEED:-$(( (16#${commit//[^0-9a-f]/} % 99999) + 1 ))}"
for ((i = 0; i < shards; ++i)); do
  env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    "$build/tests/game_tests" --gtest_shuffle --gtest_random_seed="$seed" >"$shared/$i.txt" 2>&1 &
  pids+=($!)
done

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)" || status=$?
for ((i = 0; i < shards; ++i)); do
  if ! wait "${pids[$i]}"; then
    seed="$(sed -n 's/^Note: Randomizing tests.* seed of \([0-9]*\).*/\1/p' "$shared/$i.txt")"
    echo "test.sh: share $((i + 1)) of $shards of the suite, in one process, failed:"
    grep -E "^\[  FAILED|: Failure$" "$shared/$i.txt" | head -n 40 || tail -n 20 "$shared/$i.txt"
    echo "to replay it: env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i" \
      "$build/tests/game_tests --gtest_shuffle --gtest_random_seed=${seed:-?}"
    status=1
  fi
done
exit "$status"

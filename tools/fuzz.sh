#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) and runs each for
# a while, four at a time:  bash tools/fuzz.sh [seconds-per-target] [target...]
# The corpora grow in BUILD_DIR/fuzz/corpus between runs; an input that breaks
# a target lands in BUILD_DIR/fuzz/artifacts/TARGET/ and the script fails.
# Keep such an input in tests/fuzz/regressions/TARGET/ once it is fixed.
# FUZZ_JOBS sets how many run at once; FUZZ_NOBUILD=1 skips the build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build="${BUILD_DIR:-build-fuzz}"
jobs="${FUZZ_JOBS:-4}"
if [ "${FUZZ_NOBUILD:-0}" != 1 ]; then
  bash tools/setup.sh --fuzz
  CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DVOIDFRONT_SANITIZE=ON -DVOIDFRONT_FUZZ=ON -DVOIDFRONT_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$jobs"
fi
bin="$build/tests/fuzz"
data="$build/data"
out="$build/fuzz"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find "$bin" -maxdepth 1 -name 'fuzz_*' -type f -executable ! -name fuzz_regressions \
    -printf '%f\n' | sed 's/^fuzz_//' | sort)
fi

# Seeds: the hand-made ones, the kept inputs, and files of the generated data
# folder (the smallest of each kind, so a run is not spent on big pictures).
smallest() { find "$data" -iname "$1" -type f -printf '%s %p\n' | sort -n | head -n "$2" | cut -d' ' -f2-; }
seed() {
  local t="$1" corpus="$out/corpus/$1"
  mkdir -p "$corpus"
  for kind in seeds regressions; do
    [ -d "tests/fuzz/$kind/$t" ] && cp -f "tests/fuzz/$kind/$t"/* "$corpus"/
  done
  local files=()
  case "$t" in
    ship) mapfile -t files < <(find "$data/game" -mindepth 2 -name '*.dat' ! -ipath '*special*' | sort | head -n 20) ;;
    fighter) mapfile -t files < <(find "$data/game" -ipath '*special*' -name '*.dat' | sort) ;;
    battleheader | script) mapfile -t files < <(find "$data/scenarios" -maxdepth 1 -name '*.dat') ;;
    panel) mapfile -t files < <(find "$data" -iname panel.txt) ;;
    bmp) mapfile -t files < <(smallest '*.bmp' 40) ;;
    jpeg) mapfile -t files < <(smallest '*.jpg' 20) ;;
    wav) mapfile -t files < <(smallest '*.wav' 6) ;;
  esac
  local f
  for f in "${files[@]}"; do cp -f "$f" "$corpus/data-$(basename "$f" | tr ' ' _)"; done
}

# The command language's keywords, for the targets that read it.
dict="$out/commands.dict"
mkdir -p "$out"
grep -ohE '"[A-Z][A-Z]+"' battle/*.cpp combat/*.cpp | sort -u >"$dict"

options() {
  local len=16384
  case "$1" in bmp | jpeg | wav) len=65536 ;; esac
  echo "-max_total_time=$seconds -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=$len -print_final_stats=1"
  case "$1" in script | goal | battleheader) echo "-dict=$dict" ;; esac
}

run() {
  local t="$1" leaks=1
  # SDL's and the font library's caches of a battle read as leaks.
  case "$t" in script | goal | wav) leaks=0 ;; esac
  seed "$t"
  mkdir -p "$out/artifacts/$t"
  # shellcheck disable=SC2046
  if SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=$leaks "$bin/fuzz_$t" $(options "$t") \
    -artifact_prefix="$out/artifacts/$t/" "$out/corpus/$t" >"$out/$t.log" 2>&1; then
    echo "fuzz $t: $(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$out/$t.log" | grep -oE '[0-9]+$') inputs in ${seconds} s"
  else
    echo "fuzz $t: FAILED, see $out/$t.log and $out/artifacts/$t/" >&2
    tail -n 30 "$out/$t.log" >&2
    return 1
  fi
}

failed=0
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || failed=1; done
  run "$t" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
exit "$failed"

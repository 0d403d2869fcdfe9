#!/usr/bin/env bash
# Plays the soak twice at once with the same seed and compares the two dumps
# byte for byte; either run failing (an error, a sanitizer report, a leak at
# exit, memory growth) fails the whole.
#   bash tools/soak/soak.sh PROGRAM TICKS FOLDER [soak options...]
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: soak.sh PROGRAM TICKS FOLDER [soak options...]" >&2
  exit 2
fi
program=$1 ticks=$2 folder=$3
shift 3
mkdir -p "$folder"
# Leak checks at exit even where the caller turned them off for the tests;
# a small hold-back of freed memory keeps the memory check meaningful.
export ASAN_OPTIONS="${SOAK_ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16}"
"$program" --ticks "$ticks" --dump "$folder/dump1.txt" "$@" >"$folder/run1.log" 2>&1 &
first=$!
"$program" --ticks "$ticks" --dump "$folder/dump2.txt" "$@" >"$folder/run2.log" 2>&1 &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
cat "$folder/run1.log"
if [ "$status" -ne 0 ]; then
  cat "$folder/run2.log"
  echo "soak: a run failed" >&2
  exit 1
fi
if ! cmp "$folder/dump1.txt" "$folder/dump2.txt"; then
  echo "soak: the same seed gave other bytes" >&2
  exit 1
fi
echo "soak: both runs gave the same $(wc -c <"$folder/dump1.txt") bytes"

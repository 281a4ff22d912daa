#!/usr/bin/env bash
# The soak: the autoplay bot in random play (random taps on the building, any
# button on offer) over many levels headless, in a build with AddressSanitizer
# and UndefinedBehaviorSanitizer. It fails on a sanitizer report or a crash, on
# a level that does not end within 5 simulated minutes (the game names the
# level and the seed), and when the resident size after the last level is more
# than 10 % above the size after the reference level (level 10, or the middle
# one when fewer than 20 levels are played).
#
#   bash scripts/soak.sh [LEVELS (100)] [SEED (20)]
#
# NUV_SOAK_BUILD names the build folder (default build/soak, configured here
# when new: optimized, with the sanitizers); NUV_JOBS limits the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-100}
seed=${2:-20}
build=${NUV_SOAK_BUILD:-build/soak}
bash scripts/install-deps.sh

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUV_SANITIZE=ON \
    -DNUV_BUILD_TESTS=OFF -DNUV_BUILD_BENCH=OFF
fi
cmake --build "$build" -j "${NUV_JOBS:-$(nproc)}" --target demolisher

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sanitizer's quarantine of freed memory (256 MB by default) would fill
# over the first levels and hide the game's own memory behind its growth.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

reference=$((levels >= 20 ? 10 : (levels + 1) / 2))
mkfifo "$work/lines"
"$build/app/demolisher" --headless --autoplay --random-play --levels "$levels" --seed "$seed" \
  --json --data "$work/data" >"$work/lines" 2>"$work/log" &
pid=$!

played=0
reference_kb=0
last_kb=0
while IFS= read -r line; do
  echo "$line"
  case $line in
    '{"level"'*)
      played=$((played + 1))
      kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
      last_kb=${kb:-0}
      if [ "$played" -eq "$reference" ]; then reference_kb=$last_kb; fi
      ;;
  esac
done <"$work/lines"

status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ] || grep -q "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer" "$work/log"; then
  echo "soak: the game failed (exit $status) with seed $seed; the end of its log:" >&2
  tail -n 60 "$work/log" >&2
  exit 1
fi
if [ "$played" -lt "$levels" ]; then
  echo "soak: only $played of $levels levels ended" >&2
  exit 1
fi

growth=$(awk -v a="$reference_kb" -v b="$last_kb" 'BEGIN { printf "%.1f", (a > 0 ? (b - a) * 100 / a : 0) }')
echo "soak: $played levels with seed $seed; resident size $((reference_kb / 1024)) MB after level $reference," \
  "$((last_kb / 1024)) MB after level $played ($growth %)"
if awk -v a="$reference_kb" -v b="$last_kb" 'BEGIN { exit (a > 0 && b > a * 1.10) ? 0 : 1 }'; then
  echo "soak: the resident size grew by more than 10 %" >&2
  exit 1
fi

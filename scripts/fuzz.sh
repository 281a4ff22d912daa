#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside data (fuzz/) with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz, and
# runs each for SECONDS seconds, several at once (FUZZ_JOBS, default half the
# cores). Prints per target the inputs run and the coverage reached; a crash, a
# leak or an input slower than the target's time limit is kept under
# build/fuzz/crashes/ and makes the script fail.
#
#   bash scripts/fuzz.sh SECONDS
#
# Each run starts from the committed seeds (fuzz/corpus/TARGET) and the inputs
# earlier runs found (build/fuzz/corpus/TARGET), with the target's words (and
# the JSON tokens for JSON readers) as dictionary (fuzz/dictionaries). Replay a
# kept input:
#   build/fuzz/fuzz/TARGET_fuzz build/fuzz/crashes/TARGET-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
bash scripts/install-deps.sh

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUV_FUZZ=ON \
  -DNUV_BUILD_TESTS=OFF -DNUV_BUILD_BENCH=OFF -DGAME_WITH_GL=OFF -DGAME_WITH_SDL=OFF >/dev/null
cmake --build "$build" -j "${BUILD_JOBS:-4}" --target fuzz_targets

# target, largest input in bytes, time limit per input in seconds, dictionaries
targets=(
  "animator_controller 16384 10 json animator_controller"
  "audio_clip 1024 10 json audio_clip"
  "level_list 8192 10 json level_list"
  "level_order 4096 10 level_order"
  "material 4096 10 json material"
  "prefs 16384 10 json prefs"
  "save_file 65536 10 json save_file"
  "scene_file 16384 20 json scene_file"
  "translations 16384 10 translations"
  "upgrade_prices 8192 10 json upgrade_prices"
)

jobs=${FUZZ_JOBS:-$(($(nproc) / 2))}
# The targets' files go to a memory-backed folder when there is one: saves sync
# every write, which on a disk costs milliseconds per input.
tmp_root=${FUZZ_TMPDIR:-/dev/shm}
[[ -d "$tmp_root" && -w "$tmp_root" ]] || { tmp_root="$build/tmp"; mkdir -p "$tmp_root"; }
tmp_root="$(mktemp -d "$(realpath -m "$tmp_root")/nuv-fuzz.XXXXXX")"
trap 'rm -rf "$tmp_root"' EXIT
((jobs >= 1)) || jobs=1
crashes="$build/crashes"
logs="$build/logs"
mkdir -p "$crashes" "$logs" "$build/dict"
rm -f "$logs"/*.log "$logs"/*.status

run_target() {
  local name=$1 max_len=$2 limit=$3
  shift 3
  local work="$build/corpus/$name" tmp="$tmp_root/$name" dict="$build/dict/$name.dict"
  mkdir -p "$work" "$tmp"
  for words in "$@"; do cat "fuzz/dictionaries/$words.dict"; done >"$dict"
  local status=0
  # The targets write their files into a folder of their own under TMPDIR.
  TMPDIR="$tmp" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    timeout --kill-after=30 $((seconds + 300)) "$build/fuzz/${name}_fuzz" "$work" "fuzz/corpus/$name" \
    -max_total_time="$seconds" -max_len="$max_len" -timeout="$limit" -rss_limit_mb=2048 \
    -dict="$dict" -artifact_prefix="$crashes/$name-" -print_final_stats=1 -close_fd_mask=1 \
    >"$logs/$name.log" 2>&1 || status=$?
  rm -rf "$tmp"
  echo "$status" >"$logs/$name.status"
}

echo "Fuzzing ${#targets[@]} targets for ${seconds} s each, $jobs at a time"
for entry in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  # shellcheck disable=SC2086
  run_target $entry &
done
wait

failed=0
printf '%-20s %12s %8s %8s %8s  %s\n' target executions cov ft corpus result
for entry in "${targets[@]}"; do
  read -r name _ <<<"$entry"
  log="$logs/$name.log"
  status=$(cat "$logs/$name.status" 2>/dev/null || echo missing)
  runs=$(sed -n 's/^stat::number_of_executed_units: //p' "$log" | tail -1)
  stats=$(grep -E '^#[0-9]+' "$log" | grep ' cov: ' | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$stats")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$stats")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$stats")
  result=ok
  if [[ "$status" != 0 ]]; then
    result="FAILED (exit $status)"
    failed=1
  fi
  printf '%-20s %12s %8s %8s %8s  %s\n' "$name" "${runs:--}" "${cov:--}" "${ft:--}" "${corp:--}" "$result"
done

if ((failed)); then
  for entry in "${targets[@]}"; do
    read -r name _ <<<"$entry"
    [[ "$(cat "$logs/$name.status")" == 0 ]] && continue
    echo
    echo "=== $name: $logs/$name.log"
    grep -E 'ERROR|SUMMARY|runtime error|fuzz: |Test unit written|deadly signal|timeout' "$logs/$name.log" |
      head -20 | grep . || tail -15 "$logs/$name.log"
  done
  echo
  echo "Inputs kept in $crashes; replay one with $build/fuzz/TARGET_fuzz FILE"
  exit 1
fi

#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and lets the autoplay
# bot play three levels headless in a fresh data folder: one line per level,
# then the summary. NUV_JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUV_BUILD_TESTS=OFF -DNUV_BUILD_BENCH=OFF
cmake --build build/release -j "${NUV_JOBS:-$(nproc)}" --target demolisher

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The game's log goes beside its data; it is shown when the run fails.
if ! build/release/app/demolisher --headless --autoplay --levels 3 --data "$data/data" 2> "$data/log.txt"; then
  echo "the autoplay failed; the end of its log:" >&2
  tail -n 40 "$data/log.txt" >&2
  exit 1
fi

#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and prints the ECS
# benchmark summary table. NUV_JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUV_BUILD_TESTS=OFF -DNUV_BUILD_BENCH=ON
cmake --build build/release -j "${NUV_JOBS:-$(nproc)}"
bash scripts/bench-summary.sh build/release

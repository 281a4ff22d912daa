#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the project's main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUV_BUILD_TESTS=OFF
cmake --build build/release -j "$(nproc)"
bash scripts/bench-summary.sh build/release

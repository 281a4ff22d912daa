#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# optimized build, and a build under AddressSanitizer and UndefinedBehaviorSanitizer;
# then a short soak of the game in the sanitizer build (scripts/soak.sh), and
# fuzzes every reader of outside data for a short while (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=${JOBS:-$(nproc)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUV_BUILD_BENCH=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 600

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUV_SANITIZE=ON -DNUV_BUILD_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 900

# Ten levels of random play, in the sanitizer build made above.
NUV_SOAK_BUILD=build/sanitize NUV_JOBS="$jobs" bash scripts/soak.sh 10

# A short fuzzing run of every reader of outside data, about 30 s per target.
BUILD_JOBS="$jobs" bash scripts/fuzz.sh 30

#!/usr/bin/env bash
# Runs the benchmark suites of a build folder and prints their figures.
set -euo pipefail
build=${1:-build/release}
found=0
for b in "$build"/bench/*/*_bench; do
  [[ -x "$b" ]] || continue
  found=1
  echo "== $(basename "$b")"
  "$b" --benchmark_color=false
done
((found)) || echo "no benchmarks built in $build"

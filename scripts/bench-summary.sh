#!/usr/bin/env bash
# Runs the ECS benchmark suite of a build folder and prints a summary table:
# case, entity count, ns (or, for the memory case, bytes) per entity (the
# median of three runs, which keeps a busy machine from skewing one figure),
# and the target at 10^6 entities.
set -euo pipefail
build=${1:-build/release}
bench="$build/bench/ecs/ecs_bench"
if [[ ! -x "$bench" ]]; then
  echo "no ECS benchmark built in $build" >&2
  exit 1
fi
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json --benchmark_format=console --benchmark_color=false \
  > /dev/null 2>&1 || { echo "ecs_bench failed" >&2; exit 1; }
python3 - "$json" <<'PY'
import json, sys

# Targets at 10^6 entities: ns per entity, bytes per entity for the memory case.
targets = {
    "BM_CreateEntitiesWith2Components": 85,
    "BM_MemoryWith2Components": 56,
    "BM_DestroyEntities": 40,
    "BM_GetComponent1": 4,
    "BM_GetComponent2": 9,
    "BM_RemoveAndAddComponent": 45,
    "BM_ForEach2Components": 2,
    "BM_DeferredChangeInForEach": 45,
    "BM_EventsSentAndDispatched": 20,
}
rows = []
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name, n = b["name"].split("/")[0], int(b["entities"])
    if "bytes_per_entity" in b:
        value, unit = b["bytes_per_entity"], "B/entity"
    else:
        value, unit = b["per_entity"] * 1e9, "ns/entity"
    target = targets.get(name) if n == 1_000_000 else None
    verdict = "" if target is None else f"<= {target}  {'met' if value <= target else 'MISSED'}"
    rows.append((name.removeprefix("BM_"), f"{n:,}", f"{value:.2f} {unit}", verdict))
head = ("case", "entities", "per entity", "target at 10^6")
widths = [max(len(r[i]) for r in rows + [head]) for i in range(4)]
line = lambda r: "  ".join([r[0].ljust(widths[0]), r[1].rjust(widths[1]), r[2].rjust(widths[2]), r[3]])
print(line(head))
print("  ".join("-" * w for w in widths))
for r in rows:
    print(line(r))
PY

// Parsing grows linearly with the text: an object of many members, and an
// array of many small objects.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/io/json.hpp"

namespace {

using namespace plat;

// Builds a flat object with distinct keys: 2 members give {"k0":0,"k1":1}. The comma goes before
// each member but the first, so 0 members still give valid text, {}.
std::string objectOfMembers(int members) {
  std::string text = "{";
  for (int i = 0; i < members; ++i)
    text += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}";
}

// Nesting and mixed value types vary the work per element; only the "speed" number differs from
// one element to the next.
std::string arrayOfObjects(int objects) {
  std::string text = "[";
  for (int i = 0; i < objects; ++i) {
    text += (i == 0 ? "" : ",") + std::string(R"({"name":"n","pos":[1,2,3],"active":true,"speed":)") +
            std::to_string(i) + "}";
  }
  return text + "]";
}

// The callers build the text once, before the loop, so the timing covers parsing and freeing the
// result but not string building.
void parse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    JsonParseResult parsed = parseJson(text);
    if (!parsed.ok()) state.SkipWithError(parsed.error.c_str());
    benchmark::DoNotOptimize(parsed.value);
  }
  // N is the count of members or objects, not bytes; throughput is reported separately from the
  // text size.
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseObjectOfMembers(benchmark::State& state) {
  parse(state, objectOfMembers(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ParseObjectOfMembers)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

void BM_ParseArrayOfObjects(benchmark::State& state) {
  parse(state, arrayOfObjects(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ParseArrayOfObjects)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

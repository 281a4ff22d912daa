// Rope-sized tube rebuilds: the game rebuilds every rope's faceted mesh every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "foundation/lines/line_renderer3d.hpp"
#include "foundation/lines/pipe_mesh_generator_flat.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/mesh_filter.hpp"

namespace {

using namespace Nuvak::LineRenderer3D;

constexpr int RopePoints = 35;

// A sagging rope that sways a little from frame to frame.
void RopePoints35(std::vector<plat::Vector3>& points, float phase) {
  points.clear();
  for (int i = 0; i < RopePoints; ++i) {
    const float s = static_cast<float>(i) / (RopePoints - 1);
    points.emplace_back(0.3f * std::sin(phase + 3.0f * s), -2.0f * s * (1.0f - s), 10.0f * s);
  }
}

// The generator alone on an updated path (8 sides: 9 vertices per ring).
void BM_FlatPipe35Points8Sides(benchmark::State& state) {
  PathData path;
  RopePoints35(path.positions, 0.0f);
  path.UpdateData();
  MeshData mesh;
  PipeMeshSettings settings;
  settings.vertexPerLoop = 9;
  settings.radius = 0.05f;
  PipeMeshGeneratorFlat generator;
  for (auto _ : state) {
    generator.CreatePipeFlatEnded(path, mesh, settings);
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
}
BENCHMARK(BM_FlatPipe35Points8Sides);

// One rope's whole frame: new positions, path frames, generator, copy into the mesh.
void BM_RopeUpdateMesh35Points8Sides(benchmark::State& state) {
  plat::GameObject& go = plat::GameObject::create("Rope");
  auto& filter = go.addComponent<plat::MeshFilter>();
  auto& line = go.addComponent<LineRenderer3D>();
  line.meshFilter = filter;
  line.markDynamic = true;
  line.pipeMeshSettings.vertexPerLoop = 9;
  line.pipeMeshSettings.radius = 0.05f;
  std::vector<plat::Vector3> points;
  float phase = 0.0f;
  for (auto _ : state) {
    RopePoints35(points, phase += 0.01f);
    line.pathData.positions = points;
    line.UpdateMesh();
    benchmark::DoNotOptimize(line.mesh.get());
  }
}
BENCHMARK(BM_RopeUpdateMesh35Points8Sides);

// A frame of 50 ropes through UpdateMesh (budget: 1 ms).
void BM_FiftyRopesPerFrame(benchmark::State& state) {
  std::vector<LineRenderer3D*> ropes;
  for (int i = 0; i < 50; ++i) {
    plat::GameObject& go = plat::GameObject::create("Rope");
    auto& filter = go.addComponent<plat::MeshFilter>();
    auto& line = go.addComponent<LineRenderer3D>();
    line.meshFilter = filter;
    line.markDynamic = true;
    line.pipeMeshSettings.vertexPerLoop = 9;
    line.pipeMeshSettings.radius = 0.05f;
    ropes.push_back(&line);
  }
  std::vector<plat::Vector3> points;
  float phase = 0.0f;
  for (auto _ : state) {
    phase += 0.01f;
    for (std::size_t i = 0; i < ropes.size(); ++i) {
      RopePoints35(points, phase + static_cast<float>(i));
      ropes[i]->pathData.positions = points;
      ropes[i]->UpdateMesh();
    }
    benchmark::DoNotOptimize(ropes.back()->mesh.get());
  }
}
BENCHMARK(BM_FiftyRopesPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

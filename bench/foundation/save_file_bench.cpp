/*
 * Times saving and loading a key-value store of 1,000 entries. Both cases build the store with
 * MakeStore, which first directs the platform's data path to a scratch folder.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "foundation/save/save_file.hpp"
#include "platform/io/files.hpp"

namespace {

namespace fs = std::filesystem;
using NuvakLib::DataManagement::SaveFile;

// A store of 1,000 keys spread over the value maps, in a scratch data folder.
SaveFile MakeStore() {
  // Runs once per process. The process id in the name keeps concurrent runs apart, and leftovers
  // under that name are removed before the path is used.
  static const bool folderSet = [] {
    const fs::path root = fs::temp_directory_path() / ("foundation_bench_data_" + std::to_string(::getpid()));
    fs::remove_all(root);
    plat::Files::setPersistentDataPath(root);
    return true;
  }();
  (void)folderSet;
  SaveFile s = SaveFile::Empty("bench_data", 2);
  // The loops add 400 + 200 + 200 + 100 + 100 = 1,000 keys.
  for (int i = 0; i < 400; ++i) s.SetInt("int_key_" + std::to_string(i), i * 7919);
  for (int i = 0; i < 200; ++i) s.SetFloat("float_key_" + std::to_string(i), static_cast<float>(i) / 3.0f);
  for (int i = 0; i < 200; ++i)
    s.SetString("string_key_" + std::to_string(i), "value \"" + std::to_string(i) + "\"");
  for (int i = 0; i < 100; ++i) s.SetBool("bool_key_" + std::to_string(i), i % 2 == 0);
  for (int i = 0; i < 100; ++i) s.SetLong("long_key_" + std::to_string(i), 1234567890123LL * i);
  return s;
}

void BM_SaveFileSave1000Keys(benchmark::State& state) {
  SaveFile s = MakeStore();
  for (auto _ : state) s.Save();
}
BENCHMARK(BM_SaveFileSave1000Keys)->Unit(benchmark::kMillisecond);

void BM_SaveFileLoad1000Keys(benchmark::State& state) {
  SaveFile s = MakeStore();
  // The file has to exist before the timed loads, which ask for the same name and number that
  // MakeStore used.
  s.Save();
  s.Save();
  for (auto _ : state) {
    SaveFile loaded = SaveFile::Load("bench_data", 2);
    benchmark::DoNotOptimize(loaded.fileIdx);
  }
}
BENCHMARK(BM_SaveFileLoad1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

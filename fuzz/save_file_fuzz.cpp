// The save file: the text of a store's file, as a crash, a full disk or a hand
// edit may leave it. Loading never fails, and what was loaded saves and loads
// back the same.

#include <cstddef>
#include <cstdint>

#include "foundation/save/save_file.hpp"
#include "fuzz/fuzz_support.hpp"

using NuvakLib::DataManagement::SaveFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  fuzz::writeData("Save/player_data/player_data_0.data", fuzz::text(data, size));
  SaveFile loaded = SaveFile::Load("player_data", 2);
  loaded.Save();
  const SaveFile again = SaveFile::Load(loaded.fileName, 2);
  if (again.Dump() != loaded.Dump()) fuzz::fail("a loaded store does not load back the same once saved");
  return 0;
}

// Scene and template files, with every type of the project registered: the
// input is a scene file, optionally followed by a line "#template" and the
// template file "Fuzz" that the scene may instance ({"prefab": "Fuzz"}). The
// scene manager and the resources load them; a bad file is refused, never a
// crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_manager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  fuzz::registerEntityTypes();
  constexpr std::string_view kTemplateLine = "\n#template\n";
  const std::string_view input = fuzz::text(data, size);
  const std::size_t split = input.find(kTemplateLine);
  fuzz::writeAsset("scenes/Fuzz.scene.json", input.substr(0, split));
  if (split != std::string_view::npos) {
    const std::string_view templateText = input.substr(split + kTemplateLine.size());
    fuzz::writeAsset("prefabs/Fuzz.prefab.json", templateText);
    fuzz::writeAsset("resources/Fuzz.prefab.json", templateText);
  }
  plat::SceneManager::loadScene("Fuzz");
  plat::Resources::load("Fuzz");
  return 0;
}

#pragma once
// A fixture for the SDK stand-ins: a fresh engine, fresh stand-ins, an empty
// data folder and an empty asset folder (for the fake popup templates).

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/component_type.hpp"
#include "platform/io/files.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/platform_types.hpp"
#include "platform/scene/resources.hpp"
#include "platform/sdk/sdk.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace plat::test {

class SdkTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerPlatformTypes();
    Files::resetPersistentDataPathForTests();
    Files::setPersistentDataPath(data.path());
    AssetFolder::setPath(assets.path());
    Resources::resetForTests();
    Sdk::resetForTests();
  }
  void TearDown() override {
    Sdk::resetForTests();
    Resources::resetForTests();
    AssetFolder::resetForTests();
    Files::resetPersistentDataPathForTests();
    EngineTest::TearDown();
  }

  void writeFile(const std::filesystem::path& file, const std::string& text) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  /// A popup template among the resources: a canvas with `buttons` buttons.
  void writePopup(const std::string& name, int buttons) const {
    std::string children;
    for (int i = 0; i < buttons; ++i)
      children += std::string(i > 0 ? ", " : "") + R"({"name": "Button)" + std::to_string(i) +
                  R"(", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]})";
    writeFile(assets.path() / "resources" / (name + ".prefab.json"),
              R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "Canvas"}], "children": [)" +
                  children + "]}");
  }

  testing::TempFolder data;
  testing::TempFolder assets;
};

}  // namespace plat::test

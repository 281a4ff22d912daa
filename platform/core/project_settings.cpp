/*
 * Holds the project-wide settings and loads them from JSON in two stages. The text is parsed into
 * a scratch copy that starts from the current values, and that copy replaces the live settings
 * only if every member was accepted. A failed load therefore changes nothing, a member left out
 * keeps its value, and loading twice adds up layers and tags. A successful load also hands the
 * fixed step to Time.
 */
#include "platform/core/project_settings.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/log.hpp"
#include "platform/core/time.hpp"

namespace plat {

namespace {

using nlohmann::json;

// Scratch copy of the settings; the member order must match the braced initialisation in
// loadFromText.
struct Parsed {
  std::vector<std::string> layers;
  std::vector<std::string> tags;
  float fixedTimestep;
  Vector3 gravity;
  Vector2Int screenSize;
  std::string startScene;
};

// Fills `out` from the document; the first problem is returned as text.
std::string parse(const json& doc, Parsed& out) {
  if (!doc.is_object()) return "the document is not a JSON object";
  for (const auto& [key, value] : doc.items()) {
    if (key == "layers") {
      if (!value.is_object()) return "member \"layers\" must be an object of index to name";
      for (const auto& [index, name] : value.items()) {
        int layer = -1;
        std::istringstream in(index);
        // The whole key must be one number in range: "8" is accepted, "8x" stops before the end of
        // the text, and "32" is past the last layer.
        if (!(in >> layer) || !in.eof() || layer < 0 || layer >= ProjectSettings::layerCount)
          return "member \"layers\": \"" + index + "\" is not a layer index 0 to 31";
        if (!name.is_string()) return "member \"layers\": the name of layer " + index + " is not a string";
        out.layers[static_cast<std::size_t>(layer)] = name.get<std::string>();
      }
    } else if (key == "tags") {
      if (!value.is_array()) return "member \"tags\" must be an array of strings";
      for (const auto& tag : value) {
        if (!tag.is_string()) return "member \"tags\" must be an array of strings";
        // Keeps tags unique: on top of the built-in tags, ["Coin", "Player"] adds only "Coin".
        if (std::find(out.tags.begin(), out.tags.end(), tag.get<std::string>()) == out.tags.end())
          out.tags.push_back(tag.get<std::string>());
      }
    } else if (key == "fixedTimestep") {
      // Tested as a float, so a tiny number that becomes 0 in that type, such as 1e-50, is refused
      // too.
      if (!value.is_number() || !(value.get<float>() > 0.0f))
        return "member \"fixedTimestep\" must be a number above 0";
      out.fixedTimestep = value.get<float>();
    } else if (key == "gravity") {
      if (!value.is_array() || value.size() != 3 ||
          !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); }))
        return "member \"gravity\" must be an array of 3 numbers";
      out.gravity = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    } else if (key == "screenSize") {
      // The size is tested before the elements are read, and 1080.0 is refused because it is not
      // stored as an integer.
      if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
          !value[1].is_number_integer() || value[0].get<int>() <= 0 || value[1].get<int>() <= 0)
        return "member \"screenSize\" must be an array of 2 positive integers";
      out.screenSize = {value[0].get<int>(), value[1].get<int>()};
    } else if (key == "startScene") {
      if (!value.is_string()) return "member \"startScene\" must be a string";
      out.startScene = value.get<std::string>();
    } else {
      // Unknown members are errors, so a misspelt key is reported instead of being silently
      // ignored.
      return "unknown member \"" + key + "\"";
    }
  }
  // Empty text means success; the caller tests for exactly that.
  return {};
}

}  // namespace

std::vector<std::string> ProjectSettings::builtInLayers() {
  // Starts as empty strings, so an index not named below, such as 3, counts as unnamed.
  std::vector<std::string> layers(layerCount);
  layers[0] = "Default";
  layers[1] = "TransparentFX";
  layers[2] = "Ignore Raycast";
  layers[4] = "Water";
  layers[5] = "UI";
  return layers;
}

std::vector<std::string> ProjectSettings::builtInTags() {
  return {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
}

bool ProjectSettings::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    base::Log::error("ProjectSettings: cannot read " + file.string());
    return false;
  }
  std::ostringstream text;
  // An empty file yields empty text, which the parser then reports as invalid JSON.
  text << in.rdbuf();
  return loadFromText(text.str(), file.string());
}

bool ProjectSettings::loadFromText(std::string_view text, std::string_view source) {
  // With exceptions switched off, malformed text gives a discarded value, which is tested next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    base::Log::error("ProjectSettings: " + std::string(source) + " is not valid JSON");
    return false;
  }
  Parsed parsed{layers_, tags_, fixedTimestep_, gravity_, screenSize_, startScene_};
  if (std::string problem = parse(doc, parsed); !problem.empty()) {
    base::Log::error("ProjectSettings: " + std::string(source) + ": " + problem);
    return false;
  }
  // Nothing from here on can reject the document, so the settings change together.
  layers_ = std::move(parsed.layers);
  tags_ = std::move(parsed.tags);
  fixedTimestep_ = parsed.fixedTimestep;
  gravity_ = parsed.gravity;
  screenSize_ = parsed.screenSize;
  startScene_ = std::move(parsed.startScene);
  Time::setFixedDeltaTime(fixedTimestep_);
  return true;
}

const std::string& ProjectSettings::layerToName(int layer) {
  // Static because the function returns a reference, which must outlive the call. A reference to a
  // real layer's name points into layers_, so copy it if it has to survive a rename or another
  // load.
  static const std::string none;
  return layer >= 0 && layer < layerCount ? layers_[static_cast<std::size_t>(layer)] : none;
}

int ProjectSettings::nameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (int i = 0; i < layerCount; ++i)
    if (layers_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

void ProjectSettings::setLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= layerCount) {
    base::Log::error("ProjectSettings::setLayerName: layer " + std::to_string(layer) + " is outside 0 to 31");
    return;
  }
  layers_[static_cast<std::size_t>(layer)] = std::move(name);
}

bool ProjectSettings::hasTag(std::string_view tag) {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void ProjectSettings::addTag(std::string tag) {
  // A tag already present is ignored, so the list keeps its order and stays free of duplicates.
  if (!hasTag(tag)) tags_.push_back(std::move(tag));
}

void ProjectSettings::resetForTests() {
  layers_ = builtInLayers();
  tags_ = builtInTags();
  fixedTimestep_ = 0.02f;
  gravity_ = {0.0f, -9.81f, 0.0f};
  screenSize_ = {1080, 1920};
  startScene_.clear();
}

}  // namespace plat

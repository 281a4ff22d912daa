/*
 * Gives tests a script whose lifecycle overrides each append one line to a shared list, so the
 * order of engine calls can be compared as strings. Tests empty the list through trace and read it
 * back through traced.
 */
#pragma once
// A script that records its lifecycle and frame calls as "name:call" lines.

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/script.hpp"

namespace plat::test {

inline std::vector<std::string>& trace() {
  static std::vector<std::string> lines;
  return lines;
}

class TraceScript : public Script {
 public:
  std::string label;

 protected:
  // An empty label falls back to the object's name, so a script on "Level" writes "Level:awake".
  void record(const char* call) { trace().push_back((label.empty() ? name() : label) + ":" + call); }
  void awake() override { record("awake"); }
  void onEnable() override { record("onEnable"); }
  base::Enumerator start() override {
    record("start");
    return {};
  }
  void update() override { record("update"); }
  void fixedUpdate() override { record("fixedUpdate"); }
  void lateUpdate() override { record("lateUpdate"); }
  void onGui() override { record("onGui"); }
  void onDisable() override { record("onDisable"); }
  void onDestroy() override { record("onDestroy"); }
};

/// The recorded lines that contain `filter`.
inline std::vector<std::string> traced(const std::string& filter = "") {
  std::vector<std::string> out;
  // The filter matches anywhere in a line: "Level" would also pick up "Level02:awake", while
  // "Level:" would not.
  for (const auto& line : trace())
    if (line.find(filter) != std::string::npos) out.push_back(line);
  return out;
}

}  // namespace plat::test

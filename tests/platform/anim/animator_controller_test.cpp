/*
 * Builds animator controllers from JSON and through the code interface, and checks the parameters,
 * layers, states and transitions that result. Both ways turn names into hashes with stringToHash,
 * and lookups and transition targets work on those hashes. The two differ on bad input: fromJson
 * rejects the whole controller with null and one error line, while addState logs a bad length and
 * carries on with a usable one. The log is captured where the messages matter.
 */
#include "platform/anim/animator_controller.hpp"

#include <gtest/gtest.h>

#include "base/log.hpp"
#include "platform/anim/string_to_hash.hpp"

namespace plat {
namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

Json parse(const char* text) { return Json::parse(text); }

TEST(AnimatorControllerJson, ReadsParametersLayersStatesAndTransitions) {
  // Idle is named as the default although Fire comes first, so the name must win over the order.
  // Fire's transition also points to a state declared after it, so targets can be resolved only
  // once all states are known.
  const Json data = parse(R"({
    "parameters": [{"name": "isPull", "type": "Bool", "default": true}, {"name": "shoot", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle", "ikPass": true, "states": [
      {"name": "Fire", "length": 0.5,
       "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.2}]},
      {"name": "Idle", "length": 1.5, "loop": true,
       "transitions": [{"to": "Fire", "conditions": [{"if": "shoot"}, {"ifNot": "isPull"}]}]}]}]})");
  auto controller = AnimatorController::fromJson(data, "Character");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->name(), "Character");

  ASSERT_EQ(controller->parameters().size(), 2u);
  EXPECT_EQ(controller->parameters()[0].nameHash, stringToHash("isPull"));
  EXPECT_EQ(controller->parameters()[0].type, ParameterType::Bool);
  EXPECT_TRUE(controller->parameters()[0].defaultBool);
  EXPECT_EQ(controller->parameters()[1].type, ParameterType::Trigger);

  ASSERT_EQ(controller->layers().size(), 1u);
  const auto& layer = controller->layers()[0];
  EXPECT_TRUE(layer.ikPass);
  EXPECT_EQ(layer.defaultStateHash, stringToHash("Idle"));
  ASSERT_EQ(layer.states.size(), 2u);

  const auto& fire = layer.states[0];
  EXPECT_FLOAT_EQ(fire.length, 0.5f);
  // A state without "loop" does not loop.
  EXPECT_FALSE(fire.loop);
  ASSERT_EQ(fire.transitions.size(), 1u);
  EXPECT_EQ(fire.transitions[0].destinationHash, stringToHash("Idle"));
  // There is no separate flag in the data: giving "exitTime" is what turns the exit time on.
  EXPECT_TRUE(fire.transitions[0].hasExitTime);
  EXPECT_FLOAT_EQ(fire.transitions[0].exitTime, 0.9f);
  EXPECT_FLOAT_EQ(fire.transitions[0].duration, 0.2f);

  // findState returns null for an unknown hash; dereferencing is fine here because Idle was
  // declared above.
  const auto& idle = *layer.findState(stringToHash("Idle"));
  EXPECT_TRUE(idle.loop);
  ASSERT_EQ(idle.transitions.size(), 1u);
  const auto& toFire = idle.transitions[0];
  // Without an "exitTime" the transition depends on its conditions alone, and a missing "duration"
  // counts as 0.
  EXPECT_FALSE(toFire.hasExitTime);
  EXPECT_FLOAT_EQ(toFire.duration, 0.0f);
  ASSERT_EQ(toFire.conditions.size(), 2u);
  EXPECT_EQ(toFire.conditions[0].mode, ConditionMode::If);
  EXPECT_EQ(toFire.conditions[0].parameterHash, stringToHash("shoot"));
  EXPECT_EQ(toFire.conditions[1].mode, ConditionMode::IfNot);
}

// Neither state is named as the default, so A is taken for its place in the list.
TEST(AnimatorControllerJson, DefaultStateIsTheFirstWhenNotNamed) {
  auto controller = AnimatorController::fromJson(
      parse(
          R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}]}]})"),
      "c");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->layers()[0].defaultStateHash, stringToHash("A"));
}

TEST(AnimatorControllerJson, BadDataIsLoggedWithItsSourceAndGivesNull) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // Some rows hold two faults and so fix the order of the checks: "layer" is reported as unknown
  // before the missing "layers", and the type "Float" before the empty layer list. A length of
  // 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38, so it is refused like
  // the string "1".
  const Case cases[] = {
      {R"([])", "the controller is not an object"},
      {R"({"layers": []})", "the controller has no layer"},
      {R"({"layer": []})", "unknown member \"layer\""},
      {R"({"layers": [{"name": "L", "states": []}]})", "layer \"L\" has no state"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 0}]}]})",
       "\"length\" must be positive"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A"}]}]})", "state \"A\" has no \"length\""},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]}]})",
       "state \"A\" is declared twice"},
      {R"({"layers": [{"name": "L", "defaultState": "B", "states": [{"name": "A", "length": 1}]}]})",
       "default state \"B\" does not exist"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1, "transitions": [{"to": "Z",
          "exitTime": 1}]}]}]})",
       "no such state"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1, "transitions": [{"to": "A",
          "conditions": [{"if": "nope"}]}]}]}]})",
       "unknown parameter \"nope\""},
      {R"({"parameters": [{"name": "t", "type": "Trigger"}], "layers": [{"name": "L", "states": [{"name": "A",
          "length": 1, "transitions": [{"to": "A", "conditions": [{"ifNot": "t"}]}]}]}]})",
       "can only be tested with \"if\""},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1, "transitions": [{"to": "A"}]}]}]})",
       "needs an exit time or a condition"},
      {R"({"parameters": [{"name": "p", "type": "Float"}], "layers": []})", "unknown type \"Float\""},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": "1"}]}]})", "must be a number"},
      {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1e39}]}]})", "must be a number"},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps the count below to that row's own messages.
    base::LogCapture log;
    EXPECT_EQ(AnimatorController::fromJson(parse(c.json), "Gun.controller"), nullptr) << c.json;
    // Exactly one line means that reading stops at the first problem. The assertion also protects
    // the access to lines()[0] after it.
    ASSERT_EQ(log.lines().size(), 1u) << c.json;
    EXPECT_EQ(log.lines()[0].level, base::LogLevel::Error);
    EXPECT_TRUE(log.contains("Animator controller \"Gun.controller\"")) << log.lines()[0].text;
    EXPECT_TRUE(log.contains(c.problem)) << log.lines()[0].text;
  }
}

// Code gets a usable state back where JSON would get null: a length of 0 becomes 1 second and the
// state is still added.
TEST(AnimatorControllerCode, ALengthThatIsNotPositiveIsLoggedAndTakenAsOneSecond) {
  base::LogCapture log;
  AnimatorController controller;
  auto& layer = controller.addLayer("L");
  EXPECT_EQ(layer.addState("Zero", 0.0f, false).length, 1.0f);
  EXPECT_TRUE(log.contains("Animator state \"Zero\""));
  EXPECT_EQ(layer.addState("Half", 0.5f, false).length, 0.5f);
  // Still the one line from "Zero": a valid length such as 0.5 logs nothing.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(AnimatorControllerCode, FirstStateIsTheDefaultAndLookupsUseHashes) {
  AnimatorController controller;
  controller.addParameter("isPull", ParameterType::Bool);
  auto& layer = controller.addLayer("Base Layer");
  layer.addState("Idle", 1.0f, true);
  layer.addState("Fire", 0.5f, false);
  // The default is set by the first addState and must not move when Fire is added.
  EXPECT_EQ(layer.defaultStateHash, stringToHash("Idle"));
  // Indices follow the order of adding, so Fire is 1. A missing name gives null from findState and
  // -1 from indexOfParameter.
  EXPECT_EQ(layer.indexOfState(stringToHash("Fire")), 1);
  EXPECT_EQ(layer.findState(stringToHash("Nope")), nullptr);
  EXPECT_EQ(controller.indexOfParameter(stringToHash("isPull")), 0);
  EXPECT_EQ(controller.indexOfParameter(stringToHash("other")), -1);
}

}  // namespace
}  // namespace plat

/*
 * Builds animator data, either piece by piece from code or from JSON, and finds its parts by name
 * hash. fromJson reads the parameters first, since transition conditions are checked against them,
 * and then the layers in order. Within a layer, the states are all added before the transitions,
 * so a transition may lead to a state declared further down. The read helpers throw BadData at the
 * first problem; fromJson catches it, logs it and returns null, so a half-read controller never
 * reaches the caller. Data built in code skips most of these checks.
 */
#include "platform/anim/animator_controller.hpp"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <unordered_set>

#include "base/log.hpp"
#include "platform/anim/string_to_hash.hpp"

namespace plat {

// The hash is taken from this->name because the argument of the same name has already been moved
// from. This relies on name being declared before nameHash, as members are initialised in
// declaration order; Condition and Transition depend on the same order.
AnimatorController::Parameter::Parameter(std::string name, ParameterType type, bool defaultBool)
    : name(std::move(name)), nameHash(stringToHash(this->name)), type(type), defaultBool(defaultBool) {}

AnimatorController::Condition::Condition(ConditionMode mode, std::string parameter)
    : mode(mode), parameter(std::move(parameter)), parameterHash(stringToHash(this->parameter)) {}

AnimatorController::Transition::Transition(std::string destination)
    : destination(std::move(destination)), destinationHash(stringToHash(this->destination)) {}

AnimatorController::State::State(std::string name, float length, bool loop)
    : name(std::move(name)), nameHash(stringToHash(this->name)), length(length), loop(loop) {
  // The finite test also turns away NaN and infinity. readLayer already throws on lengths that are
  // not positive, so this fallback mainly serves states built in code.
  if (std::isfinite(length) && length > 0.0f) return;
  base::Log::error("Animator state \"" + this->name + "\": length " + std::to_string(length) +
                   " is not a positive number; 1 s is used");
  this->length = 1.0f;
}

AnimatorController::State& AnimatorController::Layer::addState(std::string name, float length, bool loop) {
  states.emplace_back(std::move(name), length, loop);
  // The size is tested after the insertion, so only the first state sets the default; readLayer
  // may replace it later.
  if (states.size() == 1) defaultStateHash = states.front().nameHash;
  return states.back();
}

// The pointer leads into the states vector, so adding another state can invalidate it.
const AnimatorController::State* AnimatorController::Layer::findState(int nameHash) const {
  const int index = indexOfState(nameHash);
  return index < 0 ? nullptr : &states[static_cast<std::size_t>(index)];
}

// A linear search in which the first match wins; a second state with the same hash could never be
// found by it.
int AnimatorController::Layer::indexOfState(int nameHash) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

// Duplicate names are not checked here but in readParameters. For a name added twice in code,
// indexOfParameter finds the first.
AnimatorController::Parameter& AnimatorController::addParameter(std::string name, ParameterType type,
                                                                bool defaultBool) {
  return parameters_.emplace_back(std::move(name), type, defaultBool);
}

AnimatorController::Layer& AnimatorController::addLayer(std::string name) {
  return layers_.emplace_back(std::move(name));
}

int AnimatorController::indexOfParameter(int nameHash) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

namespace {

// A problem in the authored data; caught once in fromJson.
struct BadData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Unknown members are errors, so a misspelt "exittime" is reported instead of quietly leaving the
// transition without an exit time.
void requireObject(const Json& value, std::string_view where,
                   std::initializer_list<std::string_view> allowed) {
  if (!value.is_object()) throw BadData(std::string(where) + " is not an object");
  for (const auto& [key, member] : value.items()) {
    bool known = false;
    for (std::string_view name : allowed) known = known || key == name;
    if (!known) throw BadData(std::string(where) + " has an unknown member \"" + key + "\"");
  }
}

// Returns a reference into the given object, which must outlive its use.
const Json& requireMember(const Json& object, const char* member, std::string_view where) {
  auto it = object.find(member);
  if (it == object.end()) throw BadData(std::string(where) + " has no \"" + member + "\"");
  return *it;
}

std::string readString(const Json& object, const char* member, std::string_view where) {
  const Json& value = requireMember(object, member, where);
  // The type is tested before the value is read as a string; an empty string is refused like a
  // missing name.
  if (!value.is_string() || value.get<std::string>().empty())
    throw BadData(std::string(where) + ": \"" + member + "\" must be a non-empty string");
  return value.get<std::string>();
}

bool readBool(const Json& object, const char* member, std::string_view where, bool fallback) {
  auto it = object.find(member);
  // Only an absent member gives the fallback; one that is present with another type, such as 0 or
  // null, is an error.
  if (it == object.end()) return fallback;
  if (!it->is_boolean()) throw BadData(std::string(where) + ": \"" + member + "\" must be true or false");
  return it->get<bool>();
}

float readFloat(const Json& object, const char* member, std::string_view where) {
  const std::optional<float> value = floatFromJson(requireMember(object, member, where));
  if (!value) throw BadData(std::string(where) + ": \"" + member + "\" must be a number");
  return *value;
}

const Json& readArray(const Json& object, const char* member, std::string_view where) {
  const Json& value = requireMember(object, member, where);
  if (!value.is_array()) throw BadData(std::string(where) + ": \"" + member + "\" must be an array");
  return value;
}

// The whole member may be absent, which leaves the controller without parameters; any condition
// then fails as naming an unknown one.
void readParameters(const Json& data, AnimatorController& controller) {
  if (!data.contains("parameters")) return;
  std::unordered_set<std::string> names;
  for (const Json& item : readArray(data, "parameters", "the controller")) {
    requireObject(item, "a parameter", {"name", "type", "default"});
    std::string name = readString(item, "name", "a parameter");
    const std::string where = "parameter \"" + name + "\"";
    if (!names.insert(name).second) throw BadData(where + " is declared twice");
    const std::string type = readString(item, "type", where);
    if (type == "Bool") {
      controller.addParameter(name, AnimatorController::ParameterType::Bool,
                              readBool(item, "default", where, false));
    } else if (type == "Trigger") {
      // The mere presence of "default" is refused, even when it is false.
      if (item.contains("default")) throw BadData(where + ": a trigger has no default");
      controller.addParameter(name, AnimatorController::ParameterType::Trigger);
    } else {
      throw BadData(where + ": unknown type \"" + type + "\" (Bool or Trigger)");
    }
  }
}

AnimatorController::Condition readCondition(const Json& item, const AnimatorController& controller,
                                            const std::string& where) {
  requireObject(item, where + ": a condition", {"if", "ifNot"});
  // requireObject has let through no other members, so this refuses an empty object and one
  // holding both. From here on, a condition without "if" must have "ifNot".
  if (item.size() != 1) throw BadData(where + ": a condition holds exactly one of \"if\" and \"ifNot\"");
  const bool positive = item.contains("if");
  AnimatorController::Condition condition(
      positive ? AnimatorController::ConditionMode::If : AnimatorController::ConditionMode::IfNot,
      readString(item, positive ? "if" : "ifNot", where));
  // Works because readParameters has run before any layer is read.
  const int index = controller.indexOfParameter(condition.parameterHash);
  if (index < 0) throw BadData(where + ": unknown parameter \"" + condition.parameter + "\"");
  const auto type = controller.parameters()[static_cast<std::size_t>(index)].type;
  if (type == AnimatorController::ParameterType::Trigger && !positive)
    throw BadData(where + ": trigger \"" + condition.parameter + "\" can only be tested with \"if\"");
  return condition;
}

void readLayer(const Json& item, AnimatorController& controller) {
  requireObject(item, "a layer", {"name", "defaultState", "ikPass", "states"});
  // The reference stays valid throughout, as no further layer is added until this one is finished.
  // If a later check throws, the partly filled layer goes away with the controller.
  AnimatorController::Layer& layer = controller.addLayer(readString(item, "name", "a layer"));
  const std::string layerWhere = "layer \"" + layer.name + "\"";
  layer.ikPass = readBool(item, "ikPass", layerWhere, false);

  const Json& states = readArray(item, "states", layerWhere);
  if (states.empty()) throw BadData(layerWhere + " has no state");
  for (const Json& stateItem : states) {
    requireObject(stateItem, layerWhere + ": a state", {"name", "length", "loop", "transitions"});
    const std::string name = readString(stateItem, "name", layerWhere + ": a state");
    const std::string where = "state \"" + name + "\"";
    const float length = readFloat(stateItem, "length", where);
    // Written as a negated comparison so that NaN is refused too; the tests of "exitTime" and
    // "duration" below use the same form.
    if (!(length > 0.0f)) throw BadData(where + ": \"length\" must be positive");
    // Compares hashes, so two different names that share a hash would be refused as well. Lookups
    // by hash could not tell them apart.
    if (layer.findState(stringToHash(name)) != nullptr) throw BadData(where + " is declared twice");
    layer.addState(name, length, readBool(stateItem, "loop", where, false));
  }

  // Transitions once every state of the layer is known.
  for (std::size_t i = 0; i < states.size(); ++i) {
    const Json& stateItem = states[i];
    // The first loop added exactly one state per JSON item to an empty layer, so the same index
    // fits both lists. No state is added in this loop, which keeps the reference valid.
    AnimatorController::State& state = layer.states[i];
    if (!stateItem.contains("transitions")) continue;
    const std::string where = "state \"" + state.name + "\"";
    for (const Json& t : readArray(stateItem, "transitions", where)) {
      requireObject(t, where + ": a transition", {"to", "conditions", "exitTime", "duration"});
      AnimatorController::Transition transition(readString(t, "to", where + ": a transition"));
      const std::string transitionWhere = where + " -> \"" + transition.destination + "\"";
      // The search covers the whole layer, including the state itself, so a transition back to its
      // own state is accepted.
      if (layer.findState(transition.destinationHash) == nullptr)
        throw BadData(transitionWhere + ": no such state in " + layerWhere);
      if (t.contains("conditions"))
        for (const Json& c : readArray(t, "conditions", transitionWhere))
          transition.conditions.push_back(readCondition(c, controller, transitionWhere));
      // The flag records that the member was given, since the field's default of 1 would otherwise
      // look like a chosen time. In the header's example, "Fire" lasts 0.5 s, so its exit time of
      // 0.9 falls at 0.45 s.
      if (t.contains("exitTime")) {
        transition.hasExitTime = true;
        transition.exitTime = readFloat(t, "exitTime", transitionWhere);
        if (!(transition.exitTime >= 0.0f))
          throw BadData(transitionWhere + ": \"exitTime\" must not be negative");
      }
      // A share of the destination's length: 0.1 towards an "Idle" of 1 s makes a fade of 0.1 s.
      if (t.contains("duration")) {
        transition.duration = readFloat(t, "duration", transitionWhere);
        if (!(transition.duration >= 0.0f))
          throw BadData(transitionWhere + ": \"duration\" must not be negative");
      }
      // With neither of them, nothing would say when the transition is to fire.
      if (!transition.hasExitTime && transition.conditions.empty())
        throw BadData(transitionWhere + ": a transition needs an exit time or a condition");
      state.transitions.push_back(std::move(transition));
    }
  }

  // When the member is absent, the first state stays the default, as set by addState.
  if (item.contains("defaultState")) {
    const std::string name = readString(item, "defaultState", layerWhere);
    if (layer.findState(stringToHash(name)) == nullptr)
      throw BadData(layerWhere + ": default state \"" + name + "\" does not exist");
    layer.defaultStateHash = stringToHash(name);
  }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::fromJson(const Json& data,
                                                                 std::string_view sourceName) {
  auto controller = std::make_shared<AnimatorController>();
  // Only BadData is caught here; other exceptions pass on to the caller.
  try {
    requireObject(data, "the controller", {"parameters", "layers"});
    readParameters(data, *controller);
    const Json& layers = readArray(data, "layers", "the controller");
    if (layers.empty()) throw BadData("the controller has no layer");
    for (const Json& layer : layers) readLayer(layer, *controller);
  } catch (const BadData& problem) {
    base::Log::error("Animator controller \"" + std::string(sourceName) + "\": " + problem.what());
    // The shared pointer goes out of scope with this return and frees whatever had been read.
    return nullptr;
  }
  controller->setName(std::string(sourceName));
  return controller;
}

}  // namespace plat

#pragma once
// The authored data of an animator: parameters shared by all layers, and per
// layer a set of states (with a length and a loop flag) linked by transitions
// that fire on bool and trigger conditions and on exit times. Built in code or
// read from JSON; shared (read-only) by every animator that plays it, so do not
// change a controller once it is assigned.
//
// JSON form:
//   {"parameters": [{"name": "isPull", "type": "Bool", "default": false},
//                   {"name": "hit", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle", "ikPass": false,
//                "states": [{"name": "Idle", "length": 1.0, "loop": true,
//                            "transitions": [{"to": "Pull", "conditions": [{"if": "isPull"}],
//                                             "duration": 0.1}]},
//                           {"name": "Fire", "length": 0.5,
//                            "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.1}]}]}]}
// A condition is {"if": parameter} (a bool that is true, or a set trigger) or
// {"ifNot": parameter} (a bool that is false). A transition with "exitTime" waits
// for that normalized time; "duration" is the cross-fade as a share of the
// destination state's length (0 when absent). "defaultState" defaults to the
// first state, "loop" and "ikPass" to false.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/io/json.hpp"

namespace plat {

class AnimatorController : public Asset {
 public:
  enum class ParameterType { Bool, Trigger };

  struct Parameter {
    Parameter(std::string name, ParameterType type, bool defaultBool = false);
    std::string name;
    int nameHash;
    ParameterType type;
    bool defaultBool;
  };

  enum class ConditionMode { If, IfNot };

  struct Condition {
    Condition(ConditionMode mode, std::string parameter);
    ConditionMode mode;
    std::string parameter;
    int parameterHash;
  };

  struct Transition {
    explicit Transition(std::string destination);
    std::string destination;
    int destinationHash;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    /// Normalized time of the source state at which the transition may fire.
    float exitTime = 1.0f;
    /// Cross-fade length as a share of the destination state's length.
    float duration = 0.0f;
  };

  struct State {
    State(std::string name, float length, bool loop);
    std::string name;
    int nameHash;
    /// Seconds per pass; a length that is not a positive number is logged and taken as 1.
    float length;
    bool loop;
    /// Tested in order; the first that may fire wins.
    std::vector<Transition> transitions;
  };

  struct Layer {
    explicit Layer(std::string name) : name(std::move(name)) {}
    /// Adds a state; the reference is valid until the next state is added. The
    /// first state becomes the default state.
    State& addState(std::string name, float length, bool loop);
    /// The state with that name hash, else null.
    const State* findState(int nameHash) const;
    /// Index of the state with that name hash, else -1.
    int indexOfState(int nameHash) const;

    std::string name;
    std::vector<State> states;
    /// Name hash of the state entered when the controller starts.
    int defaultStateHash = 0;
    /// Whether the layer runs an inverse-kinematics pass (scripts' onAnimatorIk).
    bool ikPass = false;
  };

  /// Adds a parameter; the reference is valid until the next one is added.
  Parameter& addParameter(std::string name, ParameterType type, bool defaultBool = false);
  /// Adds a layer; the reference is valid until the next one is added.
  Layer& addLayer(std::string name);

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  /// Index of the parameter with that name hash, else -1.
  int indexOfParameter(int nameHash) const;

  /// Reads the JSON form above. On any problem logs an error naming `sourceName`
  /// and the problem, and returns null.
  static std::shared_ptr<AnimatorController> fromJson(const Json& data, std::string_view sourceName);

 private:
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace plat

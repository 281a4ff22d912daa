#pragma once
// States keyed by an enumeration, with transitions triggered by actions and an
// optional callback per transition. Misuse (a state added twice, a transition
// from an unknown state, one action leading out of a state twice, acting from a
// state never added) throws NuvakLib::FoundationException.

#include <functional>
#include <map>
#include <type_traits>

#include "foundation/foundation_exception.hpp"

namespace NuvakLib::DataStructures {

template <class StateT, class ActionT>
requires std::is_enum_v<StateT>
class SimpleStateMachine {
 public:
  /// Called with (from, to) before the machine enters `to`.
  using TransitionCallback = std::function<void(StateT from, StateT to)>;

  struct State {
    std::map<ActionT, StateT> actions;
    std::map<ActionT, TransitionCallback> transitionCallbacks;
  };

  void AddState(StateT s) {
    if (!states.emplace(s, State{}).second)
      throw ::NuvakLib::FoundationException("SimpleStateMachine::AddState: state added twice");
  }

  void AddTransition(StateT fromState, StateT toState, ActionT action, TransitionCallback OnTransition = {}) {
    auto it = states.find(fromState);
    if (it == states.end())
      throw ::NuvakLib::FoundationException("SimpleStateMachine::AddTransition: unknown state");
    if (!it->second.actions.emplace(action, toState).second)
      throw ::NuvakLib::FoundationException(
          "SimpleStateMachine::AddTransition: action already leads out of this state");
    if (OnTransition) it->second.transitionCallbacks.emplace(action, std::move(OnTransition));
  }

  /// The transition added to every state registered so far except toState.
  void AddTransitionFromAnyState(StateT toState, ActionT action, TransitionCallback OnTransition = {}) {
    for (auto& [state, record] : states)
      if (state != toState) AddTransition(state, toState, action, OnTransition);
  }

  /// Takes the transition of the current state for the action; false when there is none.
  bool Action(ActionT action) {
    auto it = states.find(currentState);
    if (it == states.end())
      throw ::NuvakLib::FoundationException("SimpleStateMachine::Action: the current state was never added");
    auto target = it->second.actions.find(action);
    if (target == it->second.actions.end()) return false;
    const StateT to = target->second;
    auto callback = it->second.transitionCallbacks.find(action);
    if (callback != it->second.transitionCallbacks.end()) {
      const TransitionCallback onTransition = callback->second;
      onTransition(currentState, to);
    }
    currentState = to;
    return true;
  }

  StateT CurrentState() const { return currentState; }

 private:
  std::map<StateT, State> states;
  StateT currentState{};
};

}  // namespace NuvakLib::DataStructures

/*
 * Makes Animator available to authored data under the name "Animator".
 */
#include "platform/anim/anim_components.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/component_type.hpp"

namespace plat {

void registerAnimComponents() { ComponentRegistry::add<Animator>("Animator"); }

}  // namespace plat

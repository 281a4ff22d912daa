#include "platform/testkit/engine_reset.hpp"

#include "platform/core/application.hpp"
#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/detail/routine_runner.hpp"
#include "platform/core/object_registry.hpp"
#include "platform/core/player.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"

namespace plat::testkit {

void resetEngine() {
  detail::Lifecycle::resetForTests();
  detail::RoutineRunner::resetForTests();
  ObjectRegistry::resetForTests();
  SceneRegistry::resetForTests();
  Time::resetForTests();
  Player::resetForTests();
  ProjectSettings::resetForTests();
  Application::resetForTests();
  Input::resetForTests();
  Screen::resetForTests();
}

}  // namespace plat::testkit

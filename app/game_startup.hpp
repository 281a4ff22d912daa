#pragma once
// Everything before the first frame of a run, in this order: the asset folder,
// the data folder (created when missing), the project settings
// (project.json), the types of every library, the SDK stand-ins' settings, the
// shared generator's seed when one is given, and the start scene.
//
// The stand-ins: advertisements end by themselves at once under autoplay and
// wait for their fake popup's buttons when a person plays; haptics are off (no
// actuator on this machine); the journal goes to the data folder only when asked.

#include <filesystem>

#include "app/game_options.hpp"

namespace app {

/// False (logged) when the run cannot start: no readable project settings or
/// start scene. A data folder that cannot be made is logged and the run goes
/// on: the game plays, and every save reports its own failure.
bool prepareGame(const GameOptions& options, const std::filesystem::path& assetFolder);

}  // namespace app

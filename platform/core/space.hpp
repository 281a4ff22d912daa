#pragma once

namespace plat {

/// The frame a transform operation's vector is given in.
enum class Space { World, Self };

}  // namespace plat

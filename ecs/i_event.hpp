#pragma once

namespace Nuvak::Ecs {

/// Marker base of event structs (names end in `Event`).
struct IEvent {};

}  // namespace Nuvak::Ecs

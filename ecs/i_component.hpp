#pragma once

namespace Nuvak::Ecs {

/// Marker base of component structs (plain values, names end in `Comp`).
struct IComponent {};

}  // namespace Nuvak::Ecs

#pragma once

namespace Nuvak::Ecs {

/// Marker base of data-less tag structs (names end in `Tag`).
struct ITag {};

}  // namespace Nuvak::Ecs

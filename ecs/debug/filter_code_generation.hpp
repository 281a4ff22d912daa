#pragma once

namespace Nuvak::Ecs::FilterCodeGeneration {

/// Logs, as one message, the source text of the typed filter classes for 1 to 6 component types.
void GenerateFilterCode();

}  // namespace Nuvak::Ecs::FilterCodeGeneration

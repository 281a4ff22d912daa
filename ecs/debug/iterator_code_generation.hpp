#pragma once

namespace Nuvak::Ecs::IteratorCodeGeneration {

/// The largest number of component types per filter in the pair-iteration family.
inline constexpr int nComponent = 6;

/// Logs, as one message, the source text of the 11 plain and 36 entity-carrying pair callbacks.
void GenerateIteratorDelegates();
/// Logs, as one message, the source text of the 72 Iterate overloads.
void GenerateIteratorFunctions();

}  // namespace Nuvak::Ecs::IteratorCodeGeneration

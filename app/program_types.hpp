#pragma once
// The one registration of every type the program's data may name, in the
// libraries' order: the platform's, the framework's (its component and tag
// types, then its script classes), the shell's, the game's (its component and
// tag types, then its script classes) and last the autoplay bot's hint.
// Call it once per process, before the first scene loads.

namespace app {

void registerProgramTypes();

/// Whether the gameplay library is part of this build.
bool hasGameplay();

}  // namespace app

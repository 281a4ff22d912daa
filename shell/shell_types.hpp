#pragma once
// The one registration of the shell's types for authored data: the platform's
// first, then the shell's script classes under their names ("Preload",
// "ControllerAppAnalytics", "PrefabReferences", "LoadingMono", ...) and its
// asset classes (LevelListScriptable). Repeat calls are harmless.

namespace TheGame::Scripts {

void RegisterShellTypes();

}  // namespace TheGame::Scripts

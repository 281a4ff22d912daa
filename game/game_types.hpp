#pragma once
// The game's part of the program's two type registrations, after the
// framework's:
//   RegisterGameTypes()        every gameplay component and tag type, in one
//                              fixed order, with Nuvak::Ecs::TypeManager (right
//                              after RegisterFrameworkTypes, before the first
//                              world);
//   RegisterGameScriptTypes()  the framework's and the shell's script classes,
//                              then the game's script and authoring classes by
//                              name with plat::ComponentRegistry, for scene and
//                              template files. Repeat calls are harmless.

namespace TheGame::Scripts {

void RegisterGameTypes();
void RegisterGameScriptTypes();

}  // namespace TheGame::Scripts

#pragma once
// The framework's part of the program's two type registrations, framework first:
//   RegisterFrameworkTypes()        the component and tag types, in one fixed
//                                   order, with Nuvak::Ecs::TypeManager (the game
//                                   registers its own right after, before the
//                                   first world);
//   RegisterFrameworkScriptTypes()  the script and authoring classes by name with
//                                   plat::ComponentRegistry, so scene and template
//                                   files can name them (after the platform's own).

namespace Nuvak::NuvakEcsYondraIntegration {

void RegisterFrameworkTypes();
void RegisterFrameworkScriptTypes();

}  // namespace Nuvak::NuvakEcsYondraIntegration

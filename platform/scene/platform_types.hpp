#pragma once
// The one registration of the platform's types for authored data, in a fixed
// order: the component types of every platform library under their names, then
// the loaders of the asset references that name platform assets:
//   "mat:NAME"    materials/NAME.material.json   (Material::fromJson)
//   "clip:NAME"   audio/NAME.clip.json           (AudioClip::fromJson)
//   "anim:NAME"   animators/NAME.controller.json (AnimatorController::fromJson)
//   "mesh:SHAPE"  the shared primitive mesh: "cube", "sphere", "capsule",
//                 "cylinder", "plane" or "quad"
// Each referenced asset is made once per run and shared (see AssetRegistry).
// A game or test calls this once before loading data, then registers its own
// types; repeat calls are harmless.
//
// The loaders live here, on the scene side, so that the libraries owning the
// types only read their own JSON form and need no scene or asset folder.

namespace plat {

void registerPlatformTypes();

}  // namespace plat

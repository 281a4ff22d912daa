#pragma once
// Ending scene objects and components.
//
// destroy takes effect at the end of the current frame (or of the first frame
// whose scaled time reaches `delay` seconds from now): onDisable and onDestroy
// of the components concerned run, then the objects are gone and every handle
// to them tests false. Until then they stay alive and usable; asking twice is
// harmless. Destroying an object destroys its children and components with it.
//
// destroyImmediate does the same at once. Memory is released at the end of the
// frame either way, so a reference obtained this frame never dangles.

#include "platform/core/object.hpp"

namespace plat {

/// A GameObject or a Component (not a Transform: that is logged and ignored).
/// Null or an already destroyed object: no effect.
void destroy(Object* object, float delay = 0.0f);
inline void destroy(Object& object, float delay = 0.0f) { destroy(&object, delay); }

void destroyImmediate(Object* object);
inline void destroyImmediate(Object& object) { destroyImmediate(&object); }

}  // namespace plat

#pragma once
// The shatter component: cuts its object's mesh into fragments. Each fragment
// is a new scene object at its piece's centre of mass (world orientation, unit
// scale) with the piece's mesh (outer faces in submesh 0 with the object's
// material, cut faces in submesh 1 with innerMaterial) and a convex mesh
// collider, on the object's layer. A mesh that is not convex is cut as its
// convex hull (with a warning); a mesh without volume, or a Voronoi amount
// below 1, is logged as an error and cuts nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/demolition/brick_settings.hpp"
#include "platform/demolition/frag_type.hpp"
#include "platform/render/material.hpp"

namespace plat {

class DemolitionShatter : public Component {
 public:
  FragType type = FragType::Voronoi;
  std::int32_t seed = 1;
  std::int32_t amount = 30;
  /// Material of the faces made by the cut.
  std::shared_ptr<Material> innerMaterial;
  BrickSettings bricks;

  DemolitionShatter() = default;
  DemolitionShatter(const DemolitionShatter&) = default;

  /// Makes new fragment objects and appends them to `fragments` (which is not
  /// cleared). Returns how many were made.
  int fragment(std::vector<Ref<GameObject>>& fragments);

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("seed", seed);
    v("amount", amount);
    v("innerMaterial", innerMaterial);
    v("bricks", bricks);
  }
};

}  // namespace plat

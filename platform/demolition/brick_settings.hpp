#pragma once
// Settings of the brick-pattern cut: a grid over the piece's bounds.

namespace plat {

struct BrickSettings {
  int amountX = 3;  // bricks along x
  int amountY = 3;  // rows along y
  int amountZ = 1;  // layers along z

  template <class V>
  void fields(V& v) {
    v("amountX", amountX);
    v("amountY", amountY);
    v("amountZ", amountZ);
  }
};

}  // namespace plat

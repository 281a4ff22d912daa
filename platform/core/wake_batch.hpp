#pragma once
// Defers waking while a group of objects is built (a scene load, a clone, a
// template): while a batch lives, objects that become active are not woken;
// when the outermost batch ends, every such object still active (and not a
// template) is woken in the order it was recorded, all awakes and onEnables
// before any start.

namespace plat {

class WakeBatch {
 public:
  WakeBatch();
  ~WakeBatch();
  WakeBatch(const WakeBatch&) = delete;
  WakeBatch& operator=(const WakeBatch&) = delete;

  /// Whether some batch is open.
  static bool open();
};

}  // namespace plat

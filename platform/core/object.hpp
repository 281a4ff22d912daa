#pragma once
// The base of every engine object (scene objects and their components): an
// identity that handles (Ref<T>) can test for liveness, a name and hide flags.

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

/// Editor-era flags kept for the game's tests of them (the bit values are fixed).
enum class HideFlags : std::uint32_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  /// Unique for the run, increasing in creation order (never 0).
  int instanceId() const { return instanceId_; }
  /// False once the object was destroyed (it may still be in memory until the
  /// end of the frame, but every handle to it already tests false).
  bool alive() const { return slot_ != 0; }

  virtual const std::string& name() const = 0;
  virtual void setName(std::string name) = 0;
  /// The class name used in texts ("GameObject", "Transform", a script's name).
  virtual std::string_view typeName() const = 0;
  /// "name (Type)".
  std::string toString() const;

  HideFlags hideFlags() const { return hideFlags_; }
  void setHideFlags(HideFlags flags) { hideFlags_ = flags; }

 protected:
  Object();
  /// A copy is a new object: new identity, same hide flags.
  Object(const Object& other);

 private:
  friend class ObjectRegistry;
  std::uint32_t slot_ = 0;
  int instanceId_ = 0;
  HideFlags hideFlags_ = HideFlags::None;
};

}  // namespace plat

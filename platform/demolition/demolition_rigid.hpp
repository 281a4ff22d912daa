#pragma once
// The demolition rigid component.
//
// On a fragment (objectType Mesh) it owns the fragment's physics. Inactive, the
// fragment holds its place: its body has no gravity and meets neither the
// static world nor other inactive fragments, only what moves (hooks, debris,
// falling clusters), and it is damped (drag 2) so that a glancing touch does
// not set it drifting, yet a joint or a force still moves it. It activates when it
// is moved farther than activation.byOffset from its place, when the
// connectivity check cuts it off (activation.byConnectivity), or when an
// activator or a demolish reaches it; activated, it is an ordinary body on
// activation.layer, and it asks its building for one connectivity check.
//
// On a building root (objectType MeshRoot) it holds the settings that the
// set-up hands to every child fragment, and initializing it initializes them.

#include <array>
#include <span>
#include <string_view>

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/demolition/material_type.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/collision_filter.hpp"

namespace plat {

class DemolitionCluster;
class DemolitionSound;
class Rigidbody;

class DemolitionRigid : public Script {
 public:
  enum class InitType { ByMethod, AtStart };
  enum class ObjectType { Mesh, MeshRoot };
  enum class SimType { Dynamic, Inactive };
  enum class MassBy { Density, MassProperty };

  struct PhysicsSettings {
    MaterialType materialType = MaterialType::Concrete;
    /// The fragment's solidity limit; the preset's solidity when 0 or less.
    float solidity = 0.0f;
    MassBy massBy = MassBy::Density;
    /// The mass when massBy is MassProperty.
    float mass = 1.0f;

    template <class V>
    void fields(V& v) {
      v("materialType", materialType);
      v("solidity", solidity);
      v("massBy", massBy);
      v("mass", mass);
    }
  };

  struct Activation {
    /// Distance from its place beyond which an inactive fragment activates; 0: never.
    float byOffset = 0.0f;
    /// A fragment that the connectivity check cuts off activates.
    bool byConnectivity = false;
    /// Layer given to activated fragments; -1 keeps theirs.
    int layer = -1;
    /// Authored mark of a fragment that holds its group in the building.
    bool unyielding = false;
    /// The activation record: set once the fragment has activated.
    bool activated = false;

    template <class V>
    void fields(V& v) {
      v("byOffset", byOffset);
      v("byConnectivity", byConnectivity);
      v("layer", layer);
      v("unyielding", unyielding);
      v("activated", activated);
    }
  };

  /// The collision group of inactive fragments.
  static constexpr std::uint32_t inactiveGroup = 4u;

  InitType initialization = InitType::ByMethod;
  ObjectType objectType = ObjectType::Mesh;
  SimType simulationType = SimType::Dynamic;
  PhysicsSettings physics;
  Activation activation;
  /// The building's demolition sounds (set on the root).
  Ref<DemolitionSound> sound;

  DemolitionRigid() = default;
  /// Settings and activation record only: a clone initializes on its own.
  DemolitionRigid(const DemolitionRigid& other);

  /// Whether the application is playing. Initialization at start waits for it,
  /// and a root set up while it is playing is initialized at once. True unless
  /// forced otherwise.
  static bool applicationIsPlaying() { return applicationIsPlaying_; }
  static void setApplicationIsPlaying(bool playing) { applicationIsPlaying_ = playing; }

  /// Prepares a root as at edit time: every direct child gets a rigid component
  /// (added when missing) with this one's settings, as a fragment. On a
  /// fragment it logs an error and does nothing.
  void setupRoot();
  /// Sets up the physics (a root: of every child fragment). Runs once.
  void initialize();
  bool initialized() const { return initialized_; }
  /// Activates the fragment (no effect when it already is, or on a root).
  void activate();
  /// A fragment activates (breaking away from its falling cluster); a root
  /// demolishes every fragment.
  void demolish();

  /// The fragment's mass (0 before initialization).
  float fragmentMass() const { return mass_; }
  /// physics.solidity when above 0, else the preset's.
  float solidityLimit() const;
  /// The falling cluster holding the fragment, else null.
  DemolitionCluster* cluster() const;
  /// The building root's rigid component (itself on a root; null before initialization).
  DemolitionRigid* root() const;
  /// Where the fragment was when it was initialized.
  Vector3 place() const { return place_; }

  template <class V>
  void fields(V& v) {
    v("initialization", initialization);
    v("objectType", objectType);
    v("simulationType", simulationType);
    v("physics", physics);
    v("activation", activation);
    v("sound", sound);
  }

  friend std::span<const std::string_view> fieldEnumNames(InitType) {
    static constexpr std::array<std::string_view, 2> names = {"ByMethod", "AtStart"};
    return names;
  }
  friend std::span<const std::string_view> fieldEnumNames(ObjectType) {
    static constexpr std::array<std::string_view, 2> names = {"Mesh", "MeshRoot"};
    return names;
  }
  friend std::span<const std::string_view> fieldEnumNames(SimType) {
    static constexpr std::array<std::string_view, 2> names = {"Dynamic", "Inactive"};
    return names;
  }
  friend std::span<const std::string_view> fieldEnumNames(MassBy) {
    static constexpr std::array<std::string_view, 2> names = {"Density", "MassProperty"};
    return names;
  }

 protected:
  base::Enumerator start() override;
  void fixedUpdate() override;

 private:
  friend class DemolitionCluster;

  void initializeFragment();
  /// Gives the fragment its own body again (after leaving a cluster).
  Rigidbody& makeBody();
  void setInactive(Rigidbody& body) const;
  void setActive(Rigidbody& body) const;

  static inline bool applicationIsPlaying_ = true;

  bool initialized_ = false;
  float mass_ = 0.0f;
  Vector3 place_;
  Ref<DemolitionRigid> root_;
  Ref<DemolitionCluster> cluster_;
};

}  // namespace plat

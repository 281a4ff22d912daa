#pragma once
// Collects the tunable fields of the running systems, so that a tool can show and
// change them. A system marks a field tunable in its one field declaration:
//   void Fields(FieldVisitor& v) override { v.Tune("speed", speed); }
// Float, int and bool fields are collected; the pointers stay valid while the
// systems live.
#include <string>
#include <vector>

#include "ecs/system.hpp"
#include "ecs/system_manager.hpp"
#include "platform/core/script.hpp"

namespace NuvakLib::Tune {

class TuneMono : public plat::Script {
 public:
  /// A tunable field of a system: its declared name and where it lives.
  template <class T>
  struct FieldInfo {
    std::string name;
    T* value = nullptr;
  };
  template <class T>
  struct TunedValue {
    FieldInfo<T> fieldInfo;
    Nuvak::Ecs::System* system = nullptr;
  };

  TuneMono() = default;
  TuneMono(const TuneMono&) = default;

  /// A new object "--- TUNE ---" with a TuneMono set up for the manager.
  static TuneMono& Tune(Nuvak::Ecs::SystemManager& systemManager);
  /// Stores the manager and collects, for every system in order, its tunable fields by type.
  void Setup(Nuvak::Ecs::SystemManager& sysManager);

  Nuvak::Ecs::SystemManager* systemManager = nullptr;
  std::vector<TunedValue<float>> floatValues;
  std::vector<TunedValue<int>> intValues;
  std::vector<TunedValue<bool>> boolValues;
};

}  // namespace NuvakLib::Tune

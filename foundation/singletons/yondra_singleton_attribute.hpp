#pragma once
// How a self-creating singleton's instance is found or created, and whether it
// survives scene loads. A singleton class declares it once:
//   static YondraSingletonAttribute SingletonAttribute() { return {Type::CreateOnNewGameObject, false,
//   "Name"}; }

#include <string>
#include <utility>
#include <vector>

namespace NuvakLib::Core {

struct YondraSingletonAttribute {
  enum class Type {
    /// The first active object of the class in the loaded scenes.
    ExistsInScene = 0,
    /// A copy of the template at resourcesLoadPath, which carries the component.
    LoadedFromResources = 1,
    /// A new empty object "<class name> Singleton" with the component added.
    CreateOnNewGameObject = 2,
  };

  YondraSingletonAttribute(Type singletonCreateType, bool destroyInstanceOnLevelLoad,
                           std::string resourcesPath)
      : singletonTypePriority{singletonCreateType},
        destroyOnLoad(destroyInstanceOnLevelLoad),
        resourcesLoadPath(std::move(resourcesPath)) {}
  YondraSingletonAttribute(std::vector<Type> singletonCreateTypePriority, bool destroyInstanceOnLevelLoad,
                           std::string resourcesPath)
      : singletonTypePriority(std::move(singletonCreateTypePriority)),
        destroyOnLoad(destroyInstanceOnLevelLoad),
        resourcesLoadPath(std::move(resourcesPath)) {}

  /// Creation kinds to try, in order.
  std::vector<Type> singletonTypePriority;
  /// True: the instance belongs to its scene; false: its object survives scene loads.
  bool destroyOnLoad;
  std::string resourcesLoadPath;
  bool allowSetInstance = false;
};

}  // namespace NuvakLib::Core

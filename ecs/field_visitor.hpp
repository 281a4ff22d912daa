#pragma once
// A system declares its filter and injected fields once, in Fields():
//
//   void Fields(FieldVisitor& v) override {
//     v("buttons", buttons);      // a Filter<...> member
//     v("settings", settings);    // a LevelSettings* member, filled by injection
//     v.Tune("speed", speed);     // a float, int or bool the tuning tool may change
//   }

#include <type_traits>

#include "ecs/filter.hpp"
#include "ecs/injection.hpp"

namespace Nuvak::Ecs {

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void VisitFilter(const char* name, FilterBase& filter) = 0;
  virtual void VisitInjected(const char* name, const InjectedField& field) = 0;
  // Tunable values; injection ignores them, the tuning tool reads and writes them.
  virtual void VisitTuned(const char* /*name*/, float& /*field*/) {}
  virtual void VisitTuned(const char* /*name*/, int& /*field*/) {}
  virtual void VisitTuned(const char* /*name*/, bool& /*field*/) {}

  template <class T>
  void operator()(const char* name, T& field) {
    if constexpr (std::is_base_of_v<FilterBase, T>)
      VisitFilter(name, field);
    else if constexpr (std::is_pointer_v<T>)
      VisitInjected(name, InjectedField(field));
    else
      static_assert(std::is_pointer_v<T>, "a declared field is a filter or a pointer filled by injection");
  }

  template <class T>
  void Tune(const char* name, T& field) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, bool>,
                  "a tunable field is a float, an int or a bool");
    VisitTuned(name, field);
  }
};

}  // namespace Nuvak::Ecs

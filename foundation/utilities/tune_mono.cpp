/*
 * Gathers pointers to the tunable fields of a manager's systems. Tune creates the scene object and
 * calls Setup, which passes a collector to the Fields method of each system; the VisitTuned
 * overloads sort what they receive by type. Writing through an entry changes the live field, and a
 * changed set of systems needs another Setup.
 */
#include "foundation/utilities/tune_mono.hpp"

#include "platform/core/game_object.hpp"

namespace NuvakLib::Tune {
namespace {

class TunedFieldCollector final : public Nuvak::Ecs::FieldVisitor {
 public:
  TunedFieldCollector(TuneMono& tune, Nuvak::Ecs::System& system) : tune_(tune), system_(system) {}

  // Filters and injected fields arrive through the same visitor and are ignored.
  void VisitFilter(const char*, Nuvak::Ecs::FilterBase&) override {}
  void VisitInjected(const char*, const Nuvak::Ecs::InjectedField&) override {}
  void VisitTuned(const char* name, float& field) override {
    tune_.floatValues.push_back({{name, &field}, &system_});
  }
  void VisitTuned(const char* name, int& field) override {
    tune_.intValues.push_back({{name, &field}, &system_});
  }
  void VisitTuned(const char* name, bool& field) override {
    tune_.boolValues.push_back({{name, &field}, &system_});
  }

 private:
  TuneMono& tune_;
  Nuvak::Ecs::System& system_;
};

}  // namespace

TuneMono& TuneMono::Tune(Nuvak::Ecs::SystemManager& systemManager) {
  TuneMono& tune = plat::GameObject::create("--- TUNE ---").addComponent<TuneMono>();
  tune.Setup(systemManager);
  return tune;
}

void TuneMono::Setup(Nuvak::Ecs::SystemManager& sysManager) {
  systemManager = &sysManager;
  // Clearing first lets Setup run again without duplicates or pointers into earlier systems.
  floatValues.clear();
  intValues.clear();
  boolValues.clear();
  for (const auto& system : sysManager.systems) {
    TunedFieldCollector collector(*this, *system);
    system->Fields(collector);
  }
}

}  // namespace NuvakLib::Tune

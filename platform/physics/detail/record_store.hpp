#pragma once
// The records the physics scene keeps for its components, one each for the
// component's life: made when the component is made, dropped when it goes.

#include <memory>
#include <unordered_map>

namespace plat::detail {

template <class Record>
class RecordStore {
 public:
  template <class Owner>
  Record* make(Owner& owner) {
    auto record = std::make_unique<Record>(owner);
    Record* made = record.get();
    records_.emplace(made, std::move(record));
    return made;
  }
  void release(const Record* record) { records_.erase(record); }

 private:
  std::unordered_map<const Record*, std::unique_ptr<Record>> records_;
};

}  // namespace plat::detail

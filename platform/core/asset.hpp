#pragma once
// The base of shared authored data that is not a scene object (level lists,
// upgrade tables, meshes, materials, clips): held by std::shared_ptr, shared by
// clones, referenced from fields by path in authored data.

#include <string>

namespace plat {

class Asset {
 public:
  virtual ~Asset() = default;

  /// The name it was loaded under (its resource path or file stem).
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

}  // namespace plat

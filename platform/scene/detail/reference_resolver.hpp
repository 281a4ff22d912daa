#pragma once
// What a field reader asks when it meets a reference text in authored data.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/asset.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref_type.hpp"

namespace plat::detail {

class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  /// The object of the type that an object reference ("#id/child", "prefab:NAME")
  /// names; null with `problem` set when it names none. A referenced template
  /// that fails to load throws AuthoredDataError.
  virtual Object* resolve(std::string_view text, const RefType& type, std::string& problem) = 0;
  /// The asset of the type that an asset reference ("asset:PATH", "PREFIX:NAME") names; null
  /// with `problem` set when there is none. Throws AuthoredDataError when the
  /// asset's file is bad.
  virtual std::shared_ptr<Asset> resolveAsset(std::string_view text, const std::type_info& type,
                                              std::string& problem) = 0;
};

}  // namespace plat::detail

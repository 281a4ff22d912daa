#pragma once
// Reads declared fields (FieldVisitor) from a JSON object of authored data.
// Two passes over the same object, as the objects of a file refer to each
// other: the value pass reads every value and checks every member (unknown
// members, wrong types, malformed references) but leaves references alone; the
// reference pass, run once every object of the file exists, only resolves
// references. Missing members keep the field's current value. Problems throw
// AuthoredDataError naming the source file and the member's JSON pointer.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_visitor.hpp"
#include "platform/io/json.hpp"
#include "platform/scene/detail/reference_resolver.hpp"

namespace plat::detail {

class JsonFieldReader final : public FieldVisitor {
 public:
  enum class Pass { Values, References };

  /// `pointer` is the object's JSON pointer in the source (for messages);
  /// `owner` names what is read ("ShooterSerialized"). Members listed in
  /// `handled` are read by the caller and not reported as unknown.
  JsonFieldReader(const Json& object, std::string_view source, std::string pointer, std::string_view owner,
                  ReferenceResolver& resolver, Pass pass, std::span<const std::string_view> handled = {});

  /// Ends the walk: in the value pass, a member no field consumed is an error.
  void finish();

  void visit(std::string_view name, bool& value) override;
  void visit(std::string_view name, std::int32_t& value) override;
  void visit(std::string_view name, std::int64_t& value) override;
  void visit(std::string_view name, float& value) override;
  void visit(std::string_view name, double& value) override;
  void visit(std::string_view name, std::string& value) override;
  void visit(std::string_view name, Vector2& value) override;
  void visit(std::string_view name, Vector2Int& value) override;
  void visit(std::string_view name, Vector3& value) override;
  void visit(std::string_view name, Vector4& value) override;
  void visit(std::string_view name, Quaternion& value) override;
  void visit(std::string_view name, Color& value) override;
  void visitEnum(std::string_view name, int& value, std::span<const std::string_view> names) override;
  void visitRef(std::string_view name, UntypedRef& ref, const RefType& type) override;
  void visitAsset(std::string_view name, std::shared_ptr<Asset>& asset, const std::type_info& type) override;
  bool beginObject(std::string_view name) override;
  void endObject() override;
  std::size_t beginList(std::string_view name, std::size_t size) override;
  void endList() override;

 private:
  // One JSON object or array being walked; json null: a missing member whose
  // elements are skipped.
  struct Context {
    const Json* json;
    std::string pointer;
    std::vector<bool> used;  // objects: members consumed
    std::size_t next = 0;    // arrays: the next element
  };

  // The member or element for the field, or null when absent (or skipped).
  const Json* take(std::string_view name);
  // The consumed member's pointer (for messages).
  std::string pointerOf(std::string_view name) const;
  [[noreturn]] void fail(std::string_view name, std::string_view problem) const;
  // Reads a fixed-size array of numbers.
  void readFloats(std::string_view name, const Json& json, std::span<float> out, std::size_t minimum);
  void checkUnknownMembers(const Context& context) const;

  std::string source_;
  std::string owner_;
  ReferenceResolver& resolver_;
  Pass pass_;
  std::span<const std::string_view> handled_;
  std::vector<Context> stack_;
};

}  // namespace plat::detail

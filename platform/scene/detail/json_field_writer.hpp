/*
 * Keeps a stack of pointers into the JSON being built, so that nested objects and lists fill in
 * place. The writer owns none of that JSON: the caller passes the outermost object, keeps it alive
 * and finds the result in it. Values come in by non-const reference because FieldVisitor also
 * serves JsonFieldReader, which assigns them; here they are only read.
 */
#pragma once
// Writes declared fields (FieldVisitor) into a JSON object, in declaration
// order. Floats are written in their shortest round-trip form (jsonFromFloat).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_visitor.hpp"
#include "platform/io/json.hpp"

namespace plat::detail {

class JsonFieldWriter final : public FieldVisitor {
 public:
  /// How a reference is written (the dump decides what is inside).
  using RefText = std::function<Json(const Object* target)>;

  JsonFieldWriter(Json& object, RefText refText);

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
  void put(std::string_view name, Json value);

  // The bottom entry is the object given to the constructor; the last is where put adds the next
  // value.
  std::vector<Json*> stack_;
  // Called for each reference field. It must not be empty, as calling an empty std::function
  // throws.
  RefText refText_;
};

}  // namespace plat::detail

#pragma once
// Reads tables of numbers (std::vector of int32 or float fields) from a JSON
// object, by field name, the way remote data is read: unknown members are
// ignored, missing ones keep their value and are listed. A member that is not an
// array of numbers of the field's kind (integral and in range for int32, in
// range for float) is a problem; the first one is kept.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/field_visitor.hpp"
#include "platform/io/json.hpp"

namespace TheGame::Scripts::detail {

class NumberTableReader final : public plat::FieldVisitor {
 public:
  explicit NumberTableReader(const plat::Json& object) : object_(object) {}

  const std::vector<std::string>& missing() const { return missing_; }
  /// Empty when every member read was fine.
  const std::string& problem() const { return problem_; }

  std::size_t beginList(std::string_view name, std::size_t size) override;
  void endList() override;
  void visit(std::string_view name, std::int32_t& value) override;
  void visit(std::string_view name, float& value) override;

 private:
  // The next element of the table being read, or null (with a problem noted).
  const plat::Json* next(const char* kind);
  void fail(std::string problem);

  const plat::Json& object_;
  const plat::Json* table_ = nullptr;
  std::string tableName_;
  std::size_t index_ = 0;
  std::vector<std::string> missing_;
  std::string problem_;
};

}  // namespace TheGame::Scripts::detail

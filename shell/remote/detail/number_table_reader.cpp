/*
 * Fills number fields from JSON arrays as a visitor: beginList selects the array of a field, each
 * visit takes its next element through next, and endList deselects it. Failures do not stop the
 * walk, so the caller must check problem() and missing() afterwards.
 */
#include "shell/remote/detail/number_table_reader.hpp"

#include <cmath>
#include <limits>

namespace TheGame::Scripts::detail {

std::size_t NumberTableReader::beginList(std::string_view name, std::size_t size) {
  const auto found = object_.find(std::string(name));
  if (found == object_.end()) {
    missing_.emplace_back(name);
    // Returning the given size leaves the list's length as it was, and as no table is selected,
    // visits to its elements change nothing.
    return size;
  }
  if (!found->is_array()) {
    fail("\"" + std::string(name) + "\" is not an array");
    return size;
  }
  table_ = &*found;
  tableName_ = name;
  index_ = 0;
  return found->size();
}

void NumberTableReader::endList() { table_ = nullptr; }

void NumberTableReader::visit(std::string_view, std::int32_t& value) {
  const plat::Json* element = next("an integer");
  if (element == nullptr) return;
  // The range is tested on a double before narrowing, so 3000000000 is refused instead of
  // wrapping; 2.5 fails the integer test.
  const double v = element->get<double>();
  if (!element->is_number_integer() || v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max()) {
    // next has already advanced index_, hence the - 1 to name the element just read.
    fail("\"" + tableName_ + "\"[" + std::to_string(index_ - 1) + "] is not a 32-bit integer");
    return;
  }
  value = static_cast<std::int32_t>(element->get<std::int64_t>());
}

void NumberTableReader::visit(std::string_view, float& value) {
  const plat::Json* element = next("a number");
  if (element == nullptr) return;
  const double v = element->get<double>();
  // Tested before the cast: 1e39 is finite as a double but too large for a float.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
    fail("\"" + tableName_ + "\"[" + std::to_string(index_ - 1) + "] is out of range");
    return;
  }
  value = static_cast<float>(v);
}

const plat::Json* NumberTableReader::next(const char* kind) {
  if (table_ == nullptr) return nullptr;
  const plat::Json& element = (*table_)[index_++];
  if (!element.is_number()) {
    fail("\"" + tableName_ + "\"[" + std::to_string(index_ - 1) + "] is not " + kind);
    return nullptr;
  }
  return &element;
}

void NumberTableReader::fail(std::string problem) {
  if (problem_.empty()) problem_ = std::move(problem);
}

}  // namespace TheGame::Scripts::detail

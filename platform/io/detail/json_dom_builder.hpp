#pragma once
// Builds the value of a parse from the library's parse events (its SAX
// interface). The library's own parser inserts each member of an
// insertion-ordered object by searching the members before it, which takes
// time in the square of the member count; here a member is appended and names
// given twice are merged once the object is complete. Nesting deeper than a
// limit stops the parse.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/io/json.hpp"

namespace plat::detail {

class JsonDomBuilder {
 public:
  JsonDomBuilder(Json& root, std::size_t maxDepth) : root_(root), maxDepth_(maxDepth) {}

  /// Why the parse stopped, once an event returned false, and where (the
  /// count of bytes read; 0 when not known).
  const std::string& error() const { return error_; }
  std::size_t errorPosition() const { return errorPosition_; }

  bool null() { return put(nullptr) != nullptr; }
  bool boolean(bool value) { return put(value) != nullptr; }
  bool number_integer(Json::number_integer_t value) { return put(value) != nullptr; }
  bool number_unsigned(Json::number_unsigned_t value) { return put(value) != nullptr; }
  bool number_float(Json::number_float_t value, const std::string&) { return put(value) != nullptr; }
  bool string(std::string& value) { return put(std::move(value)) != nullptr; }
  bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))) != nullptr; }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool key(std::string& name);
  bool end_object();
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_array();
  bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::json::exception& e);

 private:
  // Places a value where the text puts it; returns it.
  Json* put(Json value);
  bool open(Json container);

  Json& root_;
  std::size_t maxDepth_;
  std::vector<Json*> open_;  // the arrays and objects not yet closed, innermost last
  std::string error_;
  std::size_t errorPosition_ = 0;
};

}  // namespace plat::detail

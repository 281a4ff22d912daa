/*
 * Cuts a type's bare name out of a compiler signature by scanning for delimiters outside template
 * brackets. For "[T = A::B<C::D>]" the first scan stops at the closing bracket, leaving
 * "A::B<C::D>", and the second skips the inner "::" and returns "B<C::D>".
 */
#include "ecs/type_name.hpp"

namespace Nuvak::Ecs::Detail {

std::string SimpleTypeName(std::string_view signature) {
  // GCC: "... [with T = ns::Name; std::string = ...]"; Clang: "... [T = ns::Name]".
  const auto start = signature.find("T = ");
  // A signature in another format is returned whole rather than as an empty name.
  if (start == std::string_view::npos) return std::string(signature);
  std::string_view full = signature.substr(start + 4);
  int depth = 0;
  std::size_t end = 0;
  for (; end < full.size(); ++end) {
    const char c = full[end];
    if (c == '<')
      ++depth;
    else if (c == '>')
      --depth;
    else if (depth == 0 && (c == ';' || c == ']'))
      break;
  }
  full = full.substr(0, end);
  // Drop the namespace: the last "::" outside template arguments.
  depth = 0;
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i + 1 < full.size(); ++i) {
    const char c = full[i];
    if (c == '<')
      ++depth;
    else if (c == '>')
      --depth;
    else if (depth == 0 && c == ':' && full[i + 1] == ':')
      nameStart = i + 2;
  }
  return std::string(full.substr(nameStart));
}

}  // namespace Nuvak::Ecs::Detail

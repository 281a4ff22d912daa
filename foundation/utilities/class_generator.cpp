/*
 * Builds class source text in one growing string. The constructor writes the header and opening
 * brace and sets the depth to 1, later lines are appended with that depth as indentation, and
 * CloseClass returns a copy with the last brace added. Use is the exception, as it prepends and so
 * works even after lines were written. Bracket calls have to balance, because CloseClass adds a
 * single brace whatever the depth is.
 */
#include "foundation/utilities/class_generator.hpp"

#include <cstdio>
#include <string_view>

namespace Nuvak::NuvakLib::Editor {
namespace {

std::string UnicodeEscape(unsigned code) {
  // Backslash, u, four digits and the terminator take seven bytes; the codes passed in here go no
  // higher than 0x2029, so four digits are enough.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
  return buffer;
}

// The value as the inside of a regular string literal: quotes and backslashes are
// escaped, and so is every character that would end the line (the generated language
// counts U+0085, U+2028 and U+2029 among them) or is a control character.
std::string EscapeLiteral(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    const std::string_view rest = value.substr(i);
    switch (c) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\0':
        out += "\\0";
        continue;
      default:
        break;
    }
    if (c < 0x20) {
      out += UnicodeEscape(c);
    } else if (rest.starts_with("\xc2\x85")) {
      out += UnicodeEscape(0x85);
      // The loop's own increment steps over the first UTF-8 byte, so this skips only the one that
      // follows.
      i += 1;
    } else if (rest.starts_with("\xe2\x80\xa8") || rest.starts_with("\xe2\x80\xa9")) {
      out += UnicodeEscape(rest[2] == '\xa8' ? 0x2028 : 0x2029);
      i += 2;
    } else {
      out += value[i];
    }
  }
  return out;
}

}  // namespace

ClassGenerator::ClassGenerator(const std::string& className, bool isStatic)
    : code((isStatic ? "public static class " : "public class ") + className + "\n{\n"), intendNumber(1) {}

// Later calls end up above earlier ones.
void ClassGenerator::Use(const std::string& libName) { code = "using " + libName + ";\n" + code; }

void ClassGenerator::UseYondraEngine() { Use("YondraEngine"); }

void ClassGenerator::DefineConstString(const std::string& variableName, const std::string& variableValue) {
  WriteLine("public const string " + variableName + " = \"" + EscapeLiteral(variableValue) + "\";");
}

void ClassGenerator::WriteLine(const std::string& line) {
  for (std::int32_t i = 0; i < intendNumber; ++i) code += '\t';
  code += line;
  code += '\n';
}

void ClassGenerator::OpenCurlyBrackets() {
  WriteLine("{");
  ++intendNumber;
}

void ClassGenerator::CloseCurlyBrackets() {
  // The depth drops first so that the brace lines up with its opening one.
  --intendNumber;
  WriteLine("}");
}

std::string ClassGenerator::CloseClass() const { return code + "\n}\n"; }

}  // namespace Nuvak::NuvakLib::Editor

#pragma once
// Builds the source text of a class of named string constants, for code generation.
#include <cstdint>
#include <string>

namespace Nuvak::NuvakLib::Editor {

class ClassGenerator {
 public:
  /// "public static class " (or "public class ") + className + "\n{\n", at depth 1.
  ClassGenerator(const std::string& className, bool isStatic);

  /// Puts "using " + libName + ";\n" in front of the text built so far.
  void Use(const std::string& libName);
  /// Use with the engine's own namespace.
  void UseYondraEngine();
  /// The line: public const string <name> = "<value>"; with the value escaped so the
  /// literal stays valid (quotes, backslashes, control and line-ending characters).
  void DefineConstString(const std::string& variableName, const std::string& variableValue);
  /// One tab per depth level, the line and "\n" (an indented empty line without an argument).
  void WriteLine(const std::string& line = "");
  /// The line "{", one level deeper.
  void OpenCurlyBrackets();
  /// One level shallower, the line "}".
  void CloseCurlyBrackets();
  /// The text followed by "\n}\n"; the text built so far is not changed.
  std::string CloseClass() const;

  std::string code;
  std::int32_t intendNumber = 0;
};

}  // namespace Nuvak::NuvakLib::Editor

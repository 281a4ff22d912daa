#include "foundation/utilities/class_generator.hpp"

namespace Nuvak::NuvakLib::Editor {

ClassGenerator::ClassGenerator(const std::string& className, bool isStatic)
    : code((isStatic ? "public static class " : "public class ") + className + "\n{\n"), intendNumber(1) {}

void ClassGenerator::Use(const std::string& libName) { code = "using " + libName + ";\n" + code; }

void ClassGenerator::UseYondraEngine() { Use("YondraEngine"); }

void ClassGenerator::DefineConstString(const std::string& variableName, const std::string& variableValue) {
  WriteLine("public const string " + variableName + " = \"" + variableValue + "\";");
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
  --intendNumber;
  WriteLine("}");
}

std::string ClassGenerator::CloseClass() const { return code + "\n}\n"; }

}  // namespace Nuvak::NuvakLib::Editor

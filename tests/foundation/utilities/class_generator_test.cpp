#include "foundation/utilities/class_generator.hpp"

#include <gtest/gtest.h>

namespace {

using Nuvak::NuvakLib::Editor::ClassGenerator;

TEST(ClassGeneratorTest, WritesTheExactText) {
  ClassGenerator generator("Tags", true);
  generator.DefineConstString("Player", "Player");
  generator.WriteLine();
  generator.OpenCurlyBrackets();
  generator.WriteLine("x");
  generator.CloseCurlyBrackets();
  generator.Use("System");
  generator.UseYondraEngine();
  const std::string expected =
      "using YondraEngine;\n"
      "using System;\n"
      "public static class Tags\n{\n"
      "\tpublic const string Player = \"Player\";\n"
      "\t\n"
      "\t{\n"
      "\t\tx\n"
      "\t}\n"
      "\n}\n";
  EXPECT_EQ(generator.CloseClass(), expected);
  // CloseClass leaves the text it was built from.
  EXPECT_EQ(generator.CloseClass(), expected);
  EXPECT_EQ(generator.intendNumber, 1);
  EXPECT_EQ(ClassGenerator("Layers", false).CloseClass(), "public class Layers\n{\n\n}\n");
}

}  // namespace

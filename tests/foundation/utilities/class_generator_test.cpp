#include "foundation/utilities/class_generator.hpp"

#include <gtest/gtest.h>

#include <string>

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

// The value is written as a string literal of the generated source: characters that
// would end or break the literal are escaped.
TEST(ClassGeneratorTest, EscapesValuesIntoValidLiterals) {
  struct Case {
    std::string value;
    std::string literal;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\dir\\", R"("C:\\dir\\")"},
      {"\\\"", R"("\\\"")"},
      {"two\nlines\r\tend", R"("two\nlines\r\tend")"},
      {std::string("nul\0bell\a", 9), R"("nul\0bell\u0007")"},
      // Non-ASCII text passes as it is, but for the characters that end a line.
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
      {"a\xe2\x80\xa8"
       "b\xc2\x85"
       "c",
       R"("a\u2028b\u0085c")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ClassGenerator generator("Names", true);
    generator.DefineConstString("Key", c.value);
    EXPECT_EQ(generator.CloseClass(),
              "public static class Names\n{\n\tpublic const string Key = " + c.literal + ";\n\n}\n");
  }
}

}  // namespace

/*
 * Checks the short type names made from type_info or a template argument, for plain, templated,
 * unnamed-namespace and built-in types.
 */
#include "base/type_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace Outer::Inner {
struct Widget {};
template <class T>
struct Box {};
}  // namespace Outer::Inner

namespace {
// The unnamed namespace must vanish from the name like a named one.
struct Hidden {};
}  // namespace

TEST(TypeName, DropsTheClassNamespacesButKeepsThoseOfTemplateArguments) {
  struct Case {
    const std::type_info& type;
    std::string expected;
  };
  const Case cases[] = {
      {typeid(Outer::Inner::Widget), "Widget"},
      {typeid(Outer::Inner::Box<Outer::Inner::Widget>), "Box<Outer::Inner::Widget>"},
      {typeid(Hidden), "Hidden"},
      {typeid(int), "int"},
  };
  for (const Case& c : cases) EXPECT_EQ(base::shortTypeName(c.type), c.expected);
  // The const is dropped as well.
  EXPECT_EQ(base::shortTypeName<const Outer::Inner::Widget>(), "Widget");
}

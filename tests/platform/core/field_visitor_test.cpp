/*
 * Checks how a class shows its members to a FieldVisitor and how the visitor changes them.
 * visitFields calls the class's fields() template, which passes each name and member on, and the
 * member's type picks the hook that receives it. Recorder writes a line of text from the hooks and
 * changes some values, so the tests can see both directions. The last two tests cover RefType,
 * which finds a reference's target on an object, and ComponentRegistry, which finds component
 * types by name.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "platform/core/component_type.hpp"
#include "platform/core/field_visitor.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/script.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

enum class LoopType { Restart, PingPong };
// The argument's type picks this overload and its value is not used. It must stand in the
// namespace of the enum to be found by argument-dependent lookup. The names follow the
// enumerators' values, since Recorder uses the value as an index, and the static array outlives
// the returned span.
std::span<const std::string_view> fieldEnumNames(LoopType) {
  static constexpr std::array<std::string_view, 2> names{"Restart", "PingPong"};
  return names;
}
// Has no fieldEnumNames of its own, so the visitor gets an empty list of names and Recorder prints
// "?".
enum class Unnamed { Zero, One };

// A plain struct, not a component; its fields() is what lets a visitor go into each list element.
struct Step {
  float duration = 0.5f;
  Vector3 scale{1.1f, 1.1f, 1.1f};
  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("scale", scale);
  }
};

class LevelAsset : public Asset {};

class Authored : public Script {
 public:
  bool flag = true;
  int count = 3;
  std::int64_t big = 1;
  double precise = 0.25;
  std::string text = "hi";
  Quaternion turn;
  Color tint;
  Vector2 v2;
  Vector2Int cell;
  Vector4 v4;
  LoopType loop = LoopType::PingPong;
  Unnamed plain = Unnamed::One;
  Ref<Transform> target;
  // The visitor is handed this as a pointer to the base class Asset, along with the type the field
  // really needs.
  std::shared_ptr<LevelAsset> levels;
  std::vector<Step> steps{Step{}, Step{}};

  // Visitors see the members in the order of these calls, and the expected text in the first test
  // relies on it.
  template <class V>
  void fields(V& v) {
    v("flag", flag);
    v("count", count);
    v("big", big);
    v("precise", precise);
    v("text", text);
    v("turn", turn);
    v("tint", tint);
    v("v2", v2);
    v("cell", cell);
    v("v4", v4);
    v("loop", loop);
    v("plain", plain);
    v("target", target);
    v("levels", levels);
    v("steps", steps);
  }
};

class Derived : public Authored {
 public:
  float extra = 0.0f;
  // A template cannot be virtual, and this one hides the base's version. Without the explicit
  // call, the inherited members would not be visited.
  template <class V>
  void fields(V& v) {
    Authored::fields(v);
    v("extra", extra);
  }
};

// Writes one line per hook, as a dump would.
class Recorder final : public FieldVisitor {
 public:
  std::ostringstream out;
  std::size_t listLength = 0;
  // When set, beginList answers with listLength, as a loader would; otherwise it gives back the
  // current size and the list stays as it is.
  bool readingLists = false;
  void visit(std::string_view n, bool&) override { out << n << ":bool "; }
  void visit(std::string_view n, std::int32_t& v) override {
    out << n << ":int=" << v << ' ';
    // Written through the reference, so the test can see that the hook works on the field itself
    // and not on a copy.
    v = 42;
  }
  void visit(std::string_view n, std::int64_t&) override { out << n << ":int64 "; }
  void visit(std::string_view n, float&) override { out << n << ":float "; }
  void visit(std::string_view n, double&) override { out << n << ":double "; }
  void visit(std::string_view n, std::string&) override { out << n << ":string "; }
  void visit(std::string_view n, Vector2&) override { out << n << ":v2 "; }
  void visit(std::string_view n, Vector2Int&) override { out << n << ":v2i "; }
  void visit(std::string_view n, Vector3&) override { out << n << ":v3 "; }
  void visit(std::string_view n, Vector4&) override { out << n << ":v4 "; }
  void visit(std::string_view n, Quaternion&) override { out << n << ":quat "; }
  void visit(std::string_view n, Color&) override { out << n << ":color "; }
  void visitEnum(std::string_view n, int& v, std::span<const std::string_view> names) override {
    // The empty list is tested before the value is used as an index. For `loop`, value 1 gives
    // "1PingPong"; `plain` has no names and gives "1?".
    out << n << ":enum=" << v << (names.empty() ? std::string_view("?") : names[static_cast<std::size_t>(v)])
        << ' ';
    v = 0;
  }
  void visitRef(std::string_view n, UntypedRef&, const RefType& type) override {
    out << n << ":ref<" << type.typeName() << "> ";
  }
  void visitAsset(std::string_view n, std::shared_ptr<Asset>& asset, const std::type_info& type) override {
    out << n << ":asset ";
    // The reference is to the base pointer, so the type must be compared before storing: an asset
    // of another class would not fit the field.
    if (type == typeid(LevelAsset)) asset = std::make_shared<LevelAsset>();
  }
  bool beginObject(std::string_view n) override {
    out << "{" << n << ' ';
    return true;
  }
  void endObject() override { out << "} "; }
  std::size_t beginList(std::string_view n, std::size_t size) override {
    out << "[" << n << '#' << size << ' ';
    return readingLists ? listLength : size;
  }
  void endList() override { out << "] "; }
};

using FieldVisitorTest = testkit::EngineTest;

TEST_F(FieldVisitorTest, DispatchesEveryFieldKindInDeclarationOrder) {
  GameObject& go = GameObject::create("A");
  Derived& d = go.addComponent<Derived>();
  Recorder r;
  const ComponentType& type = ComponentType::of<Derived>();
  EXPECT_TRUE(type.hasFields());
  type.visitFields(d, r);
  EXPECT_EQ(
      r.out.str(),
      "flag:bool count:int=3 big:int64 precise:double text:string turn:quat tint:color v2:v2 cell:v2i v4:v4 "
      "loop:enum=1PingPong plain:enum=1? target:ref<Transform> levels:asset "
      "[steps#2 { duration:float scale:v3 } { duration:float scale:v3 } ] extra:float ");
  // Written values land in the fields.
  EXPECT_EQ(d.count, 42);
  EXPECT_EQ(d.loop, LoopType::Restart);
  ASSERT_NE(d.levels, nullptr);
}

TEST_F(FieldVisitorTest, ListsTakeTheLengthTheVisitorGives) {
  Authored a;
  Recorder r;
  r.readingLists = true;
  r.listLength = 5;
  // Works on a bare object too, with no GameObject or ComponentType involved.
  visitFields(a, r);
  // The list held two steps; the visitor's answer of 5 makes it grow by three.
  EXPECT_EQ(a.steps.size(), 5u);
  EXPECT_EQ(a.steps[4].duration, 0.5f) << "new elements start from their defaults";
}

TEST_F(FieldVisitorTest, RefTypePicksTheTargetOnAnObject) {
  GameObject& go = GameObject::create("A");
  Authored& a = go.addComponent<Authored>();
  EXPECT_EQ(RefType::of<GameObject>().pick(go), &go);
  EXPECT_EQ(RefType::of<Transform>().pick(go), &go.transform());
  EXPECT_EQ(RefType::of<Authored>().pick(go), &a);
  // The object has an Authored but no Derived; a component of the base class does not count as the
  // derived one.
  EXPECT_EQ(RefType::of<Derived>().pick(go), nullptr);
  EXPECT_TRUE(RefType::of<Component>().accepts(a));
  EXPECT_EQ(RefType::of<Authored>().typeName(), "Authored");
}

TEST_F(FieldVisitorTest, RegistryCreatesByName) {
  ComponentRegistry::add<Authored>("Authored");
  ComponentRegistry::add<Authored>("Authored");  // again: harmless
  // A name stands for one type: repeating the same pair is accepted, while giving the name to
  // another type throws.
  EXPECT_THROW(ComponentRegistry::add<Derived>("Authored"), PlatformError);
  const ComponentType* type = ComponentRegistry::find("Authored");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(ComponentRegistry::find("Nope"), nullptr);
  GameObject& go = GameObject::create("A");
  Component& c = go.addComponent(*type);
  // addComponent returns the base class here, so the cast is needed to show which class was made.
  EXPECT_NE(dynamic_cast<Authored*>(&c), nullptr);
  EXPECT_EQ(c.typeName(), "Authored");
}

}  // namespace
}  // namespace plat

// The registry is process-wide: these tests register their own lists on a
// registry reset to its start state, and leave it reset.

#include "ecs/type_manager.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "base/log.hpp"
#include "ecs/component_id_manager.hpp"
#include "ecs/detail/bit_set_factory.hpp"
#include "ecs/tag_id_manager.hpp"
#include "ecs/world.hpp"
#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

// The default value repeats the type's number, so a value read back shows which column it came
// from.
template <int N>
struct NumberedComp : IComponent {
  int value = N;
};
template <int N>
struct NumberedTag : ITag {};
struct AComp : IComponent {};
struct BComp : IComponent {};
struct UnregisteredComp : IComponent {};
struct UnregisteredTag : ITag {};

// Unpacks 0, 1, 2 and so on into one registration call. Ids follow the order of the list, so
// NumberedComp<N> gets id N as long as nothing was registered before.
template <int... N>
void RegisterNumbered(std::integer_sequence<int, N...>) {
  TypeManager::RegisterComponents<NumberedComp<N>...>();
}
template <int... N>
void RegisterNumberedTags(std::integer_sequence<int, N...>) {
  TypeManager::RegisterTags<NumberedTag<N>...>();
}

using TypeRegistry = ProcessStateTest;

TEST_F(TypeRegistry, TheProgramsCountsGiveDenseIdsWordCountsAndOneLogLineEach) {
  RegisterNumbered(std::make_integer_sequence<int, 67>{});
  RegisterNumberedTags(std::make_integer_sequence<int, 17>{});
  // The capture must begin before the first world is used. Two worlds follow, yet each count line
  // may appear once, since the registry is shared by the process.
  base::LogCapture log;
  World first;
  first.NewEntity();
  World second;
  // Tag 16 is the last one registered, which tries the upper end of the tag range.
  second.NewEntity().AddTag<NumberedTag<16>>();
  EXPECT_EQ(log.count("Number of Components:"), 1);
  EXPECT_TRUE(log.contains("Number of Components:67"));
  EXPECT_EQ(log.count("Number of Tags:"), 1);
  EXPECT_TRUE(log.contains("Number of Tags:17"));
  EXPECT_EQ(ComponentIdManager::GetComponentId<NumberedComp<0>>(), 0);
  EXPECT_EQ(ComponentIdManager::GetComponentId<NumberedComp<66>>(), 66);
  EXPECT_EQ(TagIdManager::GetTagId<NumberedTag<0>>(), 0);
  EXPECT_EQ(TagIdManager::GetTagId<NumberedTag<16>>(), 16);
  // The lookup by runtime type must agree with the lookup by template argument, and the reverse
  // lookup below must lead back to the same type.
  EXPECT_EQ(ComponentIdManager::GetComponentId(std::type_index(typeid(NumberedComp<40>))), 40);
  EXPECT_EQ(ComponentIdManager::GetComponentType(12), std::type_index(typeid(NumberedComp<12>)));
  EXPECT_EQ(TagIdManager::GetTagType(3), std::type_index(typeid(NumberedTag<3>)));
  // A word holds 32 ids: 67 components need three words (64 < 67 <= 96), while 17 tags fit in one.
  EXPECT_EQ(BitSetFactory::ComponentNumberOfSets(), 3);
  EXPECT_EQ(BitSetFactory::TagNumberOfSets(), 1);
  Entity e = second.NewEntity();
  // Id 66 is bit 2 of the third word, so this add works only if the bit sets really span three
  // words.
  e.AddComponent(NumberedComp<66>{});
  EXPECT_EQ(e.GetComponent<NumberedComp<66>>().value, 66);
}

TEST_F(TypeRegistry, WordCountsRoundUpPerKind) {
  // Pairs of registered components and expected words: none, exactly one full word, and one id
  // more than a word holds.
  const std::pair<int, int> cases[] = {{0, 0}, {32, 1}, {33, 2}};
  for (const auto& [count, words] : cases) {
    // Each case needs an empty registry, because registering the same numbered types again would
    // throw.
    base::ProcessState::resetAll();
    if (count >= 32) RegisterNumbered(std::make_integer_sequence<int, 32>{});
    // Comes on top of the 32 registered just above, which makes 33.
    if (count == 33) TypeManager::RegisterComponents<AComp>();
    EXPECT_EQ(BitSetFactory::ComponentNumberOfSets(), words) << count;
    EXPECT_EQ(BitSetFactory::TagNumberOfSets(), 0);
  }
}

TEST_F(TypeRegistry, WithoutTagTypesTagTestsAreTrivial) {
  TypeManager::RegisterComponents<AComp>();
  World world;
  Entity e = world.NewEntity();
  e.AddComponent(AComp{});
  // With no tag types a tag set has no words at all. It must then count as a subset of everything
  // and share no bit with anything, so that tag conditions neither block nor exclude an entity.
  EXPECT_EQ(BitSetFactory::CreateTagBitSet().NumberOfSets(), 0);
  EXPECT_TRUE(BitSetFactory::CreateTagBitSet().IsSubsetOf(BitSet()));
  EXPECT_FALSE(BitSetFactory::CreateTagBitSet().AnyMatchingBits(BitSet()));
}

TEST_F(TypeRegistry, ComponentAndTagNumberingsAreIndependent) {
  TypeManager::RegisterComponents<AComp, BComp>();
  TypeManager::RegisterTags<NumberedTag<0>>();
  EXPECT_EQ(ComponentIdManager::GetComponentId<AComp>(), 0);
  // Components and tags are numbered separately, so the first of each has id 0.
  EXPECT_EQ(TagIdManager::GetTagId<NumberedTag<0>>(), 0);
  // Every name is followed by a comma, the last one too, and an empty list gives an empty string.
  EXPECT_EQ(ComponentIdManager::GetComponentNames(std::vector<int>{0, 1}), "AComp,BComp,");
  EXPECT_EQ(ComponentIdManager::GetComponentNames(std::vector<int>{}), "");
  EXPECT_EQ(TagIdManager::GetTagNames(std::vector<int>{0}), "NumberedTag<0>,");
}

TEST_F(TypeRegistry, MisuseIsReportedNotWrittenOutOfRange) {
  TypeManager::RegisterComponents<AComp>();
  // A duplicate is refused even while registration is still open.
  EXPECT_THROW(TypeManager::RegisterComponents<AComp>(), EcsException);
  TypeManager::RegisterTags<NumberedTag<1>>();
  World world;
  Entity e = world.NewEntity();
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* expected;
  };
  // One component and one tag are registered, so component id 1 is the first past the end. The
  // last case relies on the first: BComp is unknown there because its late registration was
  // refused.
  const Case cases[] = {
      {"late registration", [] { TypeManager::RegisterComponents<BComp>(); }, "BComp registered after"},
      {"unregistered component", [&] { e.AddComponent(UnregisteredComp{}); },
       "UnregisteredComp is not a registered component"},
      {"unregistered tag", [&] { e.HasTag<UnregisteredTag>(); }, "UnregisteredTag is not a registered tag"},
      {"id out of range", [] { ComponentIdManager::GetComponentType(1); }, "component id 1 is outside"},
      {"tag id out of range", [] { TagIdManager::GetTagName(-1); }, "tag id -1 is outside"},
      {"unregistered runtime type", [&] { e.AddComponents({std::any(BComp{})}); },
       "is not a registered component"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const EcsException& ex) {
      // Compares a part of the message only, so the rest of the wording may change without
      // breaking the test.
      EXPECT_NE(std::string(ex.what()).find(c.expected), std::string::npos) << c.what << ": " << ex.what();
    }
  }
}

}  // namespace
}  // namespace EcsTest

/*
 * Runs the code generators and checks the C# source text that they write to the log. Generated
 * captures that text as a single message, and Count then tallies fragments of it. The expected
 * numbers follow from the range of one to six components per filter: six filter classes, and 6 x 6
 * = 36 pairs of filters. Whole lines are compared where the numbering of type parameters matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/log.hpp"
#include "ecs/debug/filter_code_generation.hpp"
#include "ecs/debug/iterator_code_generation.hpp"

namespace {

using namespace Nuvak::Ecs;

// Counts matches that do not overlap, as each search resumes behind the previous match. The part
// must not be empty, or the search would never advance.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The capture has to exist before generate runs. If nothing was logged, the result is an empty
// string, so the caller's checks fail instead of indexing into an empty list.
std::string Generated(void (*generate)()) {
  base::LogCapture log;
  generate();
  EXPECT_EQ(log.lines().size(), 1u);  // one message
  return log.lines().empty() ? std::string() : log.lines()[0].text;
}

TEST(CodeGeneration, FilterClassesForOneToSixComponents) {
  const std::string text = Generated(&FilterCodeGeneration::GenerateFilterCode);
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(
      text.rfind("public class Filter<Component0> : Filter\nwhere Component0 : struct, IComponent\n", 0), 0u);
  EXPECT_EQ(Count(text, "public class Filter<"), 6);
  EXPECT_EQ(Count(text,
                  "public class Filter<Component0,Component1,Component2,Component3,Component4,Component5> : "
                  "Filter\n"),
            1);
  // Only the six-component class has a Component5, hence a single constraint line.
  EXPECT_EQ(Count(text, "where Component5 : struct, IComponent\n"), 1);
  EXPECT_EQ(Count(text, "query = new Query();\n"), 6);
  EXPECT_EQ(Count(text, "query.IncludeComp<Component0>();"), 6);
  EXPECT_EQ(Count(text, "> Exclude<T>() where T : struct,IComponent\n"), 6);
  EXPECT_EQ(Count(text, "> Tag<T>() where T : struct,ITag\n"), 6);
  EXPECT_EQ(Count(text, "> ExcludeTag<T>() where T : struct,ITag\n"), 6);
  // Three chaining methods, Exclude, Tag and ExcludeTag, in each of six classes.
  EXPECT_EQ(Count(text, "return this;"), 18);
  EXPECT_EQ(Count(text, "public delegate void IteratorFunc(ref Component0 comp0, ref Component1 comp1);\n"),
            1);
  EXPECT_EQ(Count(text, "public delegate void IteratorFuncWithEntity(Entity entity,"), 6);
  EXPECT_EQ(Count(text, "public void ForEach(IteratorFunc iteratorFunc)\n"), 6);
  EXPECT_EQ(Count(text, "public void ForEach(IteratorFuncWithEntity iteratorFunc)\n"), 6);
  // Two ForEach overloads in each of six classes give 12 lock and unlock pairs.
  EXPECT_EQ(Count(text, "\nLock();\n"), 12);
  EXPECT_EQ(Count(text, "Unlock();\n"), 12);
  EXPECT_EQ(Count(text, "int nArchetypes = query.archetypes.Count;\n"), 12);
  // Component2 exists in the classes with three to six components: four classes with two loops
  // each.
  EXPECT_EQ(Count(text, "var componentPool2 = archetype.GetComponentPool<Component2>();\n"), 8);
  EXPECT_EQ(Count(text, "int nEntities = numberOfEntitiesBuffer[a];\n"), 12);
  EXPECT_EQ(Count(text, "for (int i = 0 ; i < nEntities; i ++)\n"), 12);
  EXPECT_EQ(Count(text, "iteratorFunc(archetype.entities[i], ref componentPool0[i]"), 6);
  EXPECT_EQ(Count(text, "iteratorFunc(ref componentPool0[i], ref componentPool1[i]);\n"), 1);
}

TEST(CodeGeneration, PairCallbacks) {
  const std::string text = Generated(&IteratorCodeGeneration::GenerateIteratorDelegates);
  // The fragment is also a prefix of IteratorWithEntity, so both families are counted: Iterator2
  // to Iterator12 make 11, and the pairs of one to six components make 36.
  EXPECT_EQ(Count(text, "public delegate void Iterator"), 11 + 36);
  EXPECT_EQ(Count(text, "public delegate void IteratorWithEntity"), 36);
  EXPECT_EQ(text.rfind("public delegate void Iterator2<T0,T1>(ref T0 t0, ref T1 t1);\n", 0), 0u);
  EXPECT_EQ(Count(text, "public delegate void Iterator12<T0,T1,T2,T3,T4,T5,T6,T7,T8,T9,T10,T11>("), 1);
  // In the paired form the first digit of a type parameter is the side, 1 or 2, and the second is
  // the component's index on that side, so T21 is the second component of the second entity.
  EXPECT_EQ(Count(text,
                  "public delegate void IteratorWithEntity1_2<T10,T20,T21>(Entity entity0,ref T10 t10,Entity "
                  "entity1,ref T20 t20,ref T21 t21);\n"),
            1);
  EXPECT_EQ(IteratorCodeGeneration::nComponent, 6);
}

TEST(CodeGeneration, SeventyTwoIterateOverloads) {
  const std::string text = Generated(&IteratorCodeGeneration::GenerateIteratorFunctions);
  // Each of the 36 pairs has one overload with entities and one without.
  EXPECT_EQ(Count(text, "public static void Iterate<"), 72);
  EXPECT_EQ(Count(text, "IteratorWithEntity"), 36);
  EXPECT_EQ(
      Count(text,
            "public static void Iterate<F1C0,F2C0,F2C1>(Filter<F1C0> filter1, Filter<F2C0,F2C1> filter2, "
            "IteratorWithEntity1_2<F1C0,F2C0,F2C1> iterator)\n"),
      1);
  // The plain delegate is chosen by the total, here 1 + 2 = 3. The 2 + 1 pair also uses Iterator3,
  // but with F1C1 in its list, so only one overload matches.
  EXPECT_EQ(Count(text, "Iterator3<F1C0,F2C0,F2C1> iterator)\n"), 1);
  EXPECT_EQ(Count(text, "\tLock(filter1,filter2);\n"), 72);
  EXPECT_EQ(Count(text, "Unlock(filter1,filter2);\n"), 72);
  EXPECT_EQ(Count(text, "\tint nArchetypes = filter1.query.archetypes.Count;\n"), 72);
  EXPECT_EQ(Count(text, "\t\t\tvar entity0 = archetype1.entities[i0];\n"), 36);
  EXPECT_EQ(Count(text, "\t\t\titerator(entity0,ref f1c0,archetype2.entities[i1],ref f2c0,ref f2c1);\n"), 1);
  EXPECT_EQ(Count(text, "\t\t\titerator(ref f1c0,ref f2c0);\n"), 1);
  // A sixth component on one side pairs with six sizes on the other, in two forms: 12.
  EXPECT_EQ(Count(text, "where F2C5 : struct,IComponent\n"), 12);
  EXPECT_EQ(Count(text, "\t\tvar filter1ComponentPool5 = archetype1.GetComponentPool<F1C5>();\n"), 12);
  EXPECT_EQ(Count(text, "\t\t\tref var f2c0 = ref filter2ComponentPool0[i1];\n"), 72);
}

}  // namespace

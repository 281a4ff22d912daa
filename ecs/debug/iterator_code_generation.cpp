/*
 * Emits C# source for walking two filters together, covering each pairing of 1 to nComponent
 * component types per filter. One entry point writes the delegate declarations and the other
 * writes the Iterate functions that take those delegates. The two outputs are meant to be used
 * together, so the delegate names and the order of type arguments must match in both.
 */
#include "ecs/debug/iterator_code_generation.hpp"

#include <string>

#include "base/log.hpp"

namespace Nuvak::Ecs::IteratorCodeGeneration {

namespace {

std::string S(int i) { return std::to_string(i); }

std::string Join(int count, const std::string& prefix) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(i > 0 ? "," : "") + prefix + S(i);
  return text;
}

// Writes four nested loops: archetypes and rows of the first filter, then archetypes and rows of
// the second. The callback therefore runs once per pair of rows, so 3 rows against 4 make 12
// calls. The emitted text compares no entities, so one that both filters match is also paired with
// itself.
std::string IterateFunction(int n, int m, bool withEntity) {
  const std::string firstTypes = Join(n, "F1C");
  const std::string secondTypes = Join(m, "F2C");
  std::string text = "public static void Iterate<" + firstTypes + "," + secondTypes + ">(Filter<" +
                     firstTypes + "> filter1, Filter<" + secondTypes + "> filter2, ";
  // The plain callback is named by the total alone, so 2 with 3 and 3 with 2 types both use
  // Iterator5. With entities the second handle sits between the two groups, so the split matters
  // and the names become IteratorWithEntity2_3 and IteratorWithEntity3_2.
  if (withEntity)
    text += std::string("IteratorWithEntity") + S(n) + std::string("_") + S(m) + "<" + firstTypes + "," +
            secondTypes + "> iterator)";
  else
    text += std::string("Iterator") + S(n + m) + "<" + firstTypes + "," + secondTypes + "> iterator)";
  text += "\n";
  for (int i = 0; i < n; ++i) text += std::string("where F1C") + S(i) + " : struct,IComponent\n";
  for (int i = 0; i < m; ++i) text += std::string("where F2C") + S(i) + " : struct,IComponent\n";
  text += "{\n";
  text += "\tLock(filter1,filter2);\n";
  text += "\tint nArchetypes = filter1.query.archetypes.Count;\n";
  text += "\tfor (int a = 0; a < nArchetypes; a++)\n\t{\n";
  text += "\t\tvar archetype1 = filter1.query.archetypes[a];\n";
  for (int i = 0; i < n; ++i)
    text += std::string("\t\tvar filter1ComponentPool") + S(i) +
            std::string(" = archetype1.GetComponentPool<F1C") + S(i) + ">();\n";
  text += "\t\tint nEntities1 = numberOfEntitiesBuffer1[a];\n";
  text += "\t\tfor (int i0 = 0; i0 < nEntities1; i0++)\n\t\t{\n";
  // Bound in the outer row loop, so the first filter's references are taken once and reused for
  // all rows of the second.
  for (int i = 0; i < n; ++i)
    text += std::string("\t\t\tref var f1c") + S(i) + std::string(" = ref filter1ComponentPool") + S(i) +
            "[i0];\n";
  if (withEntity) text += "\t\t\tvar entity0 = archetype1.entities[i0];\n";
  text += "\t\t\tint nArchetypes2 = filter2.query.archetypes.Count;\n";
  text += "\t\t\tfor (int a2 = 0; a2 < nArchetypes2; a2++)\n\t\t\t{\n";
  text += "\t\t\tvar archetype2 = filter2.query.archetypes[a2];\n";
  for (int i = 0; i < m; ++i)
    text += std::string("\t\t\tvar filter2ComponentPool") + S(i) +
            std::string(" = archetype2.GetComponentPool<F2C") + S(i) + ">();\n";
  text += "\t\t\tint nEntities2 = numberOfEntitiesBuffer2[a2];\n";
  text += "\t\t\tfor (int i1 = 0; i1 < nEntities2; i1++)\n\t\t\t{\n";
  for (int i = 0; i < m; ++i)
    text += std::string("\t\t\tref var f2c") + S(i) + std::string(" = ref filter2ComponentPool") + S(i) +
            "[i1];\n";
  text += withEntity ? "\t\t\titerator(entity0," : "\t\t\titerator(";
  // Each of these ends in a comma because the second entity or the first f2c argument always
  // follows, m being at least 1.
  for (int i = 0; i < n; ++i) text += std::string("ref f1c") + S(i) + ",";
  if (withEntity) text += "archetype2.entities[i1],";
  for (int i = 0; i < m; ++i) text += std::string(i > 0 ? "," : "") + std::string("ref f2c") + S(i);
  text += ");\n";
  // Closes the loops from the inside out: second rows, second archetypes, first rows, first
  // archetypes.
  text += "\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n";
  text += "Unlock(filter1,filter2);\n";
  text += "}\n";
  return text;
}

}  // namespace

void GenerateIteratorDelegates() {
  std::string text;
  // Totals run from 1 + 1 to 6 + 6, which gives the delegates Iterator2 to Iterator12.
  for (int total = 2; total <= 2 * nComponent; ++total) {
    std::string parameters;
    for (int i = 0; i < total; ++i)
      parameters += std::string(i > 0 ? ", " : "") + std::string("ref T") + S(i) + std::string(" t") + S(i);
    text += std::string("public delegate void Iterator") + S(total) + "<" + Join(total, "T") + ">(" +
            parameters + ");\n";
  }
  for (int n = 1; n <= nComponent; ++n) {
    for (int m = 1; m <= nComponent; ++m) {
      std::string parameters = "Entity entity0,";
      // The first digit is the filter and the second the index: n = 2 and m = 1 give T10, T11 and
      // T20. Indices stay below 6, so no two names collide.
      for (int i = 0; i < n; ++i)
        parameters += std::string("ref T1") + S(i) + std::string(" t1") + S(i) + ",";
      parameters += "Entity entity1,";
      for (int i = 0; i < m; ++i)
        parameters +=
            std::string(i > 0 ? "," : "") + std::string("ref T2") + S(i) + std::string(" t2") + S(i);
      text += std::string("public delegate void IteratorWithEntity") + S(n) + std::string("_") + S(m) + "<" +
              Join(n, "T1") + "," + Join(m, "T2") + ">(" + parameters + ");\n";
    }
  }
  base::Log::info(text);
}

void GenerateIteratorFunctions() {
  std::string text;
  for (int n = 1; n <= nComponent; ++n) {
    for (int m = 1; m <= nComponent; ++m) {
      text += IterateFunction(n, m, false);
      text += IterateFunction(n, m, true);
    }
  }
  base::Log::info(text);
}

}  // namespace Nuvak::Ecs::IteratorCodeGeneration

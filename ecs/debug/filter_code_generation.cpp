/*
 * Builds C# source text by plain string concatenation and hands it to the log; nothing is compiled
 * or written to disk here. GenerateFilterCode emits one class per component count, taking the type
 * list from Join, the callback parameters from RefParameters, the chaining methods from Narrowing
 * and the two loops from Walk. The pieces fit only while they agree on the numbered names, such as
 * Component0.
 */
#include "ecs/debug/filter_code_generation.hpp"

#include <string>

#include "base/log.hpp"

namespace Nuvak::Ecs::FilterCodeGeneration {

namespace {

// Join(3, "Component", ",") gives "Component0,Component1,Component2"; a count of 0 gives empty
// text.
std::string Join(int k, const std::string& prefix, const std::string& separator) {
  std::string text;
  for (int i = 0; i < k; ++i) text += (i > 0 ? separator : std::string()) + prefix + std::to_string(i);
  return text;
}

// For k = 2 this gives "ref Component0 comp0, ref Component1 comp1". There is no trailing comma,
// so it can close a parameter list.
std::string RefParameters(int k) {
  std::string text;
  for (int i = 0; i < k; ++i)
    text += std::string(i > 0 ? ", " : "") + std::string("ref Component") + std::to_string(i) +
            std::string(" comp") + std::to_string(i);
  return text;
}

// Both variants share one body and differ in the delegate type and the leading entity argument.
// The emitted inner loop is bounded by numberOfEntitiesBuffer, read after Lock(), and not by a
// live row count.
std::string Walk(int k, bool withEntity) {
  std::string text = withEntity ? "public void ForEach(IteratorFuncWithEntity iteratorFunc)\n"
                                : "public void ForEach(IteratorFunc iteratorFunc)\n";
  text += "{\n";
  text += "Lock();\n";
  text += "int nArchetypes = query.archetypes.Count;\n";
  text += "for (int a = 0; a < nArchetypes; a++)\n{\n";
  text += "var archetype = query.archetypes[a];\n";
  for (int i = 0; i < k; ++i)
    text += std::string("var componentPool") + std::to_string(i) +
            std::string(" = archetype.GetComponentPool<Component") + std::to_string(i) + ">();\n";
  text += "int nEntities = numberOfEntitiesBuffer[a];\n";
  text += "for (int i = 0 ; i < nEntities; i ++)\n";
  text += "{\n";
  text += "iteratorFunc(";
  if (withEntity) text += "archetype.entities[i], ";
  for (int i = 0; i < k; ++i)
    text += std::string(i > 0 ? ", " : "") + std::string("ref componentPool") + std::to_string(i) + "[i]";
  text += ");\n";
  text += "}\n";
  text += "}\n";
  text += "Unlock();\n";
  text += "}\n";
  return text;
}

// The type list arrives without its closing bracket, so head must begin with ">" and end with a
// newline. The emitted method returns this, which lets calls be chained.
std::string Narrowing(const std::string& types, const std::string& head, const std::string& call) {
  return "public new Filter<" + types + head + "{\n" + call + "\nreturn this;\n}\n";
}

}  // namespace

void GenerateFilterCode() {
  std::string text;
  for (int k = 1; k <= 6; ++k) {
    const std::string types = Join(k, "Component", ",");
    text += "public class Filter<" + types + "> : Filter\n";
    for (int i = 0; i < k; ++i)
      text += std::string("where Component") + std::to_string(i) + " : struct, IComponent\n";
    text += "{\n";
    text += "public Filter()\n{\n";
    text += "query = new Query();\n";
    for (int i = 0; i < k; ++i)
      text += std::string("query.IncludeComp<Component") + std::to_string(i) + ">();\n";
    text += "}\n";
    text += Narrowing(types, "> Exclude<T>() where T : struct,IComponent\n", "query.ExcludeComp<T>();");
    text += Narrowing(types, "> Tag<T>() where T : struct,ITag\n", "query.IncludeTag<T>();");
    text += Narrowing(types, "> ExcludeTag<T>() where T : struct,ITag\n", "query.ExcludeTag<T>();");
    text += "public delegate void IteratorFunc(" + RefParameters(k) + ");\n";
    // The comma after entity is fixed text, which works because k is at least 1 and a parameter
    // follows.
    text += "public delegate void IteratorFuncWithEntity(Entity entity," + RefParameters(k) + ");\n";
    text += Walk(k, false);
    text += Walk(k, true);
    text += "}\n";
  }
  base::Log::info(text);
}

}  // namespace Nuvak::Ecs::FilterCodeGeneration

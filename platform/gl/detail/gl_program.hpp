#pragma once
// One linked GLSL program; a compile or link failure is logged with the
// driver's message and leaves it invalid (drawing with it does nothing).

#include <string_view>

namespace plat::detail {

class GlProgram {
 public:
  GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return program_ != 0; }
  void use() const;
  /// The location of a uniform (-1 when the program has none of that name).
  int uniform(const char* name) const;

 private:
  unsigned program_ = 0;
};

}  // namespace plat::detail

/*
 * Compiles a vertex and a fragment shader, links them, and keeps the program's name only when both
 * steps succeed. On failure program_ stays 0, which valid() reports, so callers test it before
 * they set uniforms or draw. Compiling, using and deleting all need the OpenGL context to be
 * current.
 */
#include "platform/gl/detail/gl_program.hpp"

#include <epoxy/gl.h>

#include <string>

#include "base/log.hpp"

namespace plat::detail {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The driver's length counts the closing NUL, so a log of "bad" gives 4. Returning through
  // c_str() cuts the text at that NUL, and the minimum of 1 keeps the buffer non-empty when there
  // is no log.
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.c_str();
}

GLuint compile(std::string_view name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  base::Log::error("OpenGL program \"" + std::string(name) + "\": the " +
                   (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " shader does not compile: " + infoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
  // Both stages are compiled before either is tested, so errors in both are logged in one run.
  GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex != 0 && fragment != 0) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
      program_ = program;
    } else {
      base::Log::error("OpenGL program \"" + std::string(name) +
                       "\" does not link: " + infoLog(program, true));
      glDeleteProgram(program);
    }
  }
  // A linked program keeps its attached shaders until it is deleted, so they are only marked here;
  // the 0 of a failed compile is ignored.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

void GlProgram::use() const { glUseProgram(program_); }

int GlProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace plat::detail

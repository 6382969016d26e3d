/*
 * Compiles two shaders, links them into a program and owns that program until destruction. Its GL
 * calls need a current context, the destructor's included.
 */
#include "engine/window/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/window/WindowError.h"

namespace Engine {

namespace {

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // Keeps at least one zeroed character, so the message is terminated even when the driver gives
    // no log.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw WindowError(std::string("shader does not compile: ") + log.data());
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // Nothing else owns the vertex shader yet, so it is released before the error moves on.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(1024);
    glGetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // after its log is read.
    glDeleteProgram(id_);
    throw WindowError(std::string("shaders do not link: ") + log.data());
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

int32_t GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A linked vertex and fragment shader pair. Compile and link errors throw WindowError with the
// driver's log.
class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;
  // -1 for a uniform the program does not use.
  int32_t Uniform(const char* name) const;
  uint32_t Id() const { return id_; }

 private:
  uint32_t id_ = 0;
};

}  // namespace Engine

#pragma once

namespace Engine {

// A downcast to a type the object is known to be: a static cast where the class tree allows one,
// a dynamic cast where the path crosses a virtual base (a static one is not allowed there).
template <class T, class B>
T& ExactCast(B& object) {
  if constexpr (requires { static_cast<T&>(object); }) {
    return static_cast<T&>(object);
  } else {
    return dynamic_cast<T&>(object);
  }
}

template <class T, class B>
T* ExactCast(B* object) {
  if constexpr (requires { static_cast<T*>(object); }) {
    return static_cast<T*>(object);
  } else {
    return dynamic_cast<T*>(object);
  }
}

}  // namespace Engine

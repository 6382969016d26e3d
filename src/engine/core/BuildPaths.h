#pragma once

namespace Engine {

// The content folder of the source tree this build was made from: where tests and the executables
// find the shipped content unless told otherwise. It lives in one source file so that no other
// unit's compile line carries the checkout's absolute path (the compiler cache then serves a clone
// in another folder).
const char* BuildContentDir();

}  // namespace Engine

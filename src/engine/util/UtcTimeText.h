#pragma once

#include <chrono>
#include <string>

namespace Engine {

// A moment as text in UTC, laid out by a strftime format ("%Y-%m-%dT%H:%M:%SZ" for ISO 8601).
std::string UtcTimeText(std::chrono::system_clock::time_point t, const char* format);

}  // namespace Engine

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Small file helpers the local service backends share.
namespace ServiceFiles {

// Replaces `path` with `content` through a temporary sibling that is flushed to disk and renamed
// over the old file, so a crash leaves the old file or the new one. Throws std::runtime_error.
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

// Reads a whole file of at most `maxBytes`. False (with `error` set) when it is missing,
// unreadable or too large; `out` is left empty then.
bool ReadLimited(const std::filesystem::path& path, size_t maxBytes, std::string& out, std::string& error);

}  // namespace ServiceFiles
}  // namespace Engine

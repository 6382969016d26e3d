/*
 * Formats, counts and searches the issues of a content load, and turns errors into an exception
 * when asked.
 */
#include "engine/assets/ContentIssue.h"

#include <algorithm>

namespace Engine {

// File a.json, field mass and message missing give "a.json: mass: missing"; without a field the
// middle part is left out.
std::string ContentIssue::ToString() const {
  std::string out = file.empty() ? std::string("<content>") : file;
  if (!field.empty()) out += ": " + field;
  out += ": " + message;
  return out;
}

size_t ContentReport::ErrorCount() const {
  return static_cast<size_t>(
      std::count_if(issues.begin(), issues.end(), [](const auto& i) { return i.level == ContentIssueLevel::Error; }));
}

// Warning and Error are the only levels, so whatever is not an error is a warning.
size_t ContentReport::WarningCount() const { return issues.size() - ErrorCount(); }

bool ContentReport::Has(ContentIssueLevel level, std::string_view text) const {
  // An empty `text` is found in every string, so then the level alone decides.
  for (const auto& i : issues) {
    if (i.level != level) continue;
    if (i.file.find(text) != std::string::npos || i.field.find(text) != std::string::npos ||
        i.message.find(text) != std::string::npos)
      return true;
  }
  return false;
}

std::string ContentReport::ToString() const {
  std::string out;
  for (const auto& i : issues) {
    out += i.level == ContentIssueLevel::Error ? "error: " : "warning: ";
    out += i.ToString();
    out += '\n';
  }
  return out;
}

void ContentReport::ThrowIfErrors() const {
  if (!Ok()) throw ContentError("content has errors:\n" + ToString());
}

}  // namespace Engine

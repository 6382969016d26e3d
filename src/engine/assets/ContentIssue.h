#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ContentIssueLevel : uint8_t { Warning = 0, Error = 1 };

// One problem found while reading content: which file, which field (a path such as
// "wheels[2].radius", empty for the file as a whole) and what is wrong.
struct ContentIssue {
  ContentIssueLevel level = ContentIssueLevel::Error;
  std::string file;
  std::string field;
  std::string message;

  // "file: field: message", as logged.
  std::string ToString() const;
};

// Everything one load found. Errors mean the content is wrong; warnings (unknown fields) mean it
// is probably stale. `Clean()` is what a test of shipped content asserts.
struct ContentReport {
  std::vector<ContentIssue> issues;

  bool Ok() const { return ErrorCount() == 0; }
  bool Clean() const { return issues.empty(); }
  size_t ErrorCount() const;
  size_t WarningCount() const;
  // True when an issue of that level mentions `text` in its file, field or message.
  bool Has(ContentIssueLevel level, std::string_view text) const;
  bool HasError(std::string_view text) const { return Has(ContentIssueLevel::Error, text); }
  bool HasWarning(std::string_view text) const { return Has(ContentIssueLevel::Warning, text); }
  // Every issue, one per line.
  std::string ToString() const;
  // For start-up code that cannot go on with broken data.
  void ThrowIfErrors() const;
};

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine

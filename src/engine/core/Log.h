#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel : uint8_t { Info = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string tag;
  std::string message;
};

// The platform's debug log: one process-wide sink behind a lock, so worker threads may log too.
// The game's fixed texts are passed through unchanged; the tag is kept apart from the message.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;
  using Listener = std::function<void(const LogEntry&)>;
  using ListenerId = uint64_t;

  static void Write(LogLevel level, std::string_view tag, std::string_view message);
  static void Info(std::string_view message) { Write(LogLevel::Info, {}, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, {}, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, {}, message); }
  static void Exception(std::string_view message) { Write(LogLevel::Exception, {}, message); }

  // Replaces the sink (standard error by default); returns the previous one.
  static Sink SetSink(Sink sink);
  // Lowest level written to the default sink (captures always see everything).
  static void SetMinimumLevel(LogLevel level);
  static const char* LevelName(LogLevel level);

  // Listeners hear every entry, on the thread that wrote it and outside the log's lock; an entry
  // a listener writes itself is not passed to listeners again. Returns an id for RemoveListener.
  static ListenerId AddListener(Listener listener);
  static void RemoveListener(ListenerId id);
};

// A logger with a short tag: `Logger log{"Net"}; log.Warning("dropped message");`
class Logger {
 public:
  explicit Logger(std::string tag) : tag_(std::move(tag)) {}
  void Info(std::string_view m) const { Log::Write(LogLevel::Info, tag_, m); }
  void Warning(std::string_view m) const { Log::Write(LogLevel::Warning, tag_, m); }
  void Error(std::string_view m) const { Log::Write(LogLevel::Error, tag_, m); }
  void Exception(std::string_view m) const { Log::Write(LogLevel::Exception, tag_, m); }
  const std::string& Tag() const { return tag_; }

 private:
  std::string tag_;
};

// Collects every entry written while it lives (tests). Nested captures each see all entries.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<LogEntry> AtLeast(LogLevel level) const;
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear();

 private:
  friend class Log;
  void Add(const LogEntry& entry);
  std::vector<LogEntry> entries_;
};

}  // namespace Engine

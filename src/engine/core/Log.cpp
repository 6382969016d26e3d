/*
 * Sends each log entry to the live captures, then to one output, then to the listeners. All shared
 * state sits in one LogState behind one mutex. Captures and the sink run while that mutex is held,
 * so a sink must not log or call back into these functions; listeners run after it is released.
 * Captures share the same mutex, so reading one is safe against threads still writing.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

struct LogState {
  // Guards the fields below and also the entries_ of each registered LogCapture.
  std::mutex mutex;
  Log::Sink sink;
  LogLevel minimum = LogLevel::Info;
  std::vector<LogCapture*> captures;
  std::vector<std::pair<Log::ListenerId, std::shared_ptr<Log::Listener>>> listeners;
  Log::ListenerId nextListener = 1;
};

// Set while this thread runs listeners, so a listener that logs does not call itself again.
thread_local bool inListener = false;

LogState& State() {
  // Built on first use, so code that logs during static initialization still finds it ready.
  static LogState state;
  return state;
}

void WriteToStderr(const LogEntry& e) {
  if (e.tag.empty()) {
    std::fprintf(stderr, "[%s] %s\n", Log::LevelName(e.level), e.message.c_str());
  } else {
    std::fprintf(stderr, "[%s] [%s] %s\n", Log::LevelName(e.level), e.tag.c_str(), e.message.c_str());
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
  LogEntry entry{level, std::string(tag), std::string(message)};
  LogState& s = State();
  std::vector<std::shared_ptr<Listener>> listeners;
  {
    std::lock_guard lock(s.mutex);
    for (LogCapture* c : s.captures) c->Add(entry);
    // A sink gets every level; the minimum filters only the standard error fallback.
    if (s.sink) {
      s.sink(entry);
    } else if (level >= s.minimum) {
      WriteToStderr(entry);
    }
    // An entry written by a listener stops here, having already reached the captures and the
    // output.
    if (inListener || s.listeners.empty()) return;
    listeners.reserve(s.listeners.size());
    // Copying the pointers lets a listener add or remove listeners without blocking on the mutex
    // or disturbing the loop below.
    for (const auto& [id, listener] : s.listeners) listeners.push_back(listener);
  }
  inListener = true;
  for (const auto& listener : listeners) (*listener)(entry);
  inListener = false;
}

Log::ListenerId Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  const ListenerId id = s.nextListener++;
  s.listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
  return id;
}

void Log::RemoveListener(ListenerId id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // A Write on another thread that has already copied the list may still call this listener once
  // more; its shared pointer keeps the function alive until then.
  std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

Log::Sink Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // After the swap the parameter holds the old sink. Passing an empty function brings back
  // standard error.
  std::swap(s.sink, sink);
  return sink;
}

void Log::SetMinimumLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  // The log keeps a raw pointer, which is why a capture can't be copied and must unregister itself
  // before its entries go.
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& v = State().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void LogCapture::Add(const LogEntry& entry) { entries_.push_back(entry); }  // called under the lock

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(State().mutex);
  return entries_;
}

std::vector<LogEntry> LogCapture::AtLeast(LogLevel level) const {
  std::lock_guard lock(State().mutex);
  std::vector<LogEntry> out;
  // Relies on the order of the enum's values: AtLeast(Warning) also returns errors and exceptions.
  for (const auto& e : entries_)
    if (e.level >= level) out.push_back(e);
  return out;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(State().mutex);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(State().mutex);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.message.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(State().mutex);
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  entries_.clear();
}

}  // namespace Engine

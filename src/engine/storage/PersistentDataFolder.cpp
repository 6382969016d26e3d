/*
 * Stores files under one root folder and addresses them by relative names. Calls that take a file
 * name turn it into a path through PathOf, which checks the name before joining it to root_.
 * Writing calls then create the parent folders, so the root itself need not exist beforehand.
 * Replace goes through ReplaceFileAtomically, whose temporary name has a fixed shape;
 * IsReplaceTemporaryName recognises that shape, and RemoveStaleTemporaryFiles uses it to find
 * leftovers. The name format and its check must therefore change together.
 */
#include "engine/storage/PersistentDataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/NamePattern.h"
#include "engine/storage/StorageError.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

// Takes the error number by value because building the message allocates and may change errno.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path, int error) {
  throw StorageError(what + " '" + path.string() + "': " + std::strerror(error));
}

// Closes a descriptor on every path out of a function.
class FileHandle {
 public:
  // Accepts a negative descriptor too, so the result of a failed open can be wrapped first and
  // tested through Get afterwards.
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int Get() const { return fd_; }
  // Closes now and reports the error close gives (a late write error shows up here).
  int Close() {
    const int rc = ::close(fd_);
    // Cleared whether or not close succeeded: the number may already belong to another file, so
    // the destructor must not close it again.
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Loops because write may accept only part of the data. With 10 bytes of which the first call
// takes 4, the second call starts at offset 4 with 6 left. An empty span makes no call at all.
void WriteAll(int fd, std::span<const uint8_t> bytes, const fs::path& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // Interrupted by a signal before anything was written, so the same range is tried again.
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", path, errno);
    }
    done += static_cast<size_t>(n);
  }
}

void SyncDirectory(const fs::path& dir) {
  FileHandle d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.Get() < 0) ThrowErrno("cannot open folder", dir, errno);
  // EINVAL means the file system does not support syncing a folder; that is tolerated, while other
  // errors are reported.
  if (::fsync(d.Get()) != 0 && errno != EINVAL) ThrowErrno("cannot flush folder", dir, errno);
}

// A view on the caller's characters, not a copy: it is valid only while the text lives.
std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

fs::path PersistentDataFolder::DefaultRoot() {
  // A relative value is ignored, since the result would then depend on the working directory. A
  // value of /data gives /data/roadhaven.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "roadhaven";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    // HOME is unset or relative, so the user's entry in the password database is asked instead. If
    // that has no absolute folder either, home stays unusable and the next check throws.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') home = pw->pw_dir;
  }
  if (!home || home[0] != '/') throw StorageError("no home folder for the persistent data folder");
  return fs::path(home) / ".local" / "share" / "roadhaven";
}

PersistentDataFolder::PersistentDataFolder(fs::path root) : root_(std::move(root)) {
  if (root_.empty()) throw std::invalid_argument("empty persistent data folder");
}

void PersistentDataFolder::CheckName(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("empty file name");
  if (name.front() == '/') throw std::invalid_argument("absolute file name refused: " + std::string(name));
  size_t start = 0;
  // The bound is <= so that a trailing slash is caught. For "saves/" (size 6) the first round
  // checks "saves" and sets start to 6; the second checks an empty component, which is refused.
  // For "saves/a" start ends at 8, past the size of 7, and the loop stops.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    CheckPlainName(name.substr(start, end - start));
    start = end + 1;
  }
}

void PersistentDataFolder::CheckPlainName(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("empty file name component");
  if (name == "." || name == "..") throw std::invalid_argument("file name '" + std::string(name) + "' refused");
  // The explicit length of 3 keeps the NUL in the set; a plain literal would end before it and let
  // a name with a NUL through.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
    throw std::invalid_argument("separator or NUL in file name refused: " + std::string(name));
}

fs::path PersistentDataFolder::PathOf(std::string_view name) const {
  CheckName(name);
  // Joining an absolute path with / would discard root_, so the check above has to come first.
  return root_ / fs::path(std::string(name));
}

void PersistentDataFolder::EnsureParent(const fs::path& path) const {
  std::error_code ec;
  // Folders that already exist are no error here, so this can run before each write.
  fs::create_directories(path.parent_path(), ec);
  if (ec) throw StorageError("cannot create folder '" + path.parent_path().string() + "': " + ec.message());
}

bool PersistentDataFolder::Exists(std::string_view name) const {
  std::error_code ec;
  // The error code is dropped on purpose: a file that cannot be examined counts as absent. An
  // invalid name still throws from PathOf.
  return fs::is_regular_file(PathOf(name), ec);
}

std::vector<std::string> PersistentDataFolder::List(std::string_view pattern) const {
  CheckPlainName(pattern);
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) return names;
  fs::directory_iterator it(root_, ec);
  if (ec) throw StorageError("cannot list '" + root_.string() + "': " + ec.message());
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) throw StorageError("cannot list '" + root_.string() + "': " + ec.message());
    std::error_code typeError;
    // An entry that vanished or cannot be examined since it was listed is skipped rather than
    // failing the whole listing.
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (MatchesNamePattern(pattern, name)) names.push_back(std::move(name));
  }
  // A failed increment turns the iterator into the end iterator, which stops the loop before its
  // own check runs, so the error has to be looked at again here.
  if (ec) throw StorageError("cannot list '" + root_.string() + "': " + ec.message());
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<uint8_t>> PersistentDataFolder::Read(std::string_view name) const {
  // With the largest size_t as the limit, the size checks have no effect.
  return Read(name, std::numeric_limits<size_t>::max());
}

std::optional<std::vector<uint8_t>> PersistentDataFolder::Read(std::string_view name, size_t maxBytes) const {
  const fs::path path = PathOf(name);
  FileHandle f(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (f.Get() < 0) {
    // Only a missing file gives nullopt; a file that exists but cannot be opened, for example for
    // lack of permission, throws.
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno("cannot open", path, errno);
  }
  struct stat st {};
  // Asks the open descriptor, not the path, so the size and type belong to the very file that is
  // read even if the name is replaced meanwhile.
  if (::fstat(f.Get(), &st) != 0) ThrowErrno("cannot stat", path, errno);
  // A folder can be opened read-only as well, so it has to be refused by type.
  if (!S_ISREG(st.st_mode)) throw StorageError("not a file: '" + path.string() + "'");
  const auto tooLarge = [&] {
    throw StorageError("file '" + path.string() + "' is larger than " + std::to_string(maxBytes) + " bytes");
  };
  if (static_cast<uint64_t>(st.st_size) > maxBytes) tooLarge();
  // Read straight into the result, one byte more than the stat said so that a file grown since
  // is noticed; it grows by halves while the reads keep filling it.
  std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size) + 1);
  size_t size = 0;
  for (;;) {
    // For a file of 100 bytes the buffer has 101, so the first read leaves a free byte and the
    // next one returns 0 without any growth. If byte 101 does arrive, the buffer grows to 101 + 50
    // + 1 = 152.
    if (size == bytes.size()) bytes.resize(size + size / 2 + 1);
    const ssize_t n = ::read(f.Get(), bytes.data() + size, bytes.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", path, errno);
    }
    if (n == 0) break;
    // size never exceeds maxBytes, so the subtraction cannot wrap, whereas size + n could with a
    // very large limit.
    if (static_cast<size_t>(n) > maxBytes - size) tooLarge();  // grown since the stat
    size += static_cast<size_t>(n);
  }
  bytes.resize(size);
  return bytes;
}

void PersistentDataFolder::Write(std::string_view name, std::span<const uint8_t> bytes) const {
  const fs::path path = PathOf(name);
  EnsureParent(path);
  FileHandle f(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (f.Get() < 0) ThrowErrno("cannot open", path, errno);
  WriteAll(f.Get(), bytes, path);
  // Closed by hand because the destructor would swallow the error.
  if (const int error = f.Close()) ThrowErrno("cannot close", path, error);
}

void PersistentDataFolder::Write(std::string_view name, std::string_view text) const { Write(name, AsBytes(text)); }

// The temporary lies in the same folder because rename is atomic only within one file system. The
// folder must already exist. For "save.dat" the template is ".save.dat.XXXXXX.tmp".
void ReplaceFileAtomically(const fs::path& path, std::span<const uint8_t> bytes,
                           const std::function<void(const fs::path&)>& beforeRename) {
  // A hidden sibling with a unique suffix; it never matches a pattern meant for the real files'
  // extension, and mkstemp's exclusive create means two writers never share one.
  std::string tempName(".");
  tempName += path.filename().string();
  tempName += ".XXXXXX.tmp";
  std::string temp = (path.parent_path() / tempName).string();
  // Overwrites the six X in temp with the name it chose, so tempPath may be built only after this
  // call. The 4 is the length of ".tmp", which stays as it is.
  FileHandle f(::mkostemps(temp.data(), 4, O_CLOEXEC));
  if (f.Get() < 0) ThrowErrno("cannot create temporary file", temp, errno);
  const fs::path tempPath(temp);
  try {
    // Held while the temporary is written, so a cleanup at another start passes it over.
    ::flock(f.Get(), LOCK_EX | LOCK_NB);
    ::fchmod(f.Get(), 0644);
    WriteAll(f.Get(), bytes, tempPath);
    // The data must be on disk before the rename; otherwise a crash could keep the new name with
    // missing content.
    if (::fsync(f.Get()) != 0) ThrowErrno("cannot flush", tempPath, errno);
    if (const int error = f.Close()) ThrowErrno("cannot close", tempPath, error);
    if (beforeRename) beforeRename(tempPath);
    if (::rename(temp.c_str(), path.c_str()) != 0) ThrowErrno("cannot rename over", path, errno);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // The rename itself reaches the disk with the folder's entry.
  SyncDirectory(path.parent_path());
}

void PersistentDataFolder::Replace(std::string_view name, std::span<const uint8_t> bytes) const {
  const fs::path path = PathOf(name);
  EnsureParent(path);
  ReplaceFileAtomically(path, bytes, beforeReplaceRename);
}

void PersistentDataFolder::Replace(std::string_view name, std::string_view text) const { Replace(name, AsBytes(text)); }

bool PersistentDataFolder::Delete(std::string_view name) const {
  const fs::path path = PathOf(name);
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  ThrowErrno("cannot delete", path, errno);
}

std::string PersistentDataFolder::KeepAside(std::string_view name, std::string_view tag) const {
  const std::string base = std::string(name) + "." + std::string(tag);
  const std::string from = PathOf(name).string();
  constexpr int kMaxTries = 1000;
  for (int n = 0; n < kMaxTries; ++n) {
    // With the tag "bad", "a.db" is tried as "a.db.bad", then "a.db.bad-1", up to "a.db.bad-999".
    std::string kept = n == 0 ? base : base + "-" + std::to_string(n);
    const std::string to = PathOf(kept).string();
    // link + unlink never replaces an existing file, which rename would.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return kept;
    }
    // Only a taken name is worth another number; with other errors, such as a missing source, the
    // next try would fail as well.
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace Engine

namespace Engine {

bool PersistentDataFolder::IsReplaceTemporaryName(std::string_view name) {
  // "." + at least one character + "." + 6 + ".tmp" (see ReplaceFileAtomically).
  constexpr std::string_view kSuffix = ".tmp";
  constexpr size_t kUnique = 6;
  // The shortest match has 13 characters, such as ".a.Ab12Cd.tmp". This check also keeps the
  // subtraction and the index below from running under zero; for that name uniqueAt is 3 and the
  // dot before it is at 2.
  if (name.size() < 1 + 1 + 1 + kUnique + kSuffix.size()) return false;
  if (name.front() != '.' || !name.ends_with(kSuffix)) return false;
  const size_t uniqueAt = name.size() - kSuffix.size() - kUnique;
  if (name[uniqueAt - 1] != '.') return false;
  for (size_t i = uniqueAt; i < uniqueAt + kUnique; ++i) {
    const char c = name[i];
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

size_t PersistentDataFolder::RemoveStaleTemporaryFiles() const {
  static const Logger log{"Storage"};
  size_t removed = 0;
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) return 0;
  // Symbolic links to folders are not followed: only what lies in this folder is cleaned.
  fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, ec);
  // An error from the constructor or from increment ends the walk; it is logged after the loop,
  // and files removed so far still count.
  for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (!IsReplaceTemporaryName(path.filename().string())) continue;
    std::error_code typeError;
    // is_regular_file looks through a symbolic link at its target, so links need the separate
    // test.
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    FileHandle f(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (f.Get() < 0) continue;
    // Does not wait, so a busy file cannot hold up the start. The lock goes away when f closes at
    // the end of the round.
    if (::flock(f.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a writer still has it
    if (::unlink(path.c_str()) == 0) {
      ++removed;
      log.Info("removed the stale temporary file '" + path.string() + "'");
    } else {
      log.Warning("cannot remove the stale temporary file '" + path.string() + "': " + std::strerror(errno));
    }
  }
  if (ec) log.Warning("cannot look for stale temporary files in '" + root_.string() + "': " + ec.message());
  return removed;
}

}  // namespace Engine

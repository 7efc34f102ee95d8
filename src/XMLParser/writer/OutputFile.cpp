#include "XMLParser/writer/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "XMLParser/framework/Exception.h"

namespace XMLParser {

namespace {

// Where writing fileName lands: the file a symbolic link points to, else
// the name itself.
std::string ResolvedTarget(const std::string& fileName) {
  struct stat info {};
  if (::lstat(fileName.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return fileName;
  char resolved[PATH_MAX];
  return ::realpath(fileName.c_str(), resolved) != nullptr ? std::string(resolved) : fileName;
}

// Six characters of a name that differs from call to call. O_EXCL makes the
// creation safe; the mix only makes collisions rare.
std::string UniqueSuffix() {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t x = counter.fetch_add(1) ^ static_cast<std::uint64_t>(::getpid()) << 32 ^
                    static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  x ^= x >> 31;
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(6, ' ');
  for (char& c : suffix) {
    c = kAlphabet[x % 62];
    x /= 62;
  }
  return suffix;
}

// Creates a new file target + ".tmp-XXXXXX"; -1 when none can be made.
int CreateTemporary(const std::string& target, std::string& temporary) {
  for (int attempt = 0; attempt < 32; ++attempt) {
    temporary = target + ".tmp-" + UniqueSuffix();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd != -1 || (errno != EEXIST && errno != EINTR)) return fd;
  }
  return -1;
}

}  // namespace

std::string FileCreateErrorMessage(const std::string& fileName) {
  return "Error creating file stream for " + fileName;
}

std::unique_ptr<TOutputFile> TOutputFile::Create(const std::string& fileName) {
  if (fileName.empty() || fileName.find('\0') != std::string::npos) return nullptr;
  const std::string target = ResolvedTarget(fileName);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // Replacing needs the right to overwrite the file, not just the directory.
  if (exists && (S_ISDIR(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) return nullptr;
  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd == -1) return nullptr;
  // A replaced file keeps its permissions, as when it is overwritten in place.
  if (exists) (void)::fchmod(fd, existing.st_mode & 07777);
  return std::unique_ptr<TOutputFile>(new TOutputFile(fileName, target, temporary, fd));
}

TOutputFile::TOutputFile(const std::string& fileName, const std::string& target, const std::string& temporary,
                         int handle)
    : FileName(fileName), Target(target), Temporary(temporary), Handle(handle) {}

TOutputFile::~TOutputFile() {
  if (Handle.Handle != -1) ::close(Handle.Handle);
  if (!Committed) ::unlink(Temporary.c_str());
}

void TOutputFile::Close() {
  if (Handle.Handle == -1) return;
  const bool synced = ::fsync(Handle.Handle) == 0;
  const bool closed = ::close(Handle.Handle) == 0;
  Handle.Handle = -1;
  if (!synced || !closed) throw EWriteError("Stream write error");
}

void TOutputFile::Commit() {
  Close();
  if (::rename(Temporary.c_str(), Target.c_str()) != 0) throw EFCreateError(FileCreateErrorMessage(FileName));
  Committed = true;
}

void TFileTransaction::CommitAll() {
  for (const auto& file : Files) file->Commit();
}

}  // namespace XMLParser

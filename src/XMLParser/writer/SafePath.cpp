/*
 * Turns a file name taken from a document into a path below a given directory, or into an empty
 * string when it does not qualify. The name is first normalized as text; then the file system is
 * asked where the directory, the file's parent and a symbolic link in the file's place really
 * lead. Only existing paths resolve, so the parent directory has to exist beforehand.
 */
#include "XMLParser/writer/SafePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace XMLParser {

namespace {

// The components of a relative path after lexical normalization; false when
// it climbs above its start.
bool NormalizedComponents(const std::string& path, std::vector<std::string>& components) {
  // "a/./b/../c" leaves {a, c}; "a/../../b" fails at the second "..", when nothing is left to
  // remove. Empty components, from doubled or trailing slashes, are skipped.
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(start, end - start);
    if (component == "..") {
      if (components.empty()) return false;
      components.pop_back();
    } else if (!component.empty() && component != ".") {
      components.push_back(component);
    }
    start = end + 1;
  }
  return true;
}

std::string Joined(const std::vector<std::string>& components, std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) path += '/';
    path += components[i];
  }
  return path;
}

// An empty result stands for failure, such as a path that does not exist, and the callers take it
// as a refusal.
std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

bool IsInside(const std::string& path, const std::string& directory) {
  if (path.empty()) return false;
  // The root already ends in a slash, so the test below would reject "/etc".
  if (directory == "/") return true;
  // The slash test keeps out siblings that share the prefix: "/data/output" is not inside
  // "/data/out".
  return path.compare(0, directory.size(), directory) == 0 &&
         (path.size() == directory.size() || path[directory.size()] == '/');
}

std::string InDirectory(const std::string& directory, const std::string& path) {
  return directory.empty() ? path : directory + '/' + path;
}

// Whether the directory that will hold the file, and the file itself when
// it is a symbolic link, resolve to places inside the base directory.
bool StaysInside(const std::string& directory, const std::vector<std::string>& components) {
  const std::string base = RealPath(directory.empty() ? "." : directory);
  if (base.empty()) return false;
  const std::string parent =
      InDirectory(directory, components.size() > 1 ? Joined(components, components.size() - 1) : ".");
  if (!IsInside(RealPath(parent), base)) return false;
  const std::string path = InDirectory(directory, Joined(components, components.size()));
  struct stat info {};
  // lstat looks at the link itself, not its target. A file that does not exist yet passes; a link
  // whose target is missing does not, because RealPath gives an empty string.
  return ::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode) || IsInside(RealPath(path), base);
}

}  // namespace

std::string PathBelowDirectory(const std::string& directory, const std::string& literal) {
  // The C calls read the path through c_str, so a NUL would cut it short there.
  if (literal.empty() || literal[0] == '/' || literal.find('\0') != std::string::npos) return {};
  std::vector<std::string> components;
  if (!NormalizedComponents(literal, components) || components.empty()) return {};
  return StaysInside(directory, components) ? InDirectory(directory, Joined(components, components.size()))
                                            : std::string();
}

}  // namespace XMLParser

/*
 * Builds the list of libraries under test and holds what they share: the printing of rejections
 * and a default for load.
 */
#include <iostream>
#include <set>
#include <utility>

#include "Library.h"

namespace bench {

void reportRejection(const std::string& library, const std::string& message) {
  static std::set<std::pair<std::string, std::string>> reported;
  // The insert succeeds only for a new pair, so repeated timing runs print a message once.
  if (reported.insert({library, message}).second) {
    std::cerr << library << ": " << message << "\n";
  }
}

std::unique_ptr<Tree> Library::load(const std::string&) { return nullptr; }

std::vector<std::unique_ptr<Library>> makeAllLibraries() {
  std::vector<std::unique_ptr<Library>> libraries;
  libraries.push_back(makeOurs());
  libraries.push_back(makeLibxml2());
  libraries.push_back(makePugixml());
  libraries.push_back(makeTinyxml2());
  libraries.push_back(makeExpat());
  return libraries;
}

}  // namespace bench

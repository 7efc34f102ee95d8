/*
 * Reads the benchmark's manifest, narrows it to the inputs asked for and loads their bytes.
 * readManifest turns each non-blank line into an InputSpec, selectInputs picks from that list by
 * name, and the caller then hands single specs to lists and bytesRead. Paths are opened as they
 * stand, so the process must already be in the inputs directory. Errors do not come back to the
 * caller: they end the process with status 2.
 */
#include "Inputs.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Options.h"

namespace bench {
namespace {

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "xmlparser_bench: " << message << "\n";
  std::exit(2);
}

// An empty item is looked up like any other name, so "parse,,dtd" ends the run here, whereas
// splitList in Options.cpp drops it.
std::vector<Task> parseTaskList(const std::string& text, const std::string& where) {
  std::vector<Task> tasks;
  std::istringstream stream(text);
  std::string name;
  while (std::getline(stream, name, ',')) {
    Task task;
    if (!taskFromName(name, task)) {
      fail(where + ": unknown task " + name);
    }
    tasks.push_back(task);
  }
  return tasks;
}

bool matches(const InputSpec& input, const std::string& name) {
  return input.name == name || input.name == name + ".xml";
}

double fileSize(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    fail("cannot read " + path);
  }
  return static_cast<double>(info.st_size);
}

}  // namespace

std::vector<InputSpec> readManifest(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    fail("cannot read " + path + " (run bench/gen_inputs.py first)");
  }
  std::vector<InputSpec> inputs;
  std::string line;
  // The increment also runs on `continue`, so blank lines count and messages carry the real line
  // number.
  for (int number = 1; std::getline(file, line); ++number) {
    std::istringstream fields(line);
    InputSpec input;
    std::string tasks;
    if (!(fields >> input.name)) {
      continue;
    }
    if (!(fields >> tasks)) {
      fail(path + ":" + std::to_string(number) + ": no tasks");
    }
    input.tasks = parseTaskList(tasks, path + ":" + std::to_string(number));
    // Whatever words remain on the line become companions; none leaves the list empty.
    std::copy(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>(),
              std::back_inserter(input.companions));
    inputs.push_back(input);
  }
  return inputs;
}

std::vector<InputSpec> selectInputs(const std::vector<InputSpec>& inputs,
                                    const std::vector<std::string>& only) {
  if (only.empty()) {
    return inputs;
  }
  std::vector<InputSpec> selected;
  // Walks the names, not the manifest: the result follows the order of `only`, and a name given
  // twice is selected twice.
  for (const std::string& name : only) {
    auto found = std::find_if(inputs.begin(), inputs.end(),
                              [&](const InputSpec& input) { return matches(input, name); });
    if (found == inputs.end()) {
      fail("no input named " + name + " in the manifest");
    }
    selected.push_back(*found);
  }
  return selected;
}

bool lists(const InputSpec& input, Task task) {
  return std::find(input.tasks.begin(), input.tasks.end(), task) != input.tasks.end();
}

std::string readFile(const std::string& path) {
  // Opening at the end makes tellg give the size; the seek back to 0 must come before the read.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    fail("cannot read " + path);
  }
  std::string contents(static_cast<std::size_t>(file.tellg()), '\0');
  file.seekg(0);
  if (!file.read(contents.data(), static_cast<std::streamsize>(contents.size()))) {
    fail("cannot read " + path);
  }
  return contents;
}

double bytesRead(const InputSpec& input, const std::string& contents) {
  double bytes = static_cast<double>(contents.size());
  // A 1000-byte document with a 500-byte DTD counts as 1500.
  for (const std::string& companion : input.companions) {
    bytes += fileSize(companion);
  }
  return bytes;
}

}  // namespace bench

/*
 * Turns the command line into an Options value and maps tasks to and from their names.
 * parseOptions walks the arguments once, hands list and number values to the small parsers above
 * it, and checks the needs of --once at the end. A bad argument goes through usage, which prints
 * the help and exits with status 2, so a returned Options has passed these checks. Library and
 * input names are only split here; the code that uses them looks them up.
 */
#include "Options.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace bench {
namespace {

const char* const kUsage =
    "usage: xmlparser_bench [--inputs DIR] [--only NAME[,NAME...]] [--reps N]\n"
    "                       [--lib ours|libxml2|pugixml|tinyxml2|expat[,...]]\n"
    "                       [--task parse|validate|write|dtd|none[,...]] [--no-memory]\n"
    "                       [--once --task T --lib L --only INPUT]\n"
    "Times each library on the inputs listed in DIR/manifest.txt (made by\n"
    "gen_inputs.py). --once does one untimed run of one task, library and\n"
    "input (for callgrind); task none only reads the input.\n";

[[noreturn]] void usage(const std::string& problem) {
  if (!problem.empty()) {
    std::cerr << "xmlparser_bench: " << problem << "\n";
  }
  std::cerr << kUsage;
  std::exit(2);
}

// Empty items are dropped, so "a,,b" gives two names and "," gives none, which later reads as no
// restriction.
std::vector<std::string> splitList(const std::string& text) {
  std::vector<std::string> items;
  std::istringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    if (!item.empty()) {
      items.push_back(item);
    }
  }
  return items;
}

std::vector<Task> parseTasks(const std::string& text) {
  std::vector<Task> tasks;
  for (const std::string& name : splitList(text)) {
    Task task;
    if (!taskFromName(name, task)) {
      usage("unknown task " + name);
    }
    tasks.push_back(task);
  }
  return tasks;
}

int parseReps(const std::string& text) {
  char* end = nullptr;
  long reps = std::strtol(text.c_str(), &end, 10);
  // Rejects text without digits, trailing characters as in "5x", and values outside 1 to 100000.
  // strtol clamps a number too large for long, so the range test catches that too, and the cast to
  // int cannot overflow.
  if (end == text.c_str() || *end != '\0' || reps < 1 || reps > 100000) {
    usage("--reps needs a positive number");
  }
  return static_cast<int>(reps);
}

// A flag added here also needs its own branch in parseOptions, whose last else treats whatever is
// left as --task.
bool takesValue(const std::string& flag) {
  return flag == "--inputs" || flag == "--only" || flag == "--reps" || flag == "--lib" || flag == "--task";
}

// A single run takes the front of each list, so each must hold exactly one entry.
void checkOnce(const Options& options) {
  if (options.tasks.size() != 1 || options.libs.size() != 1 || options.only.size() != 1) {
    usage("--once needs exactly one --task, one --lib and one --only");
  }
}

}  // namespace

const char* taskName(Task task) {
  switch (task) {
    case Task::None:
      return "none";
    case Task::Parse:
      return "parse";
    case Task::Validate:
      return "validate";
    case Task::Write:
      return "write";
    case Task::Dtd:
      return "dtd";
  }
  return "?";
}

// Searches by taskName, so the two directions cannot disagree; a new task must join the candidates
// as well. `task` is left untouched when nothing matches.
bool taskFromName(const std::string& name, Task& task) {
  for (Task candidate : {Task::None, Task::Parse, Task::Validate, Task::Write, Task::Dtd}) {
    if (name == taskName(candidate)) {
      task = candidate;
      return true;
    }
  }
  return false;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  options.inputs = BENCH_DEFAULT_INPUTS;
  for (int index = 1; index < argc; ++index) {
    std::string flag = argv[index];
    if (flag == "--help" || flag == "-h") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (flag == "--once") {
      options.once = true;
      continue;
    }
    if (flag == "--no-memory") {
      options.memory = false;
      continue;
    }
    if (!takesValue(flag)) {
      usage("unknown option " + flag);
    }
    if (index + 1 >= argc) {
      usage(flag + " needs a value");
    }
    // Steps over the value so that the loop does not read it as a flag. A repeated flag replaces
    // the earlier value: "--only a --only b" keeps just b.
    std::string value = argv[++index];
    if (flag == "--inputs") {
      options.inputs = value;
    } else if (flag == "--only") {
      options.only = splitList(value);
    } else if (flag == "--reps") {
      options.reps = parseReps(value);
    } else if (flag == "--lib") {
      options.libs = splitList(value);
    } else {
      options.tasks = parseTasks(value);
    }
  }
  // Checked after the loop because --once may come before the flags it depends on.
  if (options.once) {
    checkOnce(options);
  }
  return options;
}

}  // namespace bench

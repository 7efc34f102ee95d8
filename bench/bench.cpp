// Compares this library with libxml2, pugixml, tinyxml2 and expat on the
// inputs made by gen_inputs.py: parse, validate, write and DTD reading
// throughput, and peak memory of a parse. See README.md.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Inputs.h"
#include "Library.h"
#include "Measure.h"
#include "Options.h"
#include "Table.h"

namespace bench {
namespace {

using Libraries = std::vector<std::unique_ptr<Library>>;

bool isKnown(const Libraries& all, const std::string& name) {
  return std::any_of(all.begin(), all.end(), [&](const auto& library) { return library->name() == name; });
}

// The libraries named, kept in the order of makeAllLibraries so that this
// library stays the first column.
Libraries selectLibraries(Libraries all, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!isKnown(all, name)) {
      std::cerr << "xmlparser_bench: unknown library " << name << "\n";
      std::exit(2);
    }
  }
  Libraries selected;
  for (auto& library : all) {
    if (names.empty() || std::find(names.begin(), names.end(), library->name()) != names.end()) {
      selected.push_back(std::move(library));
    }
  }
  return selected;
}

// Best time of the task; validating and writing time only that step on a
// tree parsed beforehand. Negative when the library failed.
double timeTask(Library& library, Task task, const std::string& input, int reps) {
  switch (task) {
    case Task::None:
      return 0;
    case Task::Parse:
    case Task::Dtd:
      return bestSeconds(reps, [&] { return library.parse(input); });
    case Task::Validate:
    case Task::Write: {
      std::unique_ptr<Tree> tree = library.load(input);
      if (tree == nullptr) {
        return -1;
      }
      // An invalid document is timed all the same; the first finding is
      // reported on standard error.
      if (task == Task::Validate) {
        return bestSeconds(reps, [&] {
          tree->validate();
          return true;
        });
      }
      return bestSeconds(reps, [&] { return tree->write() > 0; });
    }
  }
  return -1;
}

std::vector<Library*> librariesFor(Task task, const Libraries& libraries) {
  std::vector<Library*> doing;
  for (const auto& library : libraries) {
    if (library->supports(task)) {
      doing.push_back(library.get());
    }
  }
  return doing;
}

std::vector<std::string> namesOf(const std::vector<Library*>& libraries) {
  std::vector<std::string> names;
  for (Library* library : libraries) {
    names.push_back(library->name());
  }
  return names;
}

std::string tableTitle(Task task, int reps) {
  return std::string(taskName(task)) + ": MB/s, best of " + std::to_string(reps) +
         "; /peer = peer's time over ours' (above 1: ours is faster)";
}

void runThroughputTable(Task task, const std::vector<InputSpec>& inputs, const Libraries& all, int reps) {
  std::vector<Library*> libraries = librariesFor(task, all);
  if (libraries.empty()) {
    return;
  }
  Table table(tableTitle(task, reps), namesOf(libraries), true);
  for (const InputSpec& input : inputs) {
    if (!lists(input, task)) {
      continue;
    }
    std::string contents = readFile(input.name);
    std::vector<double> seconds;
    for (Library* library : libraries) {
      seconds.push_back(timeTask(*library, task, contents, reps));
    }
    table.throughputRow(input.name, bytesRead(input, contents), seconds);
  }
}

// Peak memory of a child that parses, less that of a child that only holds
// the input; free memory goes back to the system first, so that the child
// cannot reuse pages the parent already had.
double childPeak(const std::function<bool()>& run) {
  malloc_trim(0);
  return childPeakBytes(run);
}

// A document that takes each library through elements, attributes, text
// and a reference.
bool warmUp(Library& library) {
  return library.parse("<?xml version=\"1.0\"?>\n<r a=\"1\">x &amp; y<e b=\"2\"/></r>\n");
}

double memoryPerByte(Library& library, const std::string& contents, double baseline, bool warm) {
  double peak = childPeak([&] { return (!warm || warmUp(library)) && library.parse(contents); });
  if (peak < 0 || baseline < 0) {
    return -1;
  }
  return std::max(0.0, peak - baseline) / static_cast<double>(contents.size());
}

// Cold: the child runs the library's code for the first time, so the code
// pages it touches count as well (a fork shares them only once touched).
// Warm: both children parse a small document first, so that the figure is
// the memory the document itself takes.
void runMemoryTable(const std::vector<InputSpec>& inputs, const Libraries& all, bool warm) {
  std::vector<Library*> libraries = librariesFor(Task::Parse, all);
  if (libraries.empty()) {
    return;
  }
  Table table(warm ? "peak memory of a parse after a first small parse: bytes per input byte beyond the input"
                   : "peak memory of a parse: bytes per input byte beyond the input",
              namesOf(libraries), false);
  for (const InputSpec& input : inputs) {
    if (!lists(input, Task::Parse)) {
      continue;
    }
    std::string contents = readFile(input.name);
    std::vector<double> perByte;
    for (Library* library : libraries) {
      double baseline = childPeak([&] { return !contents.empty() && (!warm || warmUp(*library)); });
      perByte.push_back(memoryPerByte(*library, contents, baseline, warm));
    }
    table.memoryRow(input.name, static_cast<double>(contents.size()), perByte);
  }
}

// One untimed run, for counting instructions under callgrind.
int runOnce(const Options& options, const InputSpec& input, Library& library) {
  Task task = options.tasks.front();
  if (task != Task::None && !library.supports(task)) {
    std::cerr << "xmlparser_bench: " << library.name() << " does not do " << taskName(task) << "\n";
    return 2;
  }
  std::string contents = readFile(input.name);
  return timeTask(library, task, contents, 1) < 0 ? 1 : 0;
}

bool wanted(const Options& options, Task task) {
  return options.tasks.empty() ||
         std::find(options.tasks.begin(), options.tasks.end(), task) != options.tasks.end();
}

// Relative system literals (the external DTD) resolve against the working
// directory, for every library alike.
void enterInputs(const std::string& directory) {
  if (chdir(directory.c_str()) != 0) {
    std::cerr << "xmlparser_bench: cannot enter " << directory << " (run bench/gen_inputs.py first)\n";
    std::exit(2);
  }
}

int run(const Options& options) {
  enterInputs(options.inputs);
  std::vector<InputSpec> inputs = selectInputs(readManifest("manifest.txt"), options.only);
  Libraries libraries = selectLibraries(makeAllLibraries(), options.libs);
  if (options.once) {
    return runOnce(options, inputs.front(), *libraries.front());
  }
  // Memory first, while this process has parsed nothing: a forked child
  // would otherwise find memory that a library keeps for reuse (freed
  // blocks, free lists) already resident, and seem to need none.
  if (wanted(options, Task::Parse) && options.memory) {
    runMemoryTable(inputs, libraries, false);
    runMemoryTable(inputs, libraries, true);
  }
  for (Task task : {Task::Parse, Task::Validate, Task::Write, Task::Dtd}) {
    if (wanted(options, task)) {
      runThroughputTable(task, inputs, libraries, options.reps);
    }
  }
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) { return bench::run(bench::parseOptions(argc, argv)); }

#pragma once

#include <string>
#include <vector>

#include "Library.h"

namespace bench {

struct Options {
  std::string inputs;             // directory of the inputs and their manifest
  std::vector<std::string> only;  // input names; empty for all
  std::vector<std::string> libs;  // library names; empty for all
  std::vector<Task> tasks;        // empty for every task an input lists
  int reps = 5;
  bool once = false;   // one untimed run, for callgrind
  bool memory = true;  // peak-memory table after the parse table
};

// Exits with a usage message on a bad command line.
Options parseOptions(int argc, char** argv);

const char* taskName(Task task);
// False for an unknown name.
bool taskFromName(const std::string& name, Task& task);

}  // namespace bench

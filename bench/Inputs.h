#pragma once

#include <string>
#include <vector>

#include "Library.h"

namespace bench {

// One line of the manifest: "NAME TASK[,TASK...] [COMPANION...]".
struct InputSpec {
  std::string name;                     // file in the inputs directory
  std::vector<Task> tasks;              // what the benchmark runs on it
  std::vector<std::string> companions;  // files its parse reads too (an external DTD)
};

// Exits with a message when the manifest is missing or malformed.
std::vector<InputSpec> readManifest(const std::string& path);
// The inputs named in `only` (file name, with or without ".xml"); all when
// `only` is empty. Exits when a name matches nothing.
std::vector<InputSpec> selectInputs(const std::vector<InputSpec>& inputs,
                                    const std::vector<std::string>& only);
bool lists(const InputSpec& input, Task task);

// The whole file; exits with a message when it cannot be read.
std::string readFile(const std::string& path);
// Bytes a parse of the input reads: the input and its companions.
double bytesRead(const InputSpec& input, const std::string& contents);

}  // namespace bench

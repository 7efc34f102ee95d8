#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace bench {

enum class Task { None, Parse, Validate, Write, Dtd };

// A tree that a library parsed and keeps, so that validating or writing it
// can be timed apart from parsing.
class Tree {
 public:
  virtual ~Tree() = default;
  // Whether the document is valid against its DTD.
  virtual bool validate() = 0;
  // Serializes the tree in memory; returns the number of bytes written.
  virtual std::size_t write() = 0;
};

// One XML library under test, in the way a program would use it on a
// document already in memory.
class Library {
 public:
  virtual ~Library() = default;
  virtual std::string name() const = 0;
  virtual bool supports(Task task) const = 0;
  // Parses the bytes into the library's tree and frees the tree; false when
  // the library rejected the input.
  virtual bool parse(const std::string& input) = 0;
  // Parses into a tree kept for the validate and write tasks; nullptr when
  // the library rejected the input or does not do those tasks.
  virtual std::unique_ptr<Tree> load(const std::string& input);
};

std::unique_ptr<Library> makeOurs();
std::unique_ptr<Library> makeLibxml2();
std::unique_ptr<Library> makePugixml();
std::unique_ptr<Library> makeTinyxml2();
std::unique_ptr<Library> makeExpat();

// Tells on standard error why a library rejected an input, once per
// distinct message, so that a failing cell of a table can be explained.
void reportRejection(const std::string& library, const std::string& message);

// Every library, this one first.
std::vector<std::unique_ptr<Library>> makeAllLibraries();

}  // namespace bench

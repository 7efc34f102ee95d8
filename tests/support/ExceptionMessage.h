#pragma once

#include <gtest/gtest.h>

#include <string>

namespace XMLParserTest {

// Runs action and returns the message of the exception of class E it raises;
// records a test failure (and returns "") when it raises nothing. Exceptions
// of other classes pass through and fail the test.
template <typename E, typename Action>
std::string MessageOf(Action&& action) {
  try {
    action();
  } catch (const E& e) {
    return e.what();
  }
  ADD_FAILURE() << "expected an exception";
  return std::string();
}

}  // namespace XMLParserTest

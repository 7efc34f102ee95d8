#pragma once

#include <gtest/gtest.h>

#include "XMLParser/dom/DOMException.h"

namespace XMLParserTest {

// Runs action and returns the EDOMException it raises; records a test
// failure (and returns one with code 0) when it raises nothing.
template <typename Action>
XMLParser::EDOMException DOMErrorOf(Action&& action) {
  try {
    action();
  } catch (const XMLParser::EDOMException& e) {
    return e;
  }
  ADD_FAILURE() << "expected an EDOMException";
  return XMLParser::EDOMException(0, "");
}

}  // namespace XMLParserTest

#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace XMLParser {

// Lets go of object once step, called with args and then the object, has
// taken it over (linked it into a list or an owner, or filled it for the
// caller); when step raises, the object is freed instead. Returns the object.
template <class T, class Step, class... Args>
T* HandOver(std::unique_ptr<T> object, Step&& step, Args&&... args) {
  std::invoke(std::forward<Step>(step), std::forward<Args>(args)..., object.get());
  return object.release();
}

}  // namespace XMLParser

/*
 * Works out Floor from the calling thread's pthread attributes; if a query fails or the stack is
 * not larger than reserve, Floor stays 0.
 */
#include "XMLParser/framework/StackLimit.h"

#include <pthread.h>

namespace XMLParser {

TStackLimit::TStackLimit(std::size_t reserve) {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
  void* lowest = nullptr;
  std::size_t size = 0;
  if (pthread_attr_getstack(&attributes, &lowest, &size) == 0 && size > reserve) {
    Floor = reinterpret_cast<std::uintptr_t>(lowest) + reserve;
  }
  pthread_attr_destroy(&attributes);
}

}  // namespace XMLParser

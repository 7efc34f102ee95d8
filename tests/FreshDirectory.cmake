# Usage: cmake -DDIR=<directory> -P FreshDirectory.cmake
# Leaves DIR existing and empty.
if(NOT DIR)
  message(FATAL_ERROR "DIR is not set")
endif()
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")

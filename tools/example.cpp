/*
 * Prints a fixed name and version line, then reports success.
 */
#include <XMLParser.h>

#include <cstdio>

int main() {
  std::printf("XMLParser 1.0.0\n");
  return 0;
}

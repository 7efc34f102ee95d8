#pragma once

#include <string>
#include <vector>

namespace bench {

// A table on standard output, one row per input, one column per library
// (the first being this library), printed as the rows come in.
class Table {
 public:
  // Prints the title and the header.
  Table(const std::string& title, const std::vector<std::string>& libraries, bool withRatios);

  // Throughput row: seconds per library (negative: the library failed).
  // Shows this library's time, MB/s for each and this library's speed
  // relative to each peer (above 1: this library is faster).
  void throughputRow(const std::string& input, double bytes, const std::vector<double>& seconds);
  // Memory row: bytes of memory per input byte for each library.
  void memoryRow(const std::string& input, double bytes, const std::vector<double>& perByte);

 private:
  void startRow(const std::string& input, double bytes);

  std::vector<std::string> Libraries;
  bool WithRatios;
};

}  // namespace bench

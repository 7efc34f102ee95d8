/*
 * Prints the result tables as fixed-width text, straight to standard output. The constructor
 * writes the header, and each later row must give its values in the same library order, since only
 * position ties a number to its column. Negative figures stand for failed runs.
 */
#include "Table.h"

#include <cstdio>

namespace bench {
namespace {

const int kNameWidth = 22;
const int kCellWidth = 9;
const double kMiB = 1024.0 * 1024.0;

std::string formatNumber(const char* format, double value) {
  if (value < 0) {
    return "failed";
  }
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// 524288 bytes print as "512K" and 1572864 as "1.5M".
std::string formatSize(double bytes) {
  return bytes >= kMiB ? formatNumber("%.1fM", bytes / kMiB) : formatNumber("%.0fK", bytes / 1024.0);
}

// The width is a minimum: longer text is not cut but pushes the row to the right.
void printCell(const std::string& text) { std::printf(" %*s", kCellWidth, text.c_str()); }

}  // namespace

Table::Table(const std::string& title, const std::vector<std::string>& libraries, bool withRatios)
    : Libraries(libraries), WithRatios(withRatios) {
  std::printf("\n%s\n%-*s", title.c_str(), kNameWidth, "input");
  printCell("size");
  if (WithRatios) {
    printCell(Libraries.front() + " ms");
  }
  for (const std::string& library : Libraries) {
    printCell(library);
  }
  // Starts at 1 because the first library is the base of the ratios.
  for (std::size_t peer = 1; WithRatios && peer < Libraries.size(); ++peer) {
    printCell("/" + Libraries[peer]);
  }
  std::printf("\n");
}

void Table::startRow(const std::string& input, double bytes) {
  std::printf("%-*s", kNameWidth, input.c_str());
  printCell(formatSize(bytes));
}

void Table::throughputRow(const std::string& input, double bytes, const std::vector<double>& seconds) {
  startRow(input, bytes);
  printCell(formatNumber("%.2f", seconds.front() * 1000.0));
  for (double time : seconds) {
    // 5000000 bytes in 0.05 s print as 100.0, a megabyte being 1e6 bytes here, not kMiB.
    printCell(time < 0 ? "failed" : formatNumber("%.1f", bytes / 1e6 / time));
  }
  for (std::size_t peer = 1; peer < seconds.size(); ++peer) {
    // A failed or zero time on either side gives "-". With 0.02 s for the first library and 0.05 s
    // for the peer, the cell shows 2.50.
    bool comparable = seconds.front() > 0 && seconds[peer] > 0;
    printCell(comparable ? formatNumber("%.2f", seconds[peer] / seconds.front()) : "-");
  }
  std::printf("\n");
  std::fflush(stdout);
}

void Table::memoryRow(const std::string& input, double bytes, const std::vector<double>& perByte) {
  startRow(input, bytes);
  for (double value : perByte) {
    printCell(formatNumber("%.2f", value));
  }
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace bench

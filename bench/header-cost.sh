#!/usr/bin/env bash
# What including the umbrella header costs a program: the lines of its
# preprocessed text and the best of several syntax-only compiles of a
# one-line program.
#
#   bash bench/header-cost.sh [INCLUDE_DIR] [COMPILER]
#
# INCLUDE_DIR holds XMLParser/XMLParser.h: a build tree's include/ (the
# default: build-test/include), an installed prefix's include/, or a source
# tree's src/ for a version from before the public include directory.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
INCLUDE="${1:-$ROOT/build-test/include}"
CXX="${2:-${CXX:-g++}}"
RUNS="${RUNS:-7}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
printf '#include <XMLParser/XMLParser.h>\nint main() {}\n' >"$WORK/one_line.cpp"

lines=$("$CXX" -std=c++17 -E -I "$INCLUDE" "$WORK/one_line.cpp" | wc -l)
best=""
for _ in $(seq "$RUNS"); do
  start=$(date +%s.%N)
  "$CXX" -std=c++17 -fsyntax-only -I "$INCLUDE" "$WORK/one_line.cpp"
  seconds=$(echo "$(date +%s.%N) - $start" | bc)
  if [ -z "$best" ] || [ "$(echo "$seconds < $best" | bc)" = 1 ]; then best=$seconds; fi
done
printf 'preprocessed lines %d, syntax-only compile %.3f s (best of %d, %s)\n' "$lines" "$best" "$RUNS" "$CXX"

#!/usr/bin/env bash
# Builds the example program and runs it.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build-example}"

source "$ROOT/scripts/cmake-args.sh"

cmake -S "$ROOT" -B "$BUILD" "${XMLPARSER_CMAKE_ARGS[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DXMLPARSER_BUILD_TESTS=OFF -DXMLPARSER_BUILD_BENCH=OFF
cmake --build "$BUILD" -j"$(nproc)" --target xmlparser_example
"$BUILD/tools/xmlparser_example" "$@"

#!/usr/bin/env bash
# Builds the xmlparser command-line tool and runs it on the bundled examples:
# it validates the library catalogue that holds deliberate mistakes, showing
# its findings and the exit status (1: the document is not valid), then
# prints the node tree of a small catalogue.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build-example}"

source "$ROOT/scripts/cmake-args.sh"

cmake -S "$ROOT" -B "$BUILD" "${XMLPARSER_CMAKE_ARGS[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DXMLPARSER_BUILD_TESTS=OFF -DXMLPARSER_BUILD_BENCH=OFF
cmake --build "$BUILD" -j"$(nproc)" --target xmlparser_cli
XMLPARSER="$BUILD/tools/xmlparser"

cd "$ROOT"
echo
echo "$ xmlparser validate examples/library/invalid.xml"
status=0
"$XMLPARSER" validate examples/library/invalid.xml 2>&1 || status=$?
echo "(exit status $status)"
echo
echo "$ xmlparser tree examples/catalog.xml"
"$XMLPARSER" tree examples/catalog.xml

#!/usr/bin/env bash
# Configures, builds and runs the whole test suite with g++.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build-test}"

source "$ROOT/scripts/cmake-args.sh"

cmake -S "$ROOT" -B "$BUILD" "${XMLPARSER_CMAKE_ARGS[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="${CXX:-g++}"
cmake --build "$BUILD" -j"$(nproc)"
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"

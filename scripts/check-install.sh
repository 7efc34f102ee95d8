#!/usr/bin/env bash
# Installs the library into a temporary prefix and builds and runs the
# consumer in tests/consumer/ three ways: through find_package, through
# pkg-config and through add_subdirectory of the checkout (which must build
# only the library, without -Werror). Pass CMake arguments (e.g.
# -DBUILD_SHARED_LIBS=ON) to configure the library with them.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/cmake-args.sh"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"
CONSUMER="$ROOT/tests/consumer"

echo "--- install into $PREFIX"
cmake -S "$ROOT" -B "$WORK/library" "${XMLPARSER_CMAKE_ARGS[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DXMLPARSER_BUILD_TESTS=OFF -DXMLPARSER_BUILD_BENCH=OFF "$@"
cmake --build "$WORK/library" -j"${JOBS:-$(nproc)}"
cmake --install "$WORK/library" --prefix "$PREFIX"
"$PREFIX/bin/xmlparser" --version

echo "--- the installed headers: the public ones only, each compiling on its own"
INCLUDE="$PREFIX/include"
for internal in lexer/RunScan.h lexer/StartTagScan.h lexer/EntityInputs.h parser/DTDParser.h parser/ParserState.h \
  parser/BoundDocuments.h parser/AttributeIndex.h dom/NameCache.h validation/CompiledModel.h writer/WriteBuffer.h \
  framework/ComponentRegistry.h; do
  if [ -e "$INCLUDE/XMLParser/$internal" ]; then
    echo "an internal header is installed: $internal" >&2
    exit 1
  fi
done
find "$INCLUDE/XMLParser" -name '*.h' | sort | while read -r header; do
  printf '#include "%s"\n' "$header" | c++ -std=c++17 -fsyntax-only -I "$INCLUDE" -x c++ - ||
    { echo "$header does not compile on its own" >&2; exit 1; }
done
echo "$(find "$INCLUDE/XMLParser" -name '*.h' | wc -l) public headers installed"

echo "--- consumer through find_package"
cmake -S "$CONSUMER" -B "$WORK/find-package" "${XMLPARSER_CMAKE_ARGS[@]}" -DCMAKE_PREFIX_PATH="$PREFIX"
cmake --build "$WORK/find-package"
"$WORK/find-package/consumer"

echo "--- consumer through pkg-config"
export PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
# shellcheck disable=SC2046 # the flags are meant to split into words
c++ -std=c++17 "$CONSUMER/consumer.cpp" -o "$WORK/pkg-config-consumer" $(pkg-config --cflags --libs xmlparser) \
  -Wl,-rpath,"$PREFIX/lib"
"$WORK/pkg-config-consumer"

echo "--- consumer through add_subdirectory"
cmake -S "$CONSUMER" -B "$WORK/subdirectory" "${XMLPARSER_CMAKE_ARGS[@]}" -DXMLPARSER_SOURCE_DIR="$ROOT" "$@"
cmake --build "$WORK/subdirectory" -j"${JOBS:-$(nproc)}"
"$WORK/subdirectory/consumer"
# As a subproject the library builds only itself, and without -Werror.
if grep -rq -e "-Werror" --include=build.ninja --include=flags.make "$WORK/subdirectory"; then
  echo "the subproject build uses -Werror" >&2
  exit 1
fi
for unasked in tools tests examples bench src/XMLParser/package; do
  if [ -d "$WORK/subdirectory/xmlparser/$unasked" ]; then
    echo "the subproject build configured $unasked/" >&2
    exit 1
  fi
done

# Generator and compiler launcher used by the build scripts: Ninja and ccache
# when they are installed, CMake's defaults otherwise.
XMLPARSER_CMAKE_ARGS=()
if command -v ninja >/dev/null 2>&1; then
  XMLPARSER_CMAKE_ARGS+=(-G Ninja)
fi
if command -v ccache >/dev/null 2>&1; then
  XMLPARSER_CMAKE_ARGS+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

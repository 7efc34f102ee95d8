# Install rules: the library with its headers under include/XMLParser/, a
# CMake package (find_package(XMLParser)), a pkg-config file and, when they
# are built, the tool and the component package; and the documents.
include(CMakePackageConfigHelpers)

set(XMLPARSER_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/XMLParser")
set(XMLPARSER_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

install(TARGETS xmlparser EXPORT XMLParserTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" NAMELINK_COMPONENT Development
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The public headers only (XMLParserHeaders.cmake), each under its folder.
foreach(header IN LISTS XMLPARSER_PUBLIC_HEADERS)
  get_filename_component(folder "${header}" DIRECTORY)
  install(FILES "${XMLPARSER_SOURCE_ROOT}/${header}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${folder}")
endforeach()
install(EXPORT XMLParserTargets NAMESPACE XMLParser:: DESTINATION "${XMLPARSER_CMAKE_DIR}")

configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/XMLParserConfig.cmake.in"
                              "${PROJECT_BINARY_DIR}/XMLParserConfig.cmake"
                              INSTALL_DESTINATION "${XMLPARSER_CMAKE_DIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/XMLParserConfigVersion.cmake"
                                 COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/XMLParserConfig.cmake" "${PROJECT_BINARY_DIR}/XMLParserConfigVersion.cmake"
        DESTINATION "${XMLPARSER_CMAKE_DIR}")

# The .pc file finds its prefix from its own place, so that
# cmake --install --prefix DIR yields a file that is right for DIR.
file(RELATIVE_PATH XMLPARSER_PC_TO_PREFIX "/prefix/${XMLPARSER_PKGCONFIG_DIR}" "/prefix")
string(REGEX REPLACE "/$" "" XMLPARSER_PC_TO_PREFIX "${XMLPARSER_PC_TO_PREFIX}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/xmlparser.pc.in" "${PROJECT_BINARY_DIR}/xmlparser.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/xmlparser.pc" DESTINATION "${XMLPARSER_PKGCONFIG_DIR}")

if(TARGET xmlparser_cli)
  # Finds a shared libxmlparser beside it in the installed prefix.
  file(RELATIVE_PATH XMLPARSER_BIN_TO_LIB "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
  set_target_properties(xmlparser_cli PROPERTIES INSTALL_RPATH "$ORIGIN/${XMLPARSER_BIN_TO_LIB}")
  install(TARGETS xmlparser_cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
if(TARGET xmlparser_package)
  install(TARGETS xmlparser_package LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}")
endif()

# What a user reads: the licence, the changelog and the guide.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/CHANGELOG.md"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/" DESTINATION "${CMAKE_INSTALL_DOCDIR}/docs")

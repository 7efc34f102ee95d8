# Which headers are public, and the build tree's include directory of them.
#
# How a header is classified: the public headers are the umbrella header
# src/XMLParser/XMLParser.h and every header it reaches through its
# #include "XMLParser/..." lines, directly or through other public headers.
# Every other header is internal: it stays in the source tree, and only the
# library's own sources and the targets that link XMLParser::Internals
# (tests, tools, benchmarks, fuzz targets) see it.
#
# So a new header that callers use is made public by including it from the
# umbrella header (or from a public header whose class needs it); a helper
# that only .cpp files include stays internal by itself. Keep public headers
# free of internal ones: a public header that includes a helper makes the
# helper public too. scripts/check-install.sh checks that the installed
# headers compile on their own and that known helpers are not among them.

# Sets out to the public headers, as paths below root ("XMLParser/dom/Element.h").
function(xmlparser_public_headers root umbrella out)
  set(pending "${umbrella}")
  set(found)
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST found)
      continue()
    endif()
    if(NOT EXISTS "${root}/${header}")
      message(FATAL_ERROR "${header}, included by a public header, does not exist")
    endif()
    list(APPEND found "${header}")
    # An include right under "#if __has_include(...)" is optional: it
    # makes no header public (see Internals.h).
    file(STRINGS "${root}/${header}" lines REGEX "^#(include \"XMLParser/[^\"]+\"|if )")
    set(optional FALSE)
    foreach(line IN LISTS lines)
      if(line MATCHES "^#if __has_include")
        set(optional TRUE)
      elseif(line MATCHES "^#include \"(XMLParser/[^\"]+)\"")
        if(NOT optional)
          list(APPEND pending "${CMAKE_MATCH_1}")
        endif()
        set(optional FALSE)
      else()
        set(optional FALSE)
      endif()
    endforeach()
  endwhile()
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Fills directory with links to (or, where links fail, copies of) the public
# headers, and nothing else.
function(xmlparser_public_include_directory root headers directory)
  file(REMOVE_RECURSE "${directory}")
  foreach(header IN LISTS headers)
    get_filename_component(folder "${directory}/${header}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "${root}/${header}" "${directory}/${header}" COPY_ON_ERROR SYMBOLIC)
  endforeach()
endfunction()

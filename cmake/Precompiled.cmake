# The standard headers nearly every unit of the game reads, parsed once per target instead of
# once per unit. Set after the targets exist, on each C++ library and program of at least
# TRIADA_PCH_MIN_SOURCES units (a smaller target would spend more on the header than it saves).
# ccache keeps such units only when told to accept them: scripts/build.sh sets its sloppiness.
option(TRIADA_PCH "Precompile the common standard headers" ON)
set(TRIADA_PCH_MIN_SOURCES 4)
set(TRIADA_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>)

function(triada_precompile_folder dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources units)
    if(units GREATER_EQUAL TRIADA_PCH_MIN_SOURCES)
      foreach(header ${TRIADA_PCH_HEADERS})
        target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
      endforeach()
    endif()
  endforeach()
  get_property(folders DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(folder ${folders})
    triada_precompile_folder("${folder}")
  endforeach()
endfunction()

if(TRIADA_PCH)
  triada_precompile_folder("${CMAKE_SOURCE_DIR}")
endif()

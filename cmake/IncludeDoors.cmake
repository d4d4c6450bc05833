cmake_minimum_required(VERSION 3.25)

# Fails the build when a file reaches past a library's door. A library is a folder src/<name> with
# its CMakeLists.txt; its door is its headers outside its rooms (linux/, windows/). Two reaches are
# refused, in src/, tests/, tools/, bench/ and fuzz/:
#   - an include of another library's room ("serial/linux/X.h"); common's rooms are its doors for
#     code built for the same system, and are the one exception;
#   - an include of another library's header by its bare name ("ComPort.h" for "serial/ComPort.h").
# A library's own files may name their own headers bare, and any file the headers beside it.
# Names every reach, then fails. A script:
#   cmake -DSOURCE=<tree> [-DSTAMP=<file written when the tree passes>] -P IncludeDoors.cmake

set(rooms linux windows)
file(GLOB entries RELATIVE "${SOURCE}/src" "${SOURCE}/src/*")
set(libraries "")
foreach(entry IN LISTS entries)
  if(EXISTS "${SOURCE}/src/${entry}/CMakeLists.txt")
    list(APPEND libraries ${entry})
  endif()
endforeach()

# True in `out` when `name` is a header of `library`, in its folder or one of its rooms.
function(library_has library name out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(folder "" ${rooms})
    if(EXISTS "${SOURCE}/src/${library}/${folder}/${name}" AND NOT IS_DIRECTORY "${SOURCE}/src/${library}/${folder}/${name}")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(globs "")
foreach(top src tests tools bench fuzz)
  list(APPEND globs "${SOURCE}/${top}/*.h" "${SOURCE}/${top}/*.cpp" "${SOURCE}/${top}/*.h.in")
endforeach()
file(GLOB_RECURSE files RELATIVE "${SOURCE}" ${globs})
set(reaches "")
foreach(file IN LISTS files)
  set(own "")
  if(file MATCHES "^src/([^/]+)/")
    set(own ${CMAKE_MATCH_1})
  endif()
  get_filename_component(here "${SOURCE}/${file}" DIRECTORY)
  file(STRINGS "${SOURCE}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" name "${line}")
    if(name MATCHES "^([^/]+)/(.*/)?(linux|windows)/")
      set(library ${CMAKE_MATCH_1})
      if(library IN_LIST libraries AND NOT library STREQUAL own AND NOT library STREQUAL "common")
        list(APPEND reaches "${file}: \"${name}\" is inside ${library}'s ${CMAKE_MATCH_3}/ room")
      endif()
      continue()
    endif()
    if(name MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST libraries AND EXISTS "${SOURCE}/src/${name}")
      continue()  # names its library
    endif()
    if(EXISTS "${here}/${name}")
      continue()  # beside the file
    endif()
    if(own)
      library_has(${own} "${name}" mine)
      if(mine)
        continue()
      endif()
    endif()
    foreach(library IN LISTS libraries)
      library_has(${library} "${name}" theirs)
      if(theirs)
        list(APPEND reaches "${file}: \"${name}\" is ${library}'s: include it as \"${library}/...\"")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(reaches)
  list(JOIN reaches "\n  " text)
  message(FATAL_ERROR "Includes that reach past a library's door (cmake/IncludeDoors.cmake):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()

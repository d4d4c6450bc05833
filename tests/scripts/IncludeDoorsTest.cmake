# The build's check of the libraries' doors (cmake/IncludeDoors.cmake) on a made-up tree: library
# "a" with a header in its top folder and one in its linux/ room, and one file of library "b" or
# of a test with one include: name | file | include | ON when the check must refuse it.
#   cmake -DCHECK=cmake/IncludeDoors.cmake -DWORK=folder -P IncludeDoorsTest.cmake
foreach(case "Door|src/b/B.cpp|a/Door.h|OFF"
             "Bare|src/b/B.cpp|Door.h|ON"
             "Room|src/b/linux/B.cpp|a/linux/Room.h|ON"
             "OwnBare|src/a/A.cpp|Room.h|OFF"
             "TestBare|tests/a/ATest.cpp|Door.h|ON")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 file)
  list(GET fields 2 include)
  list(GET fields 3 refused)
  set(tree "${WORK}/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/src/a/CMakeLists.txt" "")
  file(WRITE "${tree}/src/b/CMakeLists.txt" "")
  file(WRITE "${tree}/src/a/Door.h" "")
  file(WRITE "${tree}/src/a/linux/Room.h" "")
  file(WRITE "${tree}/${file}" "#include \"${include}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${tree} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(refused AND (rc EQUAL 0 OR NOT err MATCHES "${file}: \"${include}\""))
    message(SEND_ERROR "${name}: not caught or not named: ${err}")
  elseif(NOT refused AND NOT rc EQUAL 0)
    message(SEND_ERROR "${name}: refused: ${err}")
  endif()
endforeach()

# Runs lupdate (cmake -DLUPDATE=... -DARGS=a|b|c -P Lupdate.cmake) and prints what it says but for
# two notes that come from the command line's own translation calls and mean nothing there: plain
# functions Tr and Phrase in a namespace read as "Class 'Cli' lacks Q_OBJECT macro", and their use
# in a function returning std::string as "Qualifying with unknown namespace/class ::std".
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${LUPDATE} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
string(REGEX REPLACE "[^\n]*(lacks Q_OBJECT macro|Qualifying with unknown namespace/class ::std)\n" "" err "${err}")
if(NOT out STREQUAL "")
  message(STATUS "${out}")
endif()
if(NOT err STREQUAL "")
  message(WARNING "${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc})")
endif()

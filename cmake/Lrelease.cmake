# Compiles one translation (cmake -DLRELEASE=... -DTS=... -DQM=... -P Lrelease.cmake) and fails
# when an entry is not finished (a text the translator has not done would show in English) or its
# placeholders differ from its source text's (TsPlaceholders.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/TsPlaceholders.cmake)
ts_check_placeholders("${TS}")
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lrelease ${TS} failed: ${out}${err}")
endif()
if(NOT out MATCHES " 0 unfinished" OR err MATCHES "[Ww]arning")
  message(FATAL_ERROR "${TS} has unfinished entries or warnings:\n${out}${err}")
endif()

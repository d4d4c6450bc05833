# The build's check of the translations' placeholders (cmake/TsPlaceholders.cmake) on made-up
# translation files: one entry each, which passes or fails the check, and a failure names the
# file, the source text and the translation.
#   cmake -DCHECK=cmake/TsPlaceholders.cmake -DWORK=folder -P TsPlaceholdersTest.cmake
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
set(index 0)
# name | source | translation element | whether the check fails
foreach(case
    "Reordered|%1 of %2|<translation>%2 sur %1</translation>|OFF"
    "Lost|Cannot write file &quot\\;%1&quot\\;: %2|<translation>Datei nicht schreibbar: %2</translation>|ON"
    "Invented|%1 done|<translation>%1 fertig %2</translation>|ON"
    "QtLocale|%L1 registers|<translation>%1 Register</translation>|OFF"
    "NumerusForm|%n files|<translation><numerusform>%n Datei</numerusform><numerusform>Dateien</numerusform></translation>|ON"
    "Unfinished|%1 left|<translation type=\"unfinished\"></translation>|OFF")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 source)
  list(GET fields 2 translation)
  list(GET fields 3 fails)
  set(ts "${WORK}/${name}_de.ts")
  file(WRITE "${ts}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" language=\"de_DE\">\n<context>\n"
                     "    <name>Cli</name>\n    <message>\n        <source>${source}</source>\n"
                     "        ${translation}\n    </message>\n</context>\n</TS>\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTS=${ts} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(fails AND (rc EQUAL 0 OR NOT err MATCHES "${name}_de.ts" OR NOT err MATCHES "translation: "))
    string(APPEND failures "${name}: not caught or not named:\n${err}\n")
  elseif(NOT fails AND NOT rc EQUAL 0)
    string(APPEND failures "${name}: refused:\n${err}\n")
  endif()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()

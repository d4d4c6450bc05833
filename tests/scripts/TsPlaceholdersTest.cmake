# The build's check of the translations' placeholders (cmake/TsPlaceholders.cmake) on made-up
# files of one entry each: name | source | translation | ON when the check must fail, naming it.
#   cmake -DCHECK=cmake/TsPlaceholders.cmake -DWORK=folder -P TsPlaceholdersTest.cmake
foreach(case "Reordered|%1 of %L2|<translation>%2 sur %1</translation>|OFF"
             "Lost|Cannot write &quot\\;%1&quot\\;: %2|<translation>Nicht schreibbar: %2</translation>|ON"
             "Invented|%1 done|<translation>%1 fertig %2</translation>|ON"
             "Plural|%n files|<translation><numerusform>%n Datei</numerusform><numerusform>Dateien</numerusform></translation>|ON")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 source)
  list(GET fields 2 translation)
  list(GET fields 3 fails)
  file(WRITE "${WORK}/${name}_de.ts" "<TS version=\"2.1\" language=\"de_DE\">\n<context>\n<name>Cli</name>\n<message>\n"
                                     "<source>${source}</source>\n${translation}\n</message>\n</context>\n</TS>\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTS=${WORK}/${name}_de.ts -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(fails AND (rc EQUAL 0 OR NOT err MATCHES "${name}_de.ts.*translation: "))
    message(SEND_ERROR "${name}: not caught or not named: ${err}")
  elseif(NOT fails AND NOT rc EQUAL 0)
    message(SEND_ERROR "${name}: refused: ${err}")
  endif()
endforeach()

# The editor's translations: translations/torvanic_<language>.ts, compiled by Qt's lrelease at build
# time and embedded beside Qt's own translations (qtbase_<language>.qm, the buttons of message boxes
# and file dialogs) as :/translations/<name>.qm. The connection check's findings and the libraries'
# messages are translated with the command line's texts, in translations/cli/torvanic-cli_<language>.ts;
# the editor embeds those too. The tools are this machine's (Debian's
# qt6-l10n-tools), also in a cross build: Qt for Windows is built without them.
set(TORVANIC_LANGUAGES de fr es it pl nl)
find_program(TORVANIC_LRELEASE NAMES lrelease lrelease-qt6
  PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(TORVANIC_LUPDATE NAMES lupdate lupdate-qt6
  PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TORVANIC_LRELEASE)
  message(FATAL_ERROR "lrelease not found: install qt6-l10n-tools (scripts/setup does)")
endif()
set(TORVANIC_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Qt's own .qm files (Debian's qt6-translations-l10n)")

set(TORVANIC_TS_FILES)
foreach(language ${TORVANIC_LANGUAGES})
  list(APPEND TORVANIC_TS_FILES ${PROJECT_SOURCE_DIR}/translations/torvanic_${language}.ts)
endforeach()

# Embeds the compiled translations in TARGET.
function(torvanic_translations target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
  set(files)
  foreach(language ${TORVANIC_LANGUAGES})
    foreach(name torvanic torvanic-cli)
      if(name STREQUAL "torvanic")
        set(ts ${PROJECT_SOURCE_DIR}/translations/torvanic_${language}.ts)
      else()
        set(ts ${PROJECT_SOURCE_DIR}/translations/cli/torvanic-cli_${language}.ts)
      endif()
      set(qm ${dir}/${name}_${language}.qm)
      add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -DLRELEASE=${TORVANIC_LRELEASE} -DTS=${ts} -DQM=${qm}
                -P ${PROJECT_SOURCE_DIR}/cmake/Lrelease.cmake
        DEPENDS ${ts} ${PROJECT_SOURCE_DIR}/cmake/Lrelease.cmake ${PROJECT_SOURCE_DIR}/cmake/TsPlaceholders.cmake
        COMMENT "Compiling the translation ${name}_${language}" VERBATIM)
      list(APPEND files ${qm})
    endforeach()
    set(qt ${TORVANIC_QT_TRANSLATIONS}/qtbase_${language}.qm)
    if(EXISTS ${qt})
      configure_file(${qt} ${dir}/qtbase_${language}.qm COPYONLY)
      list(APPEND files ${dir}/qtbase_${language}.qm)
    else()
      message(WARNING "No ${qt}: Qt's own texts stay English in ${language} (install qt6-translations-l10n)")
    endif()
  endforeach()
  qt_add_resources(${target} translations PREFIX /translations BASE ${dir} FILES ${files})
endfunction()

# `cmake --build build --target lupdate` brings the .ts files up to date with the sources: the
# editor's part is lupdate-editor; other parts of the program hang their own on the same target.
if(TORVANIC_LUPDATE)
  add_custom_target(lupdate-editor
    COMMAND ${TORVANIC_LUPDATE} -locations relative -no-obsolete ${PROJECT_SOURCE_DIR}/src/editor -ts ${TORVANIC_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the editor's translations from its sources" VERBATIM)
  if(NOT TARGET lupdate)
    add_custom_target(lupdate)
  endif()
  add_dependencies(lupdate lupdate-editor)
endif()

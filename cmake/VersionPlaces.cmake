# Checks that every place that states the program's version states VERSION, the project's version
# (the top CMakeLists.txt): the Debian changelog's newest entry, the manual pages' title lines, the
# newest release of the AppStream description and the newest version of NEWS.md, whose date must be
# the AppStream release's. Any disagreement fails, naming the file.
#   cmake -DVERSION=2.0.0 -DSOURCE=DIR -P VersionPlaces.cmake
# The project's configure step runs it, so that no build starts with a version a place contradicts.
set(failures "")
# The first match of REGEX in FILE: its first group (kept in `found`) must be WANTED, unless WHAT
# is empty.
function(expect file regex wanted what)
  file(READ "${SOURCE}/${file}" text)
  string(REGEX MATCH "${regex}" _ "${text}")
  if(what AND NOT CMAKE_MATCH_1 STREQUAL wanted)
    set(failures "${failures}\n  ${file}: ${what} is '${CMAKE_MATCH_1}', not '${wanted}'" PARENT_SCOPE)
  endif()
  set(found "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

expect(data/debian/changelog "^torvanic \\(([^)]*)\\)" "${VERSION}" "the newest entry's version")
foreach(page torvanic torvanic-cli esc-sim)
  expect(data/debian/${page}.1 "^\\.TH [^\n]* \"torvanic ([^\"]*)\"" "${VERSION}" "the title line's version")
endforeach()
expect(data/org.torvanic.Torvanic.metainfo.xml "<release version=\"([^\"]*)\"" "${VERSION}" "the newest release")
expect(NEWS.md "\n## ([^ \n]*)" "${VERSION}" "the newest version")
# NEWS.md and the AppStream description date the release alike.
expect(data/org.torvanic.Torvanic.metainfo.xml "<release version=\"[^\"]*\" date=\"([^\"]*)\"" "" "")
expect(NEWS.md "\n## [^ \n]* \\(([^)\n]*)\\)" "${found}" "the newest version's date")

if(failures)
  message(FATAL_ERROR "The version ${VERSION} of CMakeLists.txt disagrees with:${failures}")
endif()

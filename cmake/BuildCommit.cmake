# Writes OUTPUT, a header that names the commit the build is made from (TORVANIC_COMMIT), asked of
# git in SOURCE; "unknown" where SOURCE is no git checkout (a source tarball made by git archive),
# so that a folder of another checkout around the sources is never asked. Run at every build
# (cmake -DSOURCE=... -DOUTPUT=... -P BuildCommit.cmake); the header is written only when the
# commit changed, so that an unchanged commit compiles nothing again.
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    set(commit "")
  endif()
endif()
set(text "#pragma once\n\n// Generated at build time: the commit of this build, empty when not known.\n#define TORVANIC_COMMIT \"${commit}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")

# Writes the header that names the build: the project's version and, when the
# sources are a git checkout, the commit. Run at every build; the header is
# rewritten only when its text changes, so nothing recompiles needlessly.
# Inputs: VERSION, SOURCE_DIR, OUTPUT.
set(text "${VERSION}")
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND commit)
    set(text "${VERSION} (commit ${commit})")
  endif()
endif()
set(content "// Made by the build (packaging/build_version.cmake); do not edit.\n#pragma once\n#define FURROWLY_VERSION_TEXT \"${text}\"\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUTPUT} "${content}")
endif()

# Writes OUT, a header naming this build: the project's VERSION and the
# source's commit ("0.1.0-3f2a9c1e07b4", "-dirty" with uncommitted changes,
# "-unknown" outside a git checkout). The file is rewritten only when the
# name changes, so an unchanged build compiles nothing again.
execute_process(
  COMMAND git describe --always --dirty --abbrev=12 --exclude=*
  WORKING_DIRECTORY "${SOURCE_DIR}"
  OUTPUT_VARIABLE commit
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET
  RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
endif()
set(text "// Made by cmake/BuildId.cmake at build time.\n#define HEXPOP_BUILD_ID \"${VERSION}-${commit}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()

# Runs the game with ARGS (a ;-list) and fails unless it exits with EXPECTED and its error output
# matches MESSAGE. With ABSENT, that path must not exist afterwards either. With NEEDS_DISPLAY, a
# machine without one skips it (the test's SKIP_REGULAR_EXPRESSION reads the line).
if(NEEDS_DISPLAY AND "$ENV{DISPLAY}" STREQUAL "")
  message("skipped: no display")
  return()
endif()
execute_process(COMMAND "${GAME}" ${ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL EXPECTED)
  message(FATAL_ERROR "expected exit code ${EXPECTED}, got ${code}:\n${err}")
endif()
if(NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "the error output does not say '${MESSAGE}':\n${err}")
endif()
if(ABSENT AND EXISTS "${ABSENT}")
  message(FATAL_ERROR "the run made ${ABSENT}")
endif()

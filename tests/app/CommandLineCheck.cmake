# The game's command line as a shell sees it: exit codes, where the words go, and help or version
# output that cannot be written (a full disk: /dev/full) failing instead of passing for success.
# Each case, in fields separated by '#': the arguments (separated by ','), the exit code, a pattern
# its standard error must match (or "-" for none) and one it must not match (or "-"). GAME is the
# program; DATA a scratch folder.
set(cases
  "--help#0#-#."
  "-h#0#-#."
  "--version#0#-#."
  "-V#0#-#."
  "--size=10x10#2#--size needs WIDTHxHEIGHT#-"
  "--size,big#2#--size needs WIDTHxHEIGHT#-"
  "--bogus#2#unknown option '--bogus'#-"
  "--headless=1#2#--headless takes no value#-"
  "--seconds,inf#2#--seconds needs a number#-"
  "--screenshot,x.png,--at,1e12,--seconds,1#2#is past the end of the run#-"
  "--headless,--seconds,0.5,--data-dir,${DATA}/plain#0#-#\\[debug\\]"
  "--headless,-v,--seconds,0.5,--data-dir,${DATA}/verbose#0#\\[debug\\] Game data: #-"
)
# Info lines come from a window (a screenshot says where it went): only with a display, and last.
# In the sanitizer build the GL driver, unloaded at exit, leaves blocks LeakSanitizer cannot
# place; they are the driver's, not the game's, so from the first of these cases (a fifth field)
# on leaks are not looked for.
if(NOT "$ENV{DISPLAY}" STREQUAL "")
  list(APPEND cases
    "--mute,--screenshot,${DATA}/normal.png,--data-dir,${DATA}/normal#0#\\[info\\] Screenshot saved#-#window"
    "--mute,-q,--screenshot,${DATA}/quiet.png,--data-dir,${DATA}/quiet#0#-#\\[(info|debug)\\]#window")
endif()
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${GAME}" --help OUTPUT_VARIABLE help)
if(NOT help MATCHES "^Usage: orbital-bloom")
  message(SEND_ERROR "--help does not start with the usage line:\n${help}")
endif()
foreach(words "--help" "--version" "-h")
  execute_process(COMMAND "${GAME}" ${words} OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE code)
  if(code EQUAL 0 OR NOT err MATCHES "could not write")
    message(SEND_ERROR "${words} >/dev/full: exit code ${code}, and it said:\n${err}")
  endif()
endforeach()
foreach(case IN LISTS cases)
  string(REPLACE "#" ";" fields "${case}")
  list(LENGTH fields count)
  if(count GREATER 4)
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  endif()
  list(GET fields 0 words)
  list(GET fields 1 expected)
  list(GET fields 2 wanted)
  list(GET fields 3 unwanted)
  string(REPLACE "," ";" arguments "${words}")
  execute_process(COMMAND "${GAME}" ${arguments} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL expected)
    message(SEND_ERROR "${words}: exit code ${code}, expected ${expected}:\n${err}")
  elseif(NOT wanted STREQUAL "-" AND NOT err MATCHES "${wanted}")
    message(SEND_ERROR "${words}: standard error does not match '${wanted}':\n${err}")
  elseif(NOT unwanted STREQUAL "-" AND err MATCHES "${unwanted}")
    message(SEND_ERROR "${words}: standard error matches '${unwanted}':\n${err}")
  endif()
endforeach()

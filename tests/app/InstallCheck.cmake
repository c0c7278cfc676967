# Installs the build into a fresh prefix outside any build tree, checks the tree, and plays the
# installed game from another folder: 30 s of autoplay must load every sound it asks for and the
# music, warn of nothing, and play the same game as the build tree's program. Then, with its music
# folder gone, the installed game must say so once, naming the folder.
# BUILD is the build folder, GAME its program, BINDIR the install's bin folder (relative).
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(prefix "${scratch}/prefix")
set(elsewhere "${scratch}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}")

function(fail message)
  file(REMOVE_RECURSE "${scratch}")
  message(FATAL_ERROR "${message}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  fail("cmake --install failed (${code}):\n${err}")
endif()

file(GLOB built_sounds RELATIVE "${BUILD}/assets/sounds" "${BUILD}/assets/sounds/*.ogg")
file(GLOB installed_sounds RELATIVE "${prefix}/share/orbital-bloom/sounds" "${prefix}/share/orbital-bloom/sounds/*.ogg")
file(GLOB installed_music "${prefix}/share/orbital-bloom/music/*.ogg")
list(LENGTH installed_music music_count)
if(NOT built_sounds STREQUAL installed_sounds OR NOT music_count EQUAL 8)
  fail("the installed data differs from the build's: sounds ${installed_sounds}, ${music_count} music tracks")
endif()
set(expected "${BINDIR}/orbital-bloom" share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/man/man6/orbital-bloom.6.gz share/doc/orbital-bloom/copyright share/doc/orbital-bloom/changelog.gz)
foreach(size 16 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${prefix}/${file}")
    fail("the install has no ${file}")
  endif()
endforeach()

function(play program save out_var err_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=OB_ASSET_DIR
                          "${program}" --headless --autoplay --seconds 30 --seed 4 --data-dir "${save}"
                  WORKING_DIRECTORY "${elsewhere}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    fail("${program} failed (${code}):\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

play("${prefix}/${BINDIR}/orbital-bloom" "${elsewhere}/installed" installed installed_err)
message("${installed}")
if(NOT installed_err STREQUAL "" OR NOT installed MATCHES ", 0 warnings, 0 errors,"
   OR NOT installed MATCHES "audio loaded: music 8, sounds [1-9][0-9]*, 0 missing")
  fail("the installed game did not load all its audio, or warned:\n${installed}\n${installed_err}")
endif()
play("${GAME}" "${elsewhere}/built" built built_err)
if(NOT installed STREQUAL built)
  fail("the installed game played another game than the build tree's:\n${installed}\n${built}")
endif()

file(REMOVE_RECURSE "${prefix}/share/orbital-bloom/music")
play("${prefix}/${BINDIR}/orbital-bloom" "${elsewhere}/no-music" out err)
string(REGEX MATCHALL "\\[warning\\][^\n]*" warnings "${err}")
list(LENGTH warnings count)
if(NOT count EQUAL 1 OR NOT err MATCHES "No music: the folder ${prefix}/share/orbital-bloom/music does not exist")
  fail("without its music folder the game should warn once, naming the folder:\n${err}")
endif()
file(REMOVE_RECURSE "${scratch}")

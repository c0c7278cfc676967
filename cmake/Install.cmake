# What `cmake --install` puts where (GNUInstallDirs), the files made for it (desktop entry,
# metainfo, manual page, screenshots), and the Debian package CPack makes of the same tree
# (scripts/package.sh).
set(OB_DATA_OUT ${CMAKE_BINARY_DIR}/data)
set(OB_DESKTOP_FILE ${OB_DATA_OUT}/${OB_APP_ID}.desktop)
set(OB_METAINFO_FILE ${OB_DATA_OUT}/${OB_APP_ID}.metainfo.xml)
set(OB_MANUAL_PAGE ${OB_DATA_OUT}/orbital-bloom.6.gz)
set(OB_SCREENSHOTS ${OB_DATA_OUT}/screenshots/battle.png ${OB_DATA_OUT}/screenshots/menu.png)
configure_file(data/orbital-bloom.desktop.in ${OB_DESKTOP_FILE} @ONLY)
configure_file(data/orbital-bloom.metainfo.xml.in ${OB_METAINFO_FILE} @ONLY)
configure_file(data/copyright.in ${OB_DATA_OUT}/copyright @ONLY)

# The Debian changelog's date, in the form it takes ("Sun, 03 Jan 2027 00:00:00 +0000"); the
# weekday by Sakamoto's method.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ ${OB_RELEASE_DATE})
set(year ${CMAKE_MATCH_1})
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
math(EXPR month_index "${month} - 1")
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET month_offsets ${month_index} offset)
set(y ${year})
if(month LESS 3)
  math(EXPR y "${year} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday_name)
list(GET months ${month_index} month_name)
string(SUBSTRING "${OB_RELEASE_DATE}" 8 2 day_text)
set(OB_RELEASE_DATE_RFC2822 "${weekday_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000")
configure_file(data/changelog.in ${OB_DATA_OUT}/changelog @ONLY)

# Compressed without names or times inside, so the same sources give the same files.
add_custom_command(OUTPUT ${OB_DATA_OUT}/changelog.gz
  COMMAND gzip -9nc ${OB_DATA_OUT}/changelog > ${OB_DATA_OUT}/changelog.gz
  DEPENDS ${OB_DATA_OUT}/changelog VERBATIM)
# The manual page is the game's own --help, laid out by data/manpage.awk.
add_custom_command(OUTPUT ${OB_MANUAL_PAGE}
  COMMAND sh -c "\"$0\" --help | awk -v version=\"$1\" -v date=\"$2\" -f \"$3\" | gzip -9nc > \"$4\""
          $<TARGET_FILE:orbital-bloom> ${PROJECT_VERSION} ${OB_RELEASE_DATE}
          ${PROJECT_SOURCE_DIR}/data/manpage.awk ${OB_MANUAL_PAGE}
  DEPENDS orbital-bloom ${PROJECT_SOURCE_DIR}/data/manpage.awk
  COMMENT "Writing the manual page from --help" VERBATIM)
add_custom_target(ob_install_files ALL DEPENDS ${OB_MANUAL_PAGE} ${OB_DATA_OUT}/changelog.gz)

# The metainfo's screenshots, taken by the game itself on a save that a few minutes of autoplay
# filled: a battle over a planet three quarters restored, and the planet menu. They need a display,
# so they are made on demand (scripts/package.sh; the test command when it has one).
set(save ${OB_DATA_OUT}/screenshot-save)
set(game ${CMAKE_COMMAND} -E env OB_ASSET_DIR=${OB_ASSET_DIR} $<TARGET_FILE:orbital-bloom> --seed 5 --data-dir ${save})
set(shot --mute --size 1280x720 --screenshot)
add_custom_command(OUTPUT ${OB_SCREENSHOTS}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${save}
  COMMAND ${game} --headless --autoplay --seconds 400
  COMMAND ${game} --scene Game --autoplay --at 16 ${shot} ${OB_DATA_OUT}/screenshots/battle.png
  COMMAND ${game} "--scene=Main Menu" --at 3 ${shot} ${OB_DATA_OUT}/screenshots/menu.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${save}
  DEPENDS orbital-bloom ob_assets
  COMMENT "Taking the screenshots of the metainfo (needs a display)" VERBATIM)
add_custom_target(ob_screenshots DEPENDS ${OB_SCREENSHOTS})

set(data_dir ${CMAKE_INSTALL_DATADIR}/orbital-bloom)
install(TARGETS orbital-bloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${OB_ASSET_DIR}/sounds ${OB_ASSET_DIR}/music DESTINATION ${data_dir})
install(FILES ${OB_SCREENSHOTS} DESTINATION ${data_dir}/screenshots OPTIONAL)
install(FILES ${OB_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${OB_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${OB_ICON_DIR}/${OB_APP_ID}-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${OB_APP_ID}.png)
endforeach()
install(FILES ${OB_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${OB_DATA_OUT}/copyright ${OB_DATA_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbital-bloom)

# The Debian package (scripts/package.sh runs CPack and lintian): the same tree under /usr, the
# program in /usr/games as Debian's games have it (cmake/DebianLayout.cmake moves it there; its
# data, ../share/orbital-bloom, is found from there just the same), stripped, with the libraries it
# needs found by dpkg-shlibdeps and the font it reads.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbital-bloom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orbital Bloom developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D action game: shoot down the invaders and the planet grows green")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianLayout.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OB_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# The synopsis is the summary above; this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Your ship hovers over a slowly turning planet: raise and lower it and hold
the fire button while it locks on to the enemy waves by itself. Every enemy
destroyed makes a tree or a plant grow back, and the planet's progress is
saved at once. Waves grow larger, faster and stranger as the planet
recovers; restore the whole planet to win it.
.
Made for touch screens, fully playable with a keyboard or a gamepad, in
eight languages.")
include(CPack)

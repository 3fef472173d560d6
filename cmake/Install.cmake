# Installing the game: its programs (the game, the store inspector, the arena's room server), the
# assets under share/triada, and what a desktop's application menu needs (a .desktop entry, an
# icon drawn from the game's own sprites and the AppStream metadata). `cpack -G DEB` in the build
# folder makes a Debian package of the same.
include(GNUInstallDirs)

install(TARGETS triada triada-prefs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET triada-server)
  install(TARGETS triada-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/triada/assets
        PATTERN "README.md" EXCLUDE)

set(TRIADA_APP_ID org.triada.Triada)
# The icon is the "Icon" scene drawn offscreen by the game itself.
set(TRIADA_ICON ${CMAKE_BINARY_DIR}/${TRIADA_APP_ID}.png)
add_custom_command(OUTPUT ${TRIADA_ICON}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/icon-prefs.db ${CMAKE_BINARY_DIR}/icon-prefs.settings.json
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:triada>
          --headless --scene Icon --frames 1
          --width 256 --height 256 --prefs ${CMAKE_BINARY_DIR}/icon-prefs.db --screenshot ${TRIADA_ICON}
  DEPENDS triada ${CMAKE_SOURCE_DIR}/assets/scenes/Icon.json
  COMMENT "Drawing the desktop icon")
add_custom_target(triada_icon ALL DEPENDS ${TRIADA_ICON})

configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/${TRIADA_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${TRIADA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${TRIADA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TRIADA_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_BINARY_DIR}/${TRIADA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME triada)
set(CPACK_PACKAGE_VENDOR "Triada studio")
set(CPACK_PACKAGE_CONTACT "Triada studio <games@triada.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Триада, a 2D side-scrolling action platformer")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library packages come from the programs' links; the font is opened by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

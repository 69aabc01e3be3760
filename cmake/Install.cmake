# `cmake --install build --prefix P` lays the game out as a desktop game:
# P/bin/tumbleberry finds its content in P/share/tumbleberry (app/ContentFolder),
# with a menu entry, an icon theme entry and AppStream metainfo beside it.
# `cpack -G DEB` in the build folder wraps the same layout in a Debian package.
include(GNUInstallDirs)

set(TB_APP_ID org.tumbleberry.Tumbleberry)

# The package carries the version the game itself reports (--version).
file(READ ${CMAKE_SOURCE_DIR}/assets/GameData/game_data.json TB_GAME_DATA)
string(JSON TB_GAME_VERSION GET "${TB_GAME_DATA}" build version)

install(TARGETS tumbleberry RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tumbleberry
        PATTERN "README.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tumbleberry.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/tumbleberry-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tumbleberry.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/tumbleberry.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(TB_RELEASE_DATE 2026-12-24)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${TB_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${TB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME tumbleberry)
set(CPACK_PACKAGE_VERSION ${TB_GAME_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tumbleberry developers")
set(CPACK_PACKAGE_CONTACT "The Tumbleberry developers <team@tumbleberry.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-team arena game with one ball, minions and ultras")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tumbleberry)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries are found by dpkg-shlibdeps from the binary itself;
# the fonts are read at run time through fontconfig, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
include(CPack)

# Installing the game the way a Linux desktop game is installed, and the
# Debian package made from that installation.
include(GNUInstallDirs)

# The name a software centre knows the game by: the desktop entry and the
# AppStream metadata are named after it.
set(BUBBLE_APP_ID org.example.bubble_shooter)
# Debian keeps games apart from other programs, in /usr/games.
set(BUBBLE_INSTALL_GAMESDIR games CACHE STRING "Where the game's executable is installed, under the prefix")
set(BUBBLE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/bubble-shooter)
# A distribution that gives the licence in a copyright file of its own, as
# Debian does, wants no second copy beside it.
option(BUBBLE_INSTALL_LICENSE "Install LICENSE in the documentation folder" ON)
# Whatever the umask of whoever installs or packages it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS bubble-shooter RUNTIME DESTINATION ${BUBBLE_INSTALL_GAMESDIR})
install(FILES data/${BUBBLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
# The metadata and the manual page give the homepage, and the page the
# version it describes.
configure_file(data/${BUBBLE_APP_ID}.metainfo.xml.in ${BUBBLE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${BUBBLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Plain files, as any distribution takes them; the Debian package's own
# forms of them (a compressed manual page, the changelog, the DEP-5
# copyright) are made by debian_package.cmake when CPack packs.
configure_file(data/bubble-shooter.6.in bubble-shooter.6 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/bubble-shooter.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md NEWS DESTINATION ${BUBBLE_INSTALL_DOCDIR})
if(BUBBLE_INSTALL_LICENSE)
  install(FILES LICENSE DESTINATION ${BUBBLE_INSTALL_DOCDIR})
endif()
foreach(size ${BUBBLE_ICON_SIZES})
  install(FILES data/icons/${size}x${size}/bubble-shooter.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bubble-shooter)
set(CPACK_PACKAGE_VENDOR "${BUBBLE_VENDOR}")
set(CPACK_PACKAGE_CONTACT "Bubble Shooter developers <bubble-shooter@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: fire coloured bubbles to clear the board")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Aim the cannon with the mouse or the arrow keys and fire coloured bubbles\n"
  "at the board hanging from the top of the window. Three or more\n"
  "side-by-side bubbles of one colour are removed, with every bubble that no\n"
  "longer hangs from the top row; a bubble below the floor line loses the\n"
  "game. Colour marks (--marks) tell the colours apart by shape.")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
set(CPACK_BUBBLE_STRIP ${CMAKE_STRIP})
set(CPACK_BUBBLE_PROGRAM ${BUBBLE_INSTALL_GAMESDIR}/bubble-shooter)
set(CPACK_BUBBLE_DOCDIR ${BUBBLE_INSTALL_DOCDIR})
set(CPACK_BUBBLE_MANPAGE ${CMAKE_INSTALL_MANDIR}/man6/bubble-shooter.6)
set(CPACK_BUBBLE_DEBIAN_FILES ${PROJECT_SOURCE_DIR}/data/copyright ${PROJECT_SOURCE_DIR}/data/changelog)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The dependencies are the libraries the executable really links, as
# dpkg-shlibdeps finds them, not a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# Installing the game the way a Linux desktop game is installed, and the
# Debian package made from that installation.
include(GNUInstallDirs)

set(BUBBLE_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS bubble-shooter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/bubble-shooter.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
# The manual page names the version it describes.
configure_file(data/bubble-shooter.6.in bubble-shooter.6 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/bubble-shooter.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size ${BUBBLE_ICON_SIZES})
  install(FILES data/icons/${size}x${size}/bubble-shooter.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Draws the icons above from the game's own bubble; scripts/make-icons runs
# it and commits what it draws. Built with everything else so that a change
# to the drawing that breaks it shows at once.
add_executable(make_icons tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE bubble_view)
target_compile_options(make_icons PRIVATE ${BUBBLE_WARNINGS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bubble-shooter)
set(CPACK_PACKAGE_VENDOR "Bubble Shooter developers")
set(CPACK_PACKAGE_CONTACT "Bubble Shooter developers <bubble-shooter@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: fire coloured bubbles to clear the board")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Aim the cannon with the mouse and fire coloured bubbles at the board\n"
  "hanging from the top of the window. Three or more side-by-side bubbles\n"
  "of one colour are removed, with every bubble that no longer hangs from\n"
  "the top row; a bubble below the floor line loses the game.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies are the libraries the executable really links, as
# dpkg-shlibdeps finds them, not a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

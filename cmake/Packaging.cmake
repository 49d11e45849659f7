# The Debian package, made by CPack from the install rules: `cpack -G DEB` in the build
# directory, or the build target `package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVALE_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${QUORVALE_PRODUCT_VERSION})
set(CPACK_PACKAGE_VENDOR ${QUORVALE_VENDOR})
set(CPACK_PACKAGE_CONTACT ${QUORVALE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sea battle game against the computer")
# Line breaks are kept: Debian wants the long description in lines of under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
${QUORVALE_PRODUCT_NAME} is a desktop game of sea battle for one player
against the computer, in Russian. Each side hides N one-cell ships on a
board of N by N cells, N being 4, 6 or 8 by the difficulty chosen; whoever
first hits all the enemy ships wins.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debugging symbols; the package does not need them, nor the sections that
# name the compiler (app/CMakeLists.txt).
set(CPACK_STRIP_FILES ON)
# The same sources give the same package, whenever it is made.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFileTimes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps finds the libraries the program links (Qt among them); the fonts are loaded
# by name at run time, so they have to be named here: Liberation, whose faces stand in for the
# boards' and the about box's named fonts at their widths, and DejaVu, Debian's sans-serif, for
# the menus and the message boxes, which take the desktop's font. Where Liberation is the only
# font, fontconfig answers sans-serif with Liberation Mono.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# Qt's Wayland plugin, so that a Wayland session runs the game natively rather than through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)

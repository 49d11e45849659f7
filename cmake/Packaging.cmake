# The Debian package, made by CPack from the install rules: `cpack -G DEB` in the build
# directory, or the build target `package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVALE_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${QUORVALE_PRODUCT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvale")
set(CPACK_PACKAGE_CONTACT "Quorvale team <team@quorvale.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sea battle game against the computer")
# Line breaks are kept: Debian wants the long description in lines of under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
${QUORVALE_PRODUCT_NAME} is a desktop game of sea battle for one player
against the computer, in Russian. Each side hides N one-cell ships on a
board of N by N cells, N being 4, 6 or 8 by the difficulty chosen; whoever
first hits all the enemy ships wins.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debugging symbols; the package does not need them.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps finds the libraries the program links (Qt among them); the font is loaded
# by name at run time, so it has to be named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")

include(CPack)

# The Windows installer (NSIS, with a Start-menu entry and an uninstaller) and the portable
# .zip, made by CPack from the install rules: `cpack` in the build directory.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ${QUORVALE_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${QUORVALE_PRODUCT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvale")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${QUORVALE_COMMENTS}")
set(CPACK_SYSTEM_NAME windows-x64)
set(CPACK_STRIP_FILES ON)
# The same sources give the same installer and zip, whenever they are made.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFileTimes.cmake)

set(CPACK_PACKAGE_INSTALL_DIRECTORY "${QUORVALE_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${QUORVALE_APPLICATION_ID}")
set(CPACK_NSIS_PACKAGE_NAME "${QUORVALE_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${QUORVALE_PRODUCT_NAME}")
# The program: the Start-menu entry, named as the window is, starts it, and the entry of the
# installed programs shows its icon.
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\${QUORVALE_EXECUTABLE}.exe")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/icons/${QUORVALE_APPLICATION_ID}.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/icons/${QUORVALE_APPLICATION_ID}.ico")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# Our own installer script, NSIS.template.in beside this file, instead of CPack's.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# The installer is a 64-bit program, as the one it carries, and a Unicode one, as the names are
# Cyrillic.
set(CPACK_NSIS_EXECUTABLE ${PROJECT_SOURCE_DIR}/scripts/makensis-unicode)

include(CPack)

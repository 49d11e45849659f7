# The Windows installer (NSIS, with a Start-menu entry and an uninstaller) and the portable
# .zip, made by CPack from the install rules: `cpack` in the build directory.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ${QUORVALE_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${QUORVALE_PRODUCT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvale")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${QUORVALE_COMMENTS}")
set(CPACK_SYSTEM_NAME windows-x64)
set(CPACK_STRIP_FILES ON)
# The program takes no files: the zip is the program alone, to be run where it is unpacked.
set(CPACK_ZIP_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

set(CPACK_PACKAGE_INSTALL_DIRECTORY "${QUORVALE_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${QUORVALE_APPLICATION_ID}")
set(CPACK_NSIS_PACKAGE_NAME "${QUORVALE_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${QUORVALE_PRODUCT_NAME}")
# The Start-menu entry, named as the window is, and the uninstaller's entry beside it.
set(CPACK_PACKAGE_EXECUTABLES ${QUORVALE_EXECUTABLE} "${QUORVALE_PRODUCT_NAME}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\${QUORVALE_EXECUTABLE}.exe")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/icons/${QUORVALE_APPLICATION_ID}.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/icons/${QUORVALE_APPLICATION_ID}.ico")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The names are Cyrillic: the installer is a Unicode one.
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/makensis-unicode)

include(CPack)

# Installs the build tree BUILD_DIR under the prefix /usr into the scratch DESTDIR STAGE, and
# checks that every file a freedesktop.org desktop looks for is there, under the names that the
# desktop entry gives; ID is the application id that names them.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(share ${STAGE}/usr/share)
set(desktop_entry ${share}/applications/${ID}.desktop)
foreach(file
    ${desktop_entry}
    ${share}/metainfo/${ID}.metainfo.xml
    ${share}/icons/hicolor/64x64/apps/${ID}.png
    ${share}/icons/hicolor/scalable/apps/${ID}.svg)
  if(NOT EXISTS ${file})
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()

# The validators accept any icon name; the desktop shows none unless the theme has it.
file(STRINGS ${desktop_entry} icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
file(GLOB themed ${share}/icons/hicolor/*/apps/${icon}.*)
list(LENGTH themed themed_count)
if(NOT themed_count EQUAL 2)
  message(SEND_ERROR "Icon=${icon}: the hicolor theme holds ${themed_count} of its 2 pictures")
endif()

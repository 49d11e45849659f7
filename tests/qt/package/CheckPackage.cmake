# Makes the package from the CPack configuration CONFIG into the folder OUT and checks its
# name, control fields and files; VERSION is the project's.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()

file(GLOB package ${OUT}/*.deb)
list(LENGTH package count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${OUT}, found: ${package}")
endif()

set(problems "")
get_filename_component(name ${package} NAME)
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT name MATCHES "^quorvale-seabattle_${version_pattern}_[a-z0-9]+\\.deb$")
  list(APPEND problems "file name ${name}")
endif()

execute_process(COMMAND ${DPKG_DEB} --field ${package}
  OUTPUT_VARIABLE control COMMAND_ERROR_IS_FATAL ANY)
foreach(field "Package: quorvale-seabattle" "Version: ${version_pattern}" "Section: games")
  if(NOT control MATCHES "(^|\n)${field}\n")
    list(APPEND problems "no control field \"${field}\"")
  endif()
endforeach()
if(NOT control MATCHES "(^|\n)Recommends: qt6-wayland\n")
  list(APPEND problems "no Recommends on qt6-wayland")
endif()
# Qt comes in through dpkg-shlibdeps, the fonts by hand.
string(REGEX MATCH "(^|\n)Depends: [^\n]*" depends "${control}")
foreach(dependency libqt6widgets6 fonts-liberation2 fonts-dejavu-core)
  if(NOT depends MATCHES "[ ,]${dependency}( |,|$)")
    list(APPEND problems "Depends lacks ${dependency}")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} --contents ${package}
  OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(file
    usr/games/quorvale-seabattle
    usr/share/man/man6/quorvale-seabattle.6.gz
    usr/share/man/ru/man6/quorvale-seabattle.6.gz
    usr/share/doc/quorvale-seabattle/changelog.gz
    usr/share/doc/quorvale-seabattle/copyright
    usr/share/applications/org.quorvale.seabattle.desktop
    usr/share/icons/hicolor/64x64/apps/org.quorvale.seabattle.png
    usr/share/icons/hicolor/scalable/apps/org.quorvale.seabattle.svg
    usr/share/metainfo/org.quorvale.seabattle.metainfo.xml)
  string(REPLACE "." "\\." pattern "${file}")
  if(NOT contents MATCHES " \\./${pattern}\n")
    list(APPEND problems "no ${file}")
  endif()
endforeach()
if(NOT contents MATCHES "\n-rwxr-xr-x [^\n]* \\./usr/games/quorvale-seabattle\n")
  list(APPEND problems "usr/games/quorvale-seabattle is not an executable file")
endif()

if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "${name}:\n  ${problems}\ncontrol:\n${control}\ncontents:\n${contents}")
endif()

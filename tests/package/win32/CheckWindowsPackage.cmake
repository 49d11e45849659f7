# Packs the build into a scratch folder and checks what a Windows player gets: a program file
# that needs no DLL beside it, a zip that holds it alone, and one installer, which the test
# installer.windows runs.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND cpack -B ${WORK} WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

# Only DLLs that every Windows has: the C++ run time and the threads are linked in.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(kernel32|user32|gdi32|comctl32|shell32|msvcrt)\\.dll$")
    message(FATAL_ERROR "the program needs ${dll} beside it")
  endif()
endforeach()
if(NOT headers MATCHES "Subsystem[ \t]+0*2[ \t]+\\(Windows GUI\\)")
  message(FATAL_ERROR "the program is not a Windows GUI program:\n${headers}")
endif()

file(GLOB zips ${WORK}/*.zip)
file(GLOB installers ${WORK}/*.exe)
list(LENGTH zips zip_count)
list(LENGTH installers installer_count)
if(NOT zip_count EQUAL 1 OR NOT installer_count EQUAL 1)
  message(FATAL_ERROR "expected one zip and one installer in ${WORK}, found: ${zips} ${installers}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zips} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
if(NOT entries MATCHES "^[^;/]+/bin/${EXECUTABLE}\\.exe$")
  message(FATAL_ERROR "the zip should hold the program alone, not:\n${listing}")
endif()

message(STATUS "${zips} and ${installers} check out")

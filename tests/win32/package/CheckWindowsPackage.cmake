# Packs the build into a scratch folder and checks what a Windows player gets: a program file
# that needs no DLL beside it, a zip that holds it and the licence alone, and one installer with
# its version, which the test installer.windows runs; each of them an x86-64 program. LICENSE
# is the project's licence, which the zip's LICENSE.txt carries with Windows' line ends.

include(${CMAKE_CURRENT_LIST_DIR}/PeHeader.cmake)

# The machine a program file is made for, as its PE header names it (0x8664 for x86-64, 0x14c for
# 32-bit x86), in result; "none" for a file that is no PE program. The machine field follows the
# header's "PE\0\0".
function(pe_machine file result)
  set(${result} none PARENT_SCOPE)
  pe_header_offset(${file} header)
  if(NOT header STREQUAL "")
    math(EXPR at "${header} + 4")
    pe_number(${file} ${at} 2 machine)
    math(EXPR machine "${machine}" OUTPUT_FORMAT HEXADECIMAL)
    set(${result} ${machine} PARENT_SCOPE)
  endif()
endfunction()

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
list(SORT entries)
if(NOT entries MATCHES "^([^;/]+)/LICENSE\\.txt;([^;/]+)/bin/${EXECUTABLE}\\.exe$" OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "the zip should hold the program and its licence alone, in one folder, not:\n${listing}")
endif()

# Every program a player gets is x86-64, which a machine that runs no 32-bit program runs: the
# installer (whose code is its uninstaller's too), the program as CPack laid it out for each
# package, and the program as the zip holds it.
file(MAKE_DIRECTORY ${WORK}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zips} WORKING_DIRECTORY ${WORK}/unpacked COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE programs ${WORK}/*.exe)
foreach(program IN LISTS programs)
  pe_machine(${program} machine)
  if(NOT machine STREQUAL "0x8664")
    message(FATAL_ERROR "${program} is not an x86-64 program: its PE header's machine is ${machine}")
  endif()
endforeach()
if(NOT programs MATCHES "/unpacked/.*/bin/${EXECUTABLE}\\.exe")
  message(FATAL_ERROR "the zip's program was not checked; the programs found: ${programs}")
endif()
# file(READ) drops the carriage returns: the text is the licence's, and the size counts one
# more byte for each line.
file(GLOB unpacked_licence ${WORK}/unpacked/*/LICENSE.txt)
file(READ ${unpacked_licence} zipped_licence)
file(READ ${LICENSE} licence)
file(SIZE ${unpacked_licence} zipped_size)
file(SIZE ${LICENSE} size)
string(REGEX MATCHALL "\n" line_ends "${licence}")
list(LENGTH line_ends line_count)
math(EXPR size "${size} + ${line_count}")
if(NOT zipped_licence STREQUAL licence OR NOT zipped_size EQUAL size)
  message(FATAL_ERROR "the zip's LICENSE.txt is not the project's licence with Windows' line ends")
endif()

# The installer's own version resource, in Russian as the program's, which Windows shows in the
# file's properties.
execute_process(COMMAND ${WINDRES} --input=${installers} --output-format=rc OUTPUT_VARIABLE resources
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "." ", " fixed_version "${VERSION}")
if(NOT resources MATCHES "FILEVERSION ${fixed_version}\n" OR NOT resources MATCHES "\"ProductVersion\", \"${VERSION}\""
   OR NOT resources MATCHES "\"Translation\", 0x419, 1251")
  message(FATAL_ERROR "the installer's version resource is not version ${VERSION} in Russian:\n${resources}")
endif()

message(STATUS "${zips} and ${installers} check out, x86-64 programs all")

# Reads Windows program files' protections from their PE headers, as Windows' loader reads them,
# and fails where one that is asked for is missing:
#   cmake -D FILES=program.exe -D EXPECT="dep;aslr;high-entropy" -P PeHardening.cmake
# FILES is a path or a pattern, which has to match at least one file.
# dep           the data execution prevention flag (NX_COMPAT);
# aslr          the address space layout randomisation flag (DYNAMIC_BASE), with the relocations
#               without which the loader cannot move the file whatever its flag says;
# high-entropy  ASLR over the whole 64-bit address space (HIGH_ENTROPY_VA, in a 64-bit file
#               that handles addresses over 2 GiB).
# Whatever is asked, no section may be both writable and executable.
cmake_policy(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/PeHeader.cmake)

function(has_bits value bits out)
  math(EXPR masked "${value} & ${bits}")
  if(masked EQUAL bits)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(check_file FILE)
  pe_header_offset(${FILE} header)
  if(header STREQUAL "")
    message(FATAL_ERROR "${FILE} is not a PE file")
  endif()
  math(EXPR coff "${header} + 4")
  math(EXPR at "${coff} + 2")
  pe_number(${FILE} ${at} 2 section_count)
  math(EXPR at "${coff} + 16")
  pe_number(${FILE} ${at} 2 optional_size)
  math(EXPR at "${coff} + 18")
  pe_number(${FILE} ${at} 2 file_flags)
  math(EXPR optional "${coff} + 20")
  pe_number(${FILE} ${optional} 2 magic)
  math(EXPR at "${optional} + 70")
  pe_number(${FILE} ${at} 2 dll_flags)
  # The data directories follow the fields whose width differs between PE32 (0x10b) and PE32+;
  # the base relocations are the sixth.
  if(magic EQUAL 0x20b)
    math(EXPR at "${optional} + 112 + 5 * 8 + 4")
  else()
    math(EXPR at "${optional} + 96 + 5 * 8 + 4")
  endif()
  pe_number(${FILE} ${at} 4 relocations_size)

  set(problems "")
  has_bits(${dll_flags} 0x0100 nx_compat)
  has_bits(${dll_flags} 0x0040 dynamic_base)
  has_bits(${dll_flags} 0x0020 high_entropy_va)
  has_bits(${file_flags} 0x0001 relocations_stripped)
  has_bits(${file_flags} 0x0020 large_address_aware)
  if("dep" IN_LIST EXPECT AND NOT nx_compat)
    list(APPEND problems "no data execution prevention (NX_COMPAT)")
  endif()
  if("aslr" IN_LIST EXPECT)
    if(NOT dynamic_base)
      list(APPEND problems "no ASLR (DYNAMIC_BASE)")
    endif()
    if(relocations_stripped OR relocations_size EQUAL 0)
      list(APPEND problems "no relocations, so the loader cannot move it")
    endif()
  endif()
  if("high-entropy" IN_LIST EXPECT AND NOT (high_entropy_va AND magic EQUAL 0x20b AND large_address_aware))
    list(APPEND problems "no high-entropy ASLR (HIGH_ENTROPY_VA in a large-address-aware PE32+ file)")
  endif()

  # The section headers follow the optional header, 40 bytes each, their flags at the end.
  math(EXPR sections "${optional} + ${optional_size}")
  math(EXPR last "${section_count} - 1")
  foreach(index RANGE ${last})
    math(EXPR at "${sections} + ${index} * 40 + 36")
    pe_number(${FILE} ${at} 4 section_flags)
    has_bits(${section_flags} 0xA0000000 writable_and_executable)
    if(writable_and_executable)
      math(EXPR at "${sections} + ${index} * 40")
      file(READ ${FILE} name OFFSET ${at} LIMIT 8)
      # Up to the first zero byte that pads a shorter name.
      string(REGEX MATCH "^[!-~]*" name "${name}")
      list(APPEND problems "the section ${name} is writable and executable")
    endif()
  endforeach()

  if(problems)
    list(JOIN problems "\n  " problems)
    message(SEND_ERROR "${FILE}:\n  ${problems}")
  endif()
endfunction()

file(GLOB files ${FILES})
if(NOT files)
  message(FATAL_ERROR "no file matches ${FILES}")
endif()
foreach(file IN LISTS files)
  check_file(${file})
endforeach()

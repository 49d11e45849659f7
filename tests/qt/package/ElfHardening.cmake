# Unpacks the program from the Debian package in OUT into WORK and reads its protections from
# its ELF headers, as the loader and the dynamic linker read them: a position-independent
# executable, relocations made read-only once all are bound at start (full RELRO and
# BIND_NOW), no stack or segment both writable and executable, and the stack protector's check.
# And every source compiled with the fortified string and memory functions of _FORTIFY_SOURCE.
file(GLOB package ${OUT}/*.deb)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${DPKG_DEB} --extract ${package} ${WORK} COMMAND_ERROR_IS_FATAL ANY)
set(program ${WORK}/usr/games/${EXECUTABLE})
execute_process(COMMAND ${READELF} --wide --file-header --program-headers --dynamic --dyn-syms ${program}
  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)

set(problems "")
foreach(check
    "Type: +DYN |not a position-independent executable (ELF type DYN)"
    "\\(FLAGS_1\\) +Flags:[^\n]* PIE|no PIE flag in the dynamic section"
    "\n +GNU_RELRO |no read-only relocations (GNU_RELRO)"
    "\\(FLAGS\\) +[^\n]*BIND_NOW|no binding at start (BIND_NOW)"
    "\n +GNU_STACK +[^\n]* RW  |no non-executable stack (GNU_STACK RW)"
    " UND __stack_chk_fail@|no stack protector (__stack_chk_fail)")
  string(REPLACE "|" ";" check "${check}")
  list(GET check 0 pattern)
  list(GET check 1 problem)
  if(NOT elf MATCHES "${pattern}")
    list(APPEND problems "${problem}")
  endif()
endforeach()
if(elf MATCHES "\n +LOAD +[^\n]* RWE ")
  list(APPEND problems "a segment is writable and executable")
endif()
# A call fortified where the compiler knows the size of the target but not of the copy; the
# program has none such today, so the flag is read from how each source was compiled.
file(READ ${COMPILE_COMMANDS} commands)
string(JSON last_command LENGTH "${commands}")
math(EXPR last_command "${last_command} - 1")
foreach(index RANGE ${last_command})
  string(JSON command GET "${commands}" ${index} command)
  if(NOT command MATCHES " -D_FORTIFY_SOURCE=[23] " OR NOT command MATCHES " -O[1-3s]? ")
    string(JSON source GET "${commands}" ${index} file)
    list(APPEND problems "${source} is compiled without _FORTIFY_SOURCE or optimisation, which it needs")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "${program}:\n  ${problems}\n${elf}")
endif()

# Fails when any of the PROGRAMS (a ;-list) names a Qt library among the shared libraries it
# needs: the game core must build and run where no toolkit is installed.
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${READELF} -d ${program} OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${program}")
  endif()
  if(dynamic MATCHES "NEEDED[^\n]*(libQt[^]\n]*)")
    message(SEND_ERROR "${program} needs ${CMAKE_MATCH_1}")
  endif()
endforeach()

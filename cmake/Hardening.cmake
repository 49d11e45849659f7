# Debian's standard hardening of a Linux build, the flags dpkg-buildflags gives with bindnow
# added: fortified string and memory functions where the build optimises (the fortified
# versions need it), strong stack protection, format strings that cannot be abused, a
# position-independent executable, and relocations made read-only once all are bound at start.
if(NOT (CMAKE_SYSTEM_NAME STREQUAL Linux AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"))
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)

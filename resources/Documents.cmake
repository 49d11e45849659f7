# The manual page, and the changelog and copyright file of the documentation folder, laid out
# as Debian wants them. The page and the changelog are compressed with gzip -9n, which leaves
# out the file's name and time, so the same sources always give the same bytes.
find_program(GZIP gzip REQUIRED)
set(docs_dir ${CMAKE_CURRENT_BINARY_DIR}/docs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/changelog)

# The changelog is written by hand, newest entry first: a new version needs an entry of its own.
file(READ changelog changelog)
string(REGEX MATCH "^[^\n]*" changelog_top "${changelog}")
string(FIND "${changelog_top}" "${QUORVALE_EXECUTABLE} (${QUORVALE_PRODUCT_VERSION}) " at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "resources/changelog: the newest entry is not for version "
                      "${QUORVALE_PRODUCT_VERSION}: ${changelog_top}")
endif()

# The copyright file in the machine-readable format, its holder and terms taken from LICENSE.
# Each line of the terms is indented by one space, an empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)")
  message(FATAL_ERROR "LICENSE names no copyright holder")
endif()
set(QUORVALE_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${licence}" "Permission is hereby granted" terms_start)
string(SUBSTRING "${licence}" ${terms_start} -1 terms)
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " QUORVALE_LICENCE_TERMS " ${terms}")
configure_file(copyright.in ${docs_dir}/copyright @ONLY)

string(TOUPPER "${QUORVALE_EXECUTABLE}" QUORVALE_MAN_TITLE)
# The Russian page has the same name in a folder of its own, as man looks for it.
configure_file(${QUORVALE_EXECUTABLE}.6.in ${docs_dir}/${QUORVALE_EXECUTABLE}.6 @ONLY)
configure_file(${QUORVALE_EXECUTABLE}.ru.6.in ${docs_dir}/ru/${QUORVALE_EXECUTABLE}.6 @ONLY)

configure_file(changelog ${docs_dir}/changelog COPYONLY)

set(compressed "")
foreach(name ${QUORVALE_EXECUTABLE}.6 ru/${QUORVALE_EXECUTABLE}.6 changelog)
  set(output ${docs_dir}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${docs_dir}/${name} ${docs_dir}/compressed/${name}
    COMMAND ${GZIP} -9nf ${docs_dir}/compressed/${name}
    DEPENDS ${docs_dir}/${name} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(quorvale_documents ALL DEPENDS ${compressed})

install(FILES ${docs_dir}/compressed/${QUORVALE_EXECUTABLE}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${docs_dir}/compressed/ru/${QUORVALE_EXECUTABLE}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)
install(FILES ${docs_dir}/compressed/changelog.gz ${docs_dir}/copyright
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QUORVALE_EXECUTABLE})

# Run by CPack once it has installed the files to pack (CPACK_PRE_BUILD_SCRIPTS): with
# SOURCE_DATE_EPOCH set, no file or folder in the package is newer than that time, so that the
# package's bytes do not depend on when it was built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
execute_process(
  COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -newermt @$ENV{SOURCE_DATE_EPOCH}
          -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
  COMMAND_ERROR_IS_FATAL ANY)

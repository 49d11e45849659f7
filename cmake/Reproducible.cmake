# The same sources give the same bytes wherever and whenever they are built: the objects name
# their files relative to the source and build folders, not by where those lie (the build
# folder is named last, so that it wins where it lies inside the source folder), and a Windows
# program's header carries no link time.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()
if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
endif()

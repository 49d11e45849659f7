# How the test programs are built for WebAssembly. They run under node (the cross-compiling
# emulator), except the window tests, which run in headless Chromium.

# No WebAssembly build of googletest is packaged: it is built here from Debian's sources, which
# name their targets as find_package(GTest) does elsewhere.
set(googletest_source /usr/src/googletest/googletest)
if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
  message(FATAL_ERROR "googletest's sources are missing: scripts/setup-deps web installs them")
endif()
# The page and node run one thread.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Node's fetch cannot load the .wasm beside the program by its path, so it is compiled while
# the program loads instead; the memory grows for the long soak.
add_link_options(-sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1)

# Runs a test program in a page of headless Chromium, as the emulator of the programs that drive
# the browser's windows.
find_program(QUORVALE_NODE node REQUIRED)
set(QUORVALE_PAGE_RUNNER ${QUORVALE_NODE} ${CMAKE_CURRENT_LIST_DIR}/RunInPage.js)

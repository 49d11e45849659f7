# How the test programs are built for WebAssembly. They run under node (the cross-compiling
# emulator), except those that drive the browser's windows, which run in headless Chromium.

# The page and node run one thread: googletest, built from its sources, is to use none.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)

# Node's fetch cannot load the .wasm beside the program by its path, so it is compiled while
# the program loads instead; the memory grows for the long soak.
add_link_options(-sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1)

# Runs a test program in a page of headless Chromium, as the emulator of the programs that drive
# the browser's windows.
set(QUORVALE_PAGE_RUNNER ${QUORVALE_NODE} ${CMAKE_CURRENT_LIST_DIR}/driver/RunInPage.js)

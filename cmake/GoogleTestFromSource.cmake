# GoogleTest compiled with the cross compiler from Debian's sources (googletest package), since
# the installed libraries are built for Linux. Its own build defines GTest::gtest and
# GTest::gtest_main, as find_package(GTest) does.
set(googletest_source /usr/src/googletest)
if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources are missing in ${googletest_source}: apt-get install googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

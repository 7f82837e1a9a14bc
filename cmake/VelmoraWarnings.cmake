# Compiler settings shared by every target of the project.
add_library(velmora_options INTERFACE)
target_compile_options(velmora_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Wnull-dereference)
if(VELMORA_WERROR)
  target_compile_options(velmora_options INTERFACE -Werror)
endif()
if(VELMORA_SANITIZE)
  target_compile_options(velmora_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(velmora_options INTERFACE -fsanitize=address,undefined)
endif()

# velmora_add_gtest(name SOURCES sources... LIBS libs... [PREFIX text] [PROPERTIES ...]) builds
# one GoogleTest program and registers its cases with CTest, their names after PREFIX (for
# the same cases run a second way). Cases are listed when ctest runs, not at build time.
include(GoogleTest)
# Only the tests need GoogleTest: a build without them (the Debian package's) must not.
if(VELMORA_TESTS)
  find_package(GTest REQUIRED)
endif()
function(velmora_add_gtest name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock velmora_options)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${ARG_PREFIX}"
                       PROPERTIES ${ARG_PROPERTIES})
endfunction()

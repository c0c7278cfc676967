# One place for the compiler flags every target of the project shares.
function(ob_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wnull-dereference -Wformat=2)
  if(EMSCRIPTEN)
    # The browser build's compiler (clang 14) warns of its own C++ library's coroutines, and
    # takes a routine that starts its own next pass for a function calling itself.
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine -Wno-infinite-recursion)
  endif()
  if(OB_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library of the house: sources listed explicitly, headers found from src/.
function(ob_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  ob_target_defaults(${target})
endfunction()

# A GoogleTest binary registered with CTest as one test.
function(ob_test target)
  add_executable(${target} ${ARGN})
  ob_target_defaults(${target})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Every test file includes GoogleTest: parsed once per test program instead of once per file.
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # Through a precompiled header GCC 12 no longer keeps the standard library's inlined string
    # copies out of its middle-end checks, and reports them as reads and writes past an object's
    # end (at -O2 -g1, not without the header): false reports, the same family each time.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                             -Wno-stringop-overread -Wno-restrict)
  endif()
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "OB_ASSET_DIR=${OB_ASSET_DIR}")
endfunction()

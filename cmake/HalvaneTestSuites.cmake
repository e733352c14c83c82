# halvane_add_test_suites(TARGET PREFIX [ENVIRONMENT var=value...] [SPLIT suite=N...]
#                         [FIRST suite...] [SHARDS n])
#
# Registers a GoogleTest program with ctest as one entry per test suite, not
# one per case: each case run alone paid the start of the sanitizer build
# (a second or two) and recomputed what its suite shares. The suites are
# listed when ctest starts (the program's --gtest_list_tests, again only
# after it was rebuilt), so a new test file needs no edit here. An entry is
# named PREFIX/Suite and runs the program with --gtest_filter=Suite.*; a
# suite named in SPLIT runs as N entries (PREFIX/Suite#i) that share its
# cases through GoogleTest's sharding, for suites of long independent cases.
# The suites named in FIRST (the long ones) start first, in the order
# listed, so that a parallel ctest does not end waiting on one of them. With SHARDS n, only the suites
# in FIRST and SPLIT have entries of their own; all other cases run as n
# entries (PREFIX/Suites#i) through GoogleTest's sharding.
# Every entry writes its GoogleTest XML report into
# <build>/test-results/, where scripts/test.sh counts the cases.
set(_HALVANE_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/HalvaneTestSuitesAdd.cmake)

function(halvane_add_test_suites target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SHARDS" "ENVIRONMENT;SPLIT;FIRST")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  set(results "${CMAKE_BINARY_DIR}/test-results")
  string(CONCAT content
    "if(EXISTS [==[$<TARGET_FILE:${target}>]==])\n"
    "  if(NOT EXISTS [==[${base}_tests.cmake]==] OR\n"
    "     NOT [==[${base}_tests.cmake]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==] OR\n"
    "     NOT [==[${base}_tests.cmake]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    set(HALVANE_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])\n"
    "    set(HALVANE_PREFIX [==[${prefix}]==])\n"
    "    set(HALVANE_ENVIRONMENT [==[${arg_ENVIRONMENT}]==])\n"
    "    set(HALVANE_SPLIT [==[${arg_SPLIT}]==])\n"
    "    set(HALVANE_FIRST [==[${arg_FIRST}]==])\n"
    "    set(HALVANE_REST_SHARDS [==[${arg_SHARDS}]==])\n"
    "    set(HALVANE_RESULTS [==[${results}]==])\n"
    "    set(HALVANE_CTEST_FILE [==[${base}_tests.cmake]==])\n"
    "    include([==[${_HALVANE_TEST_SUITES_SCRIPT}]==])\n"
    "  endif()\n"
    "  include([==[${base}_tests.cmake]==])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

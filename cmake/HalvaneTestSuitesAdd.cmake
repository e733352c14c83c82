# Run by ctest through halvane_add_test_suites: lists the suites of
# HALVANE_EXECUTABLE and writes their entries into HALVANE_CTEST_FILE.

if(NOT DEFINED ENV{QT_QPA_PLATFORM})
  set(ENV{QT_QPA_PLATFORM} offscreen)
endif()
execute_process(COMMAND "${HALVANE_EXECUTABLE}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${HALVANE_EXECUTABLE} --gtest_list_tests failed (${status}):\n${errors}")
endif()

foreach(pair IN LISTS HALVANE_SPLIT)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 count)
  set("shards_${name}" ${count})
endforeach()

set(env "${HALVANE_ENVIRONMENT}")
set(out "")
set(suites 0)
set(cases 0)

function(_halvane_entry name filter suite xml extra_env)
  if(extra_env)
    list(APPEND env "${extra_env}")
  endif()
  # ctest starts the entries of higher cost first (a fresh tree has no
  # times of its own yet): the suites in FIRST in the order listed.
  set(cost "")
  list(FIND HALVANE_FIRST "${suite}" first)
  if(first GREATER -1)
    math(EXPR cost "2000 - ${first}")
    set(cost " COST ${cost}")
  endif()
  string(APPEND out
    "add_test([==[${name}]==] [==[${HALVANE_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==] "
    "[==[--gtest_output=xml:${HALVANE_RESULTS}/${xml}.xml]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${env}]==]${cost})\n")
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Parameter values printed beside a case may hold what a CMake list reads
# as structure.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "[" "(" listing "${listing}")
string(REPLACE "]" ")" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^ ")
    math(EXPR cases "${cases} + 1")
    continue()
  endif()
  # "Suite.  # TypeParam = ..." names a suite.
  string(REGEX REPLACE "[ ]*#.*$" "" suite "${line}")
  if(NOT suite MATCHES "^[^ ]+\\.$")
    continue()
  endif()
  string(REGEX REPLACE "\\.$" "" suite "${suite}")
  math(EXPR suites "${suites} + 1")
  string(MAKE_C_IDENTIFIER "${HALVANE_PREFIX}_${suite}" xml)
  list(FIND HALVANE_FIRST "${suite}" first)
  if(DEFINED "shards_${suite}")
    set(n ${shards_${suite}})
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      _halvane_entry("${HALVANE_PREFIX}/${suite}#${i}" "${suite}.*" "${suite}" "${xml}_${i}"
                     "GTEST_TOTAL_SHARDS=${n};GTEST_SHARD_INDEX=${i}")
    endforeach()
  elseif(first GREATER -1 OR NOT HALVANE_REST_SHARDS)
    _halvane_entry("${HALVANE_PREFIX}/${suite}" "${suite}.*" "${suite}" "${xml}" "")
  else()
    set(rest_cases TRUE)
  endif()
endforeach()

# The other suites, mostly of a few short cases, share a few processes
# through GoogleTest's sharding: each case would otherwise pay the start of
# the sanitizer build once per suite, most of such an entry's time.
if(rest_cases)
  set(excluded "")
  foreach(suite IN LISTS HALVANE_FIRST)
    list(APPEND excluded "${suite}.*")
  endforeach()
  foreach(pair IN LISTS HALVANE_SPLIT)
    string(REGEX REPLACE "=.*$" "" suite "${pair}")
    list(APPEND excluded "${suite}.*")
  endforeach()
  list(JOIN excluded ":" excluded)
  math(EXPR last "${HALVANE_REST_SHARDS} - 1")
  foreach(i RANGE ${last})
    _halvane_entry("${HALVANE_PREFIX}/Suites#${i}" "-${excluded}" "" "${HALVANE_PREFIX}_Suites_${i}"
                   "GTEST_TOTAL_SHARDS=${HALVANE_REST_SHARDS};GTEST_SHARD_INDEX=${i}")
  endforeach()
endif()

file(MAKE_DIRECTORY "${HALVANE_RESULTS}")
file(WRITE "${HALVANE_CTEST_FILE}"
     "# ${cases} cases in ${suites} suites of ${HALVANE_EXECUTABLE}, listed when ctest started.\n${out}")

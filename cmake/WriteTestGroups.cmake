# Run after a test program is built (see TestGroups.cmake): lists the program's tests and writes
# the ctest file of its groups. SETTINGS names the file of the program's settings.
include(${SETTINGS})

execute_process(COMMAND ${program} --gtest_list_tests
  WORKING_DIRECTORY ${working_directory}
  TIMEOUT 120
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${program} could not list its tests (${result}):\n${listing}\n${errors}")
endif()

# The listing gives each suite as "Suite." and its tests below it indented by two spaces; a typed
# or parameterised one carries a "# ..." comment of its parameter after its name.
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(tests_of_${suite} "")
  elseif(line MATCHES "^  ([^ ]+)$")
    set(test "${suite}.${CMAKE_MATCH_1}")
    if(NOT test MATCHES "(^|\\.)DISABLED_")
      list(APPEND tests_of_${suite} "${test}")
    endif()
  endif()
endforeach()

# Writes one ctest entry `name` running `tests` each in a child of the program; an entry of one
# test takes the test's name.
function(write_group name tests)
  list(LENGTH tests count)
  if(count EQUAL 1)
    set(name ${tests})
  endif()
  math(EXPR timeout "${seconds_per_test} * ${count}")
  # 77: every test of the entry skipped itself (ForkedTestRun::kSkippedStatus).
  set(properties "WORKING_DIRECTORY [==[${working_directory}]==] TIMEOUT ${timeout} SKIP_RETURN_CODE 77")
  if(cost_per_test)
    math(EXPR cost "${cost_per_test} * ${count}")
    string(APPEND properties " COST ${cost}")
  endif()
  if(environment)
    string(APPEND properties " ENVIRONMENT [==[${environment}]==]")
  endif()
  list(JOIN tests "]==] [==[" arguments)
  file(APPEND ${groups_file}
    "add_test([==[${name}]==] [==[${program}]==] [==[--each_test_in_child=${seconds_per_test}]==] [==[${arguments}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ${properties})\n")
endfunction()

# A suite of more than group_size tests is cut into parts named Suite#1, Suite#2, ...
file(WRITE ${groups_file} "")
foreach(suite IN LISTS suites)
  set(tests ${tests_of_${suite}})
  list(LENGTH tests count)
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR last_part "(${count} - 1) / ${group_size}")
  foreach(part RANGE ${last_part})
    math(EXPR first "${part} * ${group_size}")
    list(SUBLIST tests ${first} ${group_size} part_tests)
    math(EXPR number "${part} + 1")
    if(last_part EQUAL 0)
      write_group("${suite}" "${part_tests}")
    else()
      write_group("${suite}#${number}" "${part_tests}")
    endif()
  endforeach()
endforeach()

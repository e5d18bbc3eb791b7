# Registers a test program's tests with ctest in groups: one entry per test suite (or per
# GROUP_SIZE tests of a long suite), which starts the program once and has it fork one child per
# test of the group (tests/support/main/ForkedTestRun), so each test still runs in a process of its
# own but the program's start, most of a short test's cost under the sanitizers, is paid once per
# group. The groups are listed after each build from the program's own test list
# (WriteTestGroups.cmake), as the framework's discovery does. TIMEOUT bounds each test (an alarm in
# its child); the entry's bound and COST are the group's sums. ENVIRONMENT is set for every entry.
set(GAME_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WriteTestGroups.cmake)

function(game_test_groups target)
  cmake_parse_arguments(ARG "" "TIMEOUT;COST;GROUP_SIZE" "ENVIRONMENT" ${ARGN})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(groups_file ${base}_groups.cmake)
  set(settings_file ${base}_group_settings.cmake)
  file(GENERATE OUTPUT ${settings_file} CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(working_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(groups_file [==[${groups_file}]==])
set(seconds_per_test ${ARG_TIMEOUT})
set(cost_per_test [==[${ARG_COST}]==])
set(group_size ${ARG_GROUP_SIZE})
set(environment [==[${ARG_ENVIRONMENT}]==])
")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D SETTINGS=${settings_file} -P ${GAME_TEST_GROUPS_SCRIPT}
    BYPRODUCTS ${groups_file}
    VERBATIM)
  # ctest reads the groups once the program is built; before, an entry says it is not.
  set(include_file ${base}_groups_include.cmake)
  file(WRITE ${include_file}
"if(EXISTS [==[${groups_file}]==])
  include([==[${groups_file}]==])
else()
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Configures the project afresh with no options and reads the developer-tools setting it got.
file(REMOVE_RECURSE "${SCRATCH_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${SCRATCH_DIR}" -G "${GENERATOR}" -DGAME_BUILD_TESTS=OFF
  RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring with no options failed")
endif()
file(STRINGS "${SCRATCH_DIR}/CMakeCache.txt" setting REGEX "^GAME_DEVELOPER_TOOLS:")
file(REMOVE_RECURSE "${SCRATCH_DIR}")
if(NOT setting STREQUAL "GAME_DEVELOPER_TOOLS:BOOL=OFF")
  message(FATAL_ERROR "a build with no options gets '${setting}'")
endif()

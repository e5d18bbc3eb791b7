# Helpers that keep every folder's CMakeLists.txt to a line or two.

include(${CMAKE_CURRENT_LIST_DIR}/TestGroups.cmake)

# Warnings for our own code; generated code does not get them. Clang's -Wall also reports an init
# that hides a base class's init of other parameters, as the nodes' init functions all do; gcc's
# leaves that out too.
add_library(game_warnings INTERFACE)
target_compile_options(game_warnings INTERFACE -Wall -Wextra $<$<CXX_COMPILER_ID:Clang>:-Wno-overloaded-virtual>
  $<$<BOOL:${GAME_WERROR}>:-Werror>)

# Precompiled headers: the standard library and the protobuf runtime make about 100,000 of a screen
# unit's 125,000 lines, so they are compiled once per build: game_precompiled for the engine and the
# schema, gamecore_precompiled (with the request and response headers, which take in the task and
# goods messages, and the engine's common headers) for the game and the test support,
# game_test_precompiled (with those and the test framework, built as programs are) for every test
# and benchmark. A build with
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON (the fuzz build) reads every header as the unit names it,
# which keeps each unit's own includes complete.
set(GAME_PRECOMPILED_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <iterator> <map> <memory> <mutex> <optional> <set> <sstream>
  <string> <thread> <unordered_map> <utility> <vector>
  <google/protobuf/arena.h> <google/protobuf/arenastring.h> <google/protobuf/extension_set.h>
  <google/protobuf/generated_enum_reflection.h> <google/protobuf/generated_message_bases.h>
  <google/protobuf/generated_message_reflection.h> <google/protobuf/generated_message_util.h>
  <google/protobuf/io/coded_stream.h> <google/protobuf/message.h> <google/protobuf/metadata_lite.h>
  <google/protobuf/repeated_field.h> <google/protobuf/unknown_field_set.h>)
set(GAME_MESSAGE_PRECOMPILED_HEADERS <requestheader.pb.h> <responseheader.pb.h>)
# The engine's headers that most screens include, which change seldom: with them a screen unit
# reads little beyond its own headers and messages (a change to one of them rebuilds every unit
# of the game, as their inclusion did).
set(GAME_ENGINE_PRECOMPILED_HEADERS
  <engine/base/Array.h> <engine/base/Log.h> <engine/base/Ref.h> <engine/base/Retained.h>
  <engine/layout/CustomNodeLoader.h> <engine/layout/LayoutBindings.h> <engine/scene/Layer.h>
  <engine/scene/Node.h> <engine/touch/TouchDispatcher.h> <engine/ui/ControlButton.h> <engine/ui/Label.h>
  <engine/ui/Menu.h> <engine/ui/MenuItemImage.h> <engine/ui/NineSliceSprite.h> <engine/ui/Sprite.h>)
set(game_precompiled_source ${PROJECT_BINARY_DIR}/precompiled/Empty.cpp)
file(CONFIGURE OUTPUT ${game_precompiled_source}
  CONTENT "// The one unit of a target that exists for its precompiled header.\n")

# An object library `name` that builds the precompiled header of HEADERS (LIBS give their include
# folders) for units to reuse. It has no definitions of its own: a unit reuses it only when built
# with the same options.
function(game_precompiled_headers name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  add_library(${name} OBJECT ${game_precompiled_source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

game_precompiled_headers(game_precompiled HEADERS ${GAME_PRECOMPILED_HEADERS} LIBS protobuf::libprotobuf)

# A static library `name` of every .cpp below the calling folder (minus EXCLUDE regexes), its
# units reusing the precompiled header of PRECOMPILED (game_precompiled unless given), built
# from the object library `name_objects`, which libgame.so links whole. Usage requirements go on
# `name_objects` so both the static library and libgame.so see them (use GAME_SCOPE: PUBLIC, or
# INTERFACE while the folder is empty).
function(game_static_library name)
  cmake_parse_arguments(ARG "" "PRECOMPILED" "EXCLUDE" ${ARGN})
  if(NOT ARG_PRECOMPILED)
    set(ARG_PRECOMPILED game_precompiled)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE game_warnings)
    target_precompile_headers(${name}_objects REUSE_FROM ${ARG_PRECOMPILED})
    add_library(${name} STATIC)
    target_link_libraries(${name} PUBLIC ${name}_objects)
    set(GAME_SCOPE PUBLIC PARENT_SCOPE)
  else()
    # A folder with no sources yet: later work only adds files.
    add_library(${name}_objects INTERFACE)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects)
    set(GAME_SCOPE INTERFACE PARENT_SCOPE)
  endif()
endfunction()

# The game's own libraries, which a test or benchmark program gets whole from game_for_tests (the
# engine's through engine_for_tests): linked a second time, their singletons and schema
# registrations would exist twice in one process.
set(GAME_WHOLE_LIBRARIES gamecore gamecore_objects engine engine_objects protos protos_objects)

# A test executable of every .cpp in the calling folder and the programs' common main, which puts
# the game's process-wide state back before each test; each test runs in a process of its own,
# forked from one start of the program per suite (TestGroups.cmake).
# ENGINE_ONLY: the program tests the engine alone, so it links the engine's library and support
# only and puts back the engine's state: each of its processes starts in a quarter of the time.
# ENVIRONMENT entries are set for every test of the executable (a JVM needs its own sanitizer options).
# TIMEOUT is each test's bound in seconds, 120 unless given. WHOLE_FILTER, a test filter, picks the
# tests of the whole run below, where running them all again in one process costs more than it shows.
# COST, about a test's seconds, is for programs whose tests are long: ctest starts the costliest first
# until it has timed a run, so on a fresh build they do not start last and leave jobs idle at the end.
function(game_test name)
  cmake_parse_arguments(ARG "ENGINE_ONLY" "TIMEOUT;WHOLE_FILTER;COST" "LIBS;ENVIRONMENT" ${ARGN})
  list(REMOVE_ITEM ARG_LIBS ${GAME_WHOLE_LIBRARIES})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # An empty value would take the next property's name as its own: the list names only those given.
  set(cost "")
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  if(ARG_ENGINE_ONLY)
    set(main EngineTestMain.cpp)
    set(support engine_test_support)
    set(precompiled engine_test_precompiled)
  else()
    set(main TestMain.cpp)
    set(support test_support)
    set(precompiled game_test_precompiled)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/main/${main})
  target_link_libraries(${name} PRIVATE ${support} game_warnings GTest::gmock GTest::gtest ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM ${precompiled})
  # In batches (GAME_TEST_BATCH_SIZE files a unit) where the precompiled header is read; the build
  # without it (the fuzz build) compiles each file alone, so each file's own includes stay checked.
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GAME_TEST_BATCH_SIZE})
  endif()
  # A program whose tests are long (COST) gives each its own entry, so ctest's jobs run them side by side.
  set(group_size 16)
  if(ARG_COST)
    set(group_size 1)
  endif()
  game_test_groups(${name} TIMEOUT ${ARG_TIMEOUT} COST "${ARG_COST}" GROUP_SIZE ${group_size}
    ENVIRONMENT "${ARG_ENVIRONMENT}")
  # Every program runs once more whole, every test in one process and in a shuffled order
  # (label "whole"): a test that leans on what an earlier one left behind, or leaves state for a
  # later one, shows. The seed is printed; GAME_SHUFFLE_SEED picks another order.
  set(whole_filter "")
  if(ARG_WHOLE_FILTER)
    set(whole_filter "--gtest_filter=${ARG_WHOLE_FILTER}")
  endif()
  add_test(NAME ${name}_whole COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-shuffled.sh $<TARGET_FILE:${name}> ${whole_filter})
  set_tests_properties(${name}_whole PROPERTIES LABELS whole ENVIRONMENT "${ARG_ENVIRONMENT}" TIMEOUT 600
    ${cost})
endfunction()

# A test executable, as game_test, whose process starts a Java VM on the jar of target JAR (its
# file given to the code as the JAR_DEFINE macro): the JVM linked, the executable's symbols
# exported so the JVM finds the native entries by name, and the sanitizer options a JVM needs.
# GAME_LOAD_HOOK adds the hook through which Java's System.loadLibrary("game") finds the library
# built into the test process.
function(game_jvm_test name)
  cmake_parse_arguments(ARG "GAME_LOAD_HOOK" "JAR;JAR_DEFINE" "LIBS" ${ARGN})
  game_test(${name} LIBS ${ARG_LIBS} JNI::JVM
    ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
  get_target_property(jar ${ARG_JAR} JAR_FILE)
  target_compile_definitions(${name} PRIVATE ${ARG_JAR_DEFINE}="${jar}")
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  add_dependencies(${name} ${ARG_JAR})
  if(ARG_GAME_LOAD_HOOK)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/jvm/GameLoadHook.cpp)
  endif()
endfunction()

# A benchmark executable of every .cpp in the calling folder and the programs' common main; CI
# runs each briefly.
function(game_benchmark name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  list(REMOVE_ITEM ARG_LIBS ${GAME_WHOLE_LIBRARIES})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/bench/BenchMain.cpp)
  target_link_libraries(${name} PRIVATE game_warnings benchmark::benchmark test_support ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM game_test_precompiled)
  add_test(NAME ${name}_brief COMMAND ${name} --benchmark_min_time=0.01)
  # A few seconds each, defined after every test: started first, they do not end the run alone.
  set_tests_properties(${name}_brief PROPERTIES COST 5)
endfunction()

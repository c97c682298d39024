# Shared build rules: every library, test and benchmark of the project is declared through these.

add_library(crowd_warnings INTERFACE)
target_compile_options(crowd_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${CROWD_WERROR}>:-Werror>)

# Adds every child folder of `dir` (or of the current folder) that has its own CMakeLists.txt,
# so that a new library or test folder joins the build without editing its parent.
function(crowd_add_subdirectories)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 0)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${ARGV0})
    if(EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
      return()
    endif()
  endif()
  file(
    GLOB children
    LIST_DIRECTORIES true
    RELATIVE ${dir}
    ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# Precompiled headers: nearly every file parses the same standard library and glm headers, which
# were most of a small file's compile time. Two hosts build them once, one for libraries and one for
# tests (which also parse GoogleTest); every library or test reuses its host's. A host links what
# its users link, so that both compile with the same flags and the compiler accepts the header.
# Kept small on purpose: a larger header costs every file more to load than it saves the few that
# use it. The clang preset builds without them, so that a file missing an include still fails there.
option(CROWD_PRECOMPILED_HEADERS "Precompile the standard library and glm headers most files use" ON)
set(CROWD_COMMON_HEADERS
    <algorithm>
    <array>
    <cmath>
    <cstddef>
    <cstdint>
    <functional>
    <map>
    <memory>
    <optional>
    <span>
    <stdexcept>
    <string>
    <string_view>
    <tuple>
    <typeindex>
    <unordered_map>
    <utility>
    <vector>
    <glm/geometric.hpp>
    <glm/gtc/quaternion.hpp>
    <glm/vec2.hpp>
    <glm/vec3.hpp>)
if(CROWD_PRECOMPILED_HEADERS)
  add_library(crowd_precompiled_library OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHost.cpp)
  target_link_libraries(crowd_precompiled_library PRIVATE glm::glm crowd_warnings)
  target_precompile_headers(crowd_precompiled_library PRIVATE ${CROWD_COMMON_HEADERS})
  if(CROWD_BUILD_TESTS)
    add_library(crowd_precompiled_test OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHost.cpp)
    target_link_libraries(crowd_precompiled_test PRIVATE glm::glm GTest::gmock GTest::gtest crowd_warnings)
    target_compile_definitions(crowd_precompiled_test PRIVATE CROWD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_precompile_headers(crowd_precompiled_test PRIVATE ${CROWD_COMMON_HEADERS} <gmock/gmock.h>
                              <gtest/gtest.h>)
  endif()
endif()

# crowd_use_precompiled_headers(<target> <host>): the target reuses the host's precompiled headers.
function(crowd_use_precompiled_headers target host)
  if(TARGET ${host})
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()

# crowd_library(<name> SOURCES <files...> [DEPS <targets...>])
# A static library; sources include headers by their path from the repository root.
function(crowd_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(
    ${name}
    PUBLIC ${ARG_DEPS}
    PRIVATE crowd_warnings)
  crowd_use_precompiled_headers(${name} crowd_precompiled_library)
endfunction()

# crowd_test(<name> SOURCES <files...> [DEPS <targets...>])
# A GoogleTest executable whose tests CTest lists before it runs them.
function(crowd_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main crowd_warnings)
  target_compile_definitions(${name} PRIVATE CROWD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  crowd_use_precompiled_headers(${name} crowd_precompiled_test)
  # A test is listed under its GoogleTest name (parameterised cases name themselves), not with its
  # parameter's printed value.
  gtest_discover_tests(
    ${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "CROWD_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# crowd_benchmark(<name> SOURCES <files...> [DEPS <targets...>])
# A Google Benchmark executable, also built by the `crowd_bench` target that gathers them all.
function(crowd_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark crowd_warnings)
  target_compile_definitions(${name} PRIVATE CROWD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(crowd_bench ${name})
endfunction()

# Shared build rules: every library, test and benchmark of the project is declared through these.

add_library(crowd_warnings INTERFACE)
target_compile_options(crowd_warnings INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${CROWD_WERROR}>:-Werror>)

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
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# crowd_library(<name> SOURCES <files...> [DEPS <targets...>])
# A static library; sources include headers by their path from the repository root.
function(crowd_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE crowd_warnings)
endfunction()

# crowd_test(<name> SOURCES <files...> [DEPS <targets...>])
# A GoogleTest executable whose tests CTest lists before it runs them.
function(crowd_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main crowd_warnings)
  target_compile_definitions(${name} PRIVATE CROWD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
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

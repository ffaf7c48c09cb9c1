# One static library per source folder group, so a change to one subsystem rebuilds only what
# depends on it, and a half-written module does not stop the others from building.

set(INK_ALL_MODULES "" CACHE INTERNAL "")

function(ink_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # clang (the fuzz build) warns where g++ does not: there warnings stay warnings.
  if(INKFRONT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(ink_module name)
  cmake_parse_arguments(M "" "" "DIR;DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIR)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(skip IN LISTS M_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${skip})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    ink_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  set(INK_ALL_MODULES ${INK_ALL_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# A test executable per module group; every test links the whole library and GoogleTest.
function(ink_tests name)
  cmake_parse_arguments(T "" "" "DIR" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS T_DIR)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
  target_link_libraries(${name} PRIVATE inkfront_core GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  ink_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "INKFRONT_ASSETS=${CMAKE_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()

# One benchmark executable per file in bench/.
function(ink_benchmarks)
  cmake_parse_arguments(B "" "" "DIR" ${ARGN})
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${B_DIR}/*.cpp)
  foreach(src IN LISTS found)
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${stem} ${src})
    target_link_libraries(bench_${stem} PRIVATE inkfront_core benchmark::benchmark)
    ink_warnings(bench_${stem})
  endforeach()
endfunction()

# Shared build rules: warnings, sanitizers, and the globbing library/test helpers that let each
# folder grow by adding files.

function(quillmoor_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
  # GCC 12 reports std::string concatenation as overlapping copies at -O2 (a known false
  # positive, fixed in GCC 13); it would drown the real warnings of optimised builds.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # Under the sanitizers GCC reports uninitialised reads inside libstdc++'s std::regex that do
  # not exist (its manual warns that sanitizers raise such false positives); the release build
  # still checks for them.
  if(QUILLMOOR_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

# One floating-point result per expression in every build: a battle replays bit for bit from
# its seed, and the determinism test checks a stored hash in each preset. Where the target has
# fused multiply-add (aarch64, or x86-64 built with -march=x86-64-v3 or native), GCC fuses
# a * b + c at -O2 but not at -O0, so debug and release would walk agents apart. x86-64
# builds use SSE arithmetic (never the x87's wider registers), which is already exact per
# operation.
add_compile_options(-ffp-contract=off)

if(QUILLMOOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# quillmoor_library(<name> DIRS <dir>... [EXCLUDE <regex>...] [DEPS <target>...])
# Every .cpp under the folders builds into <name>, except paths matching an EXCLUDE regex;
# headers are found from the repository root.
function(quillmoor_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/templates/.*_test\\.cpp$")
  foreach(regex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${regex}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    quillmoor_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# quillmoor_layer(<target> DIR <dir> ABOVE <folder>...)
# States the layering: nothing under <dir> may include a header of the folders ABOVE it. The
# check runs whenever a source of <dir> changes and fails the build naming each include.
function(quillmoor_layer target)
  cmake_parse_arguments(ARG "" "DIR" "ABOVE" ${ARGN})
  set(dir "${PROJECT_SOURCE_DIR}/${ARG_DIR}")
  file(GLOB_RECURSE watched CONFIGURE_DEPENDS "${dir}/*.h" "${dir}/*.cpp")
  string(REPLACE ";" "," above "${ARG_ABOVE}")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_layers.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DLAYER_DIR=${dir} -DLAYER_NAME=${target} -DFORBIDDEN=${above}
            -DSTAMP=${stamp} -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake"
    DEPENDS ${watched} "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake"
    COMMENT "Checking that ${ARG_DIR}/ includes nothing of ${above}"
    VERBATIM)
  add_custom_target(${target}_layers ALL DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_layers)
endfunction()

# quillmoor_test_binary(<name> DIR <tests/dir> DEPS <target>...)
# One GoogleTest binary per test folder; every .cpp under it is a test source.
function(quillmoor_test_binary name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE
    QUILLMOOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUILLMOOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  quillmoor_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300)
endfunction()

# Precompiled headers (QUEN_PCH): the standard library, JSON and, for test programs, GoogleTest,
# parsed once per build instead of once per source file. Two holder targets make the headers
# with the flags every target shares; each C++ target of the build reuses one of them, so no
# target's own files change. Off by default, because objects compiled against a precompiled
# header are cached by ccache only within one build folder; scripts/test turns it on.
if(NOT QUEN_PCH)
  return()
endif()

set(quen_pch_headers
  <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstring> <filesystem> <fstream>
  <functional> <limits> <map> <memory> <mutex> <optional> <span> <stdexcept> <string> <string_view> <thread>
  <typeindex> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)

set(quen_pch_source ${CMAKE_CURRENT_BINARY_DIR}/quen_pch.cpp)
file(WRITE ${quen_pch_source} "// The holder of the build's precompiled headers.\n")
add_library(quen_pch STATIC ${quen_pch_source})
target_link_libraries(quen_pch PRIVATE nlohmann_json::nlohmann_json)
target_precompile_headers(quen_pch PRIVATE ${quen_pch_headers})
add_library(quen_test_pch STATIC ${quen_pch_source})
target_link_libraries(quen_test_pch PRIVATE nlohmann_json::nlohmann_json GTest::gtest)
target_precompile_headers(quen_test_pch PRIVATE ${quen_pch_headers} <gtest/gtest.h>)

# ccache caches a compile that uses a precompiled header only when told that the header's
# macros and time stamps may be trusted, and (gcc) when it sees the header in the preprocessed
# output.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fpch-preprocess)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-Xclang -fno-pch-timestamp)
endif()

# quen_use_precompiled_headers(DIR): every C++ library and program below DIR reuses a holder:
# the one with GoogleTest when it links GoogleTest, the other otherwise. Targets built with
# flags of their own (generated code) keep compiling without one.
function(quen_use_precompiled_headers dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target MATCHES "^quen_(test_)?pch$")
      continue()
    endif()
    get_target_property(own_options ${target} COMPILE_OPTIONS)
    get_directory_property(shared_options DIRECTORY ${dir} COMPILE_OPTIONS)
    if(NOT "${own_options}" STREQUAL "${shared_options}")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links MATCHES "GTest::")
      target_precompile_headers(${target} REUSE_FROM quen_test_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM quen_pch)
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    quen_use_precompiled_headers(${child})
  endforeach()
endfunction()

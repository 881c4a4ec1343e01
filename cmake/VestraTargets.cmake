# Functions that declare the project's targets, so every folder builds the same way.
#
#   vestra_library(<name> [GUI] SOURCES ... [LIBS ...])     static library, linked into deliverables and tests
#                                                          (listed in the global property VESTRA_LIBRARIES)
#   vestra_module(<name> CORE <lib> SOURCES ... [LIBS ...])  a module library <name>.so loaded by file name
#   vestra_program(<name> [GUI] SOURCES ... [LIBS ...])      an executable
#   vestra_test(<name> [GUI] SOURCES ... [LIBS ...])         a GoogleTest executable registered with CTest
#   vestra_bench(<name> [GUI] SOURCES ... [LIBS ...])        a benchmark program (built, never run by tests)
#   vestra_fuzz(<name> SOURCES ... [LIBS ...])               a libFuzzer target (VESTRA_FUZZ only)
#
# GUI targets get the Widgets precompiled header and, for tests, a QApplication; the others QtCore only.

function(vestra_add_subdirectories dir)
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# Two shared precompiled headers; every target reuses one of them instead of compiling its own.
add_library(vestra_pch_core STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
target_link_libraries(vestra_pch_core PUBLIC Qt6::Core)
add_library(vestra_pch_gui STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
target_link_libraries(vestra_pch_gui PUBLIC Qt6::Widgets Qt6::PrintSupport)
if(VESTRA_PCH)
  target_precompile_headers(vestra_pch_core PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/core.h)
  target_precompile_headers(vestra_pch_gui PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/gui.h)
endif()

function(_vestra_setup target gui)
  if(VESTRA_PCH)
    if(gui)
      target_precompile_headers(${target} REUSE_FROM vestra_pch_gui)
    else()
      target_precompile_headers(${target} REUSE_FROM vestra_pch_core)
    endif()
  endif()
  if(gui)
    target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::PrintSupport)
  else()
    target_link_libraries(${target} PRIVATE Qt6::Core)
  endif()
endfunction()

function(vestra_library name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  _vestra_setup(${name} "${A_GUI}")
  set_property(GLOBAL APPEND PROPERTY VESTRA_LIBRARIES ${name})
endfunction()

function(vestra_module name)
  cmake_parse_arguments(A "GUI" "CORE" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES})
  string(TOLOWER ${name} lower)
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${lower})
  target_link_libraries(${name} PRIVATE ${A_CORE} ${A_LIBS})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  _vestra_setup(${name} TRUE)
endfunction()

function(vestra_program name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  _vestra_setup(${name} "${A_GUI}")
endfunction()

function(vestra_test name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_GUI)
    target_link_libraries(${name} PRIVATE vestra_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE vestra_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE VESTRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  _vestra_setup(${name} "${A_GUI}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8"
    TIMEOUT 600)
endfunction()

function(vestra_bench name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  _vestra_setup(${name} "${A_GUI}")
endfunction()

function(vestra_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} Qt6::Core)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

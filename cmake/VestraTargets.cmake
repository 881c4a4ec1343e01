# Functions that declare the project's targets, so every folder builds the same way.
#
#   vestra_library(<name> [GUI] SOURCES ... [LIBS ...])     static library, linked into deliverables and tests
#                                                          (listed in the global property VESTRA_LIBRARIES)
#   vestra_module(<name> CORE <lib> SOURCES ... [LIBS ...])  a module library <name>.so loaded by file name
#                                                          (listed in the global property VESTRA_MODULE_TARGETS)
#   vestra_program(<name> [GUI] SOURCES ... [LIBS ...])      an executable
#   vestra_test(<name> [GUI] SOURCES ... [LIBS ...])         a GoogleTest executable registered with CTest
#   vestra_bench(<name> [GUI] SOURCES ... [LIBS ...])        a benchmark program (built, never run by tests)
#   vestra_fuzz(<name> [GUI] SOURCES ... [LIBS ...])         a libFuzzer target; elsewhere its corpus replay test
#
#   vestra_test_paths(<test> NAME=<path> ...)               paths a test reaches, relative to the build
#
# GUI targets get the Widgets precompiled header and, for tests, a QApplication; the others QtCore only.
# Modules and programs also join the target "runtime" (what the run command builds, without the tests),
# benchmarks the target "benchmarks" and fuzz targets the target "fuzzers".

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

# Shared precompiled headers; every target reuses one of them instead of compiling its own. Tests have
# their own pair, with GoogleTest in it and compiled like the tests themselves: in the test build the
# tests' code is not optimised (its assertion templates cost far more to optimise than the tests gain),
# while the code under test keeps the build's flags.
set(VESTRA_TEST_OPTIONS $<$<CONFIG:Test>:-O0>)
#
# A clang precompiled header records the absolute paths of its sources, so it differs between clones.
# For the compiler cache, each one gets a checksum file beside it ("<header>.pch.sum", which the cache
# hashes in its place with CCACHE_PCH_EXTSUM) made from what decides its content: the headers' text,
# the compiler and the flags. The header itself is then never taken from the cache.
file(GLOB VESTRA_PCH_HEADERS ${PROJECT_SOURCE_DIR}/cmake/pch/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VESTRA_PCH_HEADERS})
function(_vestra_pch_checksum name)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  set(text "${name} ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} Qt ${Qt6_VERSION} GTest ${GTest_VERSION}")
  string(APPEND text " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_BUILD_TYPE}")
  foreach(header IN LISTS VESTRA_PCH_HEADERS)
    file(READ ${header} content)
    string(APPEND text "\n${content}")
  endforeach()
  string(SHA256 sum "${text}")
  set(file ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum)
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL "${sum}\n")
    file(WRITE ${file} "${sum}\n")
  endif()
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

function(_vestra_pch name header)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(VESTRA_PCH)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      _vestra_pch_checksum(${name})
    endif()
  endif()
endfunction()
_vestra_pch(vestra_pch_core core.h Qt6::Core)
_vestra_pch(vestra_pch_gui gui.h Qt6::Widgets Qt6::PrintSupport)
_vestra_pch(vestra_pch_test_core test_core.h Qt6::Core GTest::gtest)
_vestra_pch(vestra_pch_test_gui test_gui.h Qt6::Widgets Qt6::PrintSupport GTest::gtest)
target_compile_options(vestra_pch_test_core PRIVATE ${VESTRA_TEST_OPTIONS})
target_compile_options(vestra_pch_test_gui PRIVATE ${VESTRA_TEST_OPTIONS})

# Unity (jumbo) batches of our own instead of CMake's: each batch includes its sources by their path
# from the source root, so a batch reads the same in every clone of the tree and a compiler cache with
# its base folder at the source root serves them all. A batch closes once it holds VESTRA_UNITY_BYTES
# of source, which keeps batches of similar weight whatever the files' sizes.
set(VESTRA_UNITY_BYTES 96000 CACHE STRING "Source bytes that close a unity batch")

function(_vestra_write_unity_batch file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

function(_vestra_unity target)
  if(NOT VESTRA_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(targetDir ${target} SOURCE_DIR)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  set(batches "")
  set(content "")
  set(bytes 0)
  set(index 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${targetDir})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    if(relative MATCHES "^\\.\\.")
      continue()   # generated outside the tree: compiled on its own
    endif()
    file(SIZE ${path} size)
    if(NOT content STREQUAL "" AND bytes GREATER_EQUAL VESTRA_UNITY_BYTES)
      _vestra_write_unity_batch(${folder}/unity_${index}.cpp "${content}")
      list(APPEND batches ${folder}/unity_${index}.cpp)
      math(EXPR index "${index} + 1")
      set(content "")
      set(bytes 0)
    endif()
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR bytes "${bytes} + ${size}")
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  if(NOT content STREQUAL "")
    _vestra_write_unity_batch(${folder}/unity_${index}.cpp "${content}")
    list(APPEND batches ${folder}/unity_${index}.cpp)
  endif()
  target_sources(${target} PRIVATE ${batches})
endfunction()

# moc runs for a target only when one of its units declares a Qt meta-object (Q_OBJECT, Q_GADGET,
# Q_NAMESPACE in a .cpp or the .h beside it): for the others the moc step and its compilation would
# cost more than most of their code. The scan runs at every configure, which every build script does
# first; after adding the first Q_OBJECT to a target, configure again when building without them.
function(_vestra_automoc target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(targetDir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${targetDir})
    string(REGEX REPLACE "\\.[^./]*$" "" stem ${path})
    foreach(file IN ITEMS ${path} ${stem}.h)
      if(EXISTS ${file})
        file(STRINGS ${file} declarations REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(declarations)
          set_target_properties(${target} PROPERTIES AUTOMOC ON)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# _vestra_setup(<target> <gui> [<pch prefix>]): the prefix picks the precompiled header pair (tests use
# vestra_pch_test_).
function(_vestra_setup target gui)
  set(pch vestra_pch_)
  if(ARGC GREATER 2)
    set(pch ${ARGV2})
  endif()
  _vestra_automoc(${target})
  _vestra_unity(${target})
  if(VESTRA_PCH)
    if(gui)
      target_precompile_headers(${target} REUSE_FROM ${pch}gui)
    else()
      target_precompile_headers(${target} REUSE_FROM ${pch}core)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # The compiler cache can then hash the precompiled header's source instead of refusing it.
      target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
  endif()
  if(gui)
    target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::PrintSupport)
  else()
    target_link_libraries(${target} PRIVATE Qt6::Core)
  endif()
endfunction()

# Every program and module carries the suite's FileVersion (four whole numbers) as a mark in its bytes,
# which the update installer compares with the installed files' marks.
set(VESTRA_FILE_VERSION "6.0.0.0" CACHE STRING "FileVersion stamped into every program and library")
configure_file(${PROJECT_SOURCE_DIR}/cmake/FileVersion.cpp.in ${CMAKE_BINARY_DIR}/FileVersion.cpp @ONLY)
add_library(vestra_file_version OBJECT ${CMAKE_BINARY_DIR}/FileVersion.cpp)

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
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:vestra_file_version>)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Asan")   # the sanitizer runtime lies in the program that loads it
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  _vestra_setup(${name} TRUE)
  set_property(GLOBAL APPEND PROPERTY VESTRA_RUNTIME_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY VESTRA_MODULE_TARGETS ${name})   # walked by tests/walk
endfunction()

# Copies the module's report templates (the templates/ folder beside its CMakeLists.txt) into the
# templates folder beside the modules. JAVA_REPORTS also gives each .dbr a .jdbr copy: the Java
# report the module prints, which the bridge lays out from the engine template of the same name;
# a .jdbr of the folder's own takes the copy's place where the two reports differ.
function(vestra_module_templates)
  cmake_parse_arguments(A "JAVA_REPORTS" "" "" ${ARGN})
  file(GLOB templates CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/templates/*)
  foreach(template IN LISTS templates)
    get_filename_component(name ${template} NAME)
    configure_file(${template} "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/шаблоны/${name}" COPYONLY)
    get_filename_component(base ${template} NAME_WLE)
    if(A_JAVA_REPORTS AND name MATCHES "\\.dbr$" AND NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/templates/${base}.jdbr)
      configure_file(${template} "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/шаблоны/${base}.jdbr" COPYONLY)
    endif()
  endforeach()
endfunction()

function(vestra_program name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:vestra_file_version>)
  _vestra_setup(${name} "${A_GUI}")
  set_property(GLOBAL APPEND PROPERTY VESTRA_RUNTIME_TARGETS ${name})
endfunction()

function(vestra_test name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_GUI)
    target_link_libraries(${name} PRIVATE vestra_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE vestra_test_main_core)
  endif()
  # QtTest's input helpers without its usage requirements: those define the test's absolute source and
  # build folders, which would tie every compiled test to the folder of its clone.
  if("Qt6::Test" IN_LIST A_LIBS)
    list(REMOVE_ITEM A_LIBS Qt6::Test)
    target_link_libraries(${name} PRIVATE $<LINK_ONLY:Qt6::Test>)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PRIVATE QT_TESTLIB_LIB)
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${VESTRA_TEST_OPTIONS})
  _vestra_setup(${name} "${A_GUI}" vestra_pch_test_)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${VESTRA_TEST_ENVIRONMENT}"
    TIMEOUT 600)
endfunction()

# Paths are given to the test's code relative to the build folder (BuildPath in platform/testing makes
# them whole again), so no compiled object holds the folder the tree was built in.
function(vestra_test_paths test)
  foreach(pair IN LISTS ARGN)
    string(FIND "${pair}" "=" equals)
    string(SUBSTRING "${pair}" 0 ${equals} macro)
    math(EXPR start "${equals} + 1")
    string(SUBSTRING "${pair}" ${start} -1 path)
    target_compile_definitions(${test} PRIVATE
      "${macro}=\"$<PATH:RELATIVE_PATH,${path},${CMAKE_BINARY_DIR}>\"")
  endforeach()
endfunction()

function(vestra_bench name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  _vestra_setup(${name} "${A_GUI}")
  set_property(GLOBAL APPEND PROPERTY VESTRA_BENCH_TARGETS ${name})
endfunction()

# In the fuzz build a fuzz target is a libFuzzer program (everything it links is instrumented, see the
# root CMakeLists.txt). In every other build its entry is linked with a small main that feeds it each
# file of the corpus/ folder beside it, registered with CTest: the targets keep building, and an input a
# run found, once added to the corpus, stays a regression test.
function(vestra_fuzz name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  _vestra_setup(${name} "${A_GUI}")
  if(VESTRA_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    set_property(GLOBAL APPEND PROPERTY VESTRA_FUZZ_TARGETS ${name})
  else()
    target_link_libraries(${name} PRIVATE vestra_fuzz_replay)
    add_test(NAME ${name} COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${VESTRA_TEST_ENVIRONMENT}" TIMEOUT 300)
  endif()
endfunction()

# Compiler, flags and the packages every layer finds once.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)   # static cores are linked into module .so files
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# The "Test" build type is what the test command builds: chosen for compile speed. -O1 without debug
# information keeps the code under test quick at little compile cost; the tests' own code is compiled
# without optimisation (VESTRA_TEST_OPTIONS in VestraTargets.cmake). NDEBUG and the imported Qt
# configuration are those of the optimised build, so both behave alike.
set(CMAKE_C_FLAGS_TEST "-O1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_TEST "-O1 -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_TEST "")
set(CMAKE_SHARED_LINKER_FLAGS_TEST "")
set(CMAKE_MODULE_LINKER_FLAGS_TEST "")
set(CMAKE_MAP_IMPORTED_CONFIG_TEST RelWithDebInfo Release None "")

# The "Asan" build type: the test build's code under AddressSanitizer and UBSan (scripts/build.sh asan).
# The vptr and function checks are left out: types are hidden in each module library, so the same
# class seen from two libraries would count as two.
set(VESTRA_SANITIZE "-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-omit-frame-pointer")
set(CMAKE_C_FLAGS_ASAN "-O1 -g1 -DNDEBUG ${VESTRA_SANITIZE}")
set(CMAKE_CXX_FLAGS_ASAN "-O1 -g1 -DNDEBUG ${VESTRA_SANITIZE}")
set(CMAKE_EXE_LINKER_FLAGS_ASAN "${VESTRA_SANITIZE}")
set(CMAKE_SHARED_LINKER_FLAGS_ASAN "${VESTRA_SANITIZE}")
set(CMAKE_MODULE_LINKER_FLAGS_ASAN "${VESTRA_SANITIZE}")
set(CMAKE_MAP_IMPORTED_CONFIG_ASAN RelWithDebInfo Release None "")

# What every test runs with: headless windows, UTF-8; under the sanitizers, the first finding stops the
# test (leaks are not looked for: the module libraries keep their data to the end on purpose).
set(VESTRA_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "LANG=C.UTF-8")
if(CMAKE_BUILD_TYPE STREQUAL "Asan")
  list(APPEND VESTRA_TEST_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Precompiled headers without a build time stamp, used through the driver's own option (the header
  # comes in with its image): the compiler cache then sees the image's path and hashes it relative to
  # the source root, where behind -Xclang it would hash the clone's absolute paths.
  add_compile_options(-Xclang -fno-pch-timestamp)
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  # Line tables are enough for trace positions and debugging; full info slows CI links.
  string(REPLACE "-g" "-g1" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
endif()
# Paths in debug information and __FILE__ are relative to the source root, so objects do not depend on
# the folder a clone lies in (the compiler cache then serves every clone alike).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# A fast linker when the machine has one: mold, else lld, else the system default.
find_program(VESTRA_MOLD mold)
find_program(VESTRA_LLD ld.lld)
if(VESTRA_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(VESTRA_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Module libraries, the host and the tests land in one folder, as the host loads modules from its own.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# moc runs only for targets that declare meta-objects: the vestra_* target functions turn it on.
set(CMAKE_AUTORCC ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network Xml Svg Charts Test)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)

find_path(FBCLIENT_INCLUDE_DIR ibase.h REQUIRED)
find_library(FBCLIENT_LIBRARY fbclient REQUIRED)
add_library(Firebird::fbclient UNKNOWN IMPORTED)
set_target_properties(Firebird::fbclient PROPERTIES
  IMPORTED_LOCATION ${FBCLIENT_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${FBCLIENT_INCLUDE_DIR})

# Headers are included from the repository root: #include "platform/text/Format.h".
include_directories(${PROJECT_SOURCE_DIR})

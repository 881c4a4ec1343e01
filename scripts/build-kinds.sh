# The kinds of build, shared by the build scripts (sourced, not run). build_kind KIND sets:
#   dir     the build folder under the source root
#   target  what to build
#   args    the configure arguments
# Every kind compiles with clang, so what the tests compile is what a user runs; the kinds differ only
# in optimisation and sanitizers. The run command builds the program in the tests' own build folder
# and configuration, so CI compiles once for both commands.
build_kind() {
  clang="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++"
  case "$1" in
    # The "Test" configuration (-O1) is chosen for compile speed; clang's precompiled headers load
    # lazily, where every unit compiled by gcc pays for reading the whole header image.
    test)  dir=build;      target=all;        args="-DCMAKE_BUILD_TYPE=Test $clang" ;;
    run)   dir=build;      target=runtime;    args="-DCMAKE_BUILD_TYPE=Test $clang" ;;
    bench) dir=build-run;  target=benchmarks; args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_BENCH=ON $clang" ;;
    # AddressSanitizer and UBSan over the test build, for running the tests and the walk by hand.
    asan)  dir=build-asan; target=all;        args="-DCMAKE_BUILD_TYPE=Asan $clang" ;;
    fuzz)  dir=build-fuzz; target=fuzzers;    args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_FUZZ=ON $clang" ;;
    *) echo "unknown kind of build '$1': test, run, bench, asan or fuzz" >&2; return 2 ;;
  esac
}

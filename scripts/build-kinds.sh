# The kinds of build, shared by the build scripts (sourced, not run). build_kind KIND sets:
#   dir     the build folder under the source root
#   target  what to build
#   args    the configure arguments
build_kind() {
  case "$1" in
    # The tests build with clang: its precompiled headers load lazily, where every unit compiled by gcc
    # pays for reading the whole header image; the run and bench builds stay with gcc.
    test)  dir=build;      target=all
           args="-DCMAKE_BUILD_TYPE=Test -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++" ;;
    run)   dir=build-run;  target=runtime;    args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_BENCH=ON" ;;
    bench) dir=build-run;  target=benchmarks; args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_BENCH=ON" ;;
    # AddressSanitizer and UBSan over the test build, for running the tests and the walk by hand.
    asan)  dir=build-asan; target=all
           args="-DCMAKE_BUILD_TYPE=Asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++" ;;
    fuzz)  dir=build-fuzz; target=fuzzers
           args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++" ;;
    *) echo "unknown kind of build '$1': test, run, bench, asan or fuzz" >&2; return 2 ;;
  esac
}

# The kinds of build, shared by the build scripts (sourced, not run). build_kind KIND sets:
#   dir     the build folder under the source root
#   target  what to build
#   args    the configure arguments
build_kind() {
  case "$1" in
    test)  dir=build;      target=all;        args="-DCMAKE_BUILD_TYPE=Test" ;;
    run)   dir=build-run;  target=runtime;    args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_BENCH=ON" ;;
    bench) dir=build-run;  target=benchmarks; args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_BENCH=ON" ;;
    fuzz)  dir=build-fuzz; target=fuzzers
           args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++" ;;
    *) echo "unknown kind of build '$1': test, run, bench or fuzz" >&2; return 2 ;;
  esac
}

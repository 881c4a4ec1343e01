// A module library whose Show writes its enterprise, year, region and task as a line into the file
// that VESTRA_TEST_SHOW_LOG names.

#include <cstdint>
#include <cstdlib>
#include <fstream>

extern "C" __attribute__((visibility("default"))) std::intptr_t Show(const char*, const char*, const char*,
                                                                     const char* kodp, const char* year,
                                                                     const char* region, const char* task)
{
    if (const char* log = std::getenv("VESTRA_TEST_SHOW_LOG"))
        std::ofstream(log, std::ios::app) << kodp << '|' << year << '|' << region << '|' << task << '\n';
    return 1;
}

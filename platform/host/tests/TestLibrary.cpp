// A library with one export, loaded by the library tests.
extern "C" __attribute__((visibility("default"))) int Answer(int base)
{
    return base + TEST_ANSWER;
}

// A library without the plug-in exports: the host must not list it.
extern "C" __attribute__((visibility("default"))) int Version()
{
    return 1;
}

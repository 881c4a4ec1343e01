// A Java bridge with only the help viewer and the tile fetch: each records its call.

#include <QByteArray>
#include <cstdint>

namespace {
QByteArray calls;
}

extern "C" {

__attribute__((visibility("default"))) void showHelp(const char* helpFile, const char* topic)
{
    calls += QByteArray("showHelp|") + helpFile + '|' + topic + '\n';
}

__attribute__((visibility("default"))) std::int32_t getTileUrl(std::int32_t provider, std::int32_t x, std::int32_t y,
                                                               std::int32_t zoom, const char16_t*)
{
    calls += "getTileUrl|" + QByteArray::number(provider + x + y + zoom) + '\n';
    return 1;
}

__attribute__((visibility("default"))) const char* Calls()
{
    return calls.constData();
}

}   // extern "C"

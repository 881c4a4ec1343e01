// A stand-in for module and classifier libraries that are not built yet (the hazard module, the
// fee module, the production reference), for catlib in picker tests and for the Java bridge's
// card: it records every call as a line and answers picks from the environment: VESTRA_TEST_PICK
// is the code ShowKl (and showNu) chooses,
// VESTRA_TEST_PICKS the lines ShowKlM chooses ("|" between them). As the method library it hands
// CallMetodic's callback the packet files VESTRA_TEST_METHOD_PACKETS names ("|" between them), one
// call each.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#define RECORDING_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Never destroyed: a module that unloads at exit may still call in after this library's statics are gone.
std::string& calls = *new std::string;

std::string Text(const char* text)
{
    return text ? text : "<null>";
}

std::string ShortText(const unsigned char* text)
{
    return text ? std::string(reinterpret_cast<const char*>(text) + 1, text[0]) : "<null>";
}

void WriteShort(unsigned char* target, const char* text)
{
    const std::size_t length = text ? std::min<std::size_t>(std::strlen(text), 255) : 0;
    target[0] = static_cast<unsigned char>(length);
    if (length)
        std::memcpy(target + 1, text, length);
}

}   // namespace

RECORDING_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                    const char* year, const char* region, const char* task)
{
    calls += "Show";
    for (const char* text : {user, password, database, kodp, year, region, task})
        calls += "|" + Text(text);
    calls += "\n";
    return 1;
}

RECORDING_EXPORT int SetHandle(void* window)
{
    calls += window ? "SetHandle(window)\n" : "SetHandle(null)\n";
    return 0;
}

RECORDING_EXPORT void SetFactory(const char* code)
{
    calls += "SetFactory|" + Text(code) + "\n";
}

RECORDING_EXPORT void SetParam(const char* name, const char* value)
{
    calls += "SetParam|" + Text(name) + "|" + Text(value) + "\n";
}

RECORDING_EXPORT void ShowKl(unsigned char* result, const char*, const char*, const char*, const char* name,
                             std::uint8_t, std::uint8_t, const char* filter, const unsigned char* position)
{
    calls += "ShowKl|" + Text(name) + "|" + Text(filter) + "|" + ShortText(position) + "\n";
    WriteShort(result, std::getenv("VESTRA_TEST_PICK"));
}

RECORDING_EXPORT std::int32_t ShowKlM(const char*, const char*, const char*, const char* table, char* buffer,
                                      std::uint8_t, std::uint8_t, const char* filter, const unsigned char*)
{
    calls += "ShowKlM|" + Text(table) + "|" + Text(filter) + "\n";
    const char* picks = std::getenv("VESTRA_TEST_PICKS");
    if (!picks || !*picks)
        return 0;
    std::string lines(picks);
    std::int32_t count = 1;
    for (char& ch : lines)
        if (ch == '|') {
            ch = '\n';
            ++count;
        }
    std::strncpy(buffer, lines.c_str(), 32000);
    return count;
}

// The field of a picked code: "<field> <code>".
RECORDING_EXPORT std::int32_t GetKlM(const char* field, const char* code, char* buffer)
{
    const std::string value = Text(field) + " " + Text(code);
    std::strncpy(buffer, value.c_str(), 499);
    return 1;
}

RECORDING_EXPORT std::uint8_t CloseKl()
{
    calls += "CloseKl\n";
    return 1;
}

// What the library was asked since it was loaded.
using MethodResultCallback = void (*)(int method, const char* packet);

RECORDING_EXPORT void CallMetodic(const char* user, const char*, const char*, const char* folder, const char* parameters,
                                  MethodResultCallback callback)
{
    calls += "CallMetodic|" + Text(user) + "|" + std::string(folder && *folder ? "folder" : "<none>") + "|" +
             Text(parameters) + "\n";
    const char* files = std::getenv("VESTRA_TEST_METHOD_PACKETS");
    std::stringstream list(files ? files : "");
    for (std::string file; std::getline(list, file, '|');) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream packet;
        packet << in.rdbuf();
        callback(0, packet.str().c_str());
    }
}

// As the Java bridge: the nature user's card answers the code VESTRA_TEST_PICK names, or none.
RECORDING_EXPORT const char* showNu(const char* kodp, const char* region, std::int32_t mode, std::uint8_t flag)
{
    calls += "showNu|" + Text(kodp) + "|" + Text(region) + "|" + std::to_string(mode) + "|" + std::to_string(flag) + "\n";
    const char* pick = std::getenv("VESTRA_TEST_PICK");
    return pick && *pick ? pick : nullptr;
}

RECORDING_EXPORT const char* RecordedCalls()
{
    return calls.c_str();
}

RECORDING_EXPORT void ClearRecordedCalls()
{
    calls.clear();
}

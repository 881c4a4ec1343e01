#include "modules/pipes/ui/WindowEntries.h"

#include "shared/forms/WaitWindow.h"

#include <map>

namespace pipes {

namespace {

std::map<QString, TWindowEntry>& Entries()
{
    static std::map<QString, TWindowEntry> entries;
    return entries;
}

}   // namespace

void RegisterWindowEntry(const QString& name, TWindowEntry entry)
{
    Entries()[name] = std::move(entry);
}

QString OpenWindowEntry(const QString& name, TWindowCall& call)
{
    QString result;
    const auto found = Entries().find(name);
    if (found != Entries().end() && found->second)
        result = found->second(call);
    FreeWaitForm(call.WaitForm);
    return result;
}

}   // namespace pipes

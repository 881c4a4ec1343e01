/*
 * Keeps one table of window entries by name and passes registering, removing and opening on to it.
 */
#include "modules/hazard/ui/WindowEntries.h"

#include "shared/forms/WindowEntryTable.h"

namespace heldra {

namespace {

TWindowEntryTable<TWindowCall>& Entries()
{
    // Built at first use, so an entry can register even during static initialisation.
    static TWindowEntryTable<TWindowCall> entries;
    return entries;
}

}   // namespace

void RegisterWindowEntry(const QString& name, TWindowEntry entry)
{
    Entries().Register(name, std::move(entry));
}

void UnregisterWindowEntry(const QString& name)
{
    Entries().Unregister(name);
}

QString OpenWindowEntry(const QString& name, TWindowCall& call)
{
    return Entries().Open(name, call);
}

}   // namespace heldra

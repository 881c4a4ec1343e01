/*
 * Keeps one table of window openers by name, which registration fills and opening looks up; the
 * register shortcut goes through the same lookup.
 */
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/forms/WaitWindow.h"
#include "shared/forms/WindowEntryTable.h"

namespace pipes {

namespace {

TWindowEntryTable<TWindowCall>& Entries()
{
    // Built on first use, so an entry registered during static initialisation finds the table
    // ready, whatever the order of the source files.
    static TWindowEntryTable<TWindowCall> entries;
    return entries;
}

}   // namespace

void RegisterWindowEntry(const QString& name, TWindowEntry entry)
{
    Entries().Register(name, std::move(entry));
}

QString OpenWindowEntry(const QString& name, TWindowCall& call)
{
    return Entries().Open(name, call);
}

void ShowInPipelineRegister(const QString& id)
{
    TWindowCall call;
    call.WaitForm = BuildWaitWindow(SearchingDataText);
    call.Mode = 0;
    call.RecordId = id;
    OpenWindowEntry(PipelineRegisterEntry, call);
}

}   // namespace pipes

#pragma once
// Shared fixtures of the data tests: a small table and an event log.

#include "TestDataSet.h"

#include <QStringList>
#include <memory>

// ID, NAME, SUM (exact decimals), BORN (date): three people.
inline std::unique_ptr<TTestDataSet> makePeople()
{
    return std::make_unique<TTestDataSet>(
        std::vector<TTestDataSet::Column>{{"ID", ftInteger}, {"NAME", ftString, 20},
                                          {"SUM", ftBCD, 2}, {"BORN", ftDate}},
        std::vector<QVariantList>{{1, "Иванов", QVariant(), QVariant()},
                                  {2, "Петров", QVariant(), QVariant()},
                                  {3, "Сидоров", QVariant(), QVariant()}});
}

// Appends the name of every data-set event as it fires.
inline void logEvents(TDataSet& ds, QStringList& log)
{
    auto on = [&log](const char* name) { return [&log, name](TDataSet*) { log << name; }; };
    ds.BeforeOpen = on("BeforeOpen");
    ds.AfterOpen = on("AfterOpen");
    ds.BeforeClose = on("BeforeClose");
    ds.AfterClose = on("AfterClose");
    ds.BeforeInsert = on("BeforeInsert");
    ds.AfterInsert = on("AfterInsert");
    ds.BeforeEdit = on("BeforeEdit");
    ds.AfterEdit = on("AfterEdit");
    ds.BeforePost = on("BeforePost");
    ds.AfterPost = on("AfterPost");
    ds.BeforeCancel = on("BeforeCancel");
    ds.AfterCancel = on("AfterCancel");
    ds.BeforeDelete = on("BeforeDelete");
    ds.AfterDelete = on("AfterDelete");
    ds.BeforeScroll = on("BeforeScroll");
    ds.AfterScroll = on("AfterScroll");
    ds.OnNewRecord = on("OnNewRecord");
}

// The message of the EDatabaseError an action raises; empty when it raises none.
template <class Action> QString databaseError(Action action)
{
    try {
        action();
    } catch (const EDatabaseError& e) {
        return e.Message;
    }
    return QString();
}

// The NAME of every record, from the first.
inline QStringList names(TDataSet& ds)
{
    QStringList list;
    ds.First();
    while (!ds.Eof()) {
        list << ds.FieldByName("NAME")->AsString();
        ds.Next();
    }
    return list;
}

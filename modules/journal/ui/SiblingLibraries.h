#pragma once
// The libraries the event-journal module calls, bound by file name from the module folder at the
// start of every Show and ShowKl and freed at their end: catlib (the classifier pickers: the
// directory of task names) and watchpost (the list of laboratories). A picker whose library or
// export is missing says so through its stand-by and answers nothing. The report engine goes with
// the data module (TattlerModuleData).

#include "shared/data/JbridgeFunc.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <vector>

namespace tattler {

struct TSiblingLibraries
{
    TSiblingLibraries();

    TBridgeFunction<ShowKlFunc> CatShowKl;
    TBridgeFunction<CloseKlFunc> CatCloseKl;
    TBridgeFunction<ShowKlFunc> WatchShowKl;

    LibraryHandle Catlib = nullptr;
    std::vector<LibraryHandle> Handles;
};

extern TSiblingLibraries Libraries;

void BindSiblingLibraries();
// Gives catlib the window handle 0 and frees every library that was loaded.
void FreeSiblingLibraries();
// The code chosen in catlib's classifier Table from Current (empty when none); catlib's work ends.
QString PickClassifier(const QString& table, int flag1, int flag2, const QString& current);

}   // namespace tattler

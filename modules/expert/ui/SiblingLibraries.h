#pragma once
// The libraries the expertise module calls, bound by file name from the module folder at the start of
// Show and freed at its end: catlib (classifier pickers), prodref, basicinfo (the nature user's card
// and picker). A picker whose library or export is missing says so through its stand-by and
// answers nothing. The report engine goes with the data module (ExpertModuleData).

#include "shared/data/JbridgeFunc.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <vector>

namespace expert {

struct TSiblingLibraries
{
    TSiblingLibraries();

    TBridgeFunction<ShowKlFunc> CatShowKl;
    TBridgeFunction<CloseKlFunc> CatCloseKl;
    TBridgeFunction<ShowKlFunc> ProdShowKl;
    TBridgeFunction<ShowKlFunc> BasicShowKl;

    LibraryHandle Catlib = nullptr;
    std::vector<LibraryHandle> Handles;
};

extern TSiblingLibraries Libraries;

void BindSiblingLibraries();
// Gives catlib the window handle 0 and frees every library that was loaded.
void FreeSiblingLibraries();

// A code of the classifier table picked over catlib (mode 0 the public classifiers, 1 the
// register's own), starting on Current; empty when nothing was chosen.
QString PickClassifier(const QString& table, int mode, const QString& current);
// catlib's editor of one table of the register (the bookmark queries); its answer is not used.
void EditClassifierTable(const QString& table);
// A nature user's code picked in basicinfo; empty when nothing was chosen.
QString PickNatureUser();
// The general information of one nature user in basicinfo.
void ShowNatureUser(const QString& kodp);

}   // namespace expert

#pragma once
// The libraries the document-flow module calls, bound by file name from the module folder at the
// start of every Show, ShowKl, ExportData and ImportData and freed at their end: catlib (classifier
// pickers) and basicinfo (the nature user's general information). A picker whose library or export
// is missing says so through its stand-by and answers nothing. The report engine goes with the data
// modules (PaperflowModuleData).

#include "shared/data/JbridgeFunc.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <vector>

namespace paperflow {

struct TSiblingLibraries
{
    TSiblingLibraries();

    TBridgeFunction<ShowKlFunc> CatShowKl;
    TBridgeFunction<SetFactoryFunc> CatSetFactory;
    TBridgeFunction<CloseKlFunc> CatCloseKl;
    TBridgeFunction<ShowKlFunc> BasicShowKl;

    LibraryHandle Catlib = nullptr;
    std::vector<LibraryHandle> Handles;
};

extern TSiblingLibraries Libraries;

void BindSiblingLibraries();
// Gives catlib the window handle 0 and frees every library that was loaded.
void FreeSiblingLibraries();
// Ends catlib's work when it is bound.
void CloseClassifiers();
// The code chosen in catlib's classifier Table from Current (empty when none), rows narrowed by
// Condition when given; catlib's work ends.
QString PickClassifier(const QString& table, int flag1, int flag2, const QString& current, const QString& condition = {});
// The INVDOG row chosen among the organisations of the enterprise Kodp ("0": of every enterprise);
// catlib learns the enterprise first when it offers SetFactory.
QString PickOrganisation(const QString& kodp);
// basicinfo's general information of the enterprise.
void ShowNatureUser(const QString& kodp);

}   // namespace paperflow

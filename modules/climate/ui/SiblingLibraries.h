#pragma once
// The libraries the climate module calls, bound by file name from the module folder at the start of
// Show and ShowKl and freed at their end. A picker with a stand-by is always callable: when its
// library or export is missing the stand-by clears the result and says so. An export without one
// tests false while missing, and its callers skip it.

#include "shared/data/JbridgeFunc.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <vector>

namespace climate {

struct TSiblingLibraries
{
    TSiblingLibraries();

    // catlib: the observation points
    TBridgeFunction<ShowKlFunc> CatShowKl;
    TBridgeFunction<SetFactoryFunc> CatSetFactory;
    TBridgeFunction<CloseKlFunc> CatCloseKl;
    TBridgeFunction<GetKlFunc> CatGetKl;
    TBridgeFunction<SetParamFunc> CatSetParam;
    TBridgeFunction<ShowISTFunc> CatShowIST;
    // prodref
    TBridgeFunction<ShowKlFunc> ProdShowKl;
    TBridgeFunction<ShowKlMFunc> ProdShowKlM;
    TBridgeFunction<SetParamFunc> ProdSetParam;
    TBridgeFunction<SetFactoryFunc> ProdSetFactory;
    // basicinfo: the enterprise card
    TBridgeFunction<ShowKlFunc> BasicShowKl;

    LibraryHandle Catlib = nullptr;
    std::vector<LibraryHandle> Handles;
};

extern TSiblingLibraries Libraries;

// Loads catlib, prodref and basicinfo when they exist in the module folder and binds their exports;
// hands the application window to catlib. The report engine goes with the data module
// (ClimateModuleData).
void BindSiblingLibraries();
// An observation point of the enterprise's group picked over catlib (CLIMATE_POINTS), starting on
// Current; empty when nothing was chosen (or catlib is missing, which its stand-by says).
QString PickObservationPoint(const QString& current);

// Tells catlib that the window is gone, frees the libraries and puts every export back to its
// stand-by.
void FreeSiblingLibraries();

}   // namespace climate

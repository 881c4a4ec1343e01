#pragma once
// The exports of the classifier library catlib as the older modules bind it while their data module
// lives: loaded from the module folder, else by its bare name, handed the application window; an
// export the library lacks (all of them when it is missing) stays null.

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>

struct TCatlibEntries
{
    LibraryHandle Handle = nullptr;
    SetHandleFunc SetHandle = nullptr;
    ShowKlFunc ShowKl = nullptr;
    GetKlFunc GetKl = nullptr;
    ShowKlMFunc ShowKlM = nullptr;
    ShowKlMsFunc ShowKlMs = nullptr;
    GetKlMFunc GetKlM = nullptr;
    SetFactoryFunc SetFactory = nullptr;
    SetParamFunc SetParam = nullptr;
    ShowISTFunc ShowIST = nullptr;
    ShowISTFunc OsnObShow = nullptr;
    CloseKlFunc CloseKl = nullptr;
};

// Binds catlib unless it is bound; Folder ends with a delimiter or is empty.
void BindCatlibEntries(TCatlibEntries& catlib, const QString& folder);
// Hands catlib no window, frees it and forgets its entries.
void FreeCatlibEntries(TCatlibEntries& catlib);

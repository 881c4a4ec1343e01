#pragma once
// The suite's libraries the fee module calls, bound at the start of every task from the module
// folder and unloaded at its end: the classifier library catlib, the nature users' information
// basicinfo, the waste module limit, the document flow paperflow, the personal account's history
// zarodad, the event journal tattler, and the Java bridge. Every entry is callable or empty: a missing library or export leaves
// its stand-by, which tells the user what is missing, or an empty entry that callers test.

#include "platform/host/PluginExports.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace feecalc {

using CloseKlFunc = std::uint8_t (*)();

struct TFeeSiblings
{
    ShowKlFunc ZarodadShowKl = nullptr;
    // basicinfo's ShowKl called in the form the library exports: user, password, database, table,
    // edit flag, flag, the filter "kod='...'" and the start
    ShowKlFunc BasicSelectKl = nullptr;
    ShowKlFunc CatShowKl = nullptr;
    SetHandleFunc CatSetHandle = nullptr;
    GetKlFunc CatGetKl = nullptr;
    ShowISTFunc CatShowIST = nullptr;
    CloseKlFunc CatCloseKl = nullptr;
    ShowKlMFunc CatShowKlM = nullptr;
    SetFactoryFunc CatSetFactory = nullptr;
    ShowKlFunc LimitShowKl = nullptr;
    ShowFunc PaperShow = nullptr;
    ShowKlFunc PaperShowKl = nullptr;
    ShowKlFunc TattlerShowKl = nullptr;   // the event journal; none without the library
};
extern TFeeSiblings Siblings;

// The help folder, the stand-bys and the libraries found in the module folder; a task started while
// another one runs binds them once more.
void LoadSiblingLibraries();
// Unloads what the matching LoadSiblingLibraries loaded; the outermost one also ends the report
// engine binding and puts the stand-bys back.
void FreeSiblingLibraries();

// The host's period (1 to 4 quarter, 5 year); without the bridge the quarter of today.
int ShellPeriod();
// The host's year; without the bridge or its year the module's year, else this year.
int ShellYear();
// The bridge's answer to the request ("name=value;..."); empty without the bridge.
QString MPXml(const QString& request);

// The classifier library's pick over the named classifier with the module's connection, starting
// on Position; empty when nothing was chosen.
QString PickFromClassifier(const QString& name, const QString& filter = {}, const QString& position = {},
                           std::uint8_t filterFlag = 0, std::uint8_t mode = 0);
// The waste module's pick over the named register or classifier ("KLGRORO", "KLOKTMO").
QString PickFromWasteModule(const QString& name, const QString& position = {});
// The classifier library's multiple pick over the table: the codes chosen, trimmed; none when the
// pick was cancelled or is not offered.
QStringList PickManyFromClassifier(const QString& name);
// The nature user's general information from basicinfo, editable unless the module is read-only.
void ShowGeneralInformation(const QString& kodp);
// Closes the classifier library's window when the library offers it.
void CloseClassifier();

// Another module's task: its library from the module folder, its Show with the seven texts, the
// library unloaded at once. 0 when the library is missing, does not load or has no Show.
int ShowOtherModuleTask(const QString& user, const QString& password, const QString& database, const QString& kodp,
                        const QString& year, const QString& region, const QString& task, const QString& libraryName);
// Whether the library file is in the module folder ("water.dll" looks for the platform's file).
bool SiblingLibraryPresent(const QString& libraryName);

// The stand-bys: each tells which library is missing ("Ошибка..." box with the error icon).
void ClassifierStandBy(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                       std::uint8_t, const char*, const unsigned char*);
std::int32_t WasteDirectoryStandBy(const char*, const char*, const char*, const char*, char*, std::uint8_t,
                                   std::uint8_t, const char*, const unsigned char*);
void BasicInfoSelectStandBy(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                            std::uint8_t, const char*, const unsigned char*);

}   // namespace feecalc

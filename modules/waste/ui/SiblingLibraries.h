#pragma once
// The suite's libraries the waste module calls, looked up in the module folder and bound by export
// name. Every entry is callable: a missing library or export leaves its stand-by, which tells the
// user what is missing (or an empty entry where the module calls only what is bound).

#include "platform/host/PluginExports.h"

#include <QString>

#include <cstdint>

// basicinfo's picker has no current value.
using NatureUserInfoFunc = void (*)(unsigned char* result, const char* user, const char* password,
                                    const char* database, const char* name, std::uint8_t editFlag,
                                    std::uint8_t selectFlag, const char* filter);

struct TSiblingLibraries
{
    // catlib
    ShowKlFunc CatShowKl;
    ShowKlMFunc CatShowKlM;
    SetFactoryFunc CatSetFactory;
    SetParamFunc CatSetParam;
    ShowISTFunc CatShowIST;
    GetKlFunc CatGetKl;
    CloseKlFunc CatCloseKl;
    // prodref
    ShowKlFunc ProdShowKl;
    ShowKlMFunc ProdShowKlM;
    ShowFunc ProdShow;
    SetParamFunc ProdSetParam;
    SetFactoryFunc ProdSetFactory;
    // basicinfo, dumpsites, zadez, paperflow, feecalc, wastecat
    NatureUserInfoFunc BasicShowKl;
    ShowKlFunc DumpShowKl;
    ShowFunc DumpShow;
    ShowKlFunc ZadezShowKl;
    SetParamFunc ZadezSetParam;
    ShowFunc PaperShow;
    ShowKlFunc PaperShowKl;
    ShowFunc FeeShow;
    ShowKlMFunc WasteCatShowKlM;
    ShowKlFunc WasteCatShowKl;
    ShowFunc WasteCatShow;
};
extern TSiblingLibraries Siblings;

// Every entry starts as its stand-by. Resets the entries to their stand-bys, then loads the libraries
// found in the module folder (catlib, prodref, repcore, basicinfo, dumpsites, zadez, paperflow,
// feecalc, wastecat) and binds them.
void LoadSiblingLibraries();
// A library's Show (dumpsites, wastecat) with the connection, the enterprise, the year, the region
// and the task string: the code, the application type and the task value joined by ";", with a ";"
// after them when asked.
void ShowSiblingTask(ShowFunc show, const QString& code, bool trailingSeparator);
// Frees what LoadSiblingLibraries loaded; the entries go back to their stand-bys.
void FreeSiblingLibraries();

// The stand-bys.
void StandbyClassifierPicker(unsigned char* result, const char*, const char*, const char*, const char*,
                             std::uint8_t, std::uint8_t, const char*, const unsigned char*);
// catlib's multiple choice: nothing chosen.
std::int32_t StandbyClassifierMultiPicker(const char*, const char*, const char*, const char*, char* buffer,
                                          std::uint8_t, std::uint8_t, const char*, const unsigned char*);
// Leaves the buffer as it was and answers 1, which callers read as an empty choice.
std::int32_t StandbyWasteDirPicker(const char*, const char*, const char*, const char*, char* buffer,
                                   std::uint8_t, std::uint8_t, const char*, const unsigned char*);
void StandbyMethodPicker(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                         std::uint8_t, const char*, const unsigned char*);
void StandbyNatureUserInfo(unsigned char* result, const char*, const char*, const char*, const char*,
                           std::uint8_t, std::uint8_t, const char*);
std::intptr_t StandbyDisposalObjects(const char*, const char*, const char*, const char*, const char*,
                                     const char*, const char*);

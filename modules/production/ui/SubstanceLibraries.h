#pragma once
// The substance list of the outside library wastecat and the substance card of substinfo, each
// loaded for one call, the composition rows the substances chosen in the list add, and the tasks
// of other module libraries.

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <functional>

class QWidget;
class TkvIBDataSet;

namespace prodref {

// A substance library as one call binds it; Loaded false when the file did not load.
struct TSubstanceLibrary
{
    bool Loaded = false;
    LibraryHandle Handle = nullptr;
    SetHandleFunc SetHandle = nullptr;
    ShowKlFunc ShowKl = nullptr;
    ShowKlMFunc ShowKlM = nullptr;
    ShowFunc Show = nullptr;
    SetParamFunc SetParam = nullptr;
};
// Loads the library file (from the program folder, else by its bare name) and binds its exports;
// tests put doubles in its place.
extern std::function<TSubstanceLibrary(const QString& fileName)> LoadSubstanceLibrary;

// The lines of the substances chosen in wastecat's list "KLSV" of the enterprise (one a line, "*"
// first for an own one, code, ";", name); empty when nothing was chosen or the library did not load.
// A library without ShowKlM says "Ошибка в DLL". The library loses its window and is freed after.
QString PickSubstanceLines(bool editable, const QString& enterprise);
// One substance chosen in wastecat's list, "*" first for an own one, code, ";", name; empty for none.
QString PickSubstance(bool editable, const QString& enterprise);
// The substance's card in substinfo: "KLSV" with "'code'" for a catalogue substance, "KLSVP" with
// "'code';'enterprise'" for an own one.
void ShowSubstanceCard(const QString& code, bool catalogue, bool editable, const QString& enterprise);

// Appends to the composition (a data set of sprpsrs whose new rows know their raw material) each
// substance chosen in wastecat's list that it does not hold yet, posted and committed; the owner
// is disabled meanwhile.
void AddChosenSubstances(TkvIBDataSet& composition, QWidget& owner, bool editable, const QString& enterprise);

// Runs the task of another module library: Params ("name=value;…") to its SetParam, catlib closed,
// then Show with the module's connection, enterprise, year and region and the task string Task,
// ";1", ";1" or ";0" by ReadOnly, and ";" with Extra when given. A library that does not load does
// nothing; one without Show says "Ошибка в DLL".
void ShowOtherModuleTask(const QString& libraryName, const QString& task, const QString& extra,
                         const QString& params = QString());

}   // namespace prodref

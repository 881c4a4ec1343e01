#pragma once
// The region table KLREG of another database of the suite beside the own one: its rows of a region
// down to a level, the rows the own table lacks, and the list of differences written to a text file.

#include "modules/journal/core/KladrImport.h"

#include "shared/data/RaisingModuleData.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace tattler {

// A second connection of its own to the other database file, with the module's account.
class TOtherDatabase : public TRaisingModuleData
{
public:
    TOtherDatabase(const QString& path, const QString& user, const QString& password);
};

// The other KLREG's rows (NAME, KOD, TIP, LEV, POSTCODE, OKATO): codes starting with Region when one
// is chosen, no longer than the limit.
std::vector<QVariantList> ReadOtherKlreg(TOtherDatabase& other, const QString& region, TRegionLimit limit);
// The line for a code of the other table: "нет такого кода " when the own KLREG lacks it, "один код
// и разные наименования " when it holds it under another name (each followed by the code, a blank
// and the name); empty otherwise.
QString KlregDifferenceLine(TDM& dm, const QString& kod, const QString& name);
// The list file "loaded_kladr.sql" in the folder the suite ini's [PARAMS] KLADR_LIST_FOLDER names,
// else in the user's documents folder.
QString DifferenceListPath(int appType);

}   // namespace tattler

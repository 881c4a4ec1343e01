#pragma once
// The small and medium business reports read from workbooks and XML files and held until they are
// written: the report list (one row per nature user), their waste lines, the transfers of a waste to
// a receiving organisation and the contracts with those organisations. Only the readers add rows;
// the loader window edits and ticks the list.

#include "shared/data/kvMemoryData.h"

#include <QString>

#include <functional>

namespace waste {

class TSmpTables final
{
public:
    // ListFields adds fields of the caller's (calculated ones) to the list before it opens.
    explicit TSmpTables(const std::function<void(TkvMemoryData& list)>& listFields = {});
    TSmpTables(const TSmpTables&) = delete;
    TSmpTables& operator=(const TSmpTables&) = delete;

    TkvMemoryData List;     // ID, KODP, INN, SNAZ, PNAZ, REG, OKATO, YEAR_, the card's columns, CHECKED, MODIFIED
    TkvMemoryData R1Table;  // waste lines: ID, IDM (report), KTV, NKTV, NAMEKTV, KL_OP, PQ and the amounts
    TkvMemoryData R2Table;  // transfers: IDM (waste line), IDF (contract), TYPE_, INN, NAME, VOL
    TkvMemoryData Invdog;   // contracts: ID, KODP (organisation's INN), KODPD (reporter's INN), NAIP, ...

    void EmptyAll();
    // Puts the list on the report of that INN; false when there is none.
    bool LocateReport(const QString& inn);
    // Puts the contract table on the organisation of that INN; false when there is none.
    bool LocateContract(const QString& inn);

    // The amount fields of a waste line, as the database's O2TPR1 columns name them.
    static const QStringList& AmountFields();
};

// The KOD of the first card whose KOD is the INN; empty when there is none.
QString EnterpriseOfInn(const QString& inn);
// The region of a territory code: by KLREG.OKATO, else through the KLOKATO row whose OKTMO it is;
// empty when neither finds one or the look-up fails.
QString RegionOfTerritory(const QString& code);

// Shortcuts for the current row of a table.
QString FieldText(const TDataSet& set, const char* field);
void SetFieldText(TDataSet& set, const char* field, const QString& value);

}   // namespace waste

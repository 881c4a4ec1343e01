#pragma once
// The data module of the statistical form 2-TP (air): the data sets of one enterprise's form for
// the module's year and region, and the editing rules of its sections (the totals of section 1,
// at most one of the two norms per row, reductions stored negative in section 4, the balance of
// the supplement columns of section 2 and its consecutive row numbers). One instance at a time,
// reachable through DM2 while it lives; it works on the air module's data module connection.

#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBSQL.h"

#include <array>

class TField;

class TDM2 final
{
public:
    TDM2();
    ~TDM2();   // stores the year; clears DM2
    TDM2(const TDM2&) = delete;
    TDM2& operator=(const TDM2&) = delete;

    TkvIBDataSet PrTable;   // the enterprise card
    TkvIBDataSet R1Table, R2Table, R3Table, R4Table, R5Table;
    TkvIBDataSet NOR1Table, NOR3Table, NOR5Table;   // nitrogen oxide before its conversion
    TkvIBDataSet R1TableStat, R2TableStat, R3TableStat, R5TableStat;
    TIBSQL NewYearSQL;

    // Sections 1 to 5 by number.
    TkvIBDataSet& Section(int number);
    // The sections and the nitrogen-oxide tables, the data sets the module's read-only mode governs.
    std::array<TkvIBDataSet*, 9> EditedTables();

    // A module year of 0 becomes the average year of the stored forms, or 2001 without one.
    static void InitReportYear();
    // The module year into the settings file ([PARAMS] YEAR); failures are ignored.
    static void StoreReportYear();
    void RefreshFactoryCard();

    // Section 2's rows numbered 201, 202, ... in their order; the current row stays current.
    void RenumberSection2(TDataSet* dataSet);
    // Rows 101 and 103 of the field's column from rows 102 and 104 onwards.
    void RecalcSection1Totals(TField* field);
    // Section 2's C62 (emitted without cleaning) from C2, C64 and C65.
    void BalanceSupplementColumns(TField* field);

private:
    void setupSection(TkvIBDataSet& dataSet, const char* table, const char* order);
    void setupStatistics(TkvIBDataSet& dataSet, const char* procedure);
    void attachSection1Rules(TDataSet* dataSet);
    void attachSection2Rules(TDataSet* dataSet);
    void attachNumberRules(TDataSet* dataSet, std::initializer_list<const char*> fields, bool negate);
    void section1RowEntered();
    void section2RowEntered();
    void setNormText(TField* field, const QString& text);

    bool balancing_ = false;
};

// The form's data module while one lives; none otherwise.
extern TDM2* DM2;

// Binds the parameters YEAR_, KODP and REG of an IB data set's select to the module's context.
void BindF2tpContext(TDataSet* dataSet);

// Whether a section 1 row shows a cross in both norm columns (rows 101 to 103 and 107 to 109).
bool F2tpNormCrossed(int row);
// Amounts of the data set show "-" for zero, the norms of section 1's total rows a cross.
void AttachF2tpDisplay(TDataSet* dataSet);
// The display text of an amount: "-" for zero, the number otherwise, empty for none.
QString F2tpAmountText(const TField* field);

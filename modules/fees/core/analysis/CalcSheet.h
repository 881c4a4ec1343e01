#pragma once
// A payer's calculation of the fee read from a workbook by a stored format: the rules of the
// format, the title record (payer and period) and the calculation record (lines 010 to 070) they
// fill, the checks of its sums and identifiers, and its import as one accrual of the ledger, the
// payer registered as a nature user when it is not one yet.

#include <QString>
#include <vector>

class TDataSet;
class TWorkbook;
class TkvMemoryData;

namespace feecalc {

struct TCalcSheetRule
{
    int Id = 0;
    int Mode = 0;        // 1 recognition, 2 period, 3 title, 4 calculation line
    int Worksheet = 1;
    int Row = 0;
    int Col = 0;
    int Step = 0;
    int Cnt = 0;         // digit boxes; 0 one cell
    QString Name;        // the text a recognition rule expects
    QString Field;
};

// The format's rules in ascending ID.
std::vector<TCalcSheetRule> ReadCalcFormatRules(int format);

// The rule's value: the cell's trimmed text, or the CNT digit boxes from COL by STEP joined.
QString CalcRuleValue(const TWorkbook& book, const TCalcSheetRule& rule);

// The fields of the title record (SNAZ .. PDATE) and of the calculation record (KBK .. AMOUNT).
void DefineCalcHeader(TkvMemoryData& header);
void DefineCalcLines(TkvMemoryData& lines);
// The amount fields of the calculation record in the order of the lines 030 to 070.
inline const char* const CalcAmountFields[] = {"AMOUNT_FULL", "AN4", "AL1", "AS4", "AN5", "AN2", "AL2",
                                               "AS2", "AL3", "AS3", "SUMMLG3", "SUMMLG1", "SUMMLG2", "AMOUNT"};

// Result codes of a reading.
enum : int { CalcNotRecognised = 0, CalcWrongFormat = 3, CalcNoRecognition = 4, CalcRead = 5 };

// Reads the workbook into both records (each holding one row afterwards): recognition first, then
// the title and period, then the calculation lines. A reading that fails keeps what was stored.
int ReadCalcSheet(const TWorkbook& book, const std::vector<TCalcSheetRule>& rules, TkvMemoryData* header,
                  TkvMemoryData* lines);
// The warning after a reading that gave the code.
QString CalcReadFailureText(int code);
// A one- or two-digit year read from the sheet as a year of this century; others unchanged.
int CompleteCalcYear(int year);

struct TCalcChecks
{
    bool Line030 = false, Line070 = false, Name = false, Inn = false, Kpp = false, Quarter = false, Year = false;
    bool Good() const { return Line030 && Line070 && Name && Inn && Kpp && Quarter && Year; }
};
TCalcChecks CheckCalcSheet(TDataSet* header, TDataSet* lines);
// Only the period part (quarter 1 to 4 and a year of four characters or more).
void CheckCalcPeriod(TDataSet* header, TCalcChecks& checks);

// Accruals of the ledger for the same payer, territory and period.
int CountSameAccruals(TDataSet* header, TDataSet* lines);
// "Добавлен дополнительный расчет за <q> кв. <year> ИНН=... КПП=... ОКАТО=... на сумму <amount>".
QString AdditionalCalcNote(TDataSet* header, TDataSet* lines);
// Registers the payer when its INN is no nature user's code (with its region row), and writes the
// accrual; all of it one unit, committed, or nothing. Returns the ledger row's ID.
QString ImportCalcSheet(TDataSet* header, TDataSet* lines, const QString& region);

}   // namespace feecalc

#pragma once
// Payers' calculations read from a workbook into the accrual list, one calculation a row, by the
// layout stored in PAYMENT_XLS_RULES under loader 100: the main row (ID 0) gives the first sheet row
// (COL) and the worksheet, each rule (ID above 0) the sheet column ("ROW") and the list field it
// fills. Payers the register does not know yet are added to it on the way.

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TDataSet;
class TWorkbook;

namespace feecalc {

inline constexpr int AccrualLoader = 100;

struct TAccrualLayout
{
    int FirstRow = 1;
    int Worksheet = 1;
    std::vector<std::pair<int, QString>> Rules;   // sheet column, list field
};

// The layout of the loader; none when its main row or its rules are missing.
std::optional<TAccrualLayout> ReadAccrualLayout(int loader = AccrualLoader);
// "Отсутствует описание формата занрузки. Воспользуйтесь пунктом меню "Файл"-"Настройка загрузки из Excel"".
QString MissingAccrualLayoutText();

// Appends a list row (CNT from 1) for each sheet row from the first one until column 1 is empty
// (row 9999 the last), each rule's cell into its field, and registers each row's payer. A cell a
// field cannot take raises EConvertError naming the sheet row; the rows read before it stay.
// Progress gets the sheet row and the sheet's last row. Returns the rows appended.
int ImportAccrualSheet(const TWorkbook& book, const TAccrualLayout& layout, TDataSet* list,
                       const std::function<void(int row, int total)>& progress = {});

// The payer of a loaded row: the nature user KODP (when given and not "0"), else the one whose code
// is the INN; with neither and an INN, a new nature user coded by the INN, placed in the region of
// its territory (or of the INN's first two digits). Committed.
void RegisterAccrualPayer(const QString& kodp, const QString& inn, const QString& kpp, const QString& name,
                          const QString& okato);

// For each row with an INN: KODP the nature user of the INN (none: empty) and OLD_AMOUNT the sum
// already accrued with the same amount for the row's period and territory.
void CheckOldAmounts(TDataSet* list, const std::function<void(int done, int total)>& progress = {});

}   // namespace feecalc

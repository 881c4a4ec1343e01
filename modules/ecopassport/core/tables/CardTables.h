#pragma once
// The rules of the passport's card tables kept in the enterprise register: the products of table 3.1,
// the measures plan of table 9.1 and the permits of table 8.1. Their windows show a list beside the
// current record's card; what needs no window lives here.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace naturecard {

// The five year labels of a card from the development year: GRAZR + i - 1 followed by " г.", or a
// single blank each when GRAZR is empty.
QStringList CardYearLabels(const QVariant& developmentYear);

// Table 3.1 keeps the products of an enterprise without a region under REG "0".
QString ProductRegion(const QString& region);
// The hint of a year's output edit of table 3.1: planned or actual, in natural or value units.
QString ProductYearHint(bool planned, bool natural, const QString& year);
// The kind of product PRPROD ("1" main, "2" additional) of the drop-down's index, empty for none; and
// back, -1 for any other value.
QString ProductKindCode(int index);
int ProductKindIndex(const QString& code);

// The items of the group drop-down of table 9.1, index = KODGR.
QStringList MeasureGroupItems();
// The hints of a year's cost edits of table 9.1 (cost by estimate, spending) after the year label.
QString MeasureEstimateHint(const QString& yearLabel);
QString MeasureSpentHint(const QString& yearLabel);
// A money figure of table 9.1 as its card shows it: "   -" for 0 or empty, else with two decimals.
QString MeasureMoneyText(const QVariant& value);
// The money fields of table 9.1.
QStringList MeasureMoneyFields();
// The picker filter of a production or process code: "2;" and the code as an integer (0 when it
// reads as none).
QString MeasurePickerFilter(const QString& code);

// The blocks of table 8.1: 3 air, 2 water (its records have CODE 1 or 2), 4 waste, 5 other.
struct TPermitBlock
{
    int Code;
    QString Action;    // the list's action
    QString Caption;   // the block window's caption
};
QList<TPermitBlock> PermitBlocks();
TPermitBlock PermitBlock(int code);
// The select of the block window's records.
QString PermitBlockSelect(int code);
// The CODE a post in the block stores: the block's code when CODE reads 0 or is empty, else CODE.
int PermitPostCode(const QVariant& code, int blockCode);

}   // namespace naturecard

/*
 * Proposes IDs for new methods and keeps the colours that mark register rows. The stored colour
 * mode decides where colours live: mode 1 uses LABEL of the method row itself, modes 2 and 3 use
 * HELDRA_COLORS rows keyed by a text. TColourLabels reads one mode's colours into memory with
 * Load, and LabelOf then answers from there without a query, so a changed colour shows after the
 * next Load.
 */
#include "modules/hazard/core/register/MethodList.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/register/AccidentRecords.h"

namespace heldra {

int ProposeMethodId()
{
    const int count = DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_METODICS")).toInt();
    // With IDs 1 to 5 the count gives 6, which is free. With 1, 2, 3, 5 and 6 the count again
    // gives 6, which is taken, so the largest ID gives 7. An empty table gives 1.
    if (DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_METODICS where ID=?"), {count + 1}).toInt() == 0)
        return count + 1;
    return DM->GetSqlValue(QStringLiteral("select max(ID) from HELDRA_METODICS")).toInt() + 1;
}

QString MethodTypeText(int mtype)
{
    switch (mtype) {
    case 1: return QStringLiteral("Расчет риска");
    case 2: return QStringLiteral("Расчет ущерба");
    default: return QStringLiteral("Расчет параметров");
    }
}

int ReadColourMode()
{
    bool ok = false;
    const int mode = DM->GetSqlValue(QStringLiteral("select OUT from CONST where ID=?"), {ColourModeConst}).toInt(&ok);
    return ok && mode != 0 ? mode : 1;
}

void StoreColourMode(int mode)
{
    // Deleting first lets one insert serve both a missing and an existing setting, and leaves a
    // single row for the ID.
    DM->ExecSql(QStringLiteral("delete from CONST where ID=?"), {ColourModeConst});
    DM->ExecSql(QStringLiteral("insert into CONST (ID, OUT, TEXT, VAL) values (?, ?, ?, '0')"),
                {ColourModeConst, mode, QStringLiteral("Режим цветового выделения в архиве расчетов")});
}

QString LegendSelect(int mode)
{
    switch (mode) {
    case 2:
        // The constant 0 stands in for NAME, so the legend finds the same column in each mode.
        // LABEL is null for a value that has no colour row.
        return QStringLiteral("select distinct(ZV_NAME) NMD,0 NAME,(select LABEL from HELDRA_COLORS where mode=2 and "
                              "HELDRA_COLORS.FIND_VALUE=HELDRA_FAILURE.ZV_NAME) LABEL  from HELDRA_FAILURE where ZV_NAME "
                              "is not null order by ZV_NAME");
    case 3:
        return QStringLiteral("select distinct(nmd) NMD,0 NAME,(select LABEL from HELDRA_COLORS where mode=3 and "
                              "HELDRA_COLORS.FIND_VALUE=heldra_metodics.NMD) LABEL  from heldra_metodics where NMD is "
                              "not null order by NMD");
    default:
        return QStringLiteral("select * from HELDRA_METODICS order by ID");
    }
}

void StoreLegendColour(int mode, const QVariant& key, int colour)
{
    if (mode == 1) {
        // The method row must already exist; for an unknown key nothing is stored.
        DM->ExecSql(QStringLiteral("update HELDRA_METODICS set LABEL=? where ID=?"), {colour, key});
        return;
    }
    const QString id = DM->GetSqlValue(QStringLiteral("select ID from HELDRA_COLORS where MODE=? and FIND_VALUE=?"),
                                       {mode, key});
    // An empty answer or "0" is taken as no row for this mode and value.
    if (!id.isEmpty() && id != QLatin1String("0"))
        DM->ExecSql(QStringLiteral("update HELDRA_COLORS set LABEL=? where ID=?"), {colour, id});
    else
        DM->ExecSql(QStringLiteral("insert into HELDRA_COLORS (ID, MODE, LABEL, FIND_VALUE) values (?, ?, ?, ?)"),
                    {DM->NewId(), mode, colour, key});
}

void ClearLegendColours(int mode)
{
    if (mode == 1)
        DM->ExecSql(QStringLiteral("update HELDRA_METODICS set LABEL=0"));
    else
        DM->ExecSql(QStringLiteral("delete from HELDRA_COLORS where MODE=?"), {mode});
}

void TColourLabels::Load(int mode)
{
    mode_ = mode;
    // Both maps are emptied, so no colours of the previous mode remain after a switch.
    methodLabels_.clear();
    valueLabels_.clear();
    if (mode == 1) {
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, LABEL from HELDRA_METODICS where LABEL<>0")))
            methodLabels_[row.value(0).toInt()] = row.value(1).toInt();
    } else if (mode == 2 || mode == 3) {
        for (const QVariantList& row :
             DM->GetRows(QStringLiteral("select FIND_VALUE, LABEL from HELDRA_COLORS where MODE=?"), {mode}))
            valueLabels_[row.value(0).toString()] = row.value(1).toInt();
    }
}

std::optional<int> TColourLabels::LabelOf(std::optional<int> kind, const QString& substanceName,
                                          const QString& methodText) const
{
    if (!kind)
        return std::nullopt;
    int label = 0;
    if (mode_ == 1) {
        // The map is keyed by method ID, so the row's KIND is converted before the search.
        const auto found = methodLabels_.find(MethodIdOfKind(*kind));
        label = found == methodLabels_.end() ? 0 : found->second;
    } else if (mode_ == 2 || mode_ == 3) {
        // The text must equal FIND_VALUE exactly, letter case included.
        const auto found = valueLabels_.find(mode_ == 2 ? substanceName : methodText);
        label = found == valueLabels_.end() ? 0 : found->second;
    }
    // A missing entry and a stored 0 both end here as no colour.
    return label == 0 ? std::nullopt : std::optional<int>(label);
}

}   // namespace heldra

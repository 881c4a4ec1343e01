#include "modules/ecopassport/core/tables/AirEmissionTable.h"

#include "modules/ecopassport/core/DM.h"

#include <cmath>

namespace naturecard {

TYearTableSpec Table641Spec()
{
    TYearTableSpec spec;
    spec.Name = QStringLiteral("wT641");
    spec.Caption = QStringLiteral("Выброс ЗВ в атмосферу, таблица 6.4.1 ");
    spec.Table = QStringLiteral("TABLE641YEARM");
    spec.Layouts = {{QString(), QStringLiteral("TABLE641"), std::nullopt, QString()}};
    spec.BaseYearFromGrazr = false;
    spec.EndsWithCurrentYear = true;
    spec.CloseCaption = QStringLiteral("Назад");
    spec.ExitShownUndocked = true;
    spec.ExitOnTopBar = false;
    spec.Rows.ComputedRows = {1, 8, 9, 14, 23};
    spec.Rows.BoldRows = {2, 7, 17, 18, 20, 21, 22, 28, 29};
    spec.Rows.Sums = {{8, RowRange(10, 13)}, {14, {15, 16}}, {23, RowRange(24, 27)}};
    spec.PrintTemplate = QStringLiteral("PASP_T641.dbr");
    return spec;
}

void FillTable641Column(TDM& data, const QString& yearField, const QString& calendarYear, const QString& kodp,
                        const QString& region, int currentYear)
{
    static const QStringList columns{QStringLiteral("YEAR1"), QStringLiteral("YEAR2"), QStringLiteral("YEAR3"),
                                     QStringLiteral("YEAR4"), QStringLiteral("YEAR5")};
    const QString field = yearField.toUpper();
    if (!columns.contains(field))
        return;
    const QString copy = QStringLiteral(" where KODP = ? and REG = ? and YEAR_ = ?");
    data.ExecSql(QStringLiteral("update TABLE641YEARM set %1 = null").arg(field) + copy, {kodp, region, currentYear});
    const QString year = calendarYear.trimmed();
    if (!year.isEmpty()) {
        data.ExecSql(QStringLiteral("delete from TABLE641YEARM") + copy +
                         QStringLiteral(" and NPP = ? and gnv(YEAR1) + gnv(YEAR2) + gnv(YEAR3) + gnv(YEAR4) + "
                                        "gnv(YEAR5) = 0"),
                     {kodp, region, currentYear, Table641OptionalRow});
        const QList<QVariantList> rows = data.GetRows(QStringLiteral("select NPP, YEAR1 from table64data(?, ?, ?)"),
                                                         {year, kodp, region});
        for (const QVariantList& row : rows) {
            const int npp = row.value(0).toInt();
            if (npp == Table641OptionalRow)
                continue;
            const double value = std::round(row.value(1).toDouble() * 1000) / 1000;
            data.ExecSql(QStringLiteral("update TABLE641YEARM set %1 = ?").arg(field) + copy + QStringLiteral(" and NPP = ?"),
                         {value, kodp, region, currentYear, npp});
        }
    }
    data.MainTR.CommitRetaining();
}

}   // namespace naturecard

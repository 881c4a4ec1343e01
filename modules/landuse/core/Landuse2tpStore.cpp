#include "modules/landuse/core/Landuse2tpStore.h"

#include "modules/landuse/core/LanduseDM.h"

#include "platform/text/Format.h"

#include <QHash>
#include <QRegularExpression>

namespace landuse {

namespace {

// The mark condition on the alias's KODP for the checked table.
QString MarkedCondition(const TMarkTable& marks, const QString& alias)
{
    return QStringLiteral("exists (select 1 from ") + marks.Table + QStringLiteral(" m where m.") + marks.CodeField +
           QStringLiteral(" = ") + alias + QStringLiteral(".KODP and m.") + marks.UserField + QStringLiteral(" = :MARKUSER)");
}

std::optional<TMarkTable> MarksInUse(const T2tpScope& scope)
{
    return scope.Leaf ? std::nullopt : scope.Marks;
}

// The region text the plot selection compares with: empty for the region "0".
QString RegionText(const QString& reg)
{
    return reg == QLatin1String("0") ? QString() : reg;
}

TReclamationYear YearOf(const QVariantList& row)
{
    TReclamationYear year;
    year.Year = row.value(0).toInt();
    double* values[] = {&year.Ploshnar, &year.Ploshot, &year.Plosh, &year.Snats, &year.Snatv,
                        &year.Recv,     &year.Plodv,   &year.Drv,   &year.Uluch};
    for (int i = 0; i < 9; ++i)
        *values[i] = row.value(i + 1).toDouble();
    return year;
}

void UpsertCell(TDM& dm, const QString& kodp, int year, int column, int row, double value)
{
    dm.ExecQuerySQL(QStringLiteral("update or insert into LANDUSE2TP (KODP, YEAR_, COL, \"ROW\", VAL) values (?, ?, ?, ?, ?) "
                                   "matching (KODP, YEAR_, COL, \"ROW\")"),
                    {kodp, year, column, row, value});
}

}   // namespace

std::vector<QVariantList> QueryNamed(TDM& dm, QString sql, const QVariantMap& params)
{
    QVariantList values;
    static const QRegularExpression name(QStringLiteral(":([A-Z_]+)"));
    QRegularExpressionMatch match;
    while ((match = name.match(sql)).hasMatch()) {
        values << params.value(match.captured(1));
        sql.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("?"));
    }
    return dm.QueryRows(sql, values);
}

QList<TReclamationYear> ReadReclamationYears(TDM& dm, const QVariant& plot)
{
    QList<TReclamationYear> rows;
    for (const QVariantList& row :
         dm.QueryRows(QStringLiteral("select YEAR_, PLOSHNAR, PLOSHOT, PLOSH, SNATS, SNATV, RECV, PLODV, DRV, ULUCH "
                                     "from ZEMUCHRECT where ID1 = ? and YEAR_ is not null order by YEAR_"),
                      {plot}))
        rows << YearOf(row);
    return rows;
}

QList<T2tpPlot> Read2tpPlots(TDM& dm, const T2tpScope& scope, bool topsoil)
{
    return Read2tpPlotsWhere(dm, TopLevelCondition({scope.Kodp, RegionText(scope.Reg), scope.Year, std::nullopt, MarksInUse(scope)}, false),
                             topsoil);
}

QList<T2tpPlot> Read2tpPlotsWhere(TDM& dm, const TBoundWhere& where, bool topsoil)
{
    const QString inventory = topsoil ? QStringLiteral(" and a.YEARSKLAD is not null") : QStringLiteral(" and a.YEARNAR is not null");
    QList<T2tpPlot> plots;
    for (const QVariantList& row :
         QueryNamed(dm,
                    QStringLiteral("select a.ID, a.YEARNAR, a.PLOSH, a.PLOSHOT, a.YEARSKLAD, a.SKLAD, a.PRICHNAR, a.CELI, "
                                   "a.SPOSOB, a.OBORUD from ZEMUCHREC a where ") +
                        where.Sql + inventory + QStringLiteral(" order by a.ID"),
                    where.Params)) {
        T2tpPlot plot;
        plot.Inventory = {row.value(1).toInt(), row.value(2).toDouble(), row.value(3).toDouble(), row.value(4).toInt(),
                          row.value(5).toDouble()};
        plot.Prichnar = row.value(6).toString();
        plot.Celi = row.value(7).toInt();
        plot.Sposob = row.value(8).toString();
        plot.Oborud = row.value(9).toString();
        plot.Rows = ReadReclamationYears(dm, row.value(0));
        plots << plot;
    }
    return plots;
}

T2tpFigures Compute2tpOfScope(TDM& dm, const T2tpScope& scope)
{
    T2tpFigures figures = Compute2tpFigures(Read2tpPlots(dm, scope, false), scope.Year);
    figures.Section2 = Compute2tpFigures(Read2tpPlots(dm, scope, true), scope.Year).Section2;
    return figures;
}

void ReadStoredSums(TDM& dm, const T2tpScope& scope, TCellTexts& section1, TCellTexts& section2, int column2)
{
    QString where;
    QVariantMap params{{QStringLiteral("YEAR_"), scope.Year}};
    const std::optional<TMarkTable> marks = scope.Kodp.isEmpty() ? scope.Marks : MarksInUse(scope);
    if (scope.Kodp.isEmpty()) {
        where = QStringLiteral("a.KODP in (select KODP from SPISOKKR where NGDU starting with :REG)");
        params.insert(QStringLiteral("REG"), scope.Reg);
        if (marks)
            where += QStringLiteral(" and ") + MarkedCondition(*marks, QStringLiteral("a"));
    } else {
        where = QStringLiteral("a.KODP in (select KODP from SPISOKALLPRNAME(:KODP))");
        params.insert(QStringLiteral("KODP"), scope.Kodp);
        if (marks)
            where += QStringLiteral(" and (") + MarkedCondition(*marks, QStringLiteral("a")) + QStringLiteral(" or a.KODP = :KODP)");
    }
    if (marks)
        params.insert(QStringLiteral("MARKUSER"), marks->User);
    for (const QVariantList& row :
         QueryNamed(dm,
                    QStringLiteral("select a.COL, a.\"ROW\", sum(a.VAL) from LANDUSE2TP a where a.YEAR_ = :YEAR_ and ") +
                        where + QStringLiteral(" group by a.COL, a.\"ROW\""),
                    params)) {
        const int column = row.value(0).toInt();
        const int line = row.value(1).toInt();
        const QString sum = row.value(2).isNull() ? QString() : FloatToStr(row.value(2).toDouble());
        if (column > Section1Columns - 1) {
            if (line >= 1 && line <= section2.Rows())
                section2(column2, line - 1) = sum;
        } else if (column >= 0 && line >= 0 && line < section1.Rows()) {
            section1(column, line) = sum;
        }
    }
}

void StoreSection1(TDM& dm, const QString& kodp, int year, const TCellTexts& section1)
{
    for (int column = 0; column < section1.Columns(); ++column)
        for (int row = 0; row < section1.Rows(); ++row)
            UpsertCell(dm, kodp, year, column, row, section1.Value(column, row));
}

void StoreSection2(TDM& dm, const QString& kodp, int year, const TCellTexts& section2, int column2)
{
    for (int row = 0; row < section2.Rows(); ++row)
        UpsertCell(dm, kodp, year, Section2StoredColumn, row + 1, section2.Value(column2, row));
}

bool IsLeafEnterprise(TDM& dm, const QString& kodp)
{
    return dm.GetSQL(QStringLiteral("select count(*) from B0002 where OWNERID = ?"), {kodp}) == QLatin1String("0");
}

QStringList LeafEnterprises(TDM& dm, const T2tpScope& scope)
{
    QString sql = QStringLiteral("select a.KODP from SPISOKALLPRNAME(:KODP) a");
    QVariantMap params{{QStringLiteral("KODP"), scope.Kodp}};
    if (const std::optional<TMarkTable> marks = MarksInUse(scope)) {
        sql += QStringLiteral(" where ") + MarkedCondition(*marks, QStringLiteral("a")) + QStringLiteral(" or a.KODP = :KODP");
        params.insert(QStringLiteral("MARKUSER"), marks->User);
    }
    QStringList leaves;
    for (const QVariantList& row : QueryNamed(dm, sql + QStringLiteral(" order by 1"), params))
        if (const QString code = row.value(0).toString().trimmed(); IsLeafEnterprise(dm, code))
            leaves << code;
    return leaves;
}

bool CarryOverClosingBalances(TDM& dm, const QString& kodp, int year)
{
    const QString latest =
        dm.GetSQL(QStringLiteral("select max(YEAR_) from LANDUSE2TP where KODP = ? and YEAR_ < ?"), {kodp, year});
    if (latest.isEmpty())
        return false;
    QHash<QPair<int, int>, QVariant> earlier;
    for (const QVariantList& row :
         dm.QueryRows(QStringLiteral("select COL, \"ROW\", VAL from LANDUSE2TP where KODP = ? and YEAR_ = ?"), {kodp, latest}))
        earlier.insert({row.value(0).toInt(), row.value(1).toInt()}, row.value(2));
    const auto carry = [&](int column, int to, int from) {
        const auto found = earlier.constFind({column, from});
        const bool exists = !dm.GetSQL(QStringLiteral("select 1 from LANDUSE2TP where KODP = ? and YEAR_ = ? and COL = ? and \"ROW\" = ?"),
                                       {kodp, year, column, to})
                                 .isEmpty();
        if (exists)
            dm.ExecQuerySQL(QStringLiteral("update LANDUSE2TP set VAL = ? where KODP = ? and YEAR_ = ? and COL = ? and \"ROW\" = ?"),
                            {found == earlier.constEnd() ? QVariant() : *found, kodp, year, column, to});
        else if (found != earlier.constEnd())
            dm.ExecQuerySQL(QStringLiteral("insert into LANDUSE2TP (KODP, YEAR_, COL, \"ROW\", VAL) values (?, ?, ?, ?, ?)"),
                            {kodp, year, column, to, *found});
    };
    for (int column = 0; column < Section1Columns; ++column) {
        carry(column, 0, 9);
        carry(column, 1, 10);
    }
    carry(Section2StoredColumn, 1, 9);
    return true;
}

}   // namespace landuse

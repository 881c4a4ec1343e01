#include "modules/tables/core/ReportRows.h"

#include "modules/tables/core/IndicatorEngine.h"
#include "modules/tables/core/TablesState.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

namespace tables {

namespace {

struct TDefinition
{
    int Np = 0, Nr = 0, Pr = 0, Pr1 = 0;
    QString Name, Unit, TextSql1;
};

QList<TDefinition> Definitions(const QString& tableCode, const QString& kodp)
{
    QList<TDefinition> rows;
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select np, nr, pr, pr1, name, edizm, textsql1 from econsheet "
                            "where kodp in ('0', :KODP) and nt = :NT order by nt, np, nr"),
             {kodp, tableCode}))
        rows << TDefinition{row.at(0).toInt(), row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt(),
                            row.at(4).toString(), row.at(5).toString(), row.at(6).toString()};
    return rows;
}

// The first column of the statement's first row as its field shows it; empty without a row. The
// keys and the row's NT, NP, NR and period bounds are bound where the statement has them.
QString FirstFieldText(const QString& sql, const TKeyValues& keys, const QVariantList& row = {})
{
    TkvIBDataSet& query = DM->DS2;
    PrepareWithKeys(query, sql, keys);
    static const char* const names[] = {"NT", "NP", "NR", "FIRSTPER", "LASTPER"};
    for (int i = 0; i < row.size(); ++i)
        if (TParam* param = FindQueryParam(&query, QLatin1String(names[i])))
            param->SetValue(row.at(i));
    query.Open();
    const QString text = query.IsEmpty() ? QString() : query.Fields()[0]->AsString();
    query.Close();
    return text;
}

// The sum of the value column over the row's values: periods First to Last, the region exactly or as
// a prefix. Empty for no values; a value left empty counts as none.
QString Sum(const QString& column, int scale, const QString& tableCode, const TDefinition& row, const TKeyValues& keys,
            int firstPer, int lastPer, bool regionPrefix)
{
    return FirstFieldText(QStringLiteral("select sum(cast(nullif(trim(%1), '') as numeric(15,%2))) from econsheetzn "
                                         "where nt = :NT and np = :NP and nr = :NR and kodp = :KODP and reg %3 :REG "
                                         "and year_ = :YEAR_ and per between :FIRSTPER and :LASTPER")
                              .arg(column)
                              .arg(scale)
                              .arg(regionPrefix ? QStringLiteral("starting with") : QStringLiteral("=")),
                          keys, {tableCode, row.Np, row.Nr, firstPer, lastPer});
}

QString Thousands(const QString& sum)
{
    if (sum.isEmpty())
        return {};
    return FormatFloat(QStringLiteral("0.000"), RoundDigitsHalfUp(StrToFloatDefPointOrComma(sum, 0) / 1000, 3));
}

}   // namespace

std::pair<QString, QString> SplitRowNumber(const QString& name)
{
    if (name.isEmpty() || !name.at(0).isDigit())
        return {QString(), name};
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {name, QString()};
    return {name.left(blank), name.mid(blank + 1)};
}

TReportRows IndicatorsReportRows(const TKeyValues& keys, int per)
{
    const QString nt = QStringLiteral("Б2");
    TReportRows rows;
    for (const TDefinition& row : Definitions(nt, keys.Kodp)) {
        const auto [number, name] = SplitRowNumber(row.Name);
        const bool planOfPeriod = row.Pr == 2 || row.Pr == 3;
        const bool factOfPeriod = (row.Pr & 1) != 0;
        rows << QStringList{number,
                            name,
                            row.Unit,
                            Sum(QStringLiteral("pzn"), 2, nt, row, keys, 0, 0, false),
                            Sum(QStringLiteral("pzn"), 2, nt, row, keys, planOfPeriod ? per : 13, per, false),
                            Sum(QStringLiteral("zn"), 2, nt, row, keys, factOfPeriod ? per : 13, per, !factOfPeriod)};
    }
    return rows;
}

TReportRows MeasuresReportRows(const TKeyValues& keys, int per)
{
    const QString nt = QStringLiteral("Б9");
    TReportRows rows;
    for (const TDefinition& row : Definitions(nt, keys.Kodp)) {
        if (row.Pr == 1 && row.Nr == 0)
            continue;
        auto [number, name] = SplitRowNumber(row.Name);
        if (!row.Unit.isEmpty())
            name += QStringLiteral(", ") + row.Unit;
        rows << QStringList{number,
                            name,
                            Sum(QStringLiteral("pzn"), 4, nt, row, keys, 0, 0, true),
                            Thousands(Sum(QStringLiteral("psum"), 2, nt, row, keys, 0, 0, true)),
                            Sum(QStringLiteral("pzn"), 4, nt, row, keys, 13, per, true),
                            Thousands(Sum(QStringLiteral("psum"), 2, nt, row, keys, 13, per, true)),
                            Sum(QStringLiteral("zn"), 4, nt, row, keys, 13, per, true),
                            Thousands(Sum(QStringLiteral("fsum"), 2, nt, row, keys, 13, per, true))};
    }
    return rows;
}

TReportRows PassportReportRows(const QString& tableCode, const TKeyValues& keys)
{
    TReportRows rows;
    for (const TDefinition& row : Definitions(tableCode, keys.Kodp)) {
        if (row.Pr == 1 && row.Nr == 0)
            continue;
        QStringList fields{row.Name};
        for (int year = keys.Year - 4; year <= keys.Year; ++year) {
            QString value;
            if ((row.Pr1 & NoValuesRow) == 0) {
                TKeyValues yearKeys = keys;
                yearKeys.Year = year;
                value = row.TextSql1.trimmed().isEmpty()
                            ? FirstFieldText(QStringLiteral(
                                                 "select sum(cast(nullif(trim(zn), '') as numeric(15,2))) from econsheetzn "
                                                 "where nt = :NT and np = :NP and nr = :NR and kodp in "
                                                 "(select kodp from spisokallprname(:KODP)) and reg starting with :REG "
                                                 "and year_ = :YEAR_"),
                                             yearKeys, {tableCode, row.Np, row.Nr})
                            : FirstFieldText(row.TextSql1, yearKeys);
            }
            fields << value;
        }
        fields << row.Unit;
        rows << fields;
    }
    return rows;
}

std::pair<QString, QString> HeadOfficial(const QString& kodp)
{
    const std::vector<QVariantList> rows = DM->QueryRows(
        QStringLiteral("select first 1 ndolj, fio from sprdolj where kodd = 7 "
                       "and kodp = (select first 1 kodp from getmainpr(:KODP)) order by id"),
        {kodp});
    if (rows.empty())
        return {};
    return {rows.front().at(0).toString(), rows.front().at(1).toString()};
}

}   // namespace tables

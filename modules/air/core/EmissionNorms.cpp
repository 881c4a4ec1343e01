/*
 * Compares emission rows with their norms, adds up list columns and words values for the norm
 * print. NormRowOf copies the current row into a plain struct, so NormExceeded can judge it
 * without touching a data set. ColumnTotals relies on ColumnSums for the numbers and turns them
 * into text.
 */
#include "modules/air/core/EmissionNorms.h"

#include "shared/data/SignificantFormat.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"

#include <QScopeGuard>
#include <vector>

bool NormExceeded(const TNormRow& row)
{
    // A norm pair counts only when both sides are strictly passed: MOS 5 against RSS1 4 and RSS2 6
    // is not exceeded, nor is a value equal to its norm.
    return (row.MOS > row.RSS1 && row.MOS > row.RSS2) || (row.MOG > row.RSG1 && row.MOG > row.RSG2);
}

TNormRow NormRowOf(const TDataSet* dataSet)
{
    const auto value = [dataSet](const char* name) { return dataSet->FieldByName(QLatin1String(name))->AsFloat(); };
    return {value("MOS"), value("MOG"), value("RSS1"), value("RSS2"), value("RSG1"), value("RSG2")};
}

std::vector<double> ColumnSums(TDataSet* dataSet, const QStringList& fields)
{
    std::vector<double> sums(fields.size(), 0.0);
    if (!dataSet->Active() || dataSet->IsEmpty())
        return sums;
    const TBookmark current = dataSet->GetBookmark();
    dataSet->DisableControls();
    // The guard lets the controls repaint again even when reading a field throws.
    const auto enable = qScopeGuard([dataSet] { dataSet->EnableControls(); });
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        for (qsizetype i = 0; i < fields.size(); ++i)
            sums[i] += dataSet->FieldByName(fields[i])->AsFloat();
    if (!current.isEmpty())
        dataSet->GotoBookmark(current);
    return sums;
}

QStringList ColumnTotals(TDataSet* dataSet, const QStringList& fields)
{
    QStringList totals;
    for (qsizetype i = 0; i < fields.size(); ++i)
        totals << QString();
    // Tested here too, because ColumnSums answers zeros without rows and they would show as "0"
    // instead of empty text.
    if (!dataSet->Active() || dataSet->IsEmpty())
        return totals;
    const std::vector<double> sums = ColumnSums(dataSet, fields);
    for (qsizetype i = 0; i < fields.size(); ++i)
        totals[i] = FloatToStr(sums[i]);
    return totals;
}

QString NormPrintText(double value)
{
    if (value != 0 && value < 1e-5)
        return FloatToStrF(value, TFloatFormat::ffExponent, 4, 4);
    return FormatSignificant(3, value);
}

QString SourceKindText(int vid)
{
    return vid == 0 ? QStringLiteral("Организованные") : QStringLiteral("Неорганизованные");
}

QString AggregateStateText(int agr)
{
    return agr == 1 ? QStringLiteral("Г") : QStringLiteral("Т");
}

#include "modules/fees/core/declaration/DeclarationContext.h"

#include "shared/data/ModuleQueries.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Format.h"

namespace feecalc {

int TDeclarationContext::Year() const
{
    bool ok = false;
    const int year = YearText.trimmed().toInt(&ok);
    return ok ? year : 2019;
}

QString WasteKbk(TIBSQL& query, int year)
{
    return GetSqlValue(query,
                       QStringLiteral("select first 1 KBK from KLKBK where PTYPE = 4 and YEAR_ <= :YEAR_ "
                                      "order by YEAR_ desc"),
                       {year});
}

QHash<QString, double> FirstRowAmounts(TIBSQL& query, const QString& sql, const QVariantList& params)
{
    RunStatement(query, sql, params);
    QHash<QString, double> row;
    if (!query.Eof())
        for (int i = 0; i < query.FieldCount(); ++i)
            row.insert(query.Fields(i).Name().toUpper(), query.Fields(i).IsNull() ? 0.0 : query.Fields(i).AsDouble());
    query.Close();
    return row;
}

QList<TRowValues> SelectRows(TIBSQL& query, const QString& sql, const QVariantList& params)
{
    RunStatement(query, sql, params);
    QList<TRowValues> rows;
    for (; !query.Eof(); query.Next()) {
        TRowValues row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row.insert(query.Fields(i).Name().toUpper(), query.Fields(i).AsVariant());
        rows << row;
    }
    query.Close();
    return rows;
}

QString AmountText(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 2);
}

double AmountOfText(const QString& text)
{
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString PointText(double value, int digits)
{
    return QString::number(value, 'f', digits);
}

}   // namespace feecalc

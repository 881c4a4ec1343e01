/*
 * Reads one property of a substance with a single parameterised query. The sign before the code
 * picks the table, NormalizedConditions brings the caller's conditions to the stored form, and the
 * order of the rows decides which value is taken. An empty code or no matching row leaves Found
 * false.
 */
#include "outside/catlib/SubstanceParameters.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Format.h"

#include <QRegularExpression>
#include <QStringList>

QString NormalizedConditions(const QString& conditions)
{
    QStringList lines;
    // A run of CR and LF counts as one break. The order of the lines is kept, so the same
    // conditions in another order give a different text and do not match.
    for (const QString& line : conditions.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines.join(QLatin1Char('|'));
}

TSubstanceParameter ReadSubstanceParameter(TIBDatabase& database, const QString& enterprise,
                                           const QString& substanceCode, const QString& conditions,
                                           int parameter, int unit)
{
    TSubstanceParameter result;
    const bool own = substanceCode.startsWith(QLatin1Char('*'));
    // Trimming drops the blank that marks the common list: " 4" and "4" ask for the same
    // substance.
    const QString code = (own ? substanceCode.mid(1) : substanceCode).trimmed();
    if (code.isEmpty())
        return result;

    // A value for the caller's conditions wins over one that holds under any.
    TIBSQL sql(&database);
    // Descending COND puts the row for the caller's conditions first, and only the first row is
    // read below.
    sql.SetSQL(own ? QStringLiteral("select VAL, TXT from KLSVPARP where KODP = :KODP and KOD = :KOD and "
                                    "PARID = :PARID and EI = :EI and COND in (:COND, '') order by COND desc")
                   : QStringLiteral("select VAL, TXT from KLSVPAR where KOD = :KOD and "
                                    "PARID = :PARID and EI = :EI and COND in (:COND, '') order by COND desc"));
    // Only the query over the enterprise's table has this parameter.
    if (own)
        sql.ParamByName(QStringLiteral("KODP")).SetAsString(enterprise);
    sql.ParamByName(QStringLiteral("KOD")).SetAsString(code);
    sql.ParamByName(QStringLiteral("PARID")).SetAsInteger(parameter);
    sql.ParamByName(QStringLiteral("EI")).SetAsInteger(unit);
    sql.ParamByName(QStringLiteral("COND")).SetAsString(NormalizedConditions(conditions));
    sql.ExecQuery();
    if (sql.Eof())
        return result;
    result.Found = true;
    // A null VAL means the property is a text, such as a formula, held in TXT.
    result.IsNumber = !sql.FieldByName(QStringLiteral("VAL")).IsNull();
    result.Text = result.IsNumber ? FloatToStrPoint(sql.FieldByName(QStringLiteral("VAL")).AsDouble())
                                  : sql.FieldByName(QStringLiteral("TXT")).AsString();
    return result;
}

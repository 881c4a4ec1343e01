/*
 * Builds the queries and numbers of the techniques reference and works out the pollutant class of
 * indicator groups. Codes are stored as text, so NumericKod supplies the numeric comparison that
 * both the list of latest editions and the next code rely on. Pollutants are read by
 * ReadBatPollutants and then either merged into an existing group by AddPollutantsToGroup, which
 * touches no database, or stored as new groups by AddIndicatorGroups. Throughout, class 0 means
 * that no class is known.
 */
#include "modules/impact/core/BatReference.h"

#include "modules/impact/core/DM.h"

#include "platform/text/Convert.h"

namespace impactreg {

namespace {

// The kod of a document as a number (kod is text; the codes this reference gives are whole numbers).
QString NumericKod(const QString& column)
{
    // A code that is not all digits yields null instead of a failed cast. The outer brackets also
    // let NextItsCode put the expression straight after "max".
    return QStringLiteral("(case when %1 similar to '[0-9]+' then cast(%1 as integer) end)").arg(column);
}

// The subquery refers to the alias s, so the outer select must give sprndt that name. The trim
// removes any padding that a fixed-length result would add to the shorter word.
QString Medium(int sreda)
{
    return QStringLiteral("trim(case when exists(select 1 from sprndtv v where v.kod=s.kod and v.sreda=%1) then 'да' "
                          "else 'нет' end)")
        .arg(sreda);
}

}   // namespace

QString ItsListSelect(bool applied)
{
    QString sql = QStringLiteral("select s.*,") + Medium(1) + QStringLiteral(" vibros,") + Medium(2) +
                  QStringLiteral(" sbros from sprndt s");
    // With kod 9 and 10 under one npp the row 10 is kept, and 9 too if it is :applied. Nulls go
    // last so that a non-numeric kod cannot displace a numeric one. The parameter exists only in
    // this branch, so it must be bound only then.
    if (applied)
        sql += QStringLiteral(" where s.kod=:applied or s.kod=(select first 1 l.kod from sprndt l where l.npp=s.npp "
                              "order by ") +
               NumericKod(QStringLiteral("l.kod")) + QStringLiteral(" desc nulls last)");
    return sql + QStringLiteral(" order by s.npp,s.year_");
}

int NextItsCode(TDM& dm)
{
    return dm.GetSQL(QStringLiteral("select max") + NumericKod(QStringLiteral("kod")) + QStringLiteral(" from sprndt"))
               .toInt() +
           1;
}

int NextEquipmentNumber(TDM& dm)
{
    return dm.GetSQL(QStringLiteral("select max(npp) from sprndtr")).toInt() + 1;
}

int NextEquipmentIndicatorNumber(TDM& dm, int npp)
{
    // Indicators are numbered within their item, so the first one of any npp gets 1.
    return dm.GetSQL(QStringLiteral("select max(num) from sprndtrd where npp=:npp"), {npp}).toInt() + 1;
}

int ItsCodeOfCondition(const QString& condition)
{
    const qsizetype at = condition.indexOf(QStringLiteral("KOD="), 0, Qt::CaseInsensitive);
    // From "KOD='12' and ..." the part up to the blank is '12' in quotes, and cutting one
    // character at either end leaves 12. A missing "KOD=" leaves the text empty, which StrToInt
    // rejects.
    QString value = at < 0 ? QString() : condition.mid(at + 4).section(QLatin1Char(' '), 0, 0);
    if (value.startsWith(QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return StrToInt(value);
}

int LeadingDigit(const QString& text)
{
    return !text.isEmpty() && text.at(0).isDigit() ? text.at(0).digitValue() : 0;
}

int TBatPollutant::GroupClass() const
{
    // Classes 3 and 2 give 2, 0 and 4 give 4, 2 and 0 give 2: a missing class never wins over a
    // known one.
    const int a = LeadingDigit(Class1), b = LeadingDigit(Class2);
    return b > 0 && (b < a || a == 0) ? b : a;
}

QString PollutantClassifier(int environment)
{
    return environment == 1 ? QStringLiteral("klzav") : QStringLiteral("klzw");
}

QList<TBatPollutant> ReadBatPollutants(TDM& dm, int environment, const QStringList& codes)
{
    // Both selects return name and two classes in the same order, so the rows can be read alike.
    const QString sql = environment == 1 ? QStringLiteral("select namek,kop,kop from klzav where kdzv=:code")
                                         : QStringLiteral("select name,rkloh,rklor from klzw where kzw=:code");
    QList<TBatPollutant> pollutants;
    for (const QString& code : codes) {
        const QList<QVariantList> rows = dm.SelectRows(sql, QVariantList{code});
        // An unknown code still yields an entry, with empty name and classes, so the result stays
        // parallel to codes.
        const QVariantList row = rows.value(0, QVariantList{QVariant(), QVariant(), QVariant()});
        pollutants << TBatPollutant{code, row[0].toString(), row[1].toString(), row[2].toString()};
    }
    return pollutants;
}

TIndicatorGroup AddPollutantsToGroup(const TIndicatorGroup& group, const QList<TBatPollutant>& pollutants)
{
    TIndicatorGroup result = group;
    // Codes are kept closed by a comma while the list grows, so the last one can be tested like
    // the others: "0301" becomes "0301," and then "0301,0304,".
    QString list = group.Kodzw;
    if (!list.isEmpty() && !list.endsWith(QLatin1Char(',')))
        list += QLatin1Char(',');
    int klass = LeadingDigit(group.Klop);
    for (const TBatPollutant& pollutant : pollutants) {
        if (list.contains(pollutant.Code + QLatin1Char(',')))
            continue;
        list += pollutant.Code + QLatin1Char(',');
        // Only pollutants met while the group has no name affect its class; once one has supplied
        // a name, later ones add just their code.
        if (!result.Namezv.isEmpty())
            continue;
        result.Namezv = pollutant.Name;
        for (const QString& value : {pollutant.Class1, pollutant.Class2})
            if (const int digit = LeadingDigit(value); digit > 0 && (digit < klass || klass == 0))
                klass = digit;
    }
    // The original Klop text survives unless the class was missing or has become lower. A group
    // without a class for which none was found gets "0".
    const int current = LeadingDigit(group.Klop);
    if (current == 0 || current > klass)
        result.Klop = QString::number(klass);
    if (!list.isEmpty())
        result.Kodzw = list.chopped(1);
    return result;
}

void AddIndicatorGroups(TDM& dm, const QString& processId, const QList<TBatPollutant>& pollutants)
{
    for (const TBatPollutant& pollutant : pollutants) {
        const int klass = pollutant.GroupClass();
        dm.ExecQuerySQL(QStringLiteral("insert into sprndtvp (id,idm,namezv,kodzw,klop,kvibprod,kkonc) values "
                                       "(:id,:idm,:namezv,:kodzw,:klop,1,1)"),
                        {dm.NewId(), processId, pollutant.Name, pollutant.Code, QString::number(klass)});
        // Committing row by row keeps the groups already inserted if a later insert fails.
        dm.MainTR.CommitRetaining();
    }
}

}   // namespace impactreg

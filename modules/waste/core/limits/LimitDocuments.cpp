/*
 * Turns stored codes and rows into what the limit windows offer: history kind names, captions of
 * the draft projects, the regional forms with their templates, and the decision after the rules
 * question. The two lists are read through DM's shared database and transaction, and their fields
 * are taken by position, so a select list and the reads below it must change together.
 */
#include "modules/waste/core/limits/LimitDocuments.h"

#include "modules/waste/core/DM.h"

#include "platform/db/IBSQL.h"

namespace waste {

QString HistoryKindName(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Переоформление");
    case 2: return QStringLiteral("Приостановление");
    case 3: return QStringLiteral("Возобновление");
    case 4: return QStringLiteral("Аннулирование");
    case 5: return QStringLiteral("Испорченные бланки");
    default: return QString();
    }
}

QString LimitProjectCaption(const QString& registration, const QString& year, const QString& lastYear,
                            const QString& note)
{
    // Both captions share this tail. Registration 12, year 2015, last year 2020 and note "A" give
    // "Регистрационный №12, год разработки: 2015, год окончания: 2020, A"; without a registration
    // the text starts "Год разработки: 2015".
    const QString years = year + QStringLiteral(", год окончания: ") + lastYear + QStringLiteral(", ") + note;
    if (!registration.isEmpty())
        return QStringLiteral("Регистрационный №") + registration + QStringLiteral(", год разработки: ") + years;
    return QStringLiteral("Год разработки: ") + years;
}

QList<TLimitProject> LimitProjects(const QString& kodp, const QString& region)
{
    QList<TLimitProject> projects;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    // An empty region code matches each row of the enterprise that has a REG. LREGN is trimmed
    // when read, so a blank one counts as no registration.
    query.SetSQL(QStringLiteral("select ID, YEAR_, GOD_END, LREGN, NOTE from LIM_TIT where KODP = ? and REG starting with ?"));
    query.Params(0).SetAsString(kodp);
    query.Params(1).SetAsString(region);
    query.ExecQuery();
    for (; !query.Eof(); query.Next())
        projects.append({query.Fields(0).AsString(),
                         LimitProjectCaption(query.Fields(3).AsString().trimmed(), query.Fields(1).AsString(),
                                             query.Fields(2).AsString(), query.Fields(4).AsString())});
    query.Close();
    return projects;
}

QList<TRegionalForm> RegionalLimitForms()
{
    QList<TRegionalForm> forms;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    query.SetSQL(QStringLiteral("select NUM, NAME from LISTREPORT where TASK = ? and ID = ? and MARK = '+' order by NUM"));
    query.Params(0).SetAsInteger(RegionalFormsTask);
    query.Params(1).SetAsInteger(RegionalFormsId);
    query.ExecQuery();
    for (; !query.Eof(); query.Next())
        forms.append({query.Fields(0).AsInteger(), query.Fields(1).AsString()});
    query.Close();
    return forms;
}

QString RegionalFormTemplate(int num)
{
    // MARK is not tested here, so a form no longer offered in the list still finds its template.
    const QString name = DM->GetSqlValue(QStringLiteral("select NAMEREPORT from LISTREPORT where TASK = ? and ID = ? and NUM = ?"),
                                         QVariantList{RegionalFormsTask, RegionalFormsId, num})
                             .trimmed();
    return name == QLatin1String("0") ? QString() : name;
}

TSummaryPrintDecision SummaryPrintDecision(int rulesResult)
{
    switch (rulesResult) {
    case 1: return {false, false};
    case 2: return {true, true};
    case 3: return {false, true};
    // Takes in 0 and also any answer not listed above.
    default: return {true, false};
    }
}

}   // namespace waste

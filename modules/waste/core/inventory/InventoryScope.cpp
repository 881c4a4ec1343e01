#include "modules/waste/core/inventory/InventoryScope.h"

#include "modules/waste/core/DM.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"

#include <QRegularExpression>
#include <QSet>

namespace waste {

TSelectionMode TInventoryScope::Mode() const
{
    if (FixedMode)
        return *FixedMode;
    if (!ProjectId.isEmpty())
        return TSelectionMode::Project;
    return PeriodEnabled() ? TSelectionMode::Period : TSelectionMode::Year;
}

void TInventoryScope::SetDefaultPeriod(const QDate& today)
{
    const int year = Year != 0 ? Year : today.year();
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
}

TNamedSql WasteRowsSelect(const TInventoryScope& scope, const QString& table, int kind)
{
    const QString kindCondition = QStringLiteral("WKIND=") + QString::number(kind);
    return WasteRowsSelect(scope, table, kindCondition, kindCondition);
}

TNamedSql WasteRowsSelect(const TInventoryScope& scope, const QString& table, const QString& projectKinds,
                          const QString& otherKinds)
{
    TNamedSql select;
    switch (scope.Mode()) {
    case TSelectionMode::Project:
        select.Sql = QStringLiteral("select * from %1 where ID_LIMIT=:pID and %2").arg(table, projectKinds);
        select.Params = {{QStringLiteral("pID"), scope.ProjectId}};
        select.Sql += QStringLiteral(" order by KTV");
        return select;
    case TSelectionMode::Period: {
        const bool host = scope.HostMaster;
        const QString enterprise = QStringLiteral("KODP") + (scope.Group ? QStringLiteral(" starting ") : QStringLiteral("="))
                                   + (host ? QStringLiteral(":KODP") : QStringLiteral(":pKODP"));
        select.Sql = QStringLiteral("select * from %1 where %2 and REG starting :pReg and (DATEN<=:pED) and "
                                    "(DATEK>=:pBD or DATEK is null) and Year_=1 and %3 and ID_LIMIT is null")
                         .arg(table, enterprise, otherKinds);
        if (!host)
            select.Params.append({QStringLiteral("pKODP"), scope.Kodp});
        select.Params.append({QStringLiteral("pReg"), scope.Region});
        select.Params.append({QStringLiteral("pED"), scope.PeriodEnd});
        select.Params.append({QStringLiteral("pBD"), scope.PeriodStart});
        break;
    }
    case TSelectionMode::Year:
        select.Sql = QStringLiteral("select * from %1 where KODP%2%3 and REG %4 :pReg and Year_=:pYear and "
                                    "%5 and ID_LIMIT is null")
                         .arg(table, scope.Group ? QStringLiteral(" starting ") : QStringLiteral("="),
                              scope.HostMaster ? QStringLiteral(":KODP") : QStringLiteral(":pKODP"),
                              scope.ExactRegion ? QStringLiteral("=") : QStringLiteral("starting"), otherKinds);
        if (!scope.HostMaster)
            select.Params.append({QStringLiteral("pKODP"), scope.Kodp});
        select.Params.append({QStringLiteral("pReg"), scope.Region});
        select.Params.append({QStringLiteral("pYear"), scope.Year});
        break;
    }
    if (!scope.WasteId.isEmpty()) {
        select.Sql += QStringLiteral("\nand ID_WASTE=:pWASTE");
        select.Params.append({QStringLiteral("pWASTE"), scope.WasteId});
    }
    select.Sql += QStringLiteral(" order by KTV");
    return select;
}

void StampWasteRow(TDataSet* row, const TInventoryScope& scope, int kind, const QString& newId)
{
    TField* id = row->FieldByName(QStringLiteral("ID"));
    if (!id->IsNull())
        return;
    id->SetAsString(newId);
    row->FieldByName(QStringLiteral("KODP"))->SetAsString(scope.Kodp);
    row->FieldByName(QStringLiteral("REG"))->SetAsString(scope.Region);
    row->FieldByName(QStringLiteral("WKIND"))->SetAsInteger(kind);
    if (!scope.ProjectId.isEmpty())
        row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(scope.ProjectId);
    if (scope.Mode() == TSelectionMode::Period) {
        row->FieldByName(QStringLiteral("DATEN"))->SetAsDateTime(DateFromQt(scope.PeriodStart));
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(1);
    } else {
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(scope.Year);
    }
}

void StampChildRow(TDataSet* row, const QString& masterId, const QString& projectId, const QString& newId)
{
    if (TField* id = row->FindField(QStringLiteral("ID")); id && id->IsNull())
        id->SetAsString(newId);
    if (TField* master = row->FindField(QStringLiteral("IDM")); master && master->IsNull())
        master->SetAsString(masterId);
    if (TField* project = row->FindField(QStringLiteral("ID_LIMIT")); project && !projectId.isEmpty())
        project->SetAsString(projectId);
}

QString DirectoryKey(const QString& kodp, int year)
{
    return kodp + QLatin1Char(';') + FormatDateText(1, 1, year, QStringLiteral("."));
}

QStringList NewDirectoryIds(const QString& answer, const QStringList& present)
{
    QStringList ids;
    QSet<QString> seen(present.cbegin(), present.cend());
    for (const QString& line : answer.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString id = line.trimmed();
        if (id.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        ids.append(id);
    }
    return ids;
}

TNamedSql DirectoryInsert(const TInventoryScope& scope, int kind, const QStringList& ids)
{
    TNamedSql insert;
    if (ids.isEmpty())
        return insert;
    const bool period = scope.Mode() == TSelectionMode::Period;
    QStringList terms;
    for (const QString& id : ids) {
        terms.append(QStringLiteral("(klotx.ID=?)"));
        insert.Params.append({QString(), id});
    }
    const QVariant project = scope.ProjectId.isEmpty() ? QVariant() : QVariant(scope.ProjectId);
    insert.Sql = period ? QStringLiteral("insert into Limit_phsv (KODP,YEAR_,REG,ID_WASTE,WKIND,ID_LIMIT,DATEN)\n"
                                         "select cast(? as varchar(18)),1,cast(? as varchar(12)),klotx.ID,%1,"
                                         "cast(? as bigint),cast(? as date)\n")
                        : QStringLiteral("insert into Limit_phsv (KODP,YEAR_,REG,ID_WASTE,WKIND,ID_LIMIT)\n"
                                         "select cast(? as varchar(18)),cast(? as smallint),cast(? as varchar(12)),"
                                         "klotx.ID,%1,cast(? as bigint)\n");
    insert.Sql = insert.Sql.arg(kind) + QStringLiteral(" from klotx\nwhere ") + terms.join(QStringLiteral(" or "));
    QList<QPair<QString, QVariant>> head;
    if (period)
        head = {{QString(), scope.Kodp}, {QString(), scope.Region}, {QString(), project}, {QString(), scope.PeriodStart}};
    else
        head = {{QString(), scope.Kodp}, {QString(), scope.Year}, {QString(), scope.Region}, {QString(), project}};
    insert.Params = head + insert.Params;
    return insert;
}

QDate DeleteInPeriodDate(const QDate& periodStart)
{
    return periodStart.addDays(-1);
}

QString PurposeFilter(const QList<int>& present)
{
    QString filter = QStringLiteral("(KCP<5 or KCP>11)");
    for (int code : present)
        filter += QStringLiteral(" and KCP<>") + QString::number(code);
    return filter;
}

const TOperationClassifier* OperationClassifier(int purpose)
{
    static const TOperationClassifier use{"kloio", "KIO", "KLOIO", ""};
    static const TOperationClassifier neutralisation{"OOSLK", "KSO", "KLSOO", ""};
    static const TOperationClassifier placement{"kloro", "KOR", "KLORO", "kor>1"};
    switch (purpose) {
    case 1: return &use;
    case 2: return &neutralisation;
    case 4: return &placement;
    default: return nullptr;
    }
}

QString OperationName(const TOperationClassifier& classifier, const QString& code)
{
    const QString table = QString::fromLatin1(classifier.NameTable);
    QString key = code.trimmed();
    if (table == QLatin1String("KLSOO"))
        key.replace(QLatin1Char(','), QLatin1Char('.'));
    // Table and column names come from the fixed list above.
    return DM->GetSqlValue(
        QStringLiteral("select %1 from %1 where %2=?").arg(table, QString::fromLatin1(classifier.CodeColumn)), QVariantList{key});
}

QString InventoryTitle(const QString& factoryName, const QString& ownTitle, bool docked, bool periodMode,
                       const QDate& start, const QDate& end)
{
    QString title = docked ? ownTitle : factoryName + QStringLiteral(". ") + ownTitle;
    if (periodMode)
        title += QStringLiteral(", данные за ") + DescribePeriodInWords(DateFromQt(start), DateFromQt(end));
    return title;
}

QString CopySourceCaption(const QString& lregn, const QString& year, const QString& godEnd, const QString& note)
{
    const QString tail = QStringLiteral(", окончание: ") + godEnd + QStringLiteral(", ") + note;
    if (!lregn.trimmed().isEmpty())
        return QStringLiteral("Рег. №") + lregn + QStringLiteral(", разработан: ") + year + tail;
    return QStringLiteral("Разработан: ") + year + tail;
}

int DataCollectionKind(const QString& kodp)
{
    if (DM->CountChildFactories(kodp) <= 0)
        return -1;
    bool ok = false;
    const int kind = DM->GetSqlValue(QStringLiteral("select OTX from SPISOK where KODP=?"), QVariantList{kodp}).trimmed().toInt(&ok);
    return ok ? kind : 0;
}

bool IsGroupCollection(const QString& kodp)
{
    return DataCollectionKind(kodp) == 1;
}

}   // namespace waste

#include "modules/water/core/WaterStructure.h"

#include "shared/data/MDM.h"
#include "shared/data/debugUnit.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Convert.h"

#include <QSet>
#include <algorithm>
#include <functional>

namespace hydrouse {

namespace {

QString First(const QString& sql, const QVariantList& params)
{
    return mdm::DM->GetSQL(sql, params);
}

QString OrDefault(const QString& name, const char* fallback)
{
    return name.isEmpty() ? QString::fromUtf8(fallback) : name;
}

// The module's objects under a node are read by text ID; SPRSTRUC keeps its IDs as numbers.
const QString StructureColumns = QStringLiteral("cast(ID as varchar(20)) ID, KODP, cast(IDP as varchar(20)) ID1, TYP, "
                                                "KOD, NUM");

}   // namespace

QString StructureTypeLabel(int type)
{
    switch (type) {
    case -1: return QStringLiteral("Предприятие");
    case 0: return QStringLiteral("Промплощадка");
    case 1: return QStringLiteral("Производство");
    case 2: return QStringLiteral("Объект");
    case 3: return QStringLiteral("Цех");
    case 4: return QStringLiteral("Участок");
    case 5: return QStringLiteral("Техпроцесс");
    case 6: return QStringLiteral("Оборудование");
    case 7: return QStringLiteral("Техоперация");
    case 10: return QStringLiteral("Группа потребителей");
    case 11:
    case 15: return QStringLiteral("Потребитель");
    case 12: return QStringLiteral("Продукция");
    case 13: return QStringLiteral("Организация");
    case 14: return QStringLiteral("Нужды населения");
    default: return {};
    }
}

bool IsWholeEnterpriseCode(const QString& code)
{
    return code == QLatin1String("0") || code == QLatin1String("0.0") || code == QLatin1String("0.00");
}

QString StructureObjectName(const QString& kodp, const QString& id, bool withInventoryNumber)
{
    QString typeText = QStringLiteral("-1");
    QString code = kodp;
    if (!id.isEmpty()) {
        typeText.clear();
        code.clear();
        for (const char* table : {"SPRSTRUC", "WATER_POTR_POTR"}) {
            const std::vector<QVariantList> rows = mdm::DM->QueryRows(
                QStringLiteral("select TYP, KOD from %1 where cast(ID as varchar(20)) = :ID").arg(QLatin1String(table)), {id});
            if (!rows.empty()) {
                typeText = rows.front().value(0).toString();
                code = rows.front().value(1).toString();
            }
        }
    }
    bool isNumber = false;
    const int type = typeText.toInt(&isNumber);
    if (!isNumber)
        return {};
    switch (type) {
    case 0: return First(QStringLiteral("select NAME from LIM_PROM where cast(ID as varchar(30)) = :ID"), {code});
    case 1: return First(QStringLiteral("select NAME from KLPROIZ where cast(KP as varchar(30)) = :KP"), {code});
    case 2:
    case 4:
        return First(QStringLiteral("select PNAME from KLOBJ where KODP = :KODP and cast(KOBJ as varchar(30)) = :KOBJ"),
                     {kodp, code});
    case 3: return First(QStringLiteral("select NAME from B0100 where KODP = :KODP and NZ = :NZ"), {kodp, code});
    case 5:
    case 7: return First(QStringLiteral("select NKTP from SPRTPRIO where cast(ID as varchar(30)) = :ID"), {code});
    case 6: {
        QString name = First(QStringLiteral("select trim(GS(NKOB) || ' ' || GS(MAR)) from SPRINV where KODP = :KODP and "
                                            "IN_ = :IN_"),
                             {kodp, code});
        name = OrDefault(name, "Неописанное оборудование");
        return withInventoryNumber ? name + QStringLiteral(" Инв №") + code : name;
    }
    case 10:
    case 13:
    case 14:
    case 11:
    case 15: {
        const QString name = First(QStringLiteral("select NAME from WATER_POTR_POTR where ID = :ID"), {id});
        return OrDefault(name, type == 10 ? "Группа потребителей" : type == 13 ? "Организация"
                               : type == 14 ? "Нужды населения" : "Потребитель");
    }
    case 12:
        return OrDefault(First(QStringLiteral("select first 1 NAME from SPRPPRS where cast(ID1 as varchar(20)) = :ID"), {id}),
                         "Продукция");
    case -1: return First(QStringLiteral("select SNAZ from B0002 where KOD = :KOD"), {code});
    default: return {};
    }
}

QStringList StructureLines(const QString& kodp, int year)
{
    QStringList lines;
    lines << First(QStringLiteral("select SNAZ from B0002 where KOD = :KOD"), {kodp}) + QStringLiteral("||-1||");
    QSet<QString> visited;   // a parent loop in the data ends the branch
    std::function<void(const QString&, int)> formData = [&](const QString& parent, int depth) {
        const std::vector<QVariantList> rows =
            parent.isEmpty()
                ? mdm::DM->QueryRows(QStringLiteral("select ") + StructureColumns +
                                         QStringLiteral(" from SPRSTRUC where KODP = :KODP and IDP is null order by TYP, NUM"),
                                     {kodp})
                : mdm::DM->QueryRows(QStringLiteral("select ") + StructureColumns +
                                         QStringLiteral(" from SPRSTRUC where KODP = :KODP and cast(IDP as varchar(20)) = :P "
                                                        "union all select ID, KODP, ID1, TYP, KOD, 0 from WATER_POTR_POTR "
                                                        "where KODP = :KODP and ID1 = :P and YEAR_ = :Y and TYP in (10, 14) "
                                                        "order by 3, 5"),
                                     {kodp, parent, year});
        for (const QVariantList& row : rows) {
            const QString id = row.value(0).toString();
            if (visited.contains(id))
                continue;
            visited.insert(id);
            const QString line = QString(depth + 1, QLatin1Char('\t')) + StructureObjectName(kodp, id, true) +
                                 QLatin1Char('|') + id + QLatin1Char('|') + row.value(3).toString() + QLatin1Char('|') +
                                 row.value(4).toString() + QLatin1Char('|');
            TraceLog(QStringLiteral("TWPrMain.FormData(") + parent + QStringLiteral(") ") + line);
            lines << line;
            formData(id, depth + 1);
        }
    };
    formData(QString(), 0);
    return lines;
}

TStructNode StructNodeOfData(const QString& data)
{
    const QStringList items = data.split(QLatin1Char('|'));
    TStructNode node;
    node.Id = items.value(0).left(30);
    node.Type = StrToIntDef(items.value(1), 0);
    node.Code = items.value(2).left(20);
    return node;
}

QList<TStructObject> StructureObjects(const QString& kodp, int year, const TStructNode& node)
{
    const std::vector<QVariantList> rows =
        node.Type == -1 && node.Id.isEmpty()
            ? mdm::DM->QueryRows(QStringLiteral("select ") + StructureColumns +
                                     QStringLiteral(" from SPRSTRUC where KODP = :KODP and IDP is null union select "
                                                    "cast(null as varchar(20)), cast(:KODP as varchar(20)), "
                                                    "cast(null as varchar(20)), -1, cast(:KODP as varchar(30)), -1 from "
                                                    "RDB$DATABASE where exists (select 1 from SPRSTRUC where KODP = :KODP "
                                                    "and KOD = '0' and TYP = 3) order by 4, 5, 6"),
                                 {kodp})
            : mdm::DM->QueryRows(QStringLiteral("select ") + StructureColumns +
                                     QStringLiteral(" from SPRSTRUC where cast(IDP as varchar(20)) = :ID or "
                                                    "cast(ID as varchar(20)) = :ID union all select ID, KODP, ID1, TYP, "
                                                    "KOD, 0 from WATER_POTR_POTR where (ID1 = :ID or ID = :ID) and TYP in "
                                                    "(10, 14)"),
                                 {node.Id});
    QList<TStructObject> objects;
    for (const QVariantList& row : rows) {
        TStructObject object;
        object.Id = row.value(0).toString();
        object.Kodp = row.value(1).toString();
        object.Parent = row.value(2).toString();
        object.Type = row.value(3).toInt();
        object.Code = row.value(4).toString();
        object.Num = row.value(5).toInt();
        const bool itself = !node.Id.isEmpty() && object.Id == node.Id;
        object.SortInd = itself ? -1 : object.Type * 100 + object.Num;
        object.Name = StructureObjectName(kodp, object.Id, true);
        if (!itself)
            object.Name.prepend(QStringLiteral("  "));
        object.TypeName = StructureTypeLabel(object.Type);
        const std::vector<QVariantList> record =
            object.Type == -1
                ? mdm::DM->QueryRows(QStringLiteral("select first 1 PFACT, PGFACT, PNORM, PGNORM, OFACT, OGFACT, ONORM, "
                                                    "OGNORM, CANED from WP_POTR where KODP = :KODP and IDSTRUC is null and "
                                                    "YEAR_ = :Y and TIP = 0 and NZ in ('0', '0.0', '0.00')"),
                                     {kodp, year})
                : mdm::DM->QueryRows(QStringLiteral("select first 1 PFACT, PGFACT, PNORM, PGNORM, OFACT, OGFACT, ONORM, "
                                                    "OGNORM, CANED from WP_POTR where IDSTRUC = :ID and YEAR_ = :Y"),
                                     {object.Id, year});
        if (!record.empty()) {
            const QVariantList& r = record.front();
            object.WPFactS = r.value(0);
            object.WPFactG = r.value(1);
            object.WPNormS = r.value(2);
            object.WPNormG = r.value(3);
            object.WOFactS = r.value(4);
            object.WOFactG = r.value(5);
            object.WONormS = r.value(6);
            object.WONormG = r.value(7);
        }
        if (!object.Id.isEmpty())
            object.ChildCount =
                mdm::DM->GetIntSQL(QStringLiteral("select count(*) from SPRSTRUC where cast(IDP as varchar(20)) = :ID"), 0,
                                   {object.Id}) +
                (record.empty() ? 0 : record.front().value(8).toInt());
        objects << object;
    }
    std::stable_sort(objects.begin(), objects.end(),
                     [](const TStructObject& a, const TStructObject& b) { return a.SortInd < b.SortInd; });
    return objects;
}

QString AddConsumerObject(const QString& kodp, int year, const QString& parent, int type, const QString& name)
{
    const QString id = mdm::DM->NewId();
    // a failure reaches the user, so that no node is added for a row that was not stored
    TIBSQL insert(&mdm::DM->MainDB, &mdm::DM->MainTR);
    insert.SetSQL(QStringLiteral("insert into WATER_POTR_POTR (ID, KODP, ID1, TYP, KOD, YEAR_, NAME) values (:ID, :KODP, "
                                 ":ID1, :TYP, '0', :Y, :NAME)"));
    const QVariantList values{id, kodp, parent.isEmpty() ? QVariant() : QVariant(parent), type, year, name};
    mdm::DM->MainTR.EnsureStarted();
    for (int i = 0; i < values.size(); ++i)
        insert.Params(i).SetAsVariant(values[i]);
    insert.ExecQuery();
    mdm::DM->MainTR.CommitRetaining();
    return id;
}

}   // namespace hydrouse

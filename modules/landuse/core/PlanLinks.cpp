#include "modules/landuse/core/PlanLinks.h"

#include "modules/landuse/core/LanduseDM.h"

#include <QVariant>

namespace landuse {

namespace {

// "Цех: …; Участок: …; Производство: …; Инв.№: …; Вид оборудования: …; Марка: …", each part only
// when its code is set (the equipment's kind and make only with an inventory number), trimmed.
QString EquipmentName(const QVariantList& row)
{
    const auto text = [&](int column) { return row.value(column).toString(); };
    const auto set = [&](int column) { return !row.value(column).isNull(); };
    QString name;
    if (set(0))
        name += QStringLiteral("Цех: ") + text(1) + QStringLiteral("; ");
    if (set(2))
        name += QStringLiteral("Участок: ") + text(3) + QStringLiteral("; ");
    if (set(4))
        name += QStringLiteral("Производство: ") + text(5) + QStringLiteral("; ");
    if (set(6)) {
        name += QStringLiteral("Инв.№: ") + text(6) + QStringLiteral("; ");
        if (set(7))
            name += QStringLiteral("Вид оборудования: ") + text(7) + QStringLiteral("; ");
        if (set(8))
            name += QStringLiteral("Марка: ") + text(8);
    }
    return name.trimmed();
}

}   // namespace

QString PlanLinkKindText(int kind)
{
    switch (kind) {
    case plEquipment:
        return QStringLiteral("Цех,участок,производство,оборудование");
    case plWaterSource:
        return QStringLiteral("Источники водоснабжения");
    case plOutlet:
        return QStringLiteral("Выпуски");
    case plTemporaryStorage:
        return QStringLiteral("Объекты временного хранения отходов");
    case plDisposalObject:
        return QStringLiteral("Объекты размещения отходов");
    default:
        return QString();
    }
}

QString PlanLinkObjectName(TDM& dm, int kind, const QString& id2, const QString& kodp)
{
    std::vector<QVariantList> rows;
    bool numeric = false;
    id2.toLongLong(&numeric);
    if (!numeric)   // every kind's objects are numbered
        return PlanLinkKindText(kind).isEmpty() ? QString() : ObjectNotFoundText;
    switch (kind) {
    case plEquipment:
        rows = dm.QueryRows(QStringLiteral("select NZ, NNZ, KOBJ, NKOBJ, KPP, NAME, IN_, NOB, MAR from "
                                           "GETALLSTRUCDATP((select KODP from SPRSTRUC where ID = ?)) where ID = ?"),
                            {id2, id2});
        return rows.empty() ? ObjectNotFoundText : EquipmentName(rows.front());
    case plWaterSource:
    case plOutlet:
        rows = dm.QueryRows(QStringLiteral("select NAIM from WATER_OBJ where KODP = ? and ID = ?"), {kodp, id2});
        return rows.empty() ? ObjectNotFoundText : rows.front().value(0).toString();
    case plTemporaryStorage:
        // the storage's name, else the name of its kind, " № " and its inventory number
        rows = dm.QueryRows(QStringLiteral("select coalesce(S.NAME, (select K.NAME from KLOBRO K where K.KOD = S.KOVX) || "
                                           "coalesce(' № ' || S.NOB, '')) from WASTE_KLTEMPSTORE S where S.ID = ?"),
                            {id2});
        return rows.empty() ? ObjectNotFoundText : rows.front().value(0).toString();
    case plDisposalObject:
        rows = dm.QueryRows(QStringLiteral("select coalesce(PNAME, NAME, NKOBR) from POLIGONS where ID = ?"), {id2});
        return rows.empty() ? ObjectNotFoundText : rows.front().value(0).toString();
    default:
        return QString();
    }
}

}   // namespace landuse

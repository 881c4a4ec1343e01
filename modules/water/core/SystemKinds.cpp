#include "modules/water/core/SystemKinds.h"

#include <array>

namespace hydrouse {

const TSystemKindName& SystemKindName(int kind)
{
    static const std::array<TSystemKindName, SystemKindCount> names{{
        {QStringLiteral("Системы водоснабжения"), QStringLiteral("Cист")},   // a Latin C
        {QStringLiteral("Водооборотные систем"), QStringLiteral("ВС")},
        {QStringLiteral("Повторные системы"), QStringLiteral("ПС")},
        {QStringLiteral("ЛОУ"), QStringLiteral("Лоу")},
        {QStringLiteral("Выпуски"), QStringLiteral("Вып")},
        {QStringLiteral("Безвозвратные потери"), QStringLiteral("Потери")},
        {QStringLiteral("Утилизация"), QStringLiteral("Утил")},
        {QStringLiteral("Продукция"), QStringLiteral("Прод")},
        {QStringLiteral("Неорганизованный водосток"), QStringLiteral("НВ")},
    }};
    return names.at(std::size_t(qBound(0, kind, SystemKindCount - 1)));
}

QList<int> KindListCodes(const QString& kindList)
{
    QList<int> kinds;
    for (const QString& item : kindList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool number = false;
        const int kind = item.trimmed().toInt(&number);
        if (number && kind >= 0 && kind < SystemKindCount)
            kinds << kind;
    }
    return kinds;
}

QString KindListText(const QList<int>& kinds)
{
    QStringList items;
    for (int kind : kinds)
        items << QString::number(kind);
    return items.join(QLatin1Char(','));
}

int KindOfSelectorText(const QString& text)
{
    const QString start = text.left(3);
    if (start == QStringLiteral("Все"))
        return -1;
    const std::array<std::pair<const char16_t*, int>, 5> starts{
        {{u"Сис", SupplySystem}, {u"Вод", CirculatingSystem}, {u"Пов", RepeatedSystem}, {u"ЛОУ", TreatmentPlant},
         {u"Вып", OutletSystem}}};
    for (const auto& [prefix, kind] : starts)
        if (start == QStringView(prefix))
            return kind;
    return LossesSystem;
}

int KindOfSystemName(const QString& name, const QStringList& shortNames)
{
    for (qsizetype i = 0; i < shortNames.size(); ++i)
        if (!shortNames.at(i).isEmpty() && name.startsWith(shortNames.at(i)))
            return int(i);
    return -1;
}

}   // namespace hydrouse

#include "modules/ecopassport/core/tables/CardTables.h"

#include "platform/text/Format.h"

namespace naturecard {

QStringList CardYearLabels(const QVariant& developmentYear)
{
    QStringList labels;
    const bool known = developmentYear.isValid() && !developmentYear.isNull() && !developmentYear.toString().trimmed().isEmpty();
    for (int i = 0; i < 5; ++i)
        labels << (known ? QString::number(developmentYear.toInt() + i) + QStringLiteral(" г.") : QStringLiteral(" "));
    return labels;
}

QString ProductRegion(const QString& region)
{
    return region.isEmpty() ? QStringLiteral("0") : region;
}

QString ProductYearHint(bool planned, bool natural, const QString& year)
{
    return (planned ? QStringLiteral("Объем выпускаемой продукции плановый за ")
                    : QStringLiteral("Объем выпускаемой продукции фактический за ")) +
           year +
           (natural ? QStringLiteral(" год в натуральной единице измерения") : QStringLiteral(" год в стоимостной единице измерения"));
}

QString ProductKindCode(int index)
{
    switch (index) {
    case 0: return QStringLiteral("1");
    case 1: return QStringLiteral("2");
    default: return QString();
    }
}

int ProductKindIndex(const QString& code)
{
    if (code == QLatin1String("1"))
        return 0;
    if (code == QLatin1String("2"))
        return 1;
    return -1;
}

QStringList MeasureGroupItems()
{
    const QString block = QStringLiteral("Мероприятия по блоку ");
    return {QStringLiteral("Общезаводские мероприятия      - 0"),
            block + QStringLiteral("\"Воздух\"   - 1"),
            block + QStringLiteral("\"Вода\"      - 2"),
            block + QStringLiteral("\"Отходы\"  -3")};
}

QString MeasureEstimateHint(const QString& yearLabel)
{
    return QStringLiteral("Объем затрат по сметной стоимости, тыс.руб за ") + yearLabel;
}

QString MeasureSpentHint(const QString& yearLabel)
{
    return QStringLiteral("Фактически израсходовано,тыс.руб за ") + yearLabel;
}

QString MeasureMoneyText(const QVariant& value)
{
    if (!value.isValid() || value.isNull() || value.toDouble() == 0)
        return QStringLiteral("   -");
    return FormatFloat(QStringLiteral("0.00"), value.toDouble());
}

QStringList MeasureMoneyFields()
{
    QStringList fields{QStringLiteral("POLOB"), QStringLiteral("ZATR")};
    for (int year = 1; year <= 5; ++year)
        fields << QStringLiteral("GOD%1OB").arg(year) << QStringLiteral("GOD%1ZAT").arg(year);
    return fields;
}

QString MeasurePickerFilter(const QString& code)
{
    return QStringLiteral("2;") + QString::number(code.trimmed().toInt());
}

QList<TPermitBlock> PermitBlocks()
{
    const QString caption = QStringLiteral("Сведения о разрешениях (лицензиях) по блоку ");
    return {{3, QStringLiteral("Воздух"), caption + QStringLiteral("\"Воздух\"")},
            {2, QStringLiteral("Вода"), caption + QStringLiteral("\"Вода\"")},
            {4, QStringLiteral("Отходы"), caption + QStringLiteral("\"Отходы\"")},
            {5, QStringLiteral("Другие"), QStringLiteral("Сведения о разрешениях (лицензиях) - другие")}};
}

TPermitBlock PermitBlock(int code)
{
    for (const TPermitBlock& block : PermitBlocks())
        if (block.Code == code)
            return block;
    return {code, QString(), QString()};
}

QString PermitBlockSelect(int code)
{
    if (code == 2)
        return QStringLiteral("select * from B0008 WHERE KODP=:KODP AND (CODE=1 or CODE=2) ORDER BY CODE");
    return QStringLiteral("select * from B0008 WHERE KODP=:KODP AND CODE=:CODEV");
}

int PermitPostCode(const QVariant& code, int blockCode)
{
    if (!code.isValid() || code.isNull() || code.toInt() == 0)
        return blockCode;
    return code.toInt();
}

}   // namespace naturecard

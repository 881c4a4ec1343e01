/*
 * Derives the dates, year, numbers and display texts of a limit from plain values, without
 * touching the database or a window. NewLimitDates and LimitYear work as a pair when a limit is
 * created: the end date from the first decides the year from the second. The other functions stand
 * alone and keep no state, so their results depend on the arguments only.
 */
#include "modules/waste/core/limits/LimitRules.h"

#include "platform/text/TextRoutines.h"


namespace waste {

TLimitDates NewLimitDates(const QDate& latestEnd, const QDate& today)
{
    const QDate start = (latestEnd.isValid() ? latestEnd : today).addDays(1);
    return {start, start.addDays(365)};
}

int LimitYear(const QDate& end, const QDate& today)
{
    return end.isValid() ? end.year() : today.year();
}

QString RegisteredObjectId(qint64 region, qint64 district, qint64 settlement, qint64 object)
{
    if (settlement == 0 || object == 0)
        return QString();
    const auto part = [](qint64 value, int width) { return RightAlignText(QString::number(value), width, QLatin1Char('0')); };
    // Fixed widths keep the parts separable in the 14 characters: 77, 3, 12 and 45 give "77",
    // "03", "00012" and "00045", joined as "77030001200045".
    return part(region, 2) + part(district, 2) + part(settlement, 5) + part(object, 5);
}

TLimitUnitView LimitUnitView(const QVariant& kei)
{
    TLimitUnitView view;
    const QString text = kei.toString().trimmed();
    if (text.isEmpty()) {
        // DensityChanged with DensityShown left false tells the window to hide the density
        // controls, so none remain from the waste shown before.
        view.TonnesShown = false;
        view.DensityChanged = true;
        view.QuantityTitle = QStringLiteral("Количество");
        return view;
    }
    switch (text.toInt()) {
    case CubicMetreUnit:
        view.DensityChanged = view.DensityShown = true;
        view.DensityLabel = QStringLiteral("Плотность\r\nотхода:");
        view.DensityField = QStringLiteral("WP");
        view.DensityUnit = QStringLiteral("т/м3");
        view.QuantityTitle = QStringLiteral("Количество, м3");
        break;
    case TonneUnit:
        view.TonnesShown = false;
        view.DensityChanged = true;
        view.QuantityTitle = QStringLiteral("Количество, т.");
        // The quantity is already in tonnes here, so a separate tonnes column would show the same
        // figure twice.
        view.PlacementTonnesShown = false;
        break;
    case PieceUnit:
        view.DensityChanged = view.DensityShown = true;
        view.DensityLabel = QStringLiteral("Вес одной\r\nштуки:");
        view.DensityField = QStringLiteral("WW");
        view.DensityUnit = QStringLiteral("т");
        view.QuantityTitle = QStringLiteral("Количество, шт");
        break;
    default:
        // DensityChanged stays false for other units, so the density controls keep their previous
        // state.
        view.QuantityTitle = QStringLiteral("Количество");
        break;
    }
    return view;
}

QString EcoConformityText(const QVariant& spt)
{
    bool number = false;
    const double value = spt.toString().trimmed().toDouble(&number);
    // Zero is a real answer, so the parse flag, not the value, separates it from a missing one.
    if (spt.isNull() || !number)
        return QStringLiteral("Не указано");
    if (value == 0)
        return QStringLiteral("Нет");
    if (value == 1)
        return QStringLiteral("Да");
    return QString();
}

QString LimitOrganizationText(const QString& shortName, const QString& region, const QString& regionFullName)
{
    if (region.isEmpty() || region == QLatin1String("0"))
        return shortName + QStringLiteral(", Российская федерация");
    return shortName + QStringLiteral(", ") + regionFullName;
}

}   // namespace waste

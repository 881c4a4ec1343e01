#include "modules/pipes/core/ReferencePicks.h"

#include <cmath>
#include <iterator>

namespace pipes {

int MoistureEntry(double moisture)
{
    if (moisture <= 0)
        return -1;
    if (moisture >= 80)
        return 16;
    return int(std::floor(moisture / 5));
}

QString MoistureBlockCondition(int entry)
{
    if (entry <= 0)
        return QStringLiteral("where ID<50");
    if (entry >= 16)
        return QStringLiteral("where (ID>=800)");
    return QStringLiteral("where (ID>=%1) and (ID<%2)").arg(50 * entry).arg(50 * (entry + 1));
}

QStringList LandCostZoneNames()
{
    static const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII"};
    QStringList names;
    for (const char* numeral : numerals)
        names << QString::fromLatin1(numeral) + QStringLiteral(" зона");
    return names;
}

QString LandCostZoneRegions(int zone)
{
    static const char* const regions[] = {
        "Республика Карелия, Республика Коми, Архангельская и Мурманская области, Ненецкий автономный округ",
        "Республика Марий Эл, Удмуртская Республика, Брянская, Владимирская, Вологодская, Ивановская, Калужская, Тверская, "
        "Кировская, Костромская, Новгородская, Пермская, Псковская, Смоленская и Ярославская области, Коми-Пермяцкий автономный "
        "округ",
        "Чувашская Республика - Чаваш республики, Нижегородская, Орловская, Рязанская и Тульская области",
        "Республика Мордовия, Республика Татарстан (Татарстан), Белгородская, Воронежская, Самарская, Курская, Липецкая, "
        "Пензенская, Тамбовская и Ульяновская области",
        "Республика Калмыкия - Хальмг-Тангч, Астраханская, Волгоградская, Саратовская области",
        "Республика Адыгея (Адыгея), Краснодарский край",
        "Ставропольский край, Ростовская область",
        "Республика Башкортостан, Курганская, Оренбургская, Свердловская и Челябинская области",
        "Республика Алтай, Алтайский край, Кемеровская, Новосибирская, Омская, Томская и Тюменская области",
        "Республика Бурятия, Республика Тыва, Республика Хакасия, Красноярский край, Иркутская и Читинская области,\r\nАгинский "
        "Бурятский автономный округ, Таймырский (Долгано-Ненецкий) автономный округ, Усть-Ордынский Бурятский автономный округ, "
        "Эвенкийский автономный округ",
        "Республика Саха (Якутия), Приморский и Хабаровский края, Амурская, Камчатская, Магаданская и Сахалинская области, Еврейская "
        "автономная область, Корякский автономный округ, Чукотский автономный округ",
        "Калининградская, Ленинградская области и г. Санкт-Петербург",
        "Московская область и г. Москва"};
    return zone >= 1 && zone <= 13 ? QString::fromUtf8(regions[zone - 1]) : QString();
}

TRecoveryPeriods RecoveryPeriods(int mode)
{
    switch (mode) {
    case 0:
        return {QStringLiteral("Продолжительность периода естественного восстановления почвенно-растительного покрова, лет"),
                QStringLiteral("Коэффициент пересчета в зависимости от\r\nстепени загрязнения\r\nпочвенно-растительного покрова:"),
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
                {QStringLiteral("2,5"), QStringLiteral("7,5"), QStringLiteral("15,0"), QStringLiteral("20,0"), QStringLiteral("25,0"),
                 QStringLiteral("30,0")}};
    case 1:
        return {QStringLiteral("Продолжительность периода естественного восстановления водных объектов, лет"),
                QStringLiteral("Коэффициент пересчета в зависимости от\r\nстепени загрязнения\r\nводных объектов:"),
                {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Г")},
                {QStringLiteral("0,5"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("37")}};
    default: return {};
    }
}

TRecoveryZone RecoveryZone(int code)
{
    static const char* const designations[] = {"1Б", "2Б", "2В", "3А", "3Б", "4А", "4Б", "5Б", "5В", "5Г", "6Б", "6В", "6Г", "4В"};
    if (code < 1 || code > int(std::size(designations)))
        return {};
    const QString designation = QString::fromUtf8(designations[code - 1]);
    const int soil = designation.at(0).digitValue() - 1;
    const int water = int(QStringLiteral("АБВГ").indexOf(designation.at(1)));
    return {designation, RecoveryPeriods(0).Periods.value(soil), RecoveryPeriods(1).Periods.value(water)};
}

double RecoveryCoefficient(double p)
{
    if (p < 1)
        return 0.9;
    if (p <= 2)
        return 1.7;
    if (p <= 3)
        return 2.5;
    if (p <= 4)
        return 3.2;
    if (p <= 6)
        return 3.8;
    if (p <= 7)
        return 4.6;
    if (p < 11)
        return 5.6;
    if (p < 16)
        return 7.0;
    if (p < 21)
        return 8.2;
    if (p < 26)
        return 8.9;
    if (p < 31)
        return 9.3;
    return 10.0;
}

int RecoveryColumnOfTag(int tag, int columns)
{
    const int digit = tag / 10;
    if (columns == 4)
        return tag - 10 * digit - 1;
    if (columns == 6)
        return digit - 1;
    return 0;
}

int EmissionDensityEntry(double d)
{
    if (d == 0 || d <= 0.850)
        return 0;
    if (d >= 0.851 && d <= 0.885)
        return 1;
    return d > 0.885 ? 2 : -1;
}

int EmissionTemperatureEntry(double t)
{
    if (t <= 10)
        return 0;
    if (t > 30)
        return 5;
    return int(std::ceil(t / 5)) - 2;
}

bool LaboratoryPollutantPick(int mode, TClassifierPick& pick)
{
    switch (mode) {
    case 0: pick = {QStringLiteral("klzf"), 1, 1, QString()}; return true;
    case 1: pick = {QStringLiteral("klzw"), 0, 1, QString()}; return true;
    case 2: pick = {QStringLiteral("klzav"), 0, 1, QString()}; return true;
    default: return false;
    }
}

bool LaboratoryUnitPick(int mode, const QString& currentUnit, TClassifierPick& pick)
{
    switch (mode) {
    case 0:
    case 2: pick = {QStringLiteral("kleiot"), 0, 1, currentUnit}; return true;
    case 1: pick = {QStringLiteral("kleiw"), 0, 1, QStringLiteral("201")}; return true;
    default: return false;
    }
}

QString WaterNormKey(const QString& choice)
{
    const qsizetype end = choice.indexOf(QLatin1Char(';'));
    return end < 0 ? QString() : choice.left(end);
}

}   // namespace pipes

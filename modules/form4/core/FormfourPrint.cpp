#include "modules/form4/core/FormfourPrint.h"

#include <QHash>

namespace formfour {

namespace {

QStringList ContextVariables(const QString& kodp, int year, const QString& region)
{
    return {QStringLiteral("KODP=") + kodp, QStringLiteral("YEAR_=") + QString::number(year),
            QStringLiteral("REG=") + region};
}

}   // namespace

QString OrderDate(int order)
{
    static const QHash<int, QString> dates = {
        {339, QStringLiteral("31.07.2024")}, {344, QStringLiteral("29.06.2023")}, {387, QStringLiteral("27.07.2022")},
        {399, QStringLiteral("21.07.2020")}, {412, QStringLiteral("18.07.2019")}, {451, QStringLiteral("28.07.2021")},
        {540, QStringLiteral("29.08.2018")}, {545, QStringLiteral("24.08.2017")},
    };
    return dates.value(order);
}

TFormPrint FormPrintOf(int order, const QString& kodp, int year, const QString& region)
{
    TFormPrint print{QString(), true, ContextVariables(kodp, year, region), kodp, year};
    if (const QString date = OrderDate(order); !date.isEmpty())
        print.Variables << QStringLiteral("PRIKAZ=от %1 № %2").arg(date).arg(order);
    static const QHash<int, QString> javaTemplates = {
        {309, QStringLiteral("Formfour_309.jdbr")}, {319, QStringLiteral("F_4OC.jdbr")},
        {344, QStringLiteral("Formfour_540.jdbr")}, {540, QStringLiteral("Formfour_540.jdbr")},
        {399, QStringLiteral("Formfour_399.jdbr")}, {412, QStringLiteral("Formfour_412.jdbr")},
        {451, QStringLiteral("Formfour_451.jdbr")},
    };
    print.Template = javaTemplates.value(order);
    if (!print.Template.isEmpty())
        return print;
    if (year <= 2009) {
        print.Template = QStringLiteral("F_04OC4.dbr");
        print.Java = false;
    } else {
        print.Template = year >= 2012 ? QStringLiteral("Formfour_545.jdbr") : QStringLiteral("F_4OC.jdbr");
    }
    return print;
}

TFormPrint ControlPrintOf(const QString& kodp, int year, const QString& region)
{
    return {QStringLiteral("F_04OC5.dbr"), false, ContextVariables(kodp, year, region), kodp, year};
}

}   // namespace formfour

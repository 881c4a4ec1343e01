#pragma once
// Which template prints Form 4-OS for an item of the editor's print menu (its order number, 0 for
// the old layout's button), and with which parameters.

#include <QString>
#include <QStringList>

namespace formfour {

struct TFormPrint
{
    QString Template;        // file name in the templates folder
    bool Java = false;       // through the Java bridge, else the report engine
    QStringList Variables;   // Name=Value lines
    QString Kodp;            // the enterprise and year whose form rows a Java print lists
    int Year = 0;
};

// The date of an order as its print item names it ("31.07.2024" for 339); empty for an unknown one.
QString OrderDate(int order);
// KODP, YEAR_ and REG, then for an order with a date "PRIKAZ=от <date> № <order>"; the template by
// order, and for any other number by year (to 2009 the engine's F_04OC4.dbr, 2010 and 2011
// F_4OC.jdbr, later Formfour_545.jdbr).
TFormPrint FormPrintOf(int order, const QString& kodp, int year, const QString& region);
// The check print "F_04OC5.dbr": KODP, YEAR_ and REG only.
TFormPrint ControlPrintOf(const QString& kodp, int year, const QString& region);

}   // namespace formfour

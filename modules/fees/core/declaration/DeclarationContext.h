#pragma once
// What every computation of the fee declaration works over: the nature user, region, year, period and
// mode of the title sheet with its chosen OKTMO, the budget classification codes of the fee kinds, and
// the one-row reads and amount texts the declaration's parts share.

#include <QHash>
#include <QList>
#include <QVariant>
#include <QString>
#include <QVariantList>

class TIBSQL;

namespace feecalc {

// Period indexes of the title sheet.
enum EDeclarationPeriod { dpPlan = 0, dpYear = 5 };

struct TDeclarationContext
{
    QString Kodp;
    QString Region;
    QString YearText;
    int Period = dpYear;   // 0 plan, 1 to 4 quarters, 5 year
    int Mode = 1;          // 0 the calculation title, 1 the declaration
    QString Oktmo;         // the chosen item of the OKTMO list

    // The year's number; a text that is not a number counts as 2019.
    int Year() const;
    bool IsQuarter() const { return Period >= 1 && Period <= 4; }
    // The layout from 2019 (TKO lines, lines 150 to 195).
    bool From2019() const { return Year() >= 2019; }
};

inline const QString AirKbk = QStringLiteral("04811201010016000120");
inline const QString GasKbk = QStringLiteral("04811201070016000120");
inline const QString WaterKbk = QStringLiteral("04811201030016000120");
inline const QString DeclarationKbk = QStringLiteral("04811201000010000120");
// The waste placement code: klkbk's kbk of PTYPE 4 with the greatest YEAR_ not above the year.
QString WasteKbk(TIBSQL& query, int year);

// The columns of the first row by their upper-case names (null columns read 0); empty without a row.
QHash<QString, double> FirstRowAmounts(TIBSQL& query, const QString& sql, const QVariantList& params);
// The rows of a statement, each its columns by upper-case name (NULL an invalid QVariant, dates QDate).
using TRowValues = QHash<QString, QVariant>;
QList<TRowValues> SelectRows(TIBSQL& query, const QString& sql, const QVariantList& params);
inline QString RowText(const TRowValues& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toString();
}
inline double RowNumber(const TRowValues& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toDouble();
}

// Fixed-point text with two decimals and the locale's separator, as the title sheet shows amounts.
QString AmountText(double value);
// The number of a shown amount text; empty or not a number reads 0.
double AmountOfText(const QString& text);
// Fixed-point text with Digits decimals and "." as separator, as the XML document writes numbers.
QString PointText(double value, int digits);

}   // namespace feecalc

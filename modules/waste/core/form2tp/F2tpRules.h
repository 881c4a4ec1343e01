#pragma once
// The control checks of a 2-TP (waste) report, free of windows: the enterprise card's required
// columns, the report row's lines 600 and 601, and the arithmetic and class rules of every waste
// line, one rule set for report years before 2017 and one for 2017 on. The quick check, the
// printed protocol, the print guard and the check-only run all take their messages from here.

#include <QHash>
#include <QString>
#include <QStringList>

class TDataSet;

namespace waste {

// One waste line as the rules read it; an amount that is missing or empty counts as 0.
struct TF2tpLine
{
    QString Ktv;
    QString Nktv;
    int KlOp = 0;
    QHash<QString, double> Amounts;   // upper-case column names

    double operator[](const char* column) const;
};

// The current row of the waste lines' data set.
TF2tpLine F2tpLineOfRecord(TDataSet* lines);

// The messages of the rules the line fails, in the order of the year's rule table.
QStringList F2tpLineMessages(int year, const TF2tpLine& line);
// The small business report's rules: parts above their totals, lines 9.1-9.2 and 10.1-10.2 above
// their transfer tables (the amounts TABLE9 and TABLE10 of the line), the hazard class.
QStringList SmallBusinessLineMessages(const TF2tpLine& line);
// The small business report's card checks.
QStringList SmallBusinessCardMessages(TDataSet* card);
// The federal level's rules A to H, every amount and sum taken at four decimals.
QStringList F2tpFederalLineMessages(const TF2tpLine& line);
// The federal level's card checks, COOG and OKOH1 among them.
QStringList F2tpFederalCardMessages(TDataSet* card);
// The federal check text of one report: card messages and the objects message as lines, then each
// failing waste line's messages joined by "; " (all but the first lower-cased) and a full stop.
QString F2tpFederalCheckText(const QStringList& cardMessages, const QString& objectsMessage,
                             const QList<QStringList>& lineMessages);
// The heading the checks put above a failing line: Отход <code>  "<name>" :
QString F2tpLineHeading(const TF2tpLine& line);
// The card's messages, in order; none for a closed or empty card.
QStringList F2tpCardMessages(TDataSet* card);
// Line 601 above line 600; empty when the report row is in order.
QString F2tpReportRowMessage(double kolob, double kolobno);

inline const QString F2tpNoErrorsText = QStringLiteral("Ошибок не найдено.");

}   // namespace waste

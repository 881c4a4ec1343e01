#pragma once
// What the module tells the host: its task numbers, its captions, its trees of tasks and the years
// that hold passport data.

#include <QList>
#include <QVariantList>
#include <QString>

namespace naturecard {

// The table tasks the host lists, joined by CR LF; empty without an enterprise.
QString TaskNumbersText(const QString& enterpriseCode);
// The captions of the module's two trees, each after its four-digit number.
QString TaskNameText();
// The tree of the task (900, 1000, 1002, or 7001: the enterprise's passport contents, made from the
// passport's sections on first use through the data module); empty without an enterprise and for
// another task.
QString TaskTreeText(const QString& enterpriseCode, int task);
// The contents rows of the enterprise (KODP, REG "0", YEAR_ 0), copied from PASP_SOD when there are
// none yet; each row: ID, CMD, NAME, EN, HC.
QList<QVariantList> LoadPassportContents(const QString& enterpriseCode);
// From the lowest development year to the highest plus 4, each followed by CR LF, when the lowest
// is 2000 or later; otherwise the current calendar year alone.
QString TaskYearText(const QList<int>& developmentYears);

}   // namespace naturecard

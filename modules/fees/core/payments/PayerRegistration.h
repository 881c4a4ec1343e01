#pragma once
// Registering the payers of a period's payments as nature users: every INN the register B0002 does
// not know as a code becomes a nature user under the first name read, placed in the region of its
// payment's territory (or of the INN's first two digits), with the journal of each one added.

#include <QDate>
#include <QString>
#include <functional>

namespace feecalc {

// The region of a new payer: the klreg row of the OKATO, else the smallest one of its first five
// digits and "000000", else the INN's first two characters.
QString PayerRegion(const QString& okato, const QString& inn);

struct TPayerRegistration
{
    int Rows = 0;    // payers read (distinct INN, KPP, name and territory)
    int Added = 0;   // nature users added
};

// Registers the payers of PeriodStart..PeriodEnd; Progress gets the rows walked and their number.
// Each payer added is committed and journalled, and so is the final count.
TPayerRegistration RegisterPayers(const QDate& start, const QDate& end,
                                  const std::function<void(int done, int total)>& progress = {});

// "Добавлено <n> новых природопользователей".
QString RegisteredPayersText(int added);

}   // namespace feecalc

#include "modules/fees/core/analysis/DebtorRegister.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberText.h"
#include "platform/text/StringList.h"
#include "platform/text/TextRoutines.h"

namespace feecalc {

namespace {

// The entries of the period on the territories of the region: the list's condition, which the
// clearing and the inversion share so that they reach exactly the rows shown.
const QString DebtorCondition = QStringLiteral(
    " where exists(select OKATO from klreg where klreg.KOD starting :pREG and klreg.OKATO = PAYMENT_ARRIVAL.OKATO) "
    "and (PDATE >= :pDATE1) and (PDATE <= :pDATE2) and (DTURNS = 1) and (RETREC = 4)");

QVariantList DebtorValues(const QString& region, const QDate& start, const QDate& end)
{
    return {IsChosen(region) ? QVariant(region) : QVariant(), start, end};
}

double DebtorAmountOf(const QString& text)
{
    QString number = KeepNumberChars(text);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

}   // namespace

QString DebtorListSql(const QString& orderField, bool descending)
{
    return QStringLiteral("select * from PAYMENT_ARRIVAL") + DebtorCondition + QStringLiteral(" order by ") +
           orderField + (descending ? QStringLiteral(" DESC") : QString());
}

QVariantList DebtorListValues(const QString& region, const QDate& start, const QDate& end)
{
    return DebtorValues(region, start, end);
}

int CountDebtors(const QString& region, const QDate& start, const QDate& end)
{
    return DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL") + DebtorCondition,
                               DebtorValues(region, start, end))
        .toInt();
}

void ClearDebtors(const QString& region, const QDate& start, const QDate& end)
{
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL") + DebtorCondition, DebtorValues(region, start, end));
}

void InvertDebtors(const QString& region, const QDate& start, const QDate& end)
{
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AMOUNT = (0 - AMOUNT)") + DebtorCondition,
                    DebtorValues(region, start, end));
}

QString DebtorNote(const QString& prefix, const QString& inn, const QString& kpp, const QString& name,
                   const QString& year, const QString& amount)
{
    return prefix + QStringLiteral(" ИНН=") + inn + QStringLiteral(" КПП=") + kpp + QLatin1Char(' ') + name +
           QStringLiteral(" за ") + year + QStringLiteral(" на сумму ") + amount;
}

TDebtorLine ParseDebtorLine(const QString& line, const QDate& defaultDate)
{
    const QString semicolon = QStringLiteral(";");
    TDebtorLine debtor;
    debtor.Inn = ExtractDelimitedItem(line, semicolon, 1).trimmed();
    debtor.Kpp = ExtractDelimitedItem(line, semicolon, 2).trimmed();
    debtor.Okato = ExtractDelimitedItem(line, semicolon, 3).trimmed();
    debtor.Name = ExtractDelimitedItem(line, semicolon, 4).trimmed();
    const QString closed = line + semicolon;
    TDateTime fixedOn = 0;
    const QString date = ExtractDelimitedItem(closed, semicolon, 5).trimmed();
    debtor.FixedOn = !date.isEmpty() && TryStrToDate(date, fixedOn) ? DateToQt(fixedOn) : defaultDate;
    debtor.Amount = DebtorAmountOf(ExtractDelimitedItem(closed, semicolon, 6));
    return debtor;
}

std::vector<TDebtorLine> ReadDebtorFile(const QString& fileName, const QDate& defaultDate)
{
    TStringList lines;
    if (!lines.LoadFromFile(fileName))
        throw Exception(QStringLiteral("Не удалось прочитать файл ") + fileName);
    std::vector<TDebtorLine> debtors;
    for (int i = 0; i < lines.Count(); ++i)
        debtors.push_back(ParseDebtorLine(lines[i], defaultDate));
    return debtors;
}

}   // namespace feecalc

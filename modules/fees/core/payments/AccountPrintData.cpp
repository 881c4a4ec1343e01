#include "modules/fees/core/payments/AccountPrintData.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/payments/AccountOperations.h"

#include <QTime>

namespace feecalc {

namespace {

constexpr int ActJournalMode = 11;   // WASTE_SELECTOR's mode of the act journal switch

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// "  ИНН <inn> КПП <kpp> ОКАТО <territory>" after the payer's name.
QString OrganisationText(const TAccountPrintInput& input)
{
    return input.Name + QStringLiteral("  ИНН ") + input.Inn + QStringLiteral(" КПП ") + input.CardKpp +
           QStringLiteral(" ОКАТО ") + input.TerritoryField;
}

// The region's authority (KOMDATA rows whose REG starts the region code).
QString AuthorityName(const QString& region)
{
    return PeekFirstValue(QStringLiteral("select first(1) NKOM from KOMDATA where cast(:pREG as varchar(12)) like "
                                         "REG || '%' order by ID"),
                          {region});
}

// Its official who signs the acts (KOMDATAD KOD 1): position and name.
QString OfficialText(const QString& region)
{
    const std::vector<QVariantList> rows = DM->QueryRows(
        QStringLiteral("select first(1) DOLJ, FIO from KOMDATAD where cast(:pREG as varchar(12)) like REG || '%' "
                       "and KOD = 1 and ID = (select first(1) ID from KOMDATA where cast(:pREG2 as varchar(12)) "
                       "like REG || '%' order by ID)"),
        {region, region});
    if (rows.empty())
        return QStringLiteral(" ");
    return rows.front().value(0).toString().trimmed() + QLatin1Char(' ') + rows.front().value(1).toString().trimmed();
}

}   // namespace

QString PrintKpp(bool kppMode, const QString& kppField, bool kppAnalysis, const QString& cardKpp)
{
    if (kppMode)
        return kppField.trimmed();
    if (kppAnalysis && !cardKpp.trimmed().isEmpty())
        return cardKpp.trimmed();
    return QStringLiteral("0");
}

QString SignedBalanceText(Currency balance, const QString& shownAmount)
{
    return balance < Currency() ? QLatin1Char('-') + shownAmount : shownAmount;
}

QString ActBalanceText(const TBalanceCaption& caption)
{
    return caption.Debt ? caption.Amount : QLatin1Char('-') + caption.Amount;
}

QString AmountVariable(const QString& name, Currency value)
{
    return value > Currency() ? name + QLatin1Char('=') + QString::number(value.ToDouble(), 'f', 2)
                              : name + QStringLiteral("=0");
}

QStringList FilterVariables(const TAccountPrintInput& input)
{
    return {QStringLiteral("OKATO=") + input.TerritoryPrefixes, QStringLiteral("BDATE=") + DateText(input.Start),
            QStringLiteral("EDATE=") + DateText(input.End), QStringLiteral("INN=") + input.Inn,
            QStringLiteral("KPP=") + input.Kpp};
}

QStringList Act2019Variables(const TAccountPrintInput& input)
{
    QStringList lines{QStringLiteral("_РПН=") + AuthorityName(input.Region),
                      QStringLiteral("_ДолдностноеЛицо=") + OfficialText(input.Region),
                      QStringLiteral("_Организация=") + OrganisationText(input),
                      QStringLiteral("OKATO=") + input.TerritoryField,
                      QStringLiteral("_СтрОКАТО=") + input.TerritoryField,
                      QStringLiteral("_ИмяИПериод=окружающую среду за период с ") + DateText(input.Start) +
                          QStringLiteral(" по ") + DateText(input.End),
                      QStringLiteral("BDATE=") + DateText(input.Start),
                      QStringLiteral("EDATE=") + DateText(input.End),
                      QStringLiteral("INN=") + input.Inn,
                      QStringLiteral("KPP=") + input.Kpp};
    struct TKindNames
    {
        int Kind;
        const char *Debt, *DebtAtEnd, *Overpayment, *OverpaymentAtEnd;
    };
    static const TKindNames kinds[] = {
        {-1, "_ЗадолженностьВсего", "_ЗадолженностьКВсего", "_ПереплатаВсего", "_ПереплатаКВсего"},
        {2, "_ЗадолженностьПени", "_ЗадолженностьКПени", "_ПереплатаПени", "_ПереплатаКПени"},
        {1, "_ЗадолженностьПлата", "_ЗадолженностьКПлата", "_ПереплатаПлата", "_ПереплатаКПлата"},
    };
    for (const TKindNames& kind : kinds) {
        const std::vector<QVariantList> rows = DM->QueryRows(
            QStringLiteral("select sum(BDEBET), sum(EDEBET), sum(BCREDIT), sum(ECREDIT) from "
                           "PAYMENT_NEWACT(:pINN, :pOKATO, :pBDATE, :pEDATE, :pKIND)"),
            {input.Inn, input.TerritoryPrefixes, input.Start, input.End, kind.Kind});
        const QVariantList sums = rows.empty() ? QVariantList() : rows.front();
        const auto sum = [&sums](int column) { return Currency::FromDouble(sums.value(column).toDouble()); };
        lines << AmountVariable(QString::fromUtf8(kind.Debt), sum(0))
              << AmountVariable(QString::fromUtf8(kind.DebtAtEnd), sum(1))
              << AmountVariable(QString::fromUtf8(kind.Overpayment), sum(2))
              << AmountVariable(QString::fromUtf8(kind.OverpaymentAtEnd), sum(3));
    }
    return lines;
}

QStringList RegistryVariables(const TAccountPrintInput& input)
{
    return QStringList{QStringLiteral("_Наименование=") + input.Name + QStringLiteral(" ИНН ") + input.Inn} +
           FilterVariables(input);
}

QStringList InfoByLimitsVariables(const TAccountPrintInput& input)
{
    return QStringList{QStringLiteral("_Наименование=Информация в разрезе начислений по всем видам негативного "
                                      "воздействия в пределах допустимых нормативов, в пределах установленных "
                                      "лимитов (временно согласованных лимитов) и за сверхлимитное воздействие за ") +
                           input.PeriodText,
                       QStringLiteral("_НаименованиеОрг=") + OrganisationText(input)} +
           FilterVariables(input);
}

QStringList PaymentCardVariables(const TAccountPrintInput& input)
{
    return QStringList{QStringLiteral("_Наименование=") + input.Name + QStringLiteral(" ИНН ") + input.Inn,
                       QStringLiteral("_ПоДанным=По данным ") + AuthorityName(input.Region)} +
           FilterVariables(input);
}

QString TickedPeriods(const QStringList& tickedIds, const std::vector<TTickedPeriodRow>& rows, bool withAppointments)
{
    QStringList items;
    for (const QString& id : tickedIds)
        for (const TTickedPeriodRow& row : rows)
            if (row.Id == id) {
                QString item = QString::number(row.Quarter) + QStringLiteral(" кв. ") + QString::number(row.Year) +
                               QStringLiteral(" г.");
                if (withAppointments)
                    item += QLatin1Char(' ') + row.Appointment;
                items << item;
                break;
            }
    return items.join(QStringLiteral(", "));
}

namespace {

QStringList LetterHeading(const TAccountPrintInput& input, const QString& rowId)
{
    return {QStringLiteral("PID=") + rowId, QStringLiteral("REG=") + input.Region, QStringLiteral("KODP=") + input.Kod,
            QStringLiteral("_Дата1=") + DateText(input.Start), QStringLiteral("_Дата2=") + DateText(input.End)};
}

}   // namespace

QStringList ClaimVariables(const TAccountPrintInput& input, const QString& rowId, const QString& periods,
                           const QString& closingBalance)
{
    return LetterHeading(input, rowId)
           << QStringLiteral("_ТекстОЗадолженности=Вместе с тем, по имеющимся данным, по состоянию на ") +
                  DateText(input.End) + QStringLiteral(" за  ") + input.Name + QStringLiteral(" ИНН ") + input.Inn +
                  QStringLiteral(" числится задолженность по внесению платы за негативное воздействие на окружающую "
                                 "среду за ") +
                  periods + QStringLiteral(" в размере - ") + closingBalance + QStringLiteral(" руб. ");
}

QStringList CoeffLetterVariables(const TAccountPrintInput& input, const QString& rowId,
                                 const QString& periodsWithAppointments, const QString& periods)
{
    return LetterHeading(input, rowId)
           << QStringLiteral("_ТекстОЗадолженности=В Управление представлен расчет платы за негативное воздействие "
                             "на окружающую среду за ") +
                  periodsWithAppointments
           << QStringLiteral("_Заключение=На основании вышеизложенного, Вам необходимо представить в Управление "
                             "корректирующий расчет платы за ") +
                  periods;
}

QString ClaimQuestion(const QDate& end)
{
    return QStringLiteral("Претензия о задолженности будет сформирована на ") + DateText(end) +
           QStringLiteral(" по отмеченным начислениям. Печатать претензию?");
}

std::vector<TKbkActRow> ReadKbkActRows(const QString& inn, const QString& kpp, const TBalanceTerritory& territory,
                                       const QDate& start, const QDate& end)
{
    std::vector<TKbkActRow> result;
    const std::vector<QVariantList> codes = DM->QueryRows(
        QStringLiteral("select distinct KBK, (select first(1) NAME from klkbk where klkbk.kbk = PAYMENT_ARRIVAL.KBK) "
                       "NAME from PAYMENT_ARRIVAL where INN = :pINN and PDATE >= :pBDATE and PDATE <= :pEDATE"),
        {inn, start, end});
    for (const QVariantList& code : codes) {
        TKbkActRow row;
        row.Kbk = code.value(0).toString().trimmed();
        row.Name = code.value(1).toString().trimmed();
        const std::vector<QVariantList> balance = DM->QueryRows(
            QStringLiteral("select BDEBET - BCREDIT, EDEBET - ECREDIT from PAYMENT_BALANCE(:pINN, :pKPP, :pOKATO, "
                           ":pKBK, :pBDATE, :pEDATE, :pMODE, -1)"),
            {inn, kpp, territory.Text, row.Kbk.isEmpty() ? QStringLiteral("0") : row.Kbk, start, end, territory.Mode});
        if (!balance.empty()) {
            row.SaldoB = Currency::FromDouble(balance.front().value(0).toDouble());
            row.SaldoE = Currency::FromDouble(balance.front().value(1).toDouble());
        }
        result.push_back(row);
    }
    return result;
}

bool ActJournalOn(const QString& user)
{
    const QString id = PeekFirstValue(
        QStringLiteral("select first(1) ID from WASTE_SELECTOR where MODE = :pMODE and PUSER = :pUSER"),
        {ActJournalMode, user});
    return !id.isEmpty() && id != QLatin1String("0");
}

void SetActJournalOn(const QString& user, bool on)
{
    DM->ExecSqlText(QStringLiteral("delete from WASTE_SELECTOR where MODE = :pMODE and PUSER = :pUSER"),
                    {ActJournalMode, user});
    if (on)
        DM->ExecSqlText(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, PUSER, VAL1) values (:pID, :pMODE, "
                                       ":pUSER, '1')"),
                        {DM->NewId(), ActJournalMode, user});
}

void WriteActJournal(const TActJournalEntry& entry)
{
    const QDateTime now = QDateTime::currentDateTime();
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_JORNAL (PDATE, PBEGINDATE, PENDDATE, PTIME, PUSER, PCOMPUTER, "
                                   "NOTE, KODP, REG, ID) values (:pPDATE, :pBDATE, :pEDATE, :pTIME, :pUSER, "
                                   ":pCOMPUTER, :pNOTE, :pKODP, :pREG, :pID)"),
                    {now.date(), entry.Start, entry.End, now.time(), entry.User.left(100), entry.Computer.left(100),
                     entry.PeriodText.left(200), entry.Kodp, entry.Region, DM->NewId()});
}

}   // namespace feecalc

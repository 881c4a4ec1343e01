// The prints of the unidentified payments window: the notice of the current request, the clarified
// payments whose quarter and year were lost, the listed requests broken down by KBK and the
// register of their payers.

#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"

#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/NonIdentRequests.h"
#include "modules/fees/ui/FeePrint.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"

#include <QLabel>
#include <QScopeGuard>

namespace feecalc {

namespace {

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// The rows of the breakdown: one a KBK line of each listed request, one for a request without lines.
void DefineBreakdown(TkvMemoryData& rows)
{
    auto& defs = rows.FieldDefs();
    defs.Add(QStringLiteral("NOM_UF"), ftInteger);
    defs.Add(QStringLiteral("DATE_UF"), ftDate);
    defs.Add(QStringLiteral("RETNMB"), ftString, 15);
    defs.Add(QStringLiteral("RETDATE"), ftDate);
    defs.Add(QStringLiteral("AMOUNT"), ftFloat);
    defs.Add(QStringLiteral("NMB_PAYORDER"), ftString, 12);
    defs.Add(QStringLiteral("PDATE"), ftDate);
    defs.Add(QStringLiteral("NEW_AMOUNT"), ftFloat);
    defs.Add(QStringLiteral("KBK"), ftString, 20);
    defs.Add(QStringLiteral("ID"), ftString, 18);
    rows.Open();
}

void AddBreakdownRow(TkvMemoryData& rows, const TRowValues& request, const QVariant& kbk, const QVariant& amount)
{
    rows.Append();
    for (const char* column : {"NOM_UF", "DATE_UF", "RETNMB", "RETDATE", "AMOUNT", "NMB_PAYORDER", "PDATE", "ID"}) {
        const QVariant value = request.value(QString::fromLatin1(column));
        if (!value.isNull())
            rows.FieldByName(QString::fromLatin1(column))->SetAsVariant(value);
    }
    if (!kbk.isNull())
        rows.FieldByName(QStringLiteral("KBK"))->SetAsVariant(kbk);
    if (!amount.isNull())
        rows.FieldByName(QStringLiteral("NEW_AMOUNT"))->SetAsVariant(amount);
    rows.Post();
}

}   // namespace

void TNonIdentPaymentsWnd::PrintNotice()
{
    FS.Print.PeriodText = PeriodText();
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    if (AddReq->Active() && !AddReq->IsEmpty())
        FS.Print.Okato = AddReq->FieldByName(QStringLiteral("OKATO"))->AsString();
    FS.Print.AddId = CurrentId();
    PrintReportTemplate(QStringLiteral("RevisionOfPaymentsN.dbr"));
}

void TNonIdentPaymentsWnd::PrintLostPeriods()
{
    FS.Print.PeriodText = PeriodText();
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    FS.Print.Okato = SelectionActive ? SelectorRec.OKATO.trimmed() : RegionOkato;
    PrintReportTemplate(QStringLiteral("NonPQPay.dbr"));
}

void TNonIdentPaymentsWnd::PrintBreakdown()
{
    const QString name = QStringLiteral("payment_nonidentadm.dbr");
    if (!PaymentNonIdent->Active() || !TemplatePresentOrSay(this, name))
        return;
    TkvMemoryData rows;
    DefineBreakdown(rows);
    for (const QString& id : listedIds()) {
        const TRowValues request = RequestRow(id);
        const std::vector<TRowValues> lines = RequestLines(id);
        if (lines.empty()) {
            const QString kbkNew = Text(request, "KBK_NEW");
            AddBreakdownRow(rows, request, kbkNew.isEmpty() ? request.value(QStringLiteral("KBK")) : QVariant(kbkNew),
                            request.value(QStringLiteral("AMOUNT_NEW")).isNull() ? request.value(QStringLiteral("AMOUNT"))
                                                                                 : request.value(QStringLiteral("AMOUNT_NEW")));
        }
        for (const TRowValues& line : lines)
            AddBreakdownRow(rows, request, line.value(QStringLiteral("KBK")), line.value(QStringLiteral("AMOUNT")));
    }
    FS.Print.PeriodText = PeriodText();
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    PrintReportTemplate(name, [&] {
        AddReportVariables({QStringLiteral("_СтрЗаголовка=") + Caption->text() + QStringLiteral(". Разбивка по КБК")});
        rows.First();
        AddReportDataSet(&rows, 0, false);
    });
}

void TNonIdentPaymentsWnd::PrintRegister()
{
    const QString name = QStringLiteral("payment_nonidentreg.dbr");
    if (!PaymentNonIdent->Active() || !TemplatePresentOrSay(this, name))
        return;
    PrintReportTemplate(name, [&] {
        AddReportVariables({QStringLiteral("_Период=с ") + DateText(PeriodStart) + QStringLiteral(" по ") +
                            DateText(PeriodEnd)});
        PaymentNonIdent->First();
        AddReportDataSet(PaymentNonIdent, 0, false);
    });
}

}   // namespace feecalc

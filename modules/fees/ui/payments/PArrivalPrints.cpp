// The payment arrivals window's export of the listed payments and its prints: the registers by
// nature user over the window's rows, the fixed templates of arrivals by date and of the
// administrator's notices, and the two period forms.

#include "modules/fees/ui/payments/PArrivalWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/ArrivalExport.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/waste/FeeReports.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

#include "platform/files/FileNames.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>

namespace feecalc {

QString TPArrivalWnd::GetSelValues() const
{
    if (!SelectionActive)
        return {};
    const QString category =
        SelectorRec.Category == 0
            ? QString()
            : DM->QueryFirstValue(QStringLiteral("select NAME from PAYMENT_KIND where ID = :pID"), {SelectorRec.Category});
    return SelectionText(SelectorRec, category);
}

void TPArrivalWnd::UnLoadActExecute()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку для размещения информации"));
    if (!folder.isEmpty())
        UnloadInto(folder);
}

QString TPArrivalWnd::UnloadInto(const QString& folder)
{
    LoadLabel->show();
    LoadProgress->show();
    PaymentArrival->DisableControls();
    const auto restore = qScopeGuard([this] {
        PaymentArrival->EnableControls();
        LoadLabel->hide();
        LoadProgress->hide();
    });
    return WriteArrivalExport(PaymentArrival, folder, QDate::currentDate(), [this](int row, int rows) {
        LoadProgress->setRange(1, qMax(rows, 1));
        LoadProgress->setValue(row);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void TPArrivalWnd::NewPrintActExecute(int tag)
{
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([] { HideWaitWindow(); });
    const QString name = tag == 7 ? QStringLiteral("PaymentArrivalNI.dbr") : QStringLiteral("nPaymentArrival.dbr");
    const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/") + name;
    if (!FileExists(path)) {
        HideWaitWindow();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    const QString title = tag == 7 ? QStringLiteral("Полный реестр платежей, с расшифровкой по невыясненным платежам")
                                   : RegisterTypeTitle(RegistryView);
    FS.Print.PeriodText = periodText();
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    PrintReportTemplate(name, [&] {
        AddReportVariables({QStringLiteral("_РегионРайон=") + DM->GetRegionFullName(FS.Region),
                            QStringLiteral("_Период=") + periodText(),
                            QStringLiteral("_ТипРеестра=") + title + GetSelValues()});
        PaymentArrival->First();
        AddReportDataSet(PaymentArrival, 0, false);
        HideWaitWindow();
    });
}

void TPArrivalWnd::PrintActExecute(int tag)
{
    QString okato = DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKOD"), {FS.Region});
    int order = 1;
    if (OkatoControlAct->isChecked() && !okato.trimmed().isEmpty()) {
        okato = okato.left(2);
        order = 2;
    }
    if (SelectionActive && !SelectorRec.OKATO.trimmed().isEmpty()) {
        okato = SelectorRec.OKATO.trimmed();
        order = 2;
    }
    FS.Print.OrderType = order;
    FS.Print.Okato = okato;
    FS.Print.PeriodText = periodText();
    FS.Print.StartDate = PeriodStart;
    FS.Print.EndDate = PeriodEnd;
    FS.Print.AddId = currentId();
    if (tag == 2) {
        // the arrivals by date read the territory from the region parameter, for this print only
        const QString region = FS.Region;
        const auto restore = qScopeGuard([region] { FS.Region = region; });
        FS.Region = QLatin1Char('#') + okato;
        PrintReportTemplate(QStringLiteral("AccountOfPayments.dbr"));
    } else {
        PrintReportTemplate(tag == 3 ? QStringLiteral("RevisionOfPayments.dbr") : QStringLiteral("ReturnOfPayments.dbr"));
    }
}

void TPArrivalWnd::AdditionalPtrintClick(int tag)
{
    PrintPeriodReport(tag == 0 ? 2 : 3);
}

}   // namespace feecalc

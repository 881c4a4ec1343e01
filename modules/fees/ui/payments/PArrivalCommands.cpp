// The commands of the payment arrivals window that change rows: entry, copy, delete, the payment
// kind, quarter and status, the KBK, the distribution by medium, the payer's personal account, the
// list of payment orders, and the commands over the whole list (payer registration, clearing).

#include "modules/fees/ui/payments/PArrivalWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/PayerRegistration.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/PaymentPickers.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/files/FileNames.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>

namespace feecalc {

namespace {

TField* Field(TkvIBDataSet* rows, const char* name)
{
    return rows->FieldByName(QString::fromLatin1(name));
}

}   // namespace

void TPArrivalWnd::AddPayment()
{
    if (FS.ReadOnly)
        return;
    PaymentArrival->Append();
    Writer->Modified = true;
    UpdateCnt();
    if (PaymentArrival->RecordCount() > 1)
        ResizeColumns();
}

void TPArrivalWnd::CopyPayment()
{
    const QString id = currentId();
    if (FS.ReadOnly || id.isEmpty() || !CopyArrivalRow(id))
        return;
    PaymentArrival->ReQueryAndRelocate(QStringLiteral("ID"));
    Writer->Modified = true;
    UpdateCnt();
    if (PaymentArrival->RecordCount() > 1)
        ResizeColumns();
}

void TPArrivalWnd::AddFromList()
{
    if (FS.ReadOnly)
        return;
    const QString code = PickFromClassifier(QStringLiteral("spisok")).trimmed();
    CloseClassifier();
    if (code.isEmpty())
        return;
    const std::vector<QVariantList> card =
        DM->QueryRows(QStringLiteral("select INN, KPP, PNAZ from B0002 where KOD = :pKOD"), {code});
    if (card.empty())
        return;
    PaymentArrival->Append();
    Field(PaymentArrival, "INN")->SetAsString(card.front().value(0).toString().trimmed());
    Field(PaymentArrival, "KPP")->SetAsString(card.front().value(1).toString().trimmed());
    Field(PaymentArrival, "NAME")->SetAsString(card.front().value(2).toString().trimmed());
    PaymentArrival->Post();
}

void TPArrivalWnd::DeletePayment()
{
    if (FS.ReadOnly || !hasRows())
        return;
    const QString date = Field(PaymentArrival, "PDATE")->AsVariant().toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (!AskYes(this,
                QStringLiteral("Удалить платеж ") + Field(PaymentArrival, "NAME")->AsString() + QStringLiteral(" от ") +
                    date + QLatin1Char('?'),
                QStringLiteral("Внимание")))
        return;
    PaymentArrival->Delete();
    UpdateCnt();
    Writer->Modified = true;
    raise();
}

void TPArrivalWnd::SetStatus(const QVariant& status)
{
    writeRow([this, status] { Field(PaymentArrival, "RETREC")->SetAsVariant(status); });
    Grid->viewport()->update();
}

void TPArrivalWnd::ChooseKind(int item)
{
    if (item >= 0)
        writeRow([this, item] { ApplyArrivalKind(PaymentArrival, item); });
}

void TPArrivalWnd::ChooseQuarter(int item)
{
    if (item >= 0)
        writeRow([this, item] { Field(PaymentArrival, "PQ")->SetAsInteger(item + 1); });
}

void TPArrivalWnd::ChooseDecision(int item)
{
    if (item >= 0)
        writeRow([this, item] { Field(PaymentArrival, "RETREC")->SetAsInteger(item + 1); });
}

void TPArrivalWnd::Distribute()
{
    if (!CanDistribute())
        return;
    const std::array<double, 6> shares =
        PaymentShares(Field(PaymentArrival, "INN")->AsString(), Field(PaymentArrival, "OKATO")->AsString(),
                      Field(PaymentArrival, "PYEAR")->AsInteger(), Field(PaymentArrival, "PQ")->AsInteger());
    if (std::all_of(shares.begin(), shares.end(), [](double share) { return share == 0; })) {
        Show(this, QMessageBox::Information, QStringLiteral("Предупреждение..."),
             QStringLiteral("Для ") + Field(PaymentArrival, "NAME")->AsString() +
                 QStringLiteral("\n не найден расчет платежей, пропорциональное распределение выполнить невозможно"));
        return;
    }
    writeRow([this, &shares] { DistributeAmount(PaymentArrival, shares); });
}

void TPArrivalWnd::ChooseKbk()
{
    if (FS.ReadOnly || !hasRows())
        return;
    const QString old = Field(PaymentArrival, "KBK")->AsString();
    const QString kbk = PickKbkCode(old);
    if (kbk.isEmpty())
        return;
    writeRow([this, &kbk] { Field(PaymentArrival, "KBK")->SetAsString(kbk); });
    DM->WriteJournalRecord(ArrivalRowNote(QStringLiteral("Изменен КБК платежа "), PaymentArrival) +
                               QStringLiteral(", старое значение КБК=") + old + QStringLiteral(" новое значение КБК=") + kbk,
                           ArrivalTask, QStringLiteral("PAYMENT_ARRIVAL"), currentId(), 6);
}

void TPArrivalWnd::OpenPersonalAccount()
{
    if (hasRows())
        OpenPayerAccount(this, Field(PaymentArrival, "INN")->AsString(), Field(PaymentArrival, "NAME")->AsString(),
                         currentId());
}

void TPArrivalWnd::PrintOrders()
{
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([] { HideWaitWindow(); });
    const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/ManagerNote03.jdbr");
    if (!FileExists(path)) {
        HideWaitWindow();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    try {
        PaymentArrival->First();
        const QString okato = SelectorRec.OKATO.trimmed();
        QString caption;
        if (SelectionActive && !okato.isEmpty())
            caption = QStringLiteral("_Наименование=Список платежных поручений по") +
                      DM->AppendTerritoryName(okato, FS.Region, QString()) + QStringLiteral(" (") + okato +
                      QStringLiteral(") за ") + periodText();
        else
            caption = QStringLiteral("_Наименование=Список платежных поручений за ") + periodText();
        const QStringList lines{caption};
        AddJavaReportDataSet(QStringLiteral("DS1"), PaymentArrival);
        HideWaitWindow();
        JavaPrintTemplate(path, &lines, true);
    } catch (const std::exception& error) {
        HideWaitWindow();
        const auto* known = dynamic_cast<const Exception*>(&error);
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."),
             known ? known->Message : QString::fromLocal8Bit(error.what()));
    }
}

void TPArrivalWnd::FillCustomerList()
{
    if (FS.ReadOnly ||
        !AskYes(this, QStringLiteral("Обновить справочник природопользователей на основании информации о плательщиках?"),
                QStringLiteral("Внимание")))
        return;
    ShowWaitWindow();
    Pages->setCurrentIndex(0);
    for (QWidget* progress : std::initializer_list<QWidget*>{LoadLabel, LoadInfo, LoadProgress})
        progress->show();
    const auto hide = qScopeGuard([this] {
        HideWaitWindow();
        for (QWidget* progress : std::initializer_list<QWidget*>{LoadLabel, LoadInfo, LoadProgress})
            progress->hide();
        LoadInfo->clear();
    });
    const TPayerRegistration done = RegisterPayers(PeriodStart, PeriodEnd, [this](int row, int rows) {
        HideWaitWindow();
        LoadProgress->setRange(0, rows);
        LoadProgress->setValue(row);
        LoadInfo->setText(QStringLiteral("Добавлен ") + QString::number(row) + QStringLiteral(" из ") +
                          QString::number(rows));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (done.Rows == 0)
        return;
    Show(this, QMessageBox::Information, QStringLiteral("Информация..."), RegisteredPayersText(done.Added));
}

void TPArrivalWnd::ClearList()
{
    if (FS.ReadOnly || !AskYes(this,
                               QStringLiteral("Удалить ВСЕ платежи за выбранный период?\nВнимание: Данная операция "
                                              "необратима!"),
                               QStringLiteral("Внимание")))
        return;
    PaymentArrival->DisableControls();
    const auto enable = qScopeGuard([this] { PaymentArrival->EnableControls(); });
    PaymentArrival->First();
    while (!PaymentArrival->IsEmpty())
        PaymentArrival->Delete();
    PaymentArrival->ReQuery();
    UpdateCnt();
    DM->WriteJournalRecord(ClearListNote(FS.Region, periodText(), RegistryView), ArrivalTask,
                           QStringLiteral("PAYMENT_ARRIVAL"), QString(), 1);
    Writer->Modified = true;
}

}   // namespace feecalc

#include "modules/fees/ui/payments/RedemptionWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/core/payments/PersonalAccount.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/AccountIcons.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int MarkerWidth = 16;
constexpr int DateColumn = 1;
constexpr int NoteColumn = 2;

}   // namespace

QDate ScheduleEntryDate(const QDate& today, const QDate& start, const QDate& end)
{
    return today >= start && today <= end ? today : end;
}

TRedemptionWnd::TRedemptionWnd(QWidget* owner, const QString& code, const QString& okato, bool kppFlag, int plannedStatus)
    : TVestraForm(owner), code_(code), okato_(okato), kppFlag_(kppFlag), plannedStatus_(plannedStatus)
{
    setObjectName(QStringLiteral("RedemptionWnd"));
    setWindowTitle(QStringLiteral("График погашения реструктурированной задолженности"));
    auto* layout = new QVBoxLayout(this);
    AddAct = AddFormAction(this, "AddAct", QStringLiteral("Ввод"), QString(), QKeySequence(Qt::Key_Insert));
    // enabled with "Ввод"; the actual repayments come from the ledger's own rows
    ActualAct = AddFormAction(this, "ActualAct", QStringLiteral("Фактические дата и сумма погашения задолженности"));
    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* helpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    DeleteAct = AddFormAction(this, "DeleteAct", QStringLiteral("Удалить"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    HideActualAct = AddFormAction(this, "HideActualAct", QStringLiteral("Скрыть фактические погашения"));
    HideActualAct->setCheckable(true);
    HideActualAct->setChecked(true);
    PeriodAct = AddFormAction(this, "PeriodAct", QStringLiteral("Период"));
    BackAct = AddFormAction(this, "BackAct", QStringLiteral("Назад"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4));
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    QMenu* entries = file->addMenu(QStringLiteral("Ввод"));
    entries->addActions({AddAct, ActualAct});
    file->addActions({DeleteAct, HideActualAct, FindAct, PeriodAct, BackAct});
    menu->addAction(helpAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({AddAct, FindAct, PeriodAct, BackAct});
    layout->addWidget(bar);
    AddAct->setEnabled(!FS.ReadOnly);
    ActualAct->setEnabled(!FS.ReadOnly);

    TitleLabel = Named(new QLabel(this), "TitleLabel");
    layout->addWidget(TitleLabel);
    auto* balances = new QGridLayout;
    BeginCaption = Named(new QLabel(this), "BeginCaption");
    BeginAmount = Named(new QLabel(this), "BeginAmount");
    EndCaption = Named(new QLabel(this), "EndCaption");
    EndAmount = Named(new QLabel(this), "EndAmount");
    balances->addWidget(BeginCaption, 0, 0);
    balances->addWidget(BeginAmount, 0, 1);
    balances->addWidget(EndCaption, 0, 2);
    balances->addWidget(EndAmount, 0, 3);
    layout->addLayout(balances);

    Schedule = CreateDataSet();
    Schedule->Name = QStringLiteral("PAYMENT_ARRIVAL");
    Schedule->SetDatabase(&DM->MainDB);
    Schedule->SetTransaction(&DM->MainTR);
    Schedule->SetTablename(QStringLiteral("PAYMENT_ARRIVAL"));
    Schedule->AutoGen = true;
    Schedule->CanEdit = Schedule->CanDelete = !FS.ReadOnly;
    Schedule->CanInsert = false;   // only "Ввод" inserts
    Schedule->BeforeEdit = [this](TDataSet*) {
        if (!isPlanned())
            throw EAbort();
    };
    Schedule->BeforePost = [this](TDataSet* row) {
        TField* id = row->FieldByName(QStringLiteral("ID"));
        if (id->AsString().trimmed().isEmpty()) {
            id->SetAsString(DM->NewId());
            TField* inquiry = row->FieldByName(QStringLiteral("INQ_ID"));
            if (inquiry->AsString().trimmed().isEmpty())
                inquiry->SetAsString(id->AsString().left(16));
        }
        ConfirmLedgerDate(this, row);
    };
    Schedule->AfterOpen = [](TDataSet* rows) {
        rows->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = AccountAmountFormat;
    };
    // after a post or a delete the balance is read again and the rows again, staying on the date
    Schedule->AfterPost = Schedule->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        showBalance();
        Schedule->ReQueryAndRelocate(QStringLiteral("PDATE"));
    };
    Schedule->AfterScroll = [this](TDataSet*) { afterScroll(); };
    ScheduleSource = new TDataSource(Schedule);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {
        {"", "", "", MarkerWidth},
        {"PDATE", "Дата", "Дата", 80},
        {"APPOINTMENT", "Примечание", "Примечание", 400},
        {"AMOUNT", "План, руб", "План, руб", 100},
    });
    Grid->SetDataSource(ScheduleSource);
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                    TGridDrawState) {
        if (dataCol == 0 && Schedule->Active() && !Schedule->IsEmpty())
            painter.drawPixmap(rect.left(), rect.top() + std::max(0, (rect.height() - AccountIconSize) / 2),
                               ScheduleMarkerPixmap(isPlanned()));
    };
    layout->addWidget(Grid, 1);
    LegendLabel = Named(new QLabel(this), "LegendLabel");
    LegendLabel->setText(PixmapHtml(ScheduleMarkerPixmap(true)) + QStringLiteral("- дата планируемого погашения; ") +
                         PixmapHtml(ScheduleMarkerPixmap(false)) + QStringLiteral("- дата фактического погашения"));
    layout->addWidget(LegendLabel);
    layout->addWidget(new QLabel(QStringLiteral("Назначение платежа:"), this));
    AppointmentMemo = new QPlainTextEdit(this);
    AppointmentMemo->setObjectName(QStringLiteral("AppointmentMemo"));
    AppointmentMemo->setMaximumHeight(60);
    layout->addWidget(AppointmentMemo);

    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddPlanned(); }));
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeletePlanned(); }));
    connect(HideActualAct, &QAction::triggered, this, ShowingErrors(this, [this] { ReadData(true); }));
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(helpAct, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p10.htm#b02")); });
    connect(BackAct, &QAction::triggered, this, &QDialog::reject);
    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (AskListPeriod(PeriodStart, PeriodEnd))
                    ReadData(true);
            }));
    connect(AppointmentMemo, &QPlainTextEdit::textChanged, this, ShowingErrors(this, [this] {
                if (!Schedule->Active() || Schedule->IsEmpty() || !isPlanned() || AppointmentMemo->isReadOnly())
                    return;
                TField* field = Schedule->FieldByName(QStringLiteral("APPOINTMENT"));
                if (field->AsString() == AppointmentMemo->toPlainText())
                    return;
                Schedule->Edit();
                field->SetAsString(AppointmentMemo->toPlainText());
            }));

    const int year = StrToIntDef(FS.Year, QDate::currentDate().year());
    PeriodStart = QDate(year > 0 ? year : QDate::currentDate().year(), 1, 1);
    PeriodEnd = QDate(PeriodStart.year(), 12, 31);
}

bool TRedemptionWnd::isPlanned() const
{
    return Schedule->Active() && !Schedule->IsEmpty() &&
           StatusCode(Schedule->FieldByName(QStringLiteral("RETREC"))->AsVariant()) == plannedStatus_;
}

void TRedemptionWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FitColumnToFreeWidth(Grid, NoteColumn);
}

void TRedemptionWnd::afterScroll()
{
    const bool editable = !FS.ReadOnly && isPlanned();
    Grid->ReadOnly = !editable;
    AppointmentMemo->setReadOnly(true);
    AppointmentMemo->setPlainText(Schedule->IsEmpty() ? QString()
                                                      : Schedule->FieldByName(QStringLiteral("APPOINTMENT"))->AsString());
    AppointmentMemo->setReadOnly(!editable);
    DeleteAct->setEnabled(editable);
}

void TRedemptionWnd::ReadData(bool wait)
{
    if (wait)
        ShowWaitWindow();
    const auto hideWait = qScopeGuard([wait] {
        if (wait)
            HideWaitWindow();
    });
    QString territory = QStringLiteral("Российская федерация");
    if (IsChosen(FS.Region))
        territory = FS.RegionFromOkato
                        ? PeekFirstValue(QStringLiteral("select name from klokato where kod = :pKOD"),
                                         {PadRightWith(QLatin1Char('0'), FS.Region, 11)})
                        : PeekFirstValue(QStringLiteral("select NAME from FULLNAMEREG(:pKR)"), {FS.Region});
    TitleLabel->setText(territory + QStringLiteral(", график погашения реструктурированной задолженности за ") +
                        DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)));
    const auto card = DM->QueryRows(QStringLiteral("select INN, KPP, SNAZ from B0002 where KOD = :pKODP"), {code_});
    inn_ = card.empty() ? QString() : card.front().value(0).toString().trimmed();
    kpp_ = card.empty() ? QString() : card.front().value(1).toString().trimmed();
    name_ = card.empty() ? QString() : card.front().value(2).toString().trimmed();
    QString sql = QStringLiteral("select * from PAYMENT_ARRIVAL where INN = :pINN and (:pKPPFLAG = 0 or KPP = :pKPP) and "
                                 "PDATE >= :pBDATE and PDATE <= :pEDATE and DTURNS = 2 and ");
    sql += HideActualAct->isChecked() ? QStringLiteral("GetNumValue(RETREC) = :pPLANNED")
                                      : QStringLiteral("GetNumValue(RETREC) in (:pACTUAL, :pPLANNED)");
    const bool byRegion = IsChosen(FS.Region) && !FS.RegionFromOkato;
    if (byRegion)
        sql += QStringLiteral(" and exists(select OKATO from klreg where klreg.KOD starting :pREG and "
                              "klreg.OKATO = PAYMENT_ARRIVAL.OKATO)");
    sql += QStringLiteral(" order by PDATE");
    Schedule->Close();
    Schedule->SelectSQL().SetText(sql);
    TParams& params = Schedule->Params();
    params.ParamByName(QStringLiteral("pINN")).SetValue(inn_);
    params.ParamByName(QStringLiteral("pKPPFLAG")).SetValue(kppFlag_ ? 1 : 0);
    params.ParamByName(QStringLiteral("pKPP")).SetValue(kpp_);
    params.ParamByName(QStringLiteral("pBDATE")).SetValue(PeriodStart);
    params.ParamByName(QStringLiteral("pEDATE")).SetValue(PeriodEnd);
    params.ParamByName(QStringLiteral("pPLANNED")).SetValue(plannedStatus_);
    if (!HideActualAct->isChecked())
        params.ParamByName(QStringLiteral("pACTUAL")).SetValue(int(StatusRestructured));
    if (byRegion)
        params.ParamByName(QStringLiteral("pREG")).SetValue(FS.Region);
    Schedule->Open();
    FitColumnToFreeWidth(Grid, NoteColumn);
    afterScroll();
    showBalance();
}

void TRedemptionWnd::showBalance()
{
    const auto rows = DM->QueryRows(
        QStringLiteral("select BRDEBET, BRCREDIT, ERDEBET, ERCREDIT from PAYMENT_BALANCE(:pINN, :pKPP, :pOKATO, null, "
                       ":pBDATE, :pEDATE, 2, -1)"),
        {inn_, kppFlag_ ? kpp_ : QStringLiteral("0"), IsChosen(FS.Region) ? QVariant(FS.Region) : QVariant(),
         PeriodStart, PeriodEnd});
    const auto money = [&rows](int column) {
        return rows.empty() ? Currency() : Currency::FromDouble(rows.front().value(column).toDouble());
    };
    const auto show = [](QLabel* text, QLabel* amount, const TBalanceCaption& caption) {
        text->setText(caption.Text);
        amount->setText(caption.Amount);
        text->setStyleSheet(caption.Debt ? QStringLiteral("color: red") : QString());
    };
    show(BeginCaption, BeginAmount, BalanceCaption(PeriodStart, money(0) - money(1)));
    show(EndCaption, EndAmount, BalanceCaption(PeriodEnd, money(2) - money(3)));
}

void TRedemptionWnd::AddPlanned()
{
    if (FS.ReadOnly)
        return;
    if (!IsChosen(FS.Region)) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Необходимо выбрать субъект РФ"));
        return;
    }
    const QString id = DM->NewId();
    Schedule->CanInsert = true;
    const auto insertDone = qScopeGuard([this] { Schedule->CanInsert = false; });
    Schedule->Append();
    const auto field = [this](const char* name) { return Schedule->FieldByName(QString::fromLatin1(name)); };
    field("ID")->SetAsString(id);
    field("PDATE")->SetAsVariant(ScheduleEntryDate(QDate::currentDate(), PeriodStart, PeriodEnd));
    field("OKATO")->SetAsString(okato_.left(11));
    field("REG")->SetAsString(FS.Region);
    field("INN")->SetAsString(inn_);
    field("KPP")->SetAsString(kpp_);
    field("NAME")->SetAsString(name_.left(160));
    field("INQ_ID")->SetAsString(id.left(16));
    field("RETREC")->SetAsInteger(plannedStatus_);
    field("DTURNS")->SetAsInteger(CreditTurn);
    // the user types the date, the note and the amount; the row posts when the user leaves it
    afterScroll();
    Grid->setFocus();
    Grid->SetSelectedIndex(DateColumn);
}

void TRedemptionWnd::DeletePlanned()
{
    if (FS.ReadOnly || !isPlanned())
        return;
    const QString date = Schedule->FieldByName(QStringLiteral("PDATE"))->AsVariant().toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (!AskYes(this, QStringLiteral("Удалить запись от ") + date + QLatin1Char('?'), QStringLiteral("Внимание")))
        return;
    DM->WriteJournalRecord(QStringLiteral("Удалена дата планируемого погашения реструктурированной задолженности ") + date,
                           QStringLiteral("5002"), QStringLiteral("PAYMENT_ARRIVAL"),
                           Schedule->FieldByName(QStringLiteral("ID"))->AsString(), 1);
    Schedule->Delete();
}

void ShowRedemptionSchedule(const QString& code, const QString& okato, bool kppFlag, int plannedStatus)
{
    ShowWaitWindow();
    TRedemptionWnd window(nullptr, code, okato, kppFlag, plannedStatus);
    window.ReadData();
    HideWaitWindow();
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
}

}   // namespace feecalc

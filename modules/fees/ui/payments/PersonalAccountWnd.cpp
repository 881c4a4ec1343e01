/*
 * Shows one nature user's personal account: a grid of ledger rows with opening and closing
 * balance, totals, notes and colours, and the commands that change those rows.
 * ShowPersonalAccountWindow prepares the period, settings, colours and caller's condition, then
 * runs the window modally. Nearly every command ends in UpdateData, which re-reads the payer's
 * card, builds statements from Filter and reopens PaymentArrival. Edits pass through that data
 * set, whose BeforePost, AfterPost and AfterDelete handlers check dates, commit, refresh the
 * balance and notify listeners. The module state FS and the transaction DM->MainTR are shared with
 * the rest of the module.
 */
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/AccountColors.h"
#include "modules/fees/core/payments/AccountPrintData.h"
#include "modules/fees/core/payments/AccountSettings.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/AccountDetails.h"
#include "modules/fees/ui/payments/AccountIcons.h"
#include "modules/fees/ui/payments/AccountLinks.h"
#include "modules/fees/ui/payments/AccountPrints.h"
#include "modules/fees/ui/payments/AttribWnd.h"
#include "modules/fees/ui/payments/CalcFineWnd.h"
#include "modules/fees/ui/payments/MoveSelPayWnd.h"
#include "modules/fees/ui/payments/RedemptionWnd.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/SaldoManagerWnd.h"
#include "modules/fees/ui/payments/SetUpPAWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/KVInformer.h"
#include "shared/forms/SetUpColor.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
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
#include <QActionGroup>
#include <QCloseEvent>
#include <QScopeGuard>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

const QString NoInnMessage = QStringLiteral("Заполните поля ИНН в блоке \"Данные о природопользователе\"");
// The window both sends this event after a post or delete and listens for it, so the text given to
// Events and to SendEvent has to be the same.
const QString LedgerChangeEvent = QStringLiteral("PAYMENT_ARRIVAL_1");
const QString CardMessage = QStringLiteral("Заполните поля ИНН и КПП в блоке \"Общие сведения о природопользователе\"");
// The longest KPP accepted in the typed mode; UpdateData puts the card's KPP back when the text
// exceeds it.
constexpr int KppLength = 9;

// Trims before asking IsChosen, so a code made of padding spaces is judged like an empty one.
bool Blank(const QString& code)
{
    return !IsChosen(code.trimmed());
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

// The order is tied to the values array in ComputeSplitTotals, which pairs the two by index. The
// constructor also creates one calculated field per name, so a new total needs a name here, a
// value there and a larger loop bound.
const char* const SplitTotalFields[] = {"SUM_1", "SUM_2", "SUM_3", "SUM_AN", "SUM_AL", "SUM_AS", "SUM_ALL"};

// SplitTotals asks for the columns it needs through the callback, so the choice of source columns
// stays with it. The amounts go through Currency, so the sums are not made on raw floating-point
// values.
void ComputeSplitTotals(TDataSet* row)
{
    const TSplitTotals totals = SplitTotals(
        [row](const QString& column) { return Currency::FromDouble(row->FieldByName(column)->AsFloat()); });
    const Currency values[] = {totals.Medium[0], totals.Medium[1], totals.Medium[2], totals.Band[0],
                               totals.Band[1],   totals.Band[2],   totals.All};
    // The bound 7 is the length of both arrays: index 0 writes Medium[0] to SUM_1, index 3 writes
    // Band[0] to SUM_AN, and index 6 writes All to SUM_ALL.
    for (int i = 0; i < 7; ++i)
        row->FieldByName(QString::fromLatin1(SplitTotalFields[i]))->SetAsFloat(values[i].ToDouble());
}

// Fills the calculated fields from the stored ones. KBKDet is left to the caller's handler,
// because its text comes from the window's cache of KBK names.
void ComputeRow(TDataSet* row)
{
    const auto field = [row](const char* name) { return row->FieldByName(QString::fromLatin1(name)); };
    const int pq = field("PQ")->AsInteger();
    // Quarters 1 to 4 are named, so 3 gives "3 квартал"; other values, such as the 5 that
    // SetQuarterPeriod stores for out-of-range input, read "год".
    field("PNAME")->SetAsString(pq >= 1 && pq <= 4 ? QString::number(pq) + QStringLiteral(" квартал")
                                                    : QStringLiteral("год"));
    field("PTYPE")->SetAsString(AppTypeWord(field("APPTYPE")->AsInteger()));
    const bool debit = field("DTURNS")->AsInteger() == DebitTurn;
    TField* amount = field("AMOUNT");
    // One stored AMOUNT is shown in one of two columns. A debit turn of 150 gives DEBET 150 and an
    // empty CREDIT, another turn the reverse, and a null amount leaves both empty instead of
    // showing zero.
    if (amount->IsNull() || !debit)
        field("DEBET")->Clear();
    else
        field("DEBET")->SetAsFloat(amount->AsFloat());
    if (amount->IsNull() || debit)
        field("CREDIT")->Clear();
    else
        field("CREDIT")->SetAsFloat(amount->AsFloat());
    field("NRETREC")->SetAsString(StatusWord(field("RETREC")->AsVariant()));
    // The table stores the exclusion, the window shows the inclusion: NOTINCLUDE 0 gives INCLUDE
    // 1, and a non-zero value gives 0.
    field("INCLUDE")->SetAsInteger(field("NOTINCLUDE")->AsInteger() != 0 ? 0 : 1);
    ComputeSplitTotals(row);
}

}   // namespace

// Builds the actions, menus, controls and data set and connects them, but reads no ledger rows:
// the caller sets the period and parameters first and then triggers the first UpdateData. The
// order matters inside too, since handlers refer to the actions, the grid and Details created
// above them.
TPersonalAccountWnd::TPersonalAccountWnd(QWidget* owner, bool selectMode, const QString& territory)
    : TVestraForm(owner), selectMode_(selectMode), territoryGiven_(!territory.isEmpty())
{
    setObjectName(QStringLiteral("PersonalAccountWnd"));
    setWindowTitle(QStringLiteral("Лицевой счет природопользователя"));
    setMinimumSize(480, 400);   // narrower than its controls: the width rules make room
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);   // only "Отбор" has images
    const auto action = [&](const char* name, const QString& caption, const QKeySequence& key = {}) {
        return AddFormAction(this, name, caption, QString(), key);
    };
    ChooseAct = action("ChooseAct", QStringLiteral("Выбор"));
    KppAnalysisAct = action("KppAnalysisAct", QStringLiteral("Выключить анализ КПП"));
    DatePeriodAct = action("DatePeriodAct", QStringLiteral("По дате платежа/начисления"));
    QuarterPeriodAct = action("QuarterPeriodAct", QStringLiteral("По периоду (квартал, год)"));
    SetUpAct = action("SetUpAct", QStringLiteral("Настройка"));
    ExitAct = action("ExitAct", QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4));
    FilterAct = action("FilterAct", QStringLiteral("Отбор"));
    QAction* scheduleAct = action("ScheduleAct", QStringLiteral("График"));
    QAction* moveAct = action("MoveAct", QStringLiteral("Перенос выбранных платежей"));
    QAction* saldoAct = action("SaldoAct", QStringLiteral("Сальдо"));
    saldoAct->setToolTip(QStringLiteral("Уточнение КБК начального сальдо"));
    moveAct->setEnabled(!FS.ReadOnly);
    SaveAct = action("SaveAct", QStringLiteral("Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S));
    DeleteAct = action("DeleteAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    StornoAct = action("StornoAct", QStringLiteral("Сторно"));
    CopyAct = action("CopyAct", QStringLiteral("Копировать"), QKeySequence(Qt::Key_F9));
    TickAct = action("TickAct", QStringLiteral("Отметить"));
    ActJournalAct = action("ActJournalAct", QStringLiteral("Отмечать в журнале выдачу акта сверки"));
    ActJournalAct->setCheckable(true);
    ActSetUpAct = action("ActSetUpAct", QStringLiteral("Настройка данных для акта сверки по Приказу "
                                                       "Росприроднадзора от 20.06.2019 N 334"));
    ActSetUpAct->setCheckable(true);
    IncludeAllAct = action("IncludeAllAct", QStringLiteral("Выделить все"));
    ExcludeAllAct = action("ExcludeAllAct", QStringLiteral("Снять отметку"));
    AccrueAct = action("AccrueAct", QStringLiteral("Начислить плату"));
    SuccessorAct = action("SuccessorAct", QStringLiteral("Перенос платежей на организацию-правопреемника"));
    RowSuccessorAct = action("RowSuccessorAct", QStringLiteral("Перенести выделенный платеж на организацию-правопреемника"));
    FineAct = action("FineAct", QStringLiteral("Расчет пени"));
    InfoAct = action("InfoAct", QStringLiteral("Доп. инф."));
    InfoAct->setCheckable(true);
    ColorSetUpAct = action("ColorSetUpAct", QStringLiteral("Настройка цветового выделения"));
    ColorClearAct = action("ColorClearAct", QStringLiteral("Очистить цветовое выделение"));
    LegendAct = action("LegendAct", QStringLiteral("Скрыть легенду"));
    ChooseAct->setVisible(selectMode_);
    ChooseAct->setEnabled(selectMode_);
    for (QAction* change : {SaveAct, DeleteAct, StornoAct, CopyAct})
        change->setEnabled(!FS.ReadOnly);

    FilterMenu = new QMenu(QStringLiteral("Отбор"), this);
    FilterMenu->setObjectName(QStringLiteral("FilterMenu"));
    auto* filterGroup = new QActionGroup(this);
    // Filter numbers without a menu text are skipped, so an item's position may differ from its
    // filter number. The number is therefore kept in the item's data, where SetStatusFilter
    // compares it.
    for (int filter = 0; filter <= CorrectedFilter; ++filter) {
        if (StatusFilterItem(filter).isEmpty())
            continue;
        QAction* item = FilterMenu->addAction(StatusFilterItem(filter));
        item->setCheckable(true);
        item->setData(filter);
        filterGroup->addAction(item);
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, filter] { SetStatusFilter(filter); }));
    }
    FilterAct->setMenu(FilterMenu);

    EntryMenu = new QMenu(QStringLiteral("Ввод"), this);
    EntryMenu->setObjectName(QStringLiteral("EntryMenu"));
    for (TEntryKind kind : {TEntryKind::Payment, TEntryKind::ToPayerAccount, TEntryKind::Fine, TEntryKind::Penalty,
                            TEntryKind::Arrears, TEntryKind::Accrual}) {
        QAction* entry = EntryMenu->addAction(EntryCaption(kind));
        entryActs_ << entry;
        // Adding the action to the form as well lets the Insert key work while the menu is closed;
        // the other entry kinds are reached through the menu.
        if (kind == TEntryKind::Payment) {
            entry->setShortcut(QKeySequence(Qt::Key_Insert));
            addAction(entry);
        }
        connect(entry, &QAction::triggered, this, ShowingErrors(this, [this, kind] { AddEntry(kind); }));
    }
    EntryMenu->addActions({StornoAct, CopyAct});
    EntryMenu->menuAction()->setEnabled(!FS.ReadOnly);
    StatusMenu = new QMenu(QStringLiteral("Статус"), this);
    StatusMenu->setObjectName(QStringLiteral("StatusMenu"));
    // The lambda copies the item, because the loop's reference does not outlive the loop while the
    // connection does.
    for (const TStatusItem& item : StatusItems())
        connect(StatusMenu->addAction(item.Caption), &QAction::triggered, this,
                ShowingErrors(this, [this, item] { SetRowStatus(item); }));
    StatusMenu->menuAction()->setEnabled(!FS.ReadOnly);
    auto* periodMenu = new QMenu(QStringLiteral("Период"), this);
    periodMenu->addActions({DatePeriodAct, QuarterPeriodAct});

    PrintMenu = new QMenu(QStringLiteral("Печать"), this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    AddAccountPrintItems(*this, PrintMenu);

    QAction* generalAct = action("GeneralAct", QStringLiteral("Общ. свед."));
    generalAct->setToolTip(QStringLiteral("Общие сведения о природопользователе"));
    QAction* documentsAct = action("DocumentsAct", QStringLiteral("Документооборот"));
    QAction* declarationAct = action("DeclarationAct", QStringLiteral("Декларация"));
    QAction* kbkAct = action("KbkAct", QStringLiteral("Справочник КБК"));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    QAction* regulationsAct = action("RegulationsAct", QStringLiteral("Нормативные документы"));
    QAction* findAct = action("FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* historyAct = action("HistoryAct", QStringLiteral("История"));
    historyAct->setToolTip(QStringLiteral("Журнал регистрации действий пользователя"));
    connect(generalAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowGeneralInformation(*this); }));
    connect(documentsAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowDocumentFlow(*this); }));
    connect(declarationAct, &QAction::triggered, this, ShowingErrors(this, [] { ShowDeclaration(); }));
    connect(kbkAct, &QAction::triggered, this, ShowingErrors(this, [] { ShowKbkClassifier(); }));
    connect(helpAct, &QAction::triggered, this, [] { ShowAccountHelp(); });
    connect(regulationsAct, &QAction::triggered, this, [] { ShowRegulations(); });
    connect(historyAct, &QAction::triggered, this, ShowingErrors(this, [] { ShowAccountHistory(); }));
    connect(findAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({CopyAct, DeleteAct, SaveAct, AccrueAct, TickAct, KppAnalysisAct, ActJournalAct, ActSetUpAct,
                      SuccessorAct, RowSuccessorAct, moveAct, kbkAct, DatePeriodAct, findAct, SetUpAct, ExitAct});
    menu->addMenu(QStringLiteral("Помощь"))->addActions({helpAct, regulationsAct, historyAct});
    layout->setMenuBar(menu);
    bar->addAction(IncludeAllAct);
    bar->addAction(ExcludeAllAct);
    bar->addAction(ChooseAct);
    AddMenuToBar(bar, EntryMenu);
    AddMenuToBar(bar, StatusMenu);
    bar->addAction(SaveAct);
    bar->addAction(FilterAct);
    auto* viewMenu = new QMenu(QStringLiteral("Вид"), this);
    viewMenu->addActions({ColorSetUpAct, ColorClearAct, LegendAct});
    AddMenuToBar(bar, viewMenu);
    bar->addAction(InfoAct);
    bar->addAction(generalAct);
    bar->addAction(FineAct);
    AddMenuToBar(bar, periodMenu);
    bar->addAction(findAct);
    bar->addAction(scheduleAct);
    bar->addAction(documentsAct);
    bar->addAction(saldoAct);
    AddMenuToBar(bar, PrintMenu);
    bar->addAction(declarationAct);
    bar->addAction(SetUpAct);
    bar->addAction(ExitAct);
    layout->addWidget(bar);

    auto* top = new QGridLayout;
    layout->addLayout(top);
    BeginCaption = Named(new QLabel(this), "BeginCaption");
    BeginAmount = Named(new QLabel(this), "BeginAmount");
    EndCaption = Named(new QLabel(this), "EndCaption");
    EndAmount = Named(new QLabel(this), "EndAmount");
    NameLabel = Named(new QLabel(this), "NameLabel");
    INNEdit = ReadOnlyEdit(this, "INNEdit");
    KPPLabel = Named(new QLabel(QStringLiteral("КПП:"), this), "KPPLabel");
    KPPEdit = ReadOnlyEdit(this, "KPPEdit");
    OKPOEdit = ReadOnlyEdit(this, "OKPOEdit");
    KindListEdit = ReadOnlyEdit(this, "KindListEdit");
    CodeEdit = ReadOnlyEdit(this, "CodeEdit");
    FilterCaption = Named(new QLabel(this), "FilterCaption");
    // Unlike its neighbours this field can be typed in: it holds the territory codes of the
    // selection, separated by semicolons, and is read through CleanTerritoryText.
    OKATOEdit = new QLineEdit(this);
    OKATOEdit->setObjectName(QStringLiteral("OKATOEdit"));
    KppModeButton = new QToolButton(this);
    KppModeButton->setObjectName(QStringLiteral("KppModeButton"));
    KppModeButton->setText(QStringLiteral("Режим отбора"));
    KppModeButton->setCheckable(true);
    top->addWidget(BeginCaption, 0, 0);
    top->addWidget(BeginAmount, 0, 1);
    top->addWidget(EndCaption, 1, 0);
    top->addWidget(EndAmount, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("Природопользователь:"), this), 0, 2);
    top->addWidget(NameLabel, 0, 3, 1, 5);
    top->addWidget(new QLabel(QStringLiteral("ИНН:"), this), 1, 2);
    top->addWidget(INNEdit, 1, 3);
    top->addWidget(KPPLabel, 1, 4);
    top->addWidget(KPPEdit, 1, 5);
    top->addWidget(KppModeButton, 1, 6);
    top->addWidget(new QLabel(QStringLiteral("ОКПO:"), this), 1, 7);
    top->addWidget(OKPOEdit, 1, 8);
    top->addWidget(new QLabel(QStringLiteral("Категория:"), this), 2, 2);
    top->addWidget(KindListEdit, 2, 3, 1, 2);
    auto* kindButton = new QToolButton(this);
    kindButton->setObjectName(QStringLiteral("KindButton"));
    kindButton->setText(QStringLiteral("..."));
    kindButton->setEnabled(!FS.ReadOnly);
    top->addWidget(kindButton, 2, 5);
    // The attributes dialog may change the payer's categories, so the card is read again;
    // checkCard rebuilds the category list from NU_ATTR.
    connect(kindButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                ShowPayerAttributes(FS.Kodp);
                UpdateData();
            }));
    top->addWidget(new QLabel(QStringLiteral("Код:"), this), 2, 6);
    top->addWidget(CodeEdit, 2, 7, 1, 2);
    top->addWidget(FilterCaption, 2, 0, 1, 2);
    TerritoryLabel = Named(new QLabel(QStringLiteral("Отбор по\nОКАТО/ ОКТМО:"), this), "TerritoryLabel");
    top->addWidget(TerritoryLabel, 3, 2);
    top->addWidget(OKATOEdit, 3, 3, 1, 3);
    TerritoryButton = new QToolButton(this);
    TerritoryButton->setObjectName(QStringLiteral("TerritoryButton"));
    TerritoryButton->setText(QStringLiteral("..."));
    TerritoryButton->setPopupMode(QToolButton::InstantPopup);
    auto* territoryMenu = new QMenu(TerritoryButton);
    // The flags are copied into the handler, since this helper and its arguments are gone by the
    // time a menu item is chosen.
    const auto picker = [this, territoryMenu](const QString& caption, bool multiple, bool oktmo) {
        connect(territoryMenu->addAction(caption), &QAction::triggered, this,
                ShowingErrors(this, [this, multiple, oktmo] { PickTerritory(multiple, oktmo); }));
    };
    picker(QStringLiteral("ОКАТО - одиночный выбор"), false, false);
    picker(QStringLiteral("ОКАТО - множественный выбор"), true, false);
    picker(QStringLiteral("ОКТМО - одиночный выбор"), false, true);
    picker(QStringLiteral("ОКТМО - множественный выбор"), true, true);
    TerritoryButton->setMenu(territoryMenu);
    top->addWidget(TerritoryButton, 3, 6);
    TerritoryCaption = Named(new QLabel(this), "TerritoryCaption");
    TerritoryCaption->setWordWrap(true);
    layout->addWidget(TerritoryCaption);

    PaymentArrival = CreateDataSet();
    PaymentArrival->Name = QStringLiteral("PAYMENT_ARRIVAL");
    PaymentArrival->SetDatabase(&DM->MainDB);
    PaymentArrival->SetTransaction(&DM->MainTR);
    PaymentArrival->SetTablename(QStringLiteral("PAYMENT_ARRIVAL"));
    PaymentArrival->AutoGen = true;
    PaymentArrival->CanEdit = PaymentArrival->CanDelete = !FS.ReadOnly;
    // rows come only from the entries of "Ввод", never from the grid itself
    PaymentArrival->CanInsert = false;
    // The names must match what ComputeRow writes and what AddLedgerColumns shows; a field missing
    // here would break the calculation of the rows.
    for (const char* name : {"PNAME", "PTYPE", "NRETREC"})
        PaymentArrival->AddField<TStringField>(QString::fromLatin1(name), fkCalculated)->Size = 40;
    for (const char* name : {"DEBET", "CREDIT"})
        PaymentArrival->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated)->DisplayFormat = AccountAmountFormat;
    for (const char* name : SplitTotalFields)
        PaymentArrival->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated)->DisplayFormat = AccountAmountFormat;
    PaymentArrival->AddField<TStringField>(QStringLiteral("KBKDet"), fkCalculated)->Size = 250;
    PaymentArrival->AddField<TIntegerField>(QStringLiteral("INCLUDE"), fkCalculated);
    // Runs for the rows as they are calculated, so kbkName must stay cheap; it answers repeated
    // codes from its cache.
    PaymentArrival->OnCalcFields = [this](TDataSet* row) {
        ComputeRow(row);
        row->FieldByName(QStringLiteral("KBKDet"))->SetAsString(kbkName(row->FieldByName(QStringLiteral("KBK"))->AsString()));
    };
    // An empty INQ_ID gets the first 16 characters of the row's ID, the same rule AddEntry uses.
    // ConfirmLedgerDate comes last and may throw EAbort, which stops the post.
    PaymentArrival->BeforePost = [this](TDataSet* row) {
        TField* inq = row->FieldByName(QStringLiteral("INQ_ID"));
        if (inq->AsString().trimmed().isEmpty())
            inq->SetAsString(row->FieldByName(QStringLiteral("ID"))->AsString().left(16));
        ConfirmLedgerDate(this, row);
    };
    // AMOUNT and PDATE come from the select rather than from the fields added above, so their
    // formats are set again after each opening.
    PaymentArrival->AfterOpen = [](TDataSet* rows) {
        rows->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = AccountAmountFormat;
        TField* date = rows->FieldByName(QStringLiteral("PDATE"));
        date->DisplayFormat = QStringLiteral("dd.MM.yyyy");
        date->EditMask = QStringLiteral("00/00/0000;1; ");
    };
    PaymentArrival->AfterPost = [this](TDataSet*) { afterPost(); };
    // The deletion is committed at once with the transaction kept open, then the count and balance
    // are renewed without reopening the rows, and listeners are told.
    PaymentArrival->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        refreshCountAndBalance();
        Informer->SendEvent(LedgerChangeEvent);
    };
    PaymentSource = new TDataSource(PaymentArrival);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = FS.ReadOnly;
    // The first column has no field. It is as wide as a status icon plus 6 pixels and must stay at
    // index 0, which the drawing handler tests for.
    AddGridColumns(Grid, {{"", "  ", "Статус платежа", AccountIconSize + 6}});
    AddLedgerColumns(Grid);
    Grid->SetDataSource(PaymentSource);
    // The pictures are taken from the data set's current record, so this relies on the grid making
    // the painted row current while it draws. The checks keep an empty or closed data set from
    // being read.
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                    TGridDrawState) {
        if (dataCol == 0 && PaymentArrival->Active() && !PaymentArrival->IsEmpty())
            DrawRowPictures(painter, rect, rowPictures());
    };
    Grid->OnTitleClick = [this](TColumn* column) {
        const QString field = column->FieldName();
        // Sorting is offered for three columns. PNAME is calculated and unknown to the database,
        // so a click on it sorts by the stored quarter PQ. ShowingErrors returns a callable, which
        // is why it is invoked on the spot.
        if (field == QLatin1String("PDATE") || field == QLatin1String("PNAME") || field == QLatin1String("PYEAR"))
            ShowingErrors(this, [this, field] { titleClick(field == QLatin1String("PNAME") ? QStringLiteral("PQ") : field); })();
    };
    layout->addWidget(Grid, 1);
    AddInfoMemo = new QPlainTextEdit(this);
    AddInfoMemo->setObjectName(QStringLiteral("AddInfoMemo"));
    AddInfoMemo->setReadOnly(FS.ReadOnly);
    AddInfoMemo->setMaximumHeight(60);
    Details = new TAccountDetails(this, PaymentArrival, PaymentSource, AddInfoMemo);
    layout->addWidget(Details);
    connect(InfoAct, &QAction::toggled, Details, &QWidget::setVisible);
    // Clearing the status from the details page means applying the first item of StatusItems, so
    // that list's order matters here.
    Details->OnClearStatus = [this] { SetRowStatus(StatusItems().value(0)); };
    // Hidden until InfoAct is checked, which SetUpParameters does from the settings and AddEntry
    // does for a new row.
    Details->hide();

    LegendLabel = Named(new QLabel(this), "LegendLabel");
    LegendLabel->setWordWrap(true);
    LegendLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(LegendLabel);
    SetLegendCollapsed(false);
    // The colour list is reached through the free function ColorList and not through the window;
    // the destructor releases it with FreeColorList, so the two calls belong together.
    CreateColorList();
    // The colour is looked up by a key made from the row's status, turn and KBK under the current
    // ColorMode. The highlighted row and mode 0 keep the grid's own colours, and a font or
    // background that is not valid leaves that part unchanged.
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor& background, bool highlight) {
        if (highlight || !ColorList() || ColorMode == 0 || PaymentArrival->IsEmpty())
            return;
        const QString value = ColorValue(
            *ColorList(), AccountColorKey(ColorMode, PaymentArrival->FieldByName(QStringLiteral("RETREC"))->AsVariant(),
                                          PaymentArrival->FieldByName(QStringLiteral("DTURNS"))->AsInteger(),
                                          PaymentArrival->FieldByName(QStringLiteral("KBK"))->AsString()));
        if (const QColor font = FontColorOf(value); font.isValid())
            fontColor = font;
        if (const QColor back = BackgroundColorOf(value); back.isValid())
            background = back;
    };
    TotalsLabel = Named(new QLabel(this), "TotalsLabel");
    RestructuredLabel = Named(new QLabel(this), "RestructuredLabel");
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Всего:"), this));
    totals->addWidget(TotalsLabel);
    totals->addWidget(new QLabel(QStringLiteral("в т.ч.\n- реструктурированная\nзадолженность:"), this));
    totals->addWidget(RestructuredLabel);
    totals->addStretch(1);
    layout->addLayout(totals);
    const TListStatusBar status = AddListStatusBar(this, layout, Grid, false);
    ColumnName = status.ColumnName;
    CountLabel = status.CountLabel;

    connect(ChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] { Choose(); }));
    connect(scheduleAct, &QAction::triggered, this,
            ShowingErrors(this, [this] { ShowRedemptionSchedule(FS.Kodp, RegionOkato, KppAnalysis, StatusSchedule); }));
    // The saldo manager gets the KPP shown in the window, or "1" in its place while KPP analysis
    // is off. The rows are read again afterwards because the opening balance may have changed.
    connect(saldoAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                ShowSaldoManager(Card.Inn, KppAnalysis ? KPPEdit->text() : QStringLiteral("1"),
                                 CleanTerritoryText(OKATOEdit->text()), PeriodStart);
                UpdateData();
            }));
    connect(moveAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (ShowMoveSelectedPayments(PaymentSource) == 1)
                    UpdateData();
            }));
    connect(TickAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToggleTick(); }));
    connect(ActJournalAct, &QAction::toggled, this, ShowingErrors(this, [this] { SetActJournal(ActJournalAct->isChecked()); }));
    // Fires as the current row changes, so the enabled actions and the details page follow the
    // cursor. CalcTotals and SetAllIncluded disable the controls during their walks to keep this
    // from running for each row.
    PaymentSource->OnDataChange = [this](TDataSource*, TField*) {
        updateActions();
        Details->ShowRow();
    };
    PaymentSource->OnStateChange = [this](TDataSource*) { updateActions(); };
    Grid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { ToggleTick(); })(); };
    // The same rows now carry other pictures and another meaning of the tick, so the grid is
    // repainted without reading them again.
    connect(ActSetUpAct, &QAction::toggled, this, [this] {
        updateActions();
        Grid->viewport()->update();
    });
    connect(IncludeAllAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetAllIncluded(true); }));
    connect(ExcludeAllAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetAllIncluded(false); }));
    connect(AccrueAct, &QAction::triggered, this, ShowingErrors(this, [this] { AccrueFee(); }));
    connect(SuccessorAct, &QAction::triggered, this, ShowingErrors(this, [this] { MoveAccountToSuccessor(); }));
    connect(RowSuccessorAct, &QAction::triggered, this, ShowingErrors(this, [this] { MoveRowToSuccessor(); }));
    connect(FineAct, &QAction::triggered, this, ShowingErrors(this, [this] { CalculateFine(); }));
    connect(ColorSetUpAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetUpColors(); }));
    connect(ColorClearAct, &QAction::triggered, this, ShowingErrors(this, [this] { ClearColors(); }));
    // The action's own text serves as the state: "Скрыть легенду" means the legend is open now and
    // must be collapsed. Changing that caption has to be done here and in SetLegendCollapsed
    // together.
    connect(LegendAct, &QAction::triggered, this,
            [this] { SetLegendCollapsed(LegendAct->text() == QStringLiteral("Скрыть легенду")); });
    Informer = new TKVInformer(this);
    Informer->Port = FS.NotifyPort;
    Informer->Events = {LedgerChangeEvent};
    // UpdateData closes the data set, which would drop a row still being typed, so a notice that
    // arrives during an edit or insert is passed over.
    Informer->OnEventAlert = [this](const QString&) {
        if (PaymentArrival->State() != dsEdit && PaymentArrival->State() != dsInsert)
            ShowingErrors(this, [this] { UpdateData(); })();
    };
    connect(SaveAct, &QAction::triggered, this, ShowingErrors(this, [this] { Save(); }));
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteRow(); }));
    connect(StornoAct, &QAction::triggered, this, ShowingErrors(this, [this] { StornoRow(); }));
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyRow(); }));
    connect(ExitAct, &QAction::triggered, this, [this] { Exit(); });
    connect(DatePeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] { askDatePeriod(); }));
    connect(QuarterPeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] { askQuarterPeriod(); }));
    connect(KppAnalysisAct, &QAction::triggered, this, ShowingErrors(this, [this] { toggleKppAnalysis(); }));
    connect(KppModeButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { toggleKppMode(); }));
    // The dialog works on a copy, so cancelling changes nothing. The status goes last because
    // SetStatusFilter reloads the rows, and the other three filters have to be in place by then.
    connect(FilterAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                TPaymentFilter chosen{KindFilter, StatusFilter, KbkFilter, KppFilter};
                if (!ShowPaymentFilter(chosen))
                    return;
                KindFilter = chosen.Purpose;
                KbkFilter = chosen.Kbk;
                KppFilter = chosen.Kpp;
                SetStatusFilter(chosen.Status);
            }));
    // A result of 0 leads to the new settings being applied. The territory is rewritten from them
    // unless the caller opened the window for a given territory, which must not be replaced.
    connect(SetUpAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (ShowPersonalAccountSettings(0) == 0) {
                    SetUpParameters(!territoryGiven_);
                    UpdateData();
                }
            }));
    for (QAction* change : {AccrueAct, SuccessorAct, RowSuccessorAct, IncludeAllAct, ExcludeAllAct})
        change->setEnabled(!FS.ReadOnly);
    IncludeAllAct->setVisible(false);
    ExcludeAllAct->setVisible(false);
    // Enter in the territory field or the typed KPP reads the rows and moves on
    for (QLineEdit* field : {OKATOEdit, KPPEdit})
        connect(field, &QLineEdit::returnPressed, this, ShowingErrors(this, [this] {
                    UpdateData();
                    focusNextChild();
                }));
    // leaving the KPP or "Код:" field reads the rows again while a territory is chosen
    KPPEdit->installEventFilter(this);
    CodeEdit->installEventFilter(this);
    // ShowPersonalAccountWindow looks at this field after construction to decide whether the
    // settings may fill in the region's own territory.
    if (territoryGiven_)
        OKATOEdit->setText(territory);
}

// The event is passed on to the base class in either case, so the field still handles its own loss
// of focus.
bool TPersonalAccountWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == KPPEdit || watched == CodeEdit) &&
        !OKATOEdit->text().isEmpty())
        ShowingErrors(this, [this] { UpdateData(); })();
    return TVestraForm::eventFilter(watched, event);
}

// The picture depends on three sources: the stored status, the ticks held in memory, and INCLUDE,
// which is passed along with whether the act set-up is switched on.
TRowPictures TPersonalAccountWnd::rowPictures() const
{
    return AccountRowPictures(PaymentArrival->FieldByName(QStringLiteral("RETREC"))->AsVariant(),
                              TickedIds.contains(currentId()), ActSetUpAct->isChecked(),
                              PaymentArrival->FieldByName(QStringLiteral("INCLUDE"))->AsInteger() == 1);
}

// Returns the name of a KBK and remembers it for the life of the window. Rows share codes, so a
// code costs one query however many rows carry it; an answer without a name is remembered as well.
// An empty code returns at once without a query.
QString TPersonalAccountWnd::kbkName(const QString& kbk)
{
    const QString code = kbk.trimmed();
    if (code.isEmpty())
        return {};
    auto known = kbkNames_.constFind(code);
    if (known == kbkNames_.constEnd())
        known = kbkNames_.insert(code, DM->QueryFirstValue(QStringLiteral("select first 1 NAME from klkbk where KBK = :pKBK"),
                                                           {code}));
    return *known;
}

TPersonalAccountWnd::~TPersonalAccountWnd()
{
    PaymentSource->OnStateChange = nullptr;   // the rows close after the actions are gone
    FreeColorList();
}

// Sets the members that Filter reads but does not reload; the caller follows with UpdateData. For
// 2023 the period is 1 January to 31 December 2023.
void TPersonalAccountWnd::SetYearPeriod(int year)
{
    QuarterMode = false;
    PeriodYear = year;
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
}

// Quarters outside 1 to 4 are stored as 5, so 0 and 7 give the same selection. The dates are set
// along with the quarter because the balance captions and the territory line use them in both
// modes. The caller reloads.
void TPersonalAccountWnd::SetQuarterPeriod(int quarter, int year)
{
    QuarterMode = true;
    Quarter = quarter >= 1 && quarter <= 4 ? quarter : 5;
    PeriodYear = year;
    PeriodStart = QuarterBoundaryDate(Quarter, year, 1);
    PeriodEnd = QuarterBoundaryDate(Quarter, year, 2);
}

// Applies the stored settings to the window without reloading. With full set the territory text is
// overwritten, or emptied when no region code is known; otherwise what stands there is kept. Two
// settings are stored as negatives: KppAnalysisOff is inverted here, and HideLegend collapses the
// legend.
void TPersonalAccountWnd::SetUpParameters(bool full)
{
    const TAccountSettings settings = ReadAccountSettings(0);
    if (full)
        OKATOEdit->setText(RegionOkato.isEmpty() ? QString() : OkatoSelectionText(RegionOkato, settings.OkatoMode));
    KppAnalysis = !settings.KppAnalysisOff;
    // Checking the action shows or hides the details page through its toggled signal.
    InfoAct->setChecked(settings.ShowAddInfo);
    SetLegendCollapsed(settings.HideLegend);
    KppAnalysisAct->setText(KppAnalysis ? QStringLiteral("Выключить анализ КПП") : QStringLiteral("Включить анализ КПП"));
}

// Marks the menu item and reloads. The items react to triggered, which setChecked does not emit,
// so setting the marks here does not call this method again.
void TPersonalAccountWnd::SetStatusFilter(int filter)
{
    StatusFilter = filter;
    for (QAction* item : FilterMenu->actions())
        item->setChecked(item->data().toInt() == filter);
    UpdateData();
}

// Collects the window's state into the one description from which both the rows and the balance
// are computed. A new selection criterion has to be copied here to have an effect.
TAccountFilter TPersonalAccountWnd::Filter() const
{
    TAccountFilter filter;
    filter.Inn = Card.Inn;
    filter.KppAnalysis = KppAnalysis;
    filter.KppMode = KppMode;
    // In the typed mode the KPP comes from the field, otherwise from the payer's card. The KPP
    // chosen in the filter dialog travels separately in Kpp.
    filter.KppPrefix = KppMode ? KPPEdit->text().trimmed() : Card.Kpp;
    filter.Territory = CleanTerritoryText(OKATOEdit->text());
    filter.QuarterMode = QuarterMode;
    filter.Quarter = Quarter;
    filter.Year = PeriodYear;
    filter.Start = PeriodStart;
    filter.End = PeriodEnd;
    filter.Status = StatusFilter;
    filter.Kind = KindFilter;
    filter.Kbk = KbkFilter;
    filter.Kpp = KppFilter;
    filter.Extra = ExtraCondition;
    filter.OrderField = orderField_;
    filter.Descending = descending_;
    return filter;
}

// Reads the payer's card anew and returns false when there is no row or no INN, since the INN
// selects the ledger rows. A card without INN brings two messages, a missing card just the general
// one. On failure the old Card stays untouched.
bool TPersonalAccountWnd::checkCard()
{
    const std::vector<QVariantList> rows =
        DM->QueryRows(QStringLiteral("select SNAZ, INN, KPP, OKPO, OKCM from B0002 where KOD = :pKODP"), {FS.Kodp});
    if (rows.empty() || Blank(rows.front().value(1).toString())) {
        if (!rows.empty())
            Show(this, QMessageBox::Warning, QStringLiteral("Сообщение..."), NoInnMessage);
        Show(this, QMessageBox::Warning, QStringLiteral("Сообщение..."), CardMessage);
        return false;
    }
    const QVariantList& row = rows.front();
    // The values are assigned by position, so the column order of the select above and the member
    // order of Card have to agree.
    Card = {row.value(0).toString().trimmed(), row.value(1).toString().trimmed(), row.value(2).toString().trimmed(),
            row.value(3).toString().trimmed(), row.value(4).toString().trimmed()};
    NameLabel->setText(Card.Name);
    INNEdit->setText(Card.Inn);
    OKPOEdit->setText(Card.Okpo);
    // The red label points at a missing KPP, with which AddEntry refuses new rows while KPP
    // analysis is on.
    KPPLabel->setStyleSheet(Card.Kpp.isEmpty() ? QStringLiteral("color: red") : QString());
    QStringList kinds;
    for (const QVariantList& kind : DM->QueryRows(
             QStringLiteral("select NAME from PAYMENT_KIND where exists(select * from NU_ATTR where "
                            "NU_ATTR.ID=PAYMENT_KIND.ID and NU_ATTR.CODE=:pKOD) order by ID"),
             {FS.Kodp}))
        kinds << kind.value(0).toString().trimmed() + QStringLiteral(", ");
    // Each name already carries its comma and space, so two categories read "А, Б, " with the
    // separator also at the end.
    KindListEdit->setText(kinds.join(QString()));
    return true;
}

// Names the territory from the most specific source to the widest: the typed codes, the region
// when it is given as an OKATO code, the region by its own code, and at last the whole federation.
QString TPersonalAccountWnd::territoryNames() const
{
    const QString territory = CleanTerritoryText(OKATOEdit->text());
    if (!territory.isEmpty()) {
        QStringList names;
        // Empty parts are skipped, so "45;;46" names two territories. Short codes are filled with
        // zeros to 11 characters for the lookup: 45 is sought as 45000000000.
        for (const QString& item : territory.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            names << PeekFirstValue(QStringLiteral("select name from klokato where kod = :pKOD"),
                          {PadRightWith(QLatin1Char('0'), item, 11)});
        return names.join(QStringLiteral(", "));
    }
    if (FS.RegionFromOkato)
        return PeekFirstValue(QStringLiteral("select name from klokato where kod = :pKOD"),
                    {PadRightWith(QLatin1Char('0'), FS.Region, 11)});
    if (IsChosen(FS.Region))
        return PeekFirstValue(QStringLiteral("select NAME from FULLNAMEREG(:pKR)"), {FS.Region});
    return QStringLiteral("Российская федерация");
}

// The one way the window re-reads itself. It renews the captions and the payer's card, rebuilds
// the statements from Filter, reopens the rows on the same ID, and then derives count, balance,
// totals, note, actions and widths from them. A non-empty orderField becomes the sorting for this
// and later reloads.
bool TPersonalAccountWnd::UpdateData(const QString& orderField)
{
    if (!orderField.isEmpty())
        orderField_ = orderField;
    TerritoryCaption->setText(territoryNames() + QStringLiteral(", поступление платежей за ") +
                              DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)));
    CodeEdit->setText(PeekFirstValue(QStringLiteral("select KT || '-' || KP || '-' || PN || '-' || PO from EREN16 where KODP = "
                                                    ":pKODP"),
                                     {FS.Kodp}));
    // Without a usable card there is nothing to select by, so the window is closed and the caller
    // is told by false; the rows are not reopened.
    if (!checkCard()) {
        reject();
        return false;
    }
    QStringList caption;
    if (!StatusFilterCaption(StatusFilter).isEmpty())
        caption << StatusFilterCaption(StatusFilter);
    if (!KindFilterCaption(KindFilter).isEmpty())
        caption << KindFilterCaption(KindFilter);
    FilterCaption->setText(caption.join(QStringLiteral(", ")));
    // Image 1 marks an active selection by kind or status. The number is also kept in the action's
    // data beside the icon.
    const int filterImage = KindFilter != 0 || StatusFilter != AllPayments ? 1 : 0;
    FilterAct->setData(filterImage);
    FilterAct->setIcon(QIcon(FilterPixmap(filterImage == 1)));
    // A typed KPP of, say, 10 characters is replaced by the card's and a warning is shown, and the
    // reload then goes on with the replaced value. This must precede Filter, which reads the
    // field.
    if (KppMode && KPPEdit->text().trimmed().size() > KppLength) {
        KPPEdit->setText(Card.Kpp);
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("КПП не может быть более 9 символов"));
    }
    // Outside the typed mode the field mirrors the card, which may have changed since the last
    // reload.
    if (!KppMode)
        KPPEdit->setText(Card.Kpp);
    // Taken before Close, because afterwards there is no current row to read the ID from.
    const QString current = currentId();
    statements_ = AccountStatements(Filter());
    // The caller's condition applies to one reload. It is dropped once the statements are built,
    // so a later filter change or refresh shows the account without it, and the balance read below
    // does not contain it either.
    ExtraCondition = {};
    PaymentArrival->Close();
    PaymentArrival->SelectSQL().SetText(statements_.Select);
    // The values are bound after the text is set, since the parameters named in the statement come
    // from that text.
    for (const auto& [name, value] : statements_.Values)
        PaymentArrival->Params().ParamByName(name).SetValue(value);
    PaymentArrival->Open();
    if (!current.isEmpty())
        PaymentArrival->Locate(QStringLiteral("ID"), current, TLocateOptions());
    // Uses the count statement kept in statements_, so it can run only after the statements of
    // this reload are built.
    refreshCountAndBalance();
    CalcTotals();
    readAddInfo();
    updateActions();
    ApplyWidthRules();
    return true;
}

// Also called after a post or delete, where the rows need no reopening. The count uses the last
// built statements_, including a caller's condition, while the balance is read for the current
// Filter.
void TPersonalAccountWnd::refreshCountAndBalance()
{
    CountLabel->setText(PeekFirstValue(statements_.Count, statements_.ValueList()));
    Balance = ReadAccountBalance(Filter(), FS.Region);
    showBalance();
}

// An empty answer stands for "no row", whether the data set is closed or has no records; the row
// commands test it before they touch a field.
QString TPersonalAccountWnd::currentId() const
{
    return PaymentArrival->Active() && !PaymentArrival->IsEmpty()
               ? PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString()
               : QString();
}

// Copies the row's values out, so the text stays usable after the row is deleted or the cursor
// moves. The order follows the members of TLedgerRowText.
TLedgerRowText TPersonalAccountWnd::rowText() const
{
    const auto field = [this](const char* name) { return PaymentArrival->FieldByName(QString::fromLatin1(name)); };
    return {field("DTURNS")->AsInteger(),
            field("APPTYPE")->AsInteger(),
            StatusCode(field("RETREC")->AsVariant()),
            field("PQ")->AsString(),
            field("PYEAR")->AsString(),
            field("PDATE")->AsVariant().toDate(),
            field("AMOUNT")->AsString()};
}

// Runs after every post of the ledger data set, from commands and from the details page alike. The
// row is committed first, then a possible duplicate is warned about and the balance renewed, and
// listeners are told last, when the change is already in the database.
void TPersonalAccountWnd::afterPost()
{
    DM->MainTR.CommitRetaining();
    const QString warning = DuplicateWarning(currentId());
    if (!warning.isEmpty())
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), warning);
    refreshCountAndBalance();
    // AddEntry raises the flag after its own post, so a new row is journalled at the next one,
    // with the values typed in the meantime and not with the bare defaults.
    if (journalPending_) {
        journalPending_ = false;
        DM->WriteJournalRecord(EntryNote(rowText(), FS.Kodp, DM->GetFactoryShortName(FS.Kodp)), QStringLiteral("5002"),
                               QStringLiteral("PAYMENT_ARRIVAL"), currentId(), 0);
    }
    Informer->SendEvent(LedgerChangeEvent);
}

// Creates a row with default codes for the kind and posts it at once; the amount and the rest are
// typed into the details page afterwards. It is refused in read-only mode, without a KPP while KPP
// analysis is on, and without a chosen region.
void TPersonalAccountWnd::AddEntry(TEntryKind kind)
{
    if (FS.ReadOnly)
        return;
    if (KppAnalysis && Card.Kpp.isEmpty()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Необходимо либо указать КПП природопользователя либо отключить анализ КПП в пункте меню "
                            "\"Файл\""));
        return;
    }
    if (!IsChosen(FS.Region)) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Необходимо выбрать субъект РФ"));
        return;
    }
    const TEntryCodes codes = EntryCodes(kind);
    // The territory code comes from the payer's card, else from the region's klreg row, else from
    // the selection field. A field holding several codes is taken as it stands.
    QString okato = Card.Okcm;
    if (okato.isEmpty())
        okato = PeekFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKOD"), {FS.Region});
    if (okato.isEmpty())
        okato = CleanTerritoryText(OKATOEdit->text());
    const QDate today = QDate::currentDate();
    const QString id = DM->NewId();
    // Inserting is allowed just for this call, since the grid must not add rows itself. The guard
    // withdraws the permission on leaving by an exception too, for example when a post is refused.
    PaymentArrival->CanInsert = true;
    const auto insertDone = qScopeGuard([this] { PaymentArrival->CanInsert = false; });
    PaymentArrival->Append();
    const auto field = [this](const char* name) { return PaymentArrival->FieldByName(QString::fromLatin1(name)); };
    field("ID")->SetAsString(id);
    field("OKATO")->SetAsString(okato);
    field("REG")->SetAsString(FS.Region);
    field("INN")->SetAsString(Card.Inn);
    field("KPP")->SetAsString(Card.Kpp);
    field("NAME")->SetAsString(Card.Name.left(160));
    field("INQ_ID")->SetAsString(id.left(16));
    field("DTURNS")->SetAsInteger(codes.Dturns);
    field("APPTYPE")->SetAsInteger(codes.AppType);
    field("RETREC")->SetAsInteger(codes.Retrec);
    field("KBK")->SetAsString(EntryKbk(kind));
    // The year is the module's, the quarter is today's: an entry made in May 2024 with the module
    // year 2023 gets PYEAR 2023 and PQ 2. A module year that is not a number falls back to the
    // current one.
    field("PYEAR")->SetAsInteger(StrToIntDef(FS.Year, today.year()));
    field("PQ")->SetAsInteger(QuarterOfMonth(today.month()));
    field("PDATE")->SetAsVariant(EntryDate(today, StrToIntDef(FS.Year, today.year())));
    PaymentArrival->Post();
    InfoAct->setChecked(true);   // the new row's details are shown for typing
    // Must stay after Post. Set earlier, it would make afterPost journal the row while it is still
    // without its amount.
    journalPending_ = true;
}

// The change is first put to StatusRefusal with the row's turn and amount, and a refusal is shown
// without touching the row. Otherwise the status is posted, which commits it through afterPost,
// and then written to the journal.
void TPersonalAccountWnd::SetRowStatus(const TStatusItem& item)
{
    if (FS.ReadOnly || currentId().isEmpty())
        return;
    const TLedgerRowText row = rowText();
    const TRefusal refusal = StatusRefusal(item.Retrec, row.Dturns,
                                           Currency::FromDouble(PaymentArrival->FieldByName(QStringLiteral("AMOUNT"))->AsFloat()));
    if (!refusal.IsEmpty()) {
        Show(this, QMessageBox::Warning, refusal.Caption, refusal.Text);
        return;
    }
    PaymentArrival->Edit();
    TField* retrec = PaymentArrival->FieldByName(QStringLiteral("RETREC"));
    // A negative code stands for no status and is stored as null, not as a number.
    if (item.Retrec < 0)
        retrec->Clear();
    else
        retrec->SetAsInteger(item.Retrec);
    PaymentArrival->Post();
    DM->WriteJournalRecord(StatusNote(item, FS.Kodp, DM->GetFactoryShortName(FS.Kodp)), QStringLiteral("5002"),
                           QStringLiteral("PAYMENT_ARRIVAL"), currentId(), 4);
}

void TPersonalAccountWnd::DeleteRow()
{
    if (FS.ReadOnly || currentId().isEmpty())
        return;
    const TLedgerRowText row = rowText();
    if (!AskYes(this, QStringLiteral("Удалить запись от ") + row.Pdate.toString(QStringLiteral("dd.MM.yyyy")) +
                          QLatin1Char('?'),
                QStringLiteral("Внимание")))
        return;
    // The journal record is written before the deletion, because afterwards currentId would name
    // the neighbouring row or none.
    DM->WriteJournalRecord(DeleteNote(row), QStringLiteral("5002"), QStringLiteral("PAYMENT_ARRIVAL"), currentId(), 1);
    PaymentArrival->Delete();
    Unsaved = true;
    updateActions();
}

// StornoLedgerRow works past the data set, so the rows are read again to show its result. Unsaved
// makes the window ask about saving on exit until Save commits.
void TPersonalAccountWnd::StornoRow()
{
    if (FS.ReadOnly || currentId().isEmpty())
        return;
    if (!AskYes(this, QStringLiteral("Сторнировать запись от ") + rowText().Pdate.toString(QStringLiteral("dd.MM.yyyy")) +
                          QLatin1Char('?'),
                QStringLiteral("Внимание")))
        return;
    StornoLedgerRow(currentId());
    Unsaved = true;
    UpdateData();
}

// The copy is made past the data set, so a reload is needed. UpdateData returns to the row with
// the same ID, so the duplicate check that follows is made for the row that was copied.
void TPersonalAccountWnd::CopyRow()
{
    if (FS.ReadOnly || currentId().isEmpty())
        return;
    CopyLedgerRow(currentId());
    Unsaved = true;
    UpdateData();
    const QString warning = DuplicateWarning(currentId());
    if (!warning.isEmpty())
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), warning);
}

// Posts a row still being typed, then commits what the stornos and copies left open. If the date
// question in BeforePost is answered with no, the exception leaves before the commit and Unsaved
// keeps its value.
void TPersonalAccountWnd::Save()
{
    if (PaymentArrival->State() == dsEdit || PaymentArrival->State() == dsInsert)
        PaymentArrival->Post();
    DM->MainTR.CommitRetaining();
    Unsaved = false;
    updateActions();
}

// Has two meanings. In the act set-up it flips the stored NOTINCLUDE flag of the row and posts it,
// which commits; otherwise it adds the row's ID to TickedIds or removes it, a mark that lives with
// the window and never reaches the table.
void TPersonalAccountWnd::ToggleTick()
{
    const QString id = currentId();
    if (id.isEmpty())
        return;
    if (ActSetUpAct->isChecked()) {
        if (FS.ReadOnly)
            return;
        PaymentArrival->Edit();
        TField* excluded = PaymentArrival->FieldByName(QStringLiteral("NOTINCLUDE"));
        excluded->SetAsInteger(excluded->AsInteger() != 0 ? 0 : 1);
        PaymentArrival->Post();
        return;
    }
    // removeOne answers whether the ID was there, so one call both tests for the tick and takes it
    // off.
    if (!TickedIds.removeOne(id))
        TickedIds << id;
    updateActions();
    Grid->viewport()->update();
}

// A row typed into the details pages and not yet posted counts as a change, so that "Сохранить"
// posts it and "Выход" does not drop it unasked.
bool TPersonalAccountWnd::HasChanges() const
{
    return Unsaved || PaymentArrival->State() == dsEdit || PaymentArrival->State() == dsInsert;
}

// Derives the state of the actions from the current row and the modes. It runs at row and state
// changes of the data set and after commands that alter Unsaved or the ticks, so it must not
// change data itself.
void TPersonalAccountWnd::updateActions()
{
    const bool setUp = ActSetUpAct->isChecked();
    IncludeAllAct->setVisible(setUp);
    ExcludeAllAct->setVisible(setUp);
    TickAct->setText(!setUp && TickedIds.contains(currentId()) ? QStringLiteral("Снять отметку")
                                                              : QStringLiteral("Отметить"));
    const bool rows = PaymentArrival->Active() && !PaymentArrival->IsEmpty();
    const bool changes = !FS.ReadOnly;
    SaveAct->setEnabled(changes && HasChanges());
    DeleteAct->setEnabled(changes && rows);
    StornoAct->setEnabled(changes && rows);
    StatusMenu->menuAction()->setEnabled(changes && rows);
    // A new entry needs a region but no existing row, unlike deletion, storno and status.
    for (QAction* entry : entryActs_)
        entry->setEnabled(changes && IsChosen(FS.Region));
    // A fine can be calculated for a debit row with the penalty purpose. The test for rows stands
    // first so that no field is read from a closed or empty data set; CalculateFine relies on this
    // state.
    FineAct->setEnabled(!FS.ReadOnly && rows &&
                        PaymentArrival->FieldByName(QStringLiteral("DTURNS"))->AsInteger() == DebitTurn &&
                        PaymentArrival->FieldByName(QStringLiteral("APPTYPE"))->AsInteger() == PenaltyApp);
}

// Reaches the rows of the present selection, not the whole account. The IDs are gathered first and
// changed in one call, so the rows are not edited during the walk, and the reload then shows the
// new marks.
void TPersonalAccountWnd::SetAllIncluded(bool included)
{
    if (FS.ReadOnly)
        return;
    QStringList ids;
    PaymentArrival->DisableControls();
    for (PaymentArrival->First(); !PaymentArrival->Eof(); PaymentArrival->Next())
        ids << PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString();
    PaymentArrival->EnableControls();
    SetRowsIncluded(ids, included);
    UpdateData();
}

void TPersonalAccountWnd::AccrueFee()
{
    if (FS.ReadOnly)
        return;
    const QString answer = AskCalcInterval(QStringLiteral("Начислить плату за негативное воздействие на окружающую "
                                                          "среду по данным природопользователя?"),
                                           PeriodStart, PeriodEnd);
    if (answer.isEmpty())
        return;
    // The answer is "quarter;year", so "2;2023" accrues the second quarter of 2023. A part that is
    // not a number falls back to 5 for the quarter and to the year of the period's end.
    const QStringList parts = answer.split(QLatin1Char(';'));
    AccrueFeeFromCalculations(FS.Kodp, FS.Region, StrToIntDef(parts.value(0), 5),
                              StrToIntDef(parts.value(1), PeriodEnd.year()));
    UpdateData();
}

namespace {

// The successor picked from the enterprise list; empty when none, "0" or the nature user itself.
QString PickSuccessor()
{
    const QString code = PickFromClassifier(QStringLiteral("spisok")).trimmed();
    CloseClassifier();
    return code.isEmpty() || code == QLatin1String("0") || code == FS.Kodp ? QString() : code;
}

}   // namespace

// Asks for confirmation, then for the successor, and moves nothing until both are given. The
// account is read again after either outcome of the move.
void TPersonalAccountWnd::MoveAccountToSuccessor()
{
    if (FS.ReadOnly ||
        !AskYes(this, QStringLiteral("Перенести поступившие платежи и начисления на организацию-правопреемника?\n"
                                     "Все платежи и начисления по ") +
                          Card.Name + QStringLiteral(" будут удалены")))
        return;
    const QString successor = PickSuccessor();
    if (successor.isEmpty()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Внимание..."),
             QStringLiteral("Для переноса сальдовых остатков необходимо выбрать правопереемника"));
        return;
    }
    // The namespace is written out because this method has the same name and would hide the free
    // function. False is reported as a missing INN of the chosen enterprise.
    if (!feecalc::MoveAccountToSuccessor(FS.Kodp, successor))
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("У выбранного предприятия не заполнено поле ИНН"));
    UpdateData();
}

void TPersonalAccountWnd::MoveRowToSuccessor()
{
    // The ID is taken before the dialogs open, so the row being moved stays the same even if a
    // change notice reloads the list meanwhile.
    const QString id = currentId();
    if (FS.ReadOnly || id.isEmpty() ||
        !AskYes(this, QStringLiteral("Перенести выбранный платеж на организацию-правопреемника?\nИз лицевого счета ") +
                          Card.Name + QStringLiteral(" он будет удален")))
        return;
    const QString successor = PickSuccessor();
    if (successor.isEmpty()) {
        // the text as users know it, a word short
        Show(this, QMessageBox::Warning, QStringLiteral("Внимание..."), QStringLiteral("Для необходимо выбрать правопереемника"));
        return;
    }
    if (!feecalc::MoveRowToSuccessor(id, successor))
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Поле ИНН не заполнено"));
    UpdateData();
}

// Renews the actions and takes FineAct's enabled state as the precondition, so the rule for when a
// fine is allowed stands in updateActions alone. An empty answer from the dialog leaves the row
// unchanged; otherwise the amount is posted and thereby committed.
void TPersonalAccountWnd::CalculateFine()
{
    updateActions();
    if (!FineAct->isEnabled())
        return;
    const std::optional<double> fine = AskFineAmount(0);
    if (!fine)
        return;
    PaymentArrival->Edit();
    PaymentArrival->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(*fine);
    PaymentArrival->Post();
}

void TPersonalAccountWnd::PickTerritory(bool multiple, bool oktmo)
{
    const QStringList codes = PickTerritoryCodes(multiple, oktmo);
    if (codes.isEmpty())
        return;
    // The codes are joined with semicolons, the form territoryNames splits again; one picked code
    // is stored without a separator.
    OKATOEdit->setText(codes.join(QLatin1Char(';')));
    UpdateData();
}

// An edited note is saved before the memo is filled, since every reload passes here and would
// otherwise overwrite what was typed. An INN without a note leaves addInfoId_ empty, which
// SaveAddInfo takes as the sign to insert.
void TPersonalAccountWnd::readAddInfo()
{
    SaveAddInfo();
    const std::vector<QVariantList> rows =
        DM->QueryRows(QStringLiteral("select ID, NOTE from PAYMENT_ADDINFO where INN = :pINN"), {Card.Inn});
    addInfoId_ = rows.empty() ? QString() : rows.front().value(0).toString();
    AddInfoMemo->setPlainText(rows.empty() ? QString() : rows.front().value(1).toString());
    AddInfoMemo->document()->setModified(false);
}

// Inserts the first note of an INN and updates it from then on, using the ID kept in addInfoId_.
// It does nothing for an unmodified memo, so it can be called freely. ShowPersonalAccountWindow
// calls it once more after the window closes.
void TPersonalAccountWnd::SaveAddInfo()
{
    if (FS.ReadOnly || !AddInfoMemo->document()->isModified() || Card.Inn.isEmpty())
        return;
    if (addInfoId_.isEmpty()) {
        addInfoId_ = DM->NewId();
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ADDINFO (ID, INN, NOTE) values (:pID, :pINN, :pNOTE)"),
                        {addInfoId_, Card.Inn, AddInfoMemo->toPlainText()});
    } else {
        DM->ExecSqlText(QStringLiteral("update PAYMENT_ADDINFO set NOTE = :pNOTE where ID = :pID"),
                        {AddInfoMemo->toPlainText(), addInfoId_});
    }
    AddInfoMemo->document()->setModified(false);
}

void TPersonalAccountWnd::LoadColors()
{
    ColorMode = LoadColorSettings(DM->ExecQuery, AccountColorSettingsId);
    fillLegend();
}

// Commits the shared transaction, so pending stornos and copies go with it; Exit therefore settles
// the question about changes first.
void TPersonalAccountWnd::SaveColors()
{
    SavePaymentColorSettings(DM->ExecQuery, AccountColorSettingsId, ColorMode);
    DM->MainTR.CommitRetaining();
}

// The dialog counts the criteria from zero while ColorMode counts from one: mode 1 is passed as 0,
// and mode 0, no colouring, as -1.
void TPersonalAccountWnd::SetUpColors()
{
    // the payment grids' colour dialog with the account's criteria
    ColorMode = ShowColorSettingsWindow(2, ColorMode - 1);
    fillLegend();
    Grid->viewport()->update();
}

// Deletes the stored settings and empties the list in memory as well, so the grid loses its
// colours at the repaint without a reload.
void TPersonalAccountWnd::ClearColors()
{
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = :pID"), {AccountColorSettingsId});
    if (ColorList())
        ColorList()->clear();
    fillLegend();
    Grid->viewport()->update();
}

// Sets both the height and the caption; the caption is what the action's handler reads to know the
// current state, so the two must change together.
void TPersonalAccountWnd::SetLegendCollapsed(bool collapsed)
{
    LegendLabel->setFixedHeight(collapsed ? 82 : 145);
    LegendAct->setText(collapsed ? QStringLiteral("Показать легенду") : QStringLiteral("Скрыть легенду"));
}

// Rebuilds the legend as rich text: status icons, then the three marks, then the kinds of the
// current ColorMode in their own colours. Names are escaped because they are placed into HTML.
void TPersonalAccountWnd::fillLegend()
{
    QStringList items;
    for (const TStatusIcon& icon : StatusIcons())
        items << PixmapHtml(StatusPixmap(icon.Icon)) + icon.Legend.toHtmlEscaped();
    items << PixmapHtml(MarkPixmap(TickedMark)) + QStringLiteral("- отмечен")
          << PixmapHtml(MarkPixmap(InActMark)) +
                 QStringLiteral("- вкл. в акт сверки по Приказу Росприроднадзора от 20.06.2019 N 334")
          << PixmapHtml(MarkPixmap(OutOfActMark)) +
                 QStringLiteral("- не вкл. в акт сверки по Приказу Росприроднадзора от 20.06.2019 N 334");
    // a narrow window leaves the colour kinds out
    if (width() > 700 && ColorList())
        for (const TColorCategory& kind : AccountColorCategories(ColorMode)) {
            const QString value = ColorValue(*ColorList(), kind.Code);
            const QColor font = FontColorOf(value);
            const QColor back = BackgroundColorOf(value);
            // A kind without a font or background of its own is shown in the palette's colours, so
            // each part can be missing independently.
            items << QStringLiteral("<span style=\"color:%1; background-color:%2\">%3</span>")
                         .arg(font.isValid() ? font.name() : palette().color(QPalette::WindowText).name(),
                              back.isValid() ? back.name() : palette().color(QPalette::Button).name(),
                              kind.Name.toHtmlEscaped());
        }
    LegendLabel->setText(items.join(QStringLiteral("; ")));
}

// Listening starts once the window is shown, after the first load; ShowPersonalAccountWindow stops
// it when exec returns.
void TPersonalAccountWnd::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    Informer->StartListener();
}

void TPersonalAccountWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ApplyWidthRules();
}

// Fits the window to its width, at resizing and after each reload. At 700 pixels or less the
// territory controls and the filter caption are hidden, and the legend is refilled because it
// follows the same limit.
void TPersonalAccountWnd::ApplyWidthRules()
{
    const bool wide = width() > 700;
    for (QWidget* control : std::initializer_list<QWidget*>{FilterCaption, TerritoryLabel, OKATOEdit, TerritoryButton})
        control->setVisible(wide);
    fillLegend();
    TDBGridColumns& columns = Grid->Columns();
    TColumn* purpose = nullptr;
    TColumn* payer = nullptr;
    int others = 0;
    for (int i = 0; i < columns.Count(); ++i) {
        TColumn* column = columns[i];
        if (column->FieldName() == QLatin1String("PTYPE"))
            purpose = column;
        else if (column->FieldName() == QLatin1String("NAME"))
            payer = column;
        else
            others += column->Width();
    }
    // What the other columns leave, less 26 pixels, is halved between purpose and payer: a
    // viewport of 1000 with 574 taken leaves 400, so 200 each. When nothing is left, both keep
    // their widths.
    const int free = Grid->viewport()->width() - others - 26;
    if (purpose && payer && free > 0) {
        purpose->SetWidth(free / 2);
        payer->SetWidth(free / 2);
    }
}

// The early return also serves the opening: ShowPersonalAccountWindow sets ActJournal before
// checking the action, so the toggled signal does not write back the value just read.
void TPersonalAccountWnd::SetActJournal(bool on)
{
    if (ActJournal == on)
        return;
    ActJournal = on;
    SetActJournalOn(FS.WinUser, on);
}

void TPersonalAccountWnd::showBalance()
{
    const auto show = [](QLabel* text, QLabel* amount, const TBalanceCaption& caption) {
        text->setText(caption.Text);
        amount->setText(caption.Amount);
        // The empty style is set on purpose when there is no debt; without it a label once red
        // would stay red.
        const QString style = caption.Debt ? QStringLiteral("color: red") : QString();
        text->setStyleSheet(style);
        amount->setStyleSheet(style);
    };
    show(BeginCaption, BeginAmount, BalanceCaption(PeriodStart, Balance.Opening));
    show(EndCaption, EndAmount, BalanceCaption(PeriodEnd, Balance.Closing));
}

// Walks all rows of the open data set and then returns to the row that was current. Controls are
// disabled meanwhile, so the grid and details do not follow each step, and they are enabled again
// after the cursor is back. The sums are kept in Currency and formatted at the end.
void TPersonalAccountWnd::CalcTotals()
{
    Totals = {};
    const QString current = PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString();
    PaymentArrival->DisableControls();
    for (PaymentArrival->First(); !PaymentArrival->Eof(); PaymentArrival->Next())
        Totals.Add(PaymentArrival->FieldByName(QStringLiteral("DTURNS"))->AsInteger(),
                   PaymentArrival->FieldByName(QStringLiteral("RETREC"))->AsVariant(),
                   Currency::FromDouble(PaymentArrival->FieldByName(QStringLiteral("AMOUNT"))->AsFloat()));
    if (!current.isEmpty())
        PaymentArrival->Locate(QStringLiteral("ID"), current, TLocateOptions());
    else
        PaymentArrival->First();
    PaymentArrival->EnableControls();
    const auto money = [](Currency value) { return QString::number(value.ToDouble(), 'f', 2); };
    TotalsLabel->setText(money(Totals.Debit) + QStringLiteral("   ") + money(Totals.Credit));
    RestructuredLabel->setText(money(Totals.RestructuredDebit) + QStringLiteral("   ") +
                               money(Totals.RestructuredCredit));
    Details->ShowTotals(QStringLiteral("Всего: ") + TotalsLabel->text() +
                        QStringLiteral("\nв т.ч.\n- реструктурированная\nзадолженность: ") + RestructuredLabel->text());
}

// Takes the chosen dates, leaves the quarter mode and sorts by date. The year of the end date also
// becomes the module's year in FS, so a period ending in March 2024 makes new entries use 2024.
void TPersonalAccountWnd::askDatePeriod()
{
    TDateTime start = DateFromQt(PeriodStart);
    TDateTime end = DateFromQt(PeriodEnd);
    if (SelectPeriodWithPresets(start, end) != 0)
        return;
    QuarterMode = false;
    PeriodStart = DateToQt(start);
    PeriodEnd = DateToQt(end);
    PeriodYear = PeriodEnd.year();
    FS.Year = QString::number(PeriodYear);
    UpdateData(QStringLiteral("PDATE"));
}

// Switches to selection by accounting quarter. The answer has the form "quarter;year"; a part that
// is not a number becomes quarter 1 or year 2012. The module's year is left as it is.
void TPersonalAccountWnd::askQuarterPeriod()
{
    const QString answer = AskCalcInterval(QStringLiteral("Выберите период"), PeriodStart, PeriodEnd);
    if (answer.isEmpty())
        return;
    const QStringList parts = answer.split(QLatin1Char(';'));
    SetQuarterPeriod(StrToIntDef(parts.value(0), 1), StrToIntDef(parts.value(1), 2012));
    UpdateData();
}

// The click has already flipped the checkable button, so its state is set from KppMode to keep the
// two in step. Leaving the mode locks the field and restores the card's KPP.
void TPersonalAccountWnd::toggleKppMode()
{
    KppMode = !KppMode;
    KppModeButton->setChecked(KppMode);
    KPPEdit->setReadOnly(!KppMode);
    if (!KppMode)
        KPPEdit->setText(Card.Kpp);
    UpdateData();
}

// Changes the analysis for this window without writing the setting; SetUpParameters takes the
// stored value again.
void TPersonalAccountWnd::toggleKppAnalysis()
{
    KppAnalysis = !KppAnalysis;
    KppAnalysisAct->setText(KppAnalysis ? QStringLiteral("Выключить анализ КПП") : QStringLiteral("Включить анализ КПП"));
    UpdateData();
}

// A click on another column sorts it ascending, and repeated clicks on the same one alternate. The
// direction is worked out first, because UpdateData replaces orderField_ and the comparison would
// then always hold.
void TPersonalAccountWnd::titleClick(const QString& field)
{
    descending_ = orderField_ == field && !descending_;
    UpdateData(field);
}

// Answers with the ID of the current row, but only in select mode and with a row present. Result
// is what ShowPersonalAccountWindow returns.
void TPersonalAccountWnd::Choose()
{
    if (!selectMode_ || !PaymentArrival->Active() || PaymentArrival->IsEmpty())
        return;
    Result = PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString();
    SaveColors();
    accept();
}

// Leaves with an empty Result. With changes pending, "Yes" saves, "No" rolls back the uncommitted
// part, and Cancel keeps the window open; rows already committed by afterPost are not undone by
// the rollback.
void TPersonalAccountWnd::Exit()
{
    Result.clear();
    if (HasChanges()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Данные были изменены, сохранить?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        switch (box.exec()) {
        case QMessageBox::Yes: Save(); break;
        case QMessageBox::No: DM->MainTR.RollbackRetaining(); break;
        default: return;
        }
    }
    // after the question, so that "Нет" does not roll the colours back nor commit the stornos
    ShowingErrors(this, [this] { SaveColors(); })();
    reject();
}

// Several of these fields, such as PNAME, PTYPE and DEBET, are calculated, so the grid's data set
// has to define them. ApplyWidthRules later replaces the widths of PTYPE and NAME.
void AddLedgerColumns(TKVGrid* grid)
{
    AddGridColumns(grid, {
        {"PDATE", "Дата", "Дата транзакции", 80},
        {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 90},
        {"PNAME", "Период", "Расчетный период", 70},
        {"PYEAR", "Год", "Расчетный год", 45},
        {"KBK", "КБК", "КБК", 150},
        {"PTYPE", "Назначение", "Назничение платежа по КБК", 80},
        {"NAME", "Плательщик", "Наименование плательщика", 200},
        {"NRETREC", "Статус", "Статус платежа", 110},
        {"DEBET", "Дебет", "Начислено платы за негативное воздействие, пери, штрафов", 100},
        {"CREDIT", "Кредит", "Перечислено платежей за негативное воздействие, пени, штрафов", 100},
    });
}

// Asks about dates before 1900, such as a year typed as 0203, and throws EAbort when the user does
// not confirm, which cancels the post. An empty or invalid date passes without a question.
void ConfirmLedgerDate(QWidget* parent, TDataSet* row)
{
    const QDate date = row->FieldByName(QStringLiteral("PDATE"))->AsVariant().toDate();
    if (date.isValid() && date < QDate(1900, 1, 1) &&
        !AskYes(parent, QStringLiteral("Вы уверены в правильности ввода даты - ") +
                            date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('?')))
        throw EAbort();
}

// Opens the account of the module's current enterprise and returns the chosen row's ID, or an
// empty string when nothing was chosen or the payer has no code or INN. The early returns each
// hide the wait window before leaving.
QString ShowPersonalAccountWindow(const QString& locateId, const QString& extraCondition, bool selectMode,
                                  const QString& territory)
{
    // a condition that does not read is refused before anything shows
    const TFilterCondition condition = AccountCallerCondition(extraCondition);
    ShowWaitWindow();
    if (Blank(FS.Kodp)) {
        HideWaitWindow();
        return {};
    }
    if (Blank(DM->QueryFirstValue(QStringLiteral("select INN from B0002 where KOD = :pKODP"), {FS.Kodp}))) {
        HideWaitWindow();
        Show(nullptr, QMessageBox::Warning, QStringLiteral("Сообщение..."), NoInnMessage);
        return {};
    }
    TPersonalAccountWnd window(nullptr, selectMode, CleanTerritoryText(territory));
    // The year comes from the module, the shell and the current date by AccountYear's rule; when
    // it says so, the year is also stored as the module's, so other windows work with the same
    // one.
    const TAccountYear year = AccountYear(FS.Year, ShellYear(), QDate::currentDate().year());
    if (year.BecomesModuleYear)
        FS.Year = QString::number(year.Year);
    window.SetYearPeriod(year.Year);
    // A territory given by the caller stays in the field. Without one, the region's OKATO is found
    // first, because SetUpParameters builds the territory text from RegionOkato.
    if (!window.OKATOEdit->text().isEmpty()) {
        window.SetUpParameters(false);
    } else {
        window.RegionOkato = IsChosen(FS.Region) ? RegionOkatoForSelection() : QString();
        window.SetUpParameters(true);
    }
    window.LoadColors();
    window.ActJournal = ActJournalOn(FS.WinUser);
    // ActJournal already holds this value, so checking the action does not store the setting
    // again.
    window.ActJournalAct->setChecked(window.ActJournal);
    // Set directly before the first load, because UpdateData uses the condition once and clears
    // it.
    window.ExtraCondition = condition;
    // Performs the first load, so the period, territory, settings and colours must be ready by
    // this line. The row to locate can be sought only afterwards.
    window.SetStatusFilter(AllPayments);
    if (!locateId.isEmpty())
        window.PaymentArrival->Locate(QStringLiteral("ID"), locateId, TLocateOptions());
    HideWaitWindow();
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    window.Informer->StopListener();
    // The memo is written on reloads and here, so a note typed since the last reload is stored
    // whichever way the window was closed.
    ShowingErrors(&window, [&window] { window.SaveAddInfo(); })();
    return window.Result;
}

// Lets other parts open the window by name. Arguments left out at the end read as empty strings
// and false, which means no row to locate, no condition, no select mode and no given territory.
void RegisterPersonalAccountWindow(TOpenerTable& openers)
{
    // the row to locate, the caller's condition, the select flag and the territory
    openers.Register(QStringLiteral("ShowPersonalAccountWindow"), [](const QVariantList& args) {
        return QVariant(ShowPersonalAccountWindow(args.value(0).toString(), args.value(1).toString(),
                                                  args.value(2).toBool(), args.value(3).toString()));
    });
}

}   // namespace feecalc

#include "modules/fees/ui/payments/PArrivalWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/AccountIcons.h"
#include "modules/fees/ui/payments/AccountLinks.h"
#include "modules/fees/ui/payments/ExelImportWnd.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/SelectorPAWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/KVInformer.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int NameColumn = 4;

}   // namespace

TPArrivalWnd::TPArrivalWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("PArrivalWnd"));
    setWindowTitle(QStringLiteral("Поступление платежей за негативное воздействие на окружающую среду по "
                                  "природопользователям"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    AddAct = action("AddAct", QStringLiteral("Ввод"), QStringLiteral("Добавить платеж"), QKeySequence(Qt::Key_Insert));
    CopyAct = action("CopyAct", QStringLiteral("Копировать"), QStringLiteral("Копировать платеж"),
                     QKeySequence(Qt::CTRL | Qt::Key_Insert));
    SelectAct = action("SelectAct", QStringLiteral("Ввод из списка"), QStringLiteral("Выбор природопользователя из списка"),
                       QKeySequence(Qt::CTRL | Qt::Key_L));
    DelAct = action("DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить платеж"),
                    QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Ch1Act = action("Ch1Act", QStringLiteral("Вернуть платеж"));
    Ch2Act = action("Ch2Act", QStringLiteral("Уточнить платеж"));
    Ch3Act = action("Ch3Act", QStringLiteral("Снять все отметки"));
    Ch4Act = action("Ch4Act", QStringLiteral("Платеж возвращен"));
    AutoDistribAct = action("AutoDistribAct", QStringLiteral("Распределить"), QStringLiteral("Распределить пропорционально"));
    AutoDistribAct->setVisible(false);
    Sel01Act = action("Sel01Act", QStringLiteral("..."), QStringLiteral("Выбор КБК"));
    GetKBKListAct = action("GetKBKListAct", QStringLiteral("Справочник КБК"));
    PersAccountAct = action("PersAccountAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    SaveAct = action("SaveAct", QStringLiteral("Сохранить"), {}, QKeySequence(Qt::CTRL | Qt::Key_S));
    ExportAct = action("ExportAct", QStringLiteral("Выгрузить данные"),
                       QStringLiteral("Выгрузить иформацию о поступлении платежей"));
    LoadCSVAct = action("LoadCSVAct", QStringLiteral("Загрузить данные из Excel"),
                        QStringLiteral("Загрузить информацию о поступлении платежей из таблицы CSV"));
    LoadingRulesAct = action("LoadingRulesAct", QStringLiteral("Правила загрузки"),
                             QStringLiteral("Настройка условий загрузки"));
    SaveLogAct = action("SaveLogAct", QStringLiteral("Вести историю загрузок"),
                        QStringLiteral("Сохранять в файле информацию о загрузке платежных попучений"));
    SaveLogAct->setCheckable(true);
    SaveLogAct->setChecked(true);
    Print1Act = action("Print1Act", QStringLiteral("Поступление платежей за период по природопользователям"));
    Print7Act = action("Print7Act", QStringLiteral("Поступление платежей за период по природопользователям, с "
                                                   "расшифровкой по невыясненным"));
    Print2Act = action("Print2Act", QStringLiteral("Поступление платежей за период по датам"));
    Print3Act = action("Print3Act", QStringLiteral("Уведомление администратора поступлений в бюджет об уточнении вида "
                                                   "и принадлежности поступлений"));
    Print4Act = action("Print4Act", QStringLiteral("Уведомление администратора поступлений в бюджет о возврате "
                                                   "поступлений"));
    OkatoControlAct = action("OkatoControlAct", QStringLiteral("Отключить контроль ОКАТО"),
                             QStringLiteral("Отключить контроль ОКАТО (анализ только первых 2-х цыфр)"));
    OkatoControlAct->setCheckable(true);
    PeriodAct = action("PeriodAct", QStringLiteral("Период"), QStringLiteral("Задать глубину просмотра"));
    SelectionAct = action("SelectionAct", QStringLiteral("Отбор"));
    SelectionOffAct = action("SelectionOffAct", QStringLiteral("Отключить отбор"));
    ExcelAct = action("ExcelAct", QStringLiteral("Загрузить невыясненные платежи из Excel"));
    FillCustomerListAct = action("FillCustomerListAct", QStringLiteral("Сформировать список природопользователей"),
                                 QStringLiteral("Сформировать справочник природопользователей\nна основании информации о "
                                                "поступлении платежей"));
    ClearAllAct = action("ClearAllAct", QStringLiteral("Очистить таблицу"));
    PrintOrdersAct = action("PrintOrdersAct", QStringLiteral("Платежные поручения"));
    ExitAct = action("ExitAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* findAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    // read-only: every command that writes into the ledger
    for (QAction* change : {SelectAct, Ch1Act, Ch2Act, Ch3Act, Ch4Act, ClearAllAct, FillCustomerListAct, ExcelAct, LoadCSVAct})
        change->setEnabled(!FS.ReadOnly);

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({AddAct, CopyAct, SelectAct, DelAct});
    file->addSeparator();
    file->addActions({ClearAllAct, FillCustomerListAct, OkatoControlAct, SaveAct});
    file->addSeparator();
    file->addActions({ExcelAct, GetKBKListAct, ExportAct});
    file->addSeparator();
    addLoadingMenus(file);
    file->addActions({LoadCSVAct, LoadingRulesAct, SaveLogAct});
    file->addSeparator();
    file->addActions({PeriodAct, ExitAct});
    QMenu* selection = menu->addMenu(QStringLiteral("Отбор"));
    selection->addActions({SelectionAct, SelectionOffAct});
    ViewMenu = menu->addMenu(QStringLiteral("Вид реестра"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    auto* views = new QActionGroup(this);
    for (int view : RegistryViewMenuOrder()) {
        if (view < 0) {
            ViewMenu->addSeparator();
            continue;
        }
        QAction* item = ViewMenu->addAction(RegistryViewItem(view));
        item->setCheckable(true);
        item->setData(view);
        views->addAction(item);
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, view] {
                    RegistryView = view;
                    UpdateData();
                    ResizeColumns();
                }));
    }
    QMenu* status = menu->addMenu(QStringLiteral("Статус"));
    status->addActions({Ch3Act, Ch2Act, Ch1Act, Ch4Act});
    QMenu* print = menu->addMenu(QStringLiteral("Печать"));
    print->addActions({Print1Act, Print7Act, Print2Act, Print3Act, Print4Act});
    for (int form : {0, 1}) {
        QAction* item = print->addAction(form == 0 ? QStringLiteral("форма УТЭ-АПЛ") : QStringLiteral("форма УТЭ-ОС"));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, form] { AdditionalPtrintClick(form); }));
    }
    print->addAction(PrintOrdersAct);
    menu->addAction(helpAct);
    menu->addAction(ExitAct);
    layout->setMenuBar(menu);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({AddAct, SelectAct, PersAccountAct, SaveAct, PeriodAct, SelectionAct, findAct});
    AddMenuToBar(bar, print);
    layout->addWidget(bar);

    TerritoryCaption = Named(new QLabel(this), "TerritoryCaption");
    TerritoryCaption->setWordWrap(true);
    layout->addWidget(TerritoryCaption);

    PaymentArrival = CreateModuleDataSet(this, "PaymentArrival", QStringLiteral("PAYMENT_ARRIVAL"));
    PaymentArrival->BeforeOpen = [](TDataSet*) {
        if (!DM->MainTR.InTransaction())
            DM->MainTR.StartTransaction();
    };
    PaymentSource = new TDataSource(PaymentArrival);
    Writer = std::make_unique<TArrivalWriter>(PaymentArrival);
    Writer->OnRefused = [this](const QString& text) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), text);
    };
    Writer->ConfirmDate = [this](const QDate& date) {
        return AskYes(this, QStringLiteral("Вы уверены в правильности ввода даты - ") +
                                date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('?'));
    };
    Writer->OnChanged = [this] { ResizeColumns(); };
    Writer->SendEvent = [this](const QString& name) { Informer->SendEvent(name); };

    Grid = CreateModuleGrid(this, PaymentSource, {
        {"", "", "Статус платежа (зачислен, подлежит уточнению, возврату, возвращен)", 16},
        {"INN", "ИНН", "ИНН плательщика", 95},
        {"KPP", "КПП", "КПП", 80},
        {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 95},
        {"NAME", "Природопользователь", "Наименование плательщика", 200},
        {"KBK", "КБК", "КБК", 150},
        {"NMB_PAYORDER", "№ плат. пор.", "Номер платежного поручения", 70},
        {"PDATE", "Дата платежа", "Дата платежа", 95},
        {"AMOUNT", "Сумма", "Сумма платежа", 95},
    });
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                    TGridDrawState) {
        if (dataCol != 0 || !hasRows())
            return;
        const int code = StatusCode(PaymentArrival->FieldByName(QStringLiteral("RETREC"))->AsVariant());
        if (code >= StatusToReturn && code <= StatusReturned)
            painter.drawPixmap(rect.topLeft() + QPoint(1, (rect.height() - AccountIconSize) / 2), StatusPixmap(code));
    };
    Grid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == column && !column->FieldName().isEmpty())
                ShowingErrors(this, [this, i] { TitleClick(i); })();
    };
    layout->addWidget(Grid, 1);

    QStringList legend;
    for (const int code : std::initializer_list<int>{StatusToClarify, StatusToReturn, 0, StatusReturned}) {
        const QString word = code == StatusToClarify ? QStringLiteral("- подлежащие уточнению")
                             : code == StatusToReturn ? QStringLiteral("- подлежащие возврату")
                             : code == 0              ? QStringLiteral("- зачисленные")
                                                      : QStringLiteral("- возвращенные");
        legend << PixmapHtml(StatusPixmap(code)) + word;
    }
    auto* legendLabel = Named(new QLabel(QStringLiteral("Платежи: ") + legend.join(QStringLiteral("  ")), this), "Legend");
    layout->addWidget(legendLabel);

    // the current row on four pages
    Pages = Named(new QTabWidget(this), "Pages");
    const auto edit = [this](const char* field, bool readOnly = false) {
        return BoundEdit(this, PaymentSource, QString::fromLatin1(field), readOnly || FS.ReadOnly);
    };
    auto* detail = new QGridLayout;
    const TPaymentKindRows kindRows = AddPaymentKindRows(this, detail, PaymentSource);
    KindBox = kindRows.KindBox;
    QuarterLabel = kindRows.QuarterLabel;
    QuarterBox = kindRows.QuarterBox;
    auto* distribute = Named(new QPushButton(QStringLiteral("Распределить"), this), "DistributeButton");
    distribute->setVisible(false);
    connect(distribute, &QPushButton::clicked, AutoDistribAct, &QAction::trigger);
    detail->addWidget(distribute, 1, 6);
    auto* media = new QGroupBox(QStringLiteral("Распределение платежей по средам:"), this);
    auto* mediaGrid = new QGridLayout(media);
    mediaGrid->addWidget(new QLabel(QStringLiteral("В пределах нормативов"), media), 0, 1);
    mediaGrid->addWidget(new QLabel(QStringLiteral("Сверх нормативов"), media), 0, 2);
    const char* const mediaNames[] = {"Выбросы загрязняющих веществ:", "Сброс загрязняющих веществ:", "Размещение отходов:"};
    const char* const within[] = {"AN1", "AN2", "AN3"};
    const char* const over[] = {"AS1", "AS2", "AS3"};
    for (int medium = 0; medium < 3; ++medium) {
        mediaGrid->addWidget(new QLabel(QString::fromUtf8(mediaNames[medium]), media), medium + 1, 0);
        mediaGrid->addWidget(edit(within[medium]), medium + 1, 1);
        mediaGrid->addWidget(edit(over[medium]), medium + 1, 2);
    }
    detail->addWidget(media, 2, 0, 1, 7);
    LoadLabel = Named(new QLabel(QStringLiteral("Загрузка..."), this), "LoadLabel");
    LoadInfo = Named(new QLabel(this), "LoadInfo");
    LoadProgress = Named(new QProgressBar(this), "LoadProgress");
    detail->addWidget(LoadLabel, 3, 0);
    detail->addWidget(LoadInfo, 3, 1, 1, 2);
    detail->addWidget(LoadProgress, 3, 3, 1, 4);
    AddTabPage(Pages, QStringLiteral("Детализация платежа"), detail);

    auto* requisites = new QHBoxLayout;
    QGroupBox* payer = PayerRequisitesGroup(this, PaymentSource);
    auto* recipient = new QGroupBox(QStringLiteral("Получатель"), this);
    auto* recipientForm = new QFormLayout(recipient);
    recipientForm->addRow(QStringLiteral("ИНН:"), edit("INNP"));
    recipientForm->addRow(QStringLiteral("КПП:"), edit("KPPP"));
    recipientForm->addRow(QStringLiteral("Наименование:"), edit("NAMEP"));
    recipientForm->addRow(QStringLiteral("№ счета:"), edit("ACOUNTP"));
    recipientForm->addRow(QStringLiteral("БИК:"), edit("BIKP"));
    recipientForm->addRow(QStringLiteral("№ корреспондентского счета или субсчета:"), edit("AKCOUNTP"));
    auto* kbk = new QHBoxLayout;
    kbk->addWidget(edit("KBK", true));
    auto* kbkButton = Named(new QToolButton(this), "KbkButton");
    kbkButton->setDefaultAction(Sel01Act);
    kbk->addWidget(kbkButton);
    recipientForm->addRow(QStringLiteral("КБК:"), kbk);
    requisites->addWidget(payer);
    requisites->addWidget(recipient);
    AddTabPage(Pages, QStringLiteral("Платежные реквизиты"), requisites);

    auto* purpose = new QVBoxLayout;
    purpose->addWidget(new QLabel(QStringLiteral("Назначение платежа из платежного поручения:"), this));
    auto* appointment = new TDBMemo(this);
    appointment->setObjectName(QStringLiteral("AppointmentMemo"));
    appointment->SetDataSource(PaymentSource);
    appointment->SetDataField(QStringLiteral("APPOINTMENT"));
    appointment->setReadOnly(FS.ReadOnly);
    purpose->addWidget(appointment);
    AddTabPage(Pages, QStringLiteral("Назначение платежа"), purpose);

    auto* more = new QGridLayout;
    more->addWidget(new QLabel(QStringLiteral("На основании заявления плательщика от:"), this), 0, 0);
    more->addWidget(edit("MDATE"), 0, 1);
    more->addWidget(new QLabel(QStringLiteral("о"), this), 0, 2);
    DecisionBox = Named(new QComboBox(this), "DecisionBox");
    DecisionBox->addItems({QStringLiteral("возврате"), QStringLiteral("уточнении")});
    more->addWidget(DecisionBox, 0, 3);
    more->addWidget(new QLabel(QStringLiteral("платежа"), this), 0, 4);
    more->addWidget(new QLabel(QStringLiteral("издано \"Распоряжение №"), this), 1, 0);
    DecisionLabel = Named(new QLabel(this), "DecisionLabel");
    more->addWidget(DecisionLabel, 1, 1, 1, 4);
    more->addWidget(edit("RETNMB"), 2, 1);
    more->addWidget(new QLabel(QStringLiteral("от:"), this), 2, 2);
    more->addWidget(edit("RETDATE"), 2, 3);
    more->addWidget(new QLabel(QStringLiteral("Глобальный уникальный идентификатор:"), this), 3, 0);
    more->addWidget(edit("INQ_ID", true), 3, 1, 1, 3);
    auto* clearButton = Named(new QPushButton(this), "ClearMarksButton");
    clearButton->setText(Ch3Act->text());
    connect(clearButton, &QPushButton::clicked, Ch3Act, &QAction::trigger);
    more->addWidget(clearButton, 4, 0);
    AddTabPage(Pages, QStringLiteral("Доп. информация"), more);
    Pages->setMaximumHeight(250);   // the grid takes the height left
    layout->addWidget(Pages);

    const TListStatusBar statusBar = AddListStatusBar(this, layout, Grid);
    ColumnName = statusBar.ColumnName;
    CountLabel = statusBar.CountLabel;
    SumLabel = statusBar.SumLabel;

    Informer = new TKVInformer(this);
    Informer->Port = FS.NotifyPort;
    Informer->Events = {ArrivalChangeEvent};
    Informer->OnEventAlert = [this](const QString& name) { ShowingErrors(this, [this, name] { EventAlert(name); })(); };

    PaymentSource->OnDataChange = [this](TDataSource*, TField*) {
        showRow();
        UpdateActions();
    };
    PaymentSource->OnStateChange = [this](TDataSource*) { UpdateActions(); };
    connect(KindBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ChooseKind(KindBox->currentIndex()); }));
    connect(QuarterBox, &QComboBox::activated, this,
            ShowingErrors(this, [this] { ChooseQuarter(QuarterBox->currentIndex()); }));
    connect(DecisionBox, &QComboBox::activated, this,
            ShowingErrors(this, [this] { ChooseDecision(DecisionBox->currentIndex()); }));
    const auto on = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(AddAct, [this] { AddPayment(); });
    on(CopyAct, [this] { CopyPayment(); });
    on(SelectAct, [this] { AddFromList(); });
    on(DelAct, [this] { DeletePayment(); });
    on(Ch1Act, [this] { SetStatus(StatusToReturn); });
    on(Ch2Act, [this] { SetStatus(StatusToClarify); });
    on(Ch3Act, [this] { SetStatus(QVariant()); });
    on(Ch4Act, [this] { SetStatus(StatusReturned); });
    on(AutoDistribAct, [this] { Distribute(); });
    on(Sel01Act, [this] { ChooseKbk(); });
    on(GetKBKListAct, [] { ShowKbkClassifier(); });
    on(PersAccountAct, [this] { OpenPersonalAccount(); });
    on(SaveAct, [this] { Save(); });
    on(OkatoControlAct, [this] { ToggleOkatoControl(); });
    on(PeriodAct, [this] { askPeriod(); });
    on(SelectionAct, [this] {
        SelectionActive = ShowPaymentSelection(0);
        UpdateData();
        ResizeColumns();
    });
    on(SelectionOffAct, [this] {
        ClearPaymentSelection();
        UpdateData();
        ResizeColumns();
    });
    on(ExcelAct, [this] {
        if (ShowExcelStatementImport(0) > 0) {
            UpdateData();
            ResizeColumns();
        }
    });
    on(FillCustomerListAct, [this] { FillCustomerList(); });
    on(ClearAllAct, [this] { ClearList(); });
    on(PrintOrdersAct, [this] { PrintOrders(); });
    on(ExportAct, [this] { UnLoadActExecute(); });
    on(LoadCSVAct, [this] { LoadCSVActExecute(); });
    on(LoadingRulesAct, [this] { EditLoadingRules(); });
    on(Print1Act, [this] { NewPrintActExecute(1); });
    on(Print7Act, [this] { NewPrintActExecute(7); });
    for (int tag : {2, 3, 4})
        on(tag == 2 ? Print2Act : tag == 3 ? Print3Act : Print4Act, [this, tag] { PrintActExecute(tag); });
    connect(ExitAct, &QAction::triggered, this, [this] { Exit(); });
    connect(findAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(helpAct, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p080.htm")); });
    Informer->StartListener();
}

TPArrivalWnd::~TPArrivalWnd()
{
    // the data set closes with the form, after the controls its notices reach
    PaymentSource->OnDataChange = nullptr;
    PaymentSource->OnStateChange = nullptr;
    PaymentArrival->Close();
}

void TPArrivalWnd::Prepare()
{
    WindowOkato = FS.RegionFromOkato ? FS.Region
                                     : DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKOD"),
                                                           {FS.Region}).trimmed();
    CurrentMonthOfModuleYear(PeriodStart, PeriodEnd);
}

bool TPArrivalWnd::hasRows() const
{
    return PaymentArrival->Active() && !PaymentArrival->IsEmpty();
}

QString TPArrivalWnd::currentId() const
{
    return hasRows() ? PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

QString TPArrivalWnd::periodText() const
{
    return DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
}

QString TPArrivalWnd::territoryCaption() const
{
    return RegisterTerritoryName(SelectionActive ? SelectorRec.OKATO : QString());
}

TArrivalFilter TPArrivalWnd::filter(const QString& orderField) const
{
    TArrivalFilter filter;
    filter.View = RegistryView;
    filter.Start = PeriodStart;
    filter.End = PeriodEnd;
    filter.Region = FS.Region;
    filter.RegionOkato = FS.RegionFromOkato ? FS.Region
                                            : DM->QueryFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKOD"),
                                                                  {FS.Region});
    filter.OkatoControlOff = OkatoControlAct->isChecked();
    filter.SelectionActive = SelectionActive;
    filter.Selection = SelectorRec;
    filter.OrderField = orderField;
    filter.Descending = SortIndicator < 0;
    return filter;
}

void TPArrivalWnd::UpdateData(const QString& orderField)
{
    ShowWaitWindow();
    const auto hideWait = qScopeGuard([] { HideWaitWindow(); });
    orderField_ = orderField;
    TerritoryCaption->setText(territoryCaption() + RegistryViewWords(RegistryView) + periodText());
    Writer->Modified = false;
    Writer->PeriodStart = PeriodStart;
    Writer->PeriodEnd = PeriodEnd;
    Writer->WindowOkato = WindowOkato;
    Pages->setCurrentIndex(0);
    statements_ = ArrivalStatements(filter(orderField));
    PaymentArrival->CanEdit = PaymentArrival->CanInsert = PaymentArrival->CanDelete = !FS.ReadOnly;
    OpenWithStatements(PaymentArrival, statements_);
    UpdateCnt();
    for (QWidget* progress : std::initializer_list<QWidget*>{LoadLabel, LoadInfo, LoadProgress})
        progress->hide();
    PaymentArrival->FieldByName(QStringLiteral("PDATE"))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    PaymentArrival->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = QStringLiteral("### ### ##0.00");
    showRow();
    UpdateActions();
}

void TPArrivalWnd::UpdateCnt()
{
    const std::vector<QVariantList> rows = DM->QueryRows(statements_.Count, statements_.ValueList());
    if (rows.empty()) {
        CountLabel->setText(QString::number(PaymentArrival->RecordCount()));
        SumLabel->clear();
        return;
    }
    CountLabel->setText(rows.front().value(0).toString());
    const QVariant sum = rows.front().value(1);
    SumLabel->setText(sum.isNull() ? QString() : QString::number(sum.toDouble(), 'f', 2));
}

void TPArrivalWnd::SetView(int viewMode)
{
    if (viewMode == 0)
        setWindowTitle(QStringLiteral("Администрирование платежей за негативное воздействие на окружающую среду по "
                                      "природопользователям"));
    for (QAction* item : ViewMenu->actions())
        if (item->isCheckable())
            item->setChecked(item->data().toInt() == RegistryView);
}

void TPArrivalWnd::ResizeColumns()
{
    FitColumnToFreeWidth(Grid, NameColumn);
}

void TPArrivalWnd::UpdateActions()
{
    const bool writable = !FS.ReadOnly;
    const bool rows = hasRows();
    CopyAct->setEnabled(writable && !currentId().isEmpty());
    ExportAct->setEnabled(writable && rows && PeriodStart == PeriodEnd);
    AutoDistribAct->setEnabled(CanDistribute());
    SaveAct->setEnabled(writable && Writer->Modified);
    DelAct->setEnabled(writable && rows);
    AddAct->setEnabled(writable && IsChosen(FS.Region));
    for (QWidget* list : std::initializer_list<QWidget*>{KindBox, QuarterBox, DecisionBox})
        list->setEnabled(writable && rows);
    Ch3Act->setEnabled(writable && rows);
}

bool TPArrivalWnd::CanDistribute() const
{
    return !FS.ReadOnly && hasRows() && PaymentArrival->FieldByName(QStringLiteral("AMOUNT"))->AsFloat() != 0 &&
           PaymentArrival->FieldByName(QStringLiteral("PQ"))->AsInteger() != 0 &&
           PaymentArrival->FieldByName(QStringLiteral("PYEAR"))->AsInteger() != 0;
}

void TPArrivalWnd::showRow()
{
    const QScopedValueRollback<bool> showing(showing_, true);
    const int apptype = hasRows() ? PaymentArrival->FieldByName(QStringLiteral("APPTYPE"))->AsInteger() : 0;
    const int pq = hasRows() ? PaymentArrival->FieldByName(QStringLiteral("PQ"))->AsInteger() : 0;
    const int status = hasRows() ? StatusCode(PaymentArrival->FieldByName(QStringLiteral("RETREC"))->AsVariant()) : 0;
    KindBox->setCurrentIndex(apptype >= 1 && apptype <= 4 ? apptype - 1 : -1);
    QuarterBox->setCurrentIndex(pq >= 1 && pq <= 5 ? pq - 1 : -1);
    QuarterLabel->setVisible(QuarterBox->currentIndex() >= 0 && QuarterBox->currentIndex() < 4);
    DecisionBox->setCurrentIndex(status == StatusToReturn ? 0 : status == StatusToClarify ? 1 : -1);
    DecisionLabel->setText(status == StatusToReturn
                               ? QStringLiteral("администратора поступлений в бюджет о возврате поступлений")
                           : status == StatusToClarify
                               ? QStringLiteral("администратора поступлений в бюджет об уточнении вида и "
                                                "принадлежности поступлений")
                               : QString());
}

void TPArrivalWnd::TitleClick(int index)
{
    const int number = index + 1;
    SortIndicator = SortIndicator == number ? -number : number;
    UpdateData(Grid->Columns()[index]->FieldName());
}

void TPArrivalWnd::ToggleOkatoControl()
{
    UpdateData();
    ResizeColumns();
}

void TPArrivalWnd::askPeriod()
{
    if (!AskListPeriod(PeriodStart, PeriodEnd))
        return;
    UpdateData();
    ResizeColumns();
}

void TPArrivalWnd::Save()
{
    if (PaymentArrival->State() == dsEdit || PaymentArrival->State() == dsInsert)
        PaymentArrival->Post();
    DM->MainTR.CommitRetaining();
    Writer->Modified = false;
    UpdateActions();
}

void TPArrivalWnd::Exit()
{
    if (Writer->Modified) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Данные были изменены, сохранить?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        switch (box.exec()) {
        case QMessageBox::Yes: ShowingErrors(this, [this] { Save(); })(); break;
        case QMessageBox::No:
            PaymentArrival->Cancel();
            DM->MainTR.RollbackRetaining();
            break;
        default: return;
        }
        Writer->Modified = false;
    }
    closing_ = true;
    reject();
}

void TPArrivalWnd::closeEvent(QCloseEvent* event)
{
    if (!closing_ && Writer->Modified) {
        event->ignore();
        Exit();
        return;
    }
    Informer->StopListener();
    TVestraForm::closeEvent(event);
}

void TPArrivalWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void TPArrivalWnd::EventAlert(const QString& eventName)
{
    if (eventName.toUpper() != ArrivalChangeEvent || !PaymentArrival->Active() ||
        PaymentArrival->State() == dsEdit || PaymentArrival->State() == dsInsert)
        return;
    PaymentArrival->ReQueryAndRelocate(QStringLiteral("ID"));
    UpdateCnt();
}

void TPArrivalWnd::writeRow(const std::function<void()>& change)
{
    if (showing_ || FS.ReadOnly || !hasRows())
        return;
    if (PaymentArrival->State() != dsEdit && PaymentArrival->State() != dsInsert)
        PaymentArrival->Edit();
    change();
    PaymentArrival->Post();
}

int ShowPArrivalWindow(int viewMode)
{
    ShowWaitWindow();
    TPArrivalWnd window;
    window.Prepare();
    ClearPaymentSelection();
    window.SelectionActive = LoadPaymentSelection();
    window.UpdateData();
    window.RegistryView = 0;
    window.SetView(viewMode);
    window.setWindowState(Qt::WindowMaximized);
    window.Writer->LoadInProgress = false;
    HideWaitWindow();
    window.exec();
    window.Informer->StopListener();
    return 1;
}

void RegisterPArrivalWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowPArrivalWindow"),
                     [](const QVariantList& args) { return QVariant(ShowPArrivalWindow(args.value(0).toInt())); });
}

}   // namespace feecalc

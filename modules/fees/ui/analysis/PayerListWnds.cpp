#include "modules/fees/ui/analysis/PayerListWnds.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/analysis/AnalysisWindowParts.h"
#include "modules/fees/core/analysis/AccrualAnalysis.h"
#include "modules/fees/ui/payments/AccountLinks.h"
#include "modules/fees/ui/payments/FTypeWnd.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// The payer's personal account with the nature user made the module's enterprise meanwhile.
void OpenNatureUserAccount(const QString& kod, const QString& locateId)
{
    const QString previous = FS.Kodp;
    const auto restore = qScopeGuard([previous] { FS.Kodp = previous; });
    FS.Kodp = kod;
    ShowPersonalAccountWindow(locateId, QString(), false, QString());
}

QString PayerPeriodWords(const QDate& start, const QDate& end)
{
    return DescribePeriodInWords(DateFromQt(start), DateFromQt(end));
}

}   // namespace

// ---- the frame ----

TPayerListBase::TPayerListBase(QWidget* owner) : TVestraForm(owner)
{
    GeneralAct = AddFormAction(this, "GeneralAct", QStringLiteral("Общ. свед."),
                               QStringLiteral("Общие сведения о природопользователе"));
    AccountAct = AddFormAction(this, "AccountAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    ExitAct = AddFormAction(this, "ExitAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    List = CreateModuleDataSet(this, "List", {});
    List->CanEdit = List->CanInsert = List->CanDelete = false;
    ListSource = new TDataSource(List);
    NamePanel = Named(new QLabel(this), "NamePanel");
    NamePanel->setWordWrap(true);
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(ExitAct, &QAction::triggered, this, [this] { close(); });
}

TPayerListBase::~TPayerListBase()
{
    DetachDataControls(this);
    List->Close();
}

void TPayerListBase::openList(const TAccountStatements& statements)
{
    OpenAnalysisRows(List, statements);
    CountLabel->setText(DM->QueryFirstValue(statements.Count, AnalysisValuesOf(statements.Count, statements)));
}

QString TPayerListBase::field(const char* name) const
{
    return hasRows() ? List->FieldByName(QString::fromLatin1(name))->AsString() : QString();
}

bool TPayerListBase::hasRows() const
{
    return List->Active() && !List->IsEmpty();
}

QString TPayerListBase::sortBy(int index, int columns)
{
    if (index < 0 || index >= columns)
        return {};
    sortIndicator_ = NextSortIndicator(sortIndicator_, index);
    Grid->SortColumn = qint16(sortIndicator_);
    return Grid->Columns()[index]->FieldName();
}

// ---- the register of payers ----

TRegisterPayersWnd::TRegisterPayersWnd(QWidget* owner) : TPayerListBase(owner)
{
    setObjectName(QStringLiteral("RegisterPayersWnd"));
    setWindowTitle(QStringLiteral("Постановка на учет плательщиков платежей за негативное воздействие на окружающую среду"));
    AccountAct->setToolTip(QStringLiteral("Лицевой счет предприятия-плательщика"));
    OnlyRegionAct = AddFormAction(this, "OnlyRegionAct", QStringLiteral("Не включая входящие"),
                                  QStringLiteral("Не включать в выборку природопользователей,  расположенных в субъектах "
                                                 "РФ входящих в выбранный."));
    OnlyRegionAct->setCheckable(true);
    OnlyRegionAct->setChecked(true);
    QAction* regulations = AddFormAction(this, "RegulationsAct", QStringLiteral("Нормативные документы"));
    QAction* help = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->addMenu(QStringLiteral("Файл"))->addActions({FindAct, OnlyRegionAct, ExitAct});
    menu->addMenu(QStringLiteral("Помощь"))->addActions({help, regulations});
    menu->addAction(ExitAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({GeneralAct, AccountAct, FindAct});
    layout->addWidget(bar);
    layout->addWidget(NamePanel);
    auto* body = new QHBoxLayout;
    TreePanel = Named(new QWidget(this), "TreePanel");
    auto* treeLayout = new QVBoxLayout(TreePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    RegionTree = Named(new TDataTree(TreePanel), "RegionTree");
    RegionTree->setHeaderHidden(true);
    treeLayout->addWidget(RegionTree);
    body->addWidget(TreePanel);
    auto* right = new QVBoxLayout;
    Grid = CreateModuleGrid(this, ListSource,
                            {{"INN", "ИНН", "ИНН", 80}, {"KPP", "КПП", "КПП", 70}, {"OKPO", "ОКПО", "ОКПО", 80},
                             {"SNAZ", "Наименование", "Краткое наименование", 300}});
    Grid->ReadOnly = true;
    right->addWidget(Grid, 1);
    right->addWidget(new QLabel(QStringLiteral("Полное наименование:"), this));
    auto* fullName = Named(new TDBMemo(this), "PNAZMemo");
    fullName->SetDataSource(ListSource);
    fullName->SetDataField(QStringLiteral("PNAZ"));
    fullName->setReadOnly(true);
    fullName->setMaximumHeight(60);
    right->addWidget(fullName);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    CountLabel = AddListStatusBar(this, layout, Grid, false).CountLabel;

    connect(GeneralAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (!hasRows())
                    return;
                ShowGeneralInformation(field("KOD"));
                List->ReQueryAndRelocate(QStringLiteral("kod"));
            }));
    connect(AccountAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (!hasRows())
                    return;
                FS.Year = QString::number(QDate::currentDate().year());
                OpenNatureUserAccount(field("KOD"), QString());
                FS.Year = QStringLiteral("-1");
            }));
    connect(OnlyRegionAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillList(orderField_, true); }));
    connect(regulations, &QAction::triggered, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/payment_nmd.chm"), QStringLiteral("545.htm"));
    });
    Grid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { FillList(sortBy(i, 4), true); })();
    };
    ChooseTreeNodesFromFirstClick(this, RegionTree, [this](int index) { TreeClick(index); });
}

void TRegisterPayersWnd::FillList(const QString& orderField, bool showWait)
{
    if (showWait)
        ShowWaitWindow();
    const auto hide = qScopeGuard([showWait] {
        if (showWait)
            HideWaitWindow();
    });
    orderField_ = orderField.isEmpty() ? QStringLiteral("INN") : orderField;
    openList(RegisteredPayersStatements(FS.Region, OnlyRegionAct->isChecked(), orderField_, sortIndicator_ < 0));
}

void TRegisterPayersWnd::TreeClick(int index)
{
    QString code = TreeCodes.value(index).trimmed();
    QString okato;
    if (FS.RegionFromOkato && !code.isEmpty()) {
        okato = PadToLength(code, QStringLiteral("0"), 11, true);
        code = DM->QueryFirstValue(QStringLiteral("select min(KOD) from KLREG where OKATO = :pOKATO"), {okato}).trimmed();
    }
    FS.Region = code.isEmpty() ? QStringLiteral("0") : code;
    sortIndicator_ = 0;
    FillList(QStringLiteral("INN"), true);
    if (!IsChosen(FS.Region))
        NamePanel->setText(QStringLiteral(" Российская федерация"));
    else if (FS.RegionFromOkato)
        NamePanel->setText(QLatin1Char(' ') +
                           DM->QueryFirstValue(QStringLiteral("select NAME from KLOKATO where KOD = :pKOD"), {okato}).trimmed());
    else
        NamePanel->setText(QLatin1Char(' ') + DM->GetRegionFullName(FS.Region).trimmed());
    ResizeColumns();
}

void TRegisterPayersWnd::ResizeColumns()
{
    const int client = width();
    const bool hidden = client <= 700 || FS.Region.size() > 7 || RegionTree->topLevelItemCount() == 0;
    TreePanel->setVisible(!hidden);
    TreePanel->setFixedWidth(client <= 800 ? 170 : 350);
    FitColumnToFreeWidth(Grid, 3);
}

void TRegisterPayersWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowRegisterPayersWindow()
{
    ShowWaitWindow();
    TRegisterPayersWnd window;
    FillTerritoryTree(window.RegionTree, window.TreeCodes);
    window.FillList(QStringLiteral("INN"), false);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.raise();
    window.exec();
    return 1;
}

// ---- the duplicate payment orders ----

TPaymentAnalizerWnd::TPaymentAnalizerWnd(QWidget* owner) : TPayerListBase(owner)
{
    setObjectName(QStringLiteral("PaymentAnalizerWnd"));
    setWindowTitle(QStringLiteral("Анализ платежных поручений"));
    PeriodAct = AddFormAction(this, "PeriodAct", QStringLiteral("Период"), QStringLiteral("Задать глубину просмотра"));
    DelAct = AddFormAction(this, "DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить текущую записть"),
                           QKeySequence(Qt::CTRL | Qt::Key_Delete));
    DelAct->setEnabled(!FS.ReadOnly);
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Список платежных поручений"));
    QAction* help = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    QAction* okato = AddFormAction(this, "OkatoAct", QStringLiteral("Код по ОКАТО"));
    QAction* oktmo = AddFormAction(this, "OktmoAct", QStringLiteral("Код по ОКТМО"));
    // the rows are edited and deleted in place, each change committed; none are added
    List->SetTablename(QStringLiteral("PAYMENT_ARRIVAL"));
    List->AutoGen = true;
    List->CanEdit = List->CanDelete = !FS.ReadOnly;
    List->OnNewRecord = [](TDataSet*) { throw EAbort(); };
    List->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    List->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };

    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->addMenu(QStringLiteral("Файл"))->addActions({DelAct, FindAct, PeriodAct, GeneralAct, AccountAct, ExitAct});
    menu->addAction(help);
    menu->addAction(ExitAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({GeneralAct, AccountAct, PeriodAct, FindAct});
    auto* print = new QMenu(QStringLiteral("Печать"), this);
    print->addAction(PrintAct);
    AddMenuToBar(bar, print);
    bar->addWidget(new QLabel(QStringLiteral(" отбор по ОКАТО/ОКТМО: "), this));
    OkatoEdit = Named(new QLineEdit(this), "OkatoEdit");
    OkatoEdit->setMaximumWidth(120);
    bar->addWidget(OkatoEdit);
    auto* okatoButton = Named(new QToolButton(this), "OkatoButton");
    okatoButton->setText(QStringLiteral("..."));
    okatoButton->setToolTip(QStringLiteral("Выбор ОКАТО"));
    auto* okatoMenu = new QMenu(okatoButton);
    okatoMenu->addActions({okato, oktmo});
    okatoButton->setMenu(okatoMenu);
    okatoButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(okatoButton);
    layout->addWidget(bar);
    layout->addWidget(NamePanel);
    Grid = CreateModuleGrid(this, ListSource,
                            {{"INN", "ИНН", "ИНН плательщика", 95},
                             {"KPP", "КПП", "КПП", 80},
                             {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 95},
                             {"NAME", "Природопользователь", "Наименование плательщика", 250},
                             {"NMB_PAYORDER", "№ плат. пор.", "Номер платежного поручения", 70},
                             {"PDATE", "Дата платежа", "Дата платежа", 95},
                             {"AMOUNT", "Сумма", "Сумма платежа", 95}});
    layout->addWidget(Grid, 1);
    CountLabel = AddListStatusBar(this, layout, Grid, false).CountLabel;

    connect(GeneralAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (!hasRows())
                    return;
                const auto users = DM->QueryRows(QStringLiteral("select KOD from B0002 where INN = :pINN and KPP = :pKPP"),
                                                 {field("INN"), field("KPP")});
                if (users.size() != 1) {
                    Show(this, QMessageBox::Warning, QStringLiteral("Внимание..."),
                         field("NAME").trimmed() +
                             QStringLiteral(" нет в списке природопользователей.\nЛицевой счет природопользователя "
                                            "отсутствует."));
                    return;
                }
                ShowGeneralInformation(users.front().value(0).toString());
            }));
    connect(AccountAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (hasRows())
                    OpenPayerAccount(this, field("INN"), field("NAME"), field("ID"));
            }));
    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (AskListPeriod(PeriodStart, PeriodEnd))
                    FillList(true);
            }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeletePayment(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintList(); }));
    connect(okato, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseOkato(false); }));
    connect(oktmo, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseOkato(true); }));
    connect(OkatoEdit, &QLineEdit::returnPressed, this, ShowingErrors(this, [this] { FillList(true); }));
}

QString TPaymentAnalizerWnd::territoryName() const
{
    return DM->AppendTerritoryName(OkatoEdit->text().trimmed(), FS.Region, QString());
}

void TPaymentAnalizerWnd::FillList(bool showWait)
{
    if (showWait)
        ShowWaitWindow();
    const auto hide = qScopeGuard([showWait] {
        if (showWait)
            HideWaitWindow();
    });
    statements_ = DuplicateOrderStatements(PeriodStart, PeriodEnd, OkatoEdit->text());
    openList(statements_);
    List->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = QStringLiteral("### ### ###.00");
    NamePanel->setText(territoryName() + QStringLiteral(". Данные за ") + PayerPeriodWords(PeriodStart, PeriodEnd));
    ResizeColumns();
}

void TPaymentAnalizerWnd::ChooseOkato(bool oktmo)
{
    const QString code = PickFromClassifier(QStringLiteral("klokato"), {}, {}, 0, 1);
    CloseClassifier();
    if (code.isEmpty())
        return;
    OkatoEdit->setText(oktmo ? DM->QueryFirstValue(QStringLiteral("select OKTMO from KLOKATO where KOD = :pKOD"), {code}).trimmed()
                             : code);
    FillList(true);
}

void TPaymentAnalizerWnd::DeletePayment()
{
    if (FS.ReadOnly || !hasRows())
        return;
    const QString date = DateToQt(List->FieldByName(QStringLiteral("PDATE"))->AsDateTime()).toString(QStringLiteral("dd.MM.yyyy"));
    if (!AskYes(this, QStringLiteral("Удалить платеж ") + field("NAME") + QStringLiteral(" от ") + date + QLatin1Char('?'),
                QStringLiteral("Внимание")))
        return;
    List->Delete();
    CountLabel->setText(DM->QueryFirstValue(statements_.Count, AnalysisValuesOf(statements_.Count, statements_)));
}

void TPaymentAnalizerWnd::PrintList()
{
    PrintTemplateOrSay(this, QStringLiteral("PaymentDoubleArrival.dbr"), [this] {
        AddReportVariables({QStringLiteral("_РегионРайон=") + territoryName(),
                            QStringLiteral("_Период=") + PayerPeriodWords(PeriodStart, PeriodEnd),
                            QStringLiteral("_ТипРеестра=") + NamePanel->text()});
        List->First();
        AddReportDataSet(List, 0, false);
    });
}

void TPaymentAnalizerWnd::ResizeColumns()
{
    FitColumnToFreeWidth(Grid, 3);
}

void TPaymentAnalizerWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowPaymentAnalizerWindow()
{
    ShowWaitWindow();
    TPaymentAnalizerWnd window;
    const int year = FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year();
    window.PeriodStart = QDate(year, QDate::currentDate().month(), 1);
    window.PeriodEnd = window.PeriodStart.addMonths(1).addDays(-1);
    if (!FS.RegionFromOkato)
        window.OkatoEdit->setText(
            DM->QueryFirstValue(QStringLiteral("select OKATO from KLREG where KOD = :pKOD"), {FS.Region}).trimmed());
    window.FillList(false);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.raise();
    window.exec();
    return 1;
}

// ---- the payer list by category and OKVED ----

TPaymentListWnd::TPaymentListWnd(QWidget* owner) : TPayerListBase(owner)
{
    setObjectName(QStringLiteral("PaymentListWnd"));
    setWindowTitle(QStringLiteral("Список плательщиков по категориям / по ОКВЭД"));
    PeriodAct = AddFormAction(this, "PeriodAct", QStringLiteral("Период"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Список природопользователей"));
    CategoryAct = AddFormAction(this, "CategoryAct", QStringLiteral("Выбор по категории"), QStringLiteral("Выбор категории"));
    OkvedAct = AddFormAction(this, "OkvedAct", QStringLiteral("Выбор по ОКВЭД"), QStringLiteral("Выбор ОКВЭД"));
    NonPayersAct = AddFormAction(this, "NonPayersAct", QStringLiteral("Список \"неплательщиков\""));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->addMenu(QStringLiteral("Файл"))->addActions({AccountAct, GeneralAct, FindAct, PeriodAct, ExitAct});
    menu->addAction(HelpAct);
    menu->addAction(ExitAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({GeneralAct, AccountAct, FindAct});
    auto* print = new QMenu(QStringLiteral("Печать"), this);
    print->addAction(PrintAct);
    AddMenuToBar(bar, print);
    bar->addAction(PeriodAct);
    bar->addWidget(new QLabel(QStringLiteral(" отбор по категории / по ОКВЭД: "), this));
    SelectionEdit = Named(new QLineEdit(this), "SelectionEdit");
    SelectionEdit->setReadOnly(true);
    SelectionEdit->setMinimumWidth(220);
    bar->addWidget(SelectionEdit);
    auto* kindButton = Named(new QToolButton(this), "KindButton");
    kindButton->setText(QStringLiteral("..."));
    kindButton->setToolTip(QStringLiteral("Вид отбора"));
    auto* kinds = new QMenu(kindButton);
    kinds->addActions({CategoryAct, OkvedAct});
    kinds->addSeparator();
    kinds->addAction(NonPayersAct);
    kindButton->setMenu(kinds);
    kindButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(kindButton);
    layout->addWidget(bar);
    layout->addWidget(NamePanel);
    Grid = CreateModuleGrid(this, ListSource,
                            {{"INN", "ИНН", "ИНН", 80},
                             {"KPP", "КПП", "КПП", 80},
                             {"SNAZ", "Наименование", "Наименование", 250},
                             {"ADR", "Юр. адрес", "Юридический адрес", 200},
                             {"TELR", "Телефон руководителя", "Телефон руководителя", 150},
                             {"SUMM01", "Начислено, руб.", "Начислено, руб.", 85},
                             {"SUMM02", "Льготы, руб.", "Льготы, руб.", 85},
                             {"SUMM03", "К оплате, руб.", "К оплате, руб.", 85}});
    Grid->ReadOnly = true;
    layout->addWidget(Grid, 1);
    CountLabel = AddListStatusBar(this, layout, Grid, false).CountLabel;

    connect(GeneralAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (!hasRows())
                    return;
                ShowGeneralInformation(field("KOD"));
                List->ReQueryAndRelocate(QStringLiteral("kod"));
            }));
    connect(AccountAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (hasRows())
                    OpenNatureUserAccount(field("KOD"), QString());
            }));
    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (AskListPeriod(Query.Start, Query.End))
                    FillList(QStringLiteral("INN"), true);
            }));
    connect(CategoryAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseCategory(); }));
    connect(OkvedAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseOkved(); }));
    connect(NonPayersAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseNonPayers(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintList(); }));
    connect(HelpAct, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p21.htm")); });
    Grid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < 5; ++i)
            if (Grid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { FillList(sortBy(i, 5), true); })();
    };
}

QString TPaymentListWnd::periodWords() const
{
    return PayerPeriodWords(Query.Start, Query.End);
}

QList<int> TPaymentListWnd::markedCodes() const
{
    QList<int> codes;
    if (MarkedCategories)
        for (const QString& code : std::as_const(*MarkedCategories))
            if (bool ok = false; code.trimmed().toInt(&ok), ok)
                codes << code.trimmed().toInt();
    return codes;
}

void TPaymentListWnd::NameSelection()
{
    const QString name =
        DM->QueryFirstValue(QStringLiteral("select NAME from PAYMENT_KIND where ID = :pID"), {Query.Kind}).trimmed();
    SelectionEdit->setText(name);
    NamePanel->setText(QStringLiteral("Список по категории: \"") + name + QStringLiteral("\", данные по начислениям за ") +
                       periodWords());
}

void TPaymentListWnd::FillList(const QString& orderField, bool showWait)
{
    if (showWait)
        ShowWaitWindow();
    const auto hide = qScopeGuard([showWait] {
        if (showWait)
            HideWaitWindow();
    });
    Query.OrderField = orderField.isEmpty() ? QStringLiteral("INN") : orderField;
    Query.Descending = sortIndicator_ < 0;
    Query.Marked = Query.Kind <= 0 ? markedCodes() : QList<int>();
    openList(PayerListStatements(Query));
    const bool amounts = PayerListShowsAmounts(Query.Kind);
    for (int i = 5; i < 8; ++i)
        Grid->Column(i)->SetVisible(amounts);
    for (const char* name : {"SUMM01", "SUMM02", "SUMM03"})
        List->FieldByName(QString::fromLatin1(name))->DisplayFormat = QStringLiteral("#0.00");
    ResizeColumns();
}

void TPaymentListWnd::ChooseCategory()
{
    const int current = hasRows() ? List->FieldByName(QStringLiteral("PKIND"))->AsInteger() : 0;
    const int kind = SelectPayerCategory(current, true);
    Query.Kind = kind;
    if (kind == MarkedCategoriesChoice) {
        SelectionEdit->setText(QStringLiteral("По списку категорий"));
        NamePanel->setText(QStringLiteral("По списку категорий, данные по начислениям за ") + periodWords());
    } else if (kind == -1) {
        if (MarkedCategories)
            MarkedCategories->clear();
    } else {
        NameSelection();
    }
    FillList(QStringLiteral("INN"), true);
}

void TPaymentListWnd::ChooseOkved()
{
    const QString code = PickFromClassifier(QStringLiteral("klokved"), {}, {}, 1, 1).trimmed();
    CloseClassifier();
    if (code.isEmpty())
        return;
    Query.Kind = OkvedKind;
    Query.Okved = code;
    SelectionEdit->setText(QStringLiteral("По ОКВЭД ") + code);
    NamePanel->setText(QStringLiteral("По ОКВЭД ") + code + QStringLiteral(", данные по начислениям за ") + periodWords());
    if (MarkedCategories)
        MarkedCategories->clear();
    FillList(QStringLiteral("INN"), true);
}

void TPaymentListWnd::ChooseNonPayers()
{
    QMessageBox question(
        QMessageBox::Warning, QStringLiteral("Предупреждение..."),
        QStringLiteral("Важно: Список \"неплательщиков\"  - это перечень природопользователей, зарегистрированных в базе,\n"
                       "но не имеющих ни одной записи о начислениях или поступлении платы. При этом программа не "
                       "анализирует,\nявляется природопользователь плательщиком платы за негативное воздействие, или нет.\n"
                       "Решение о  присвоении статуса \"неплательщик\" природопользователям из данного перечня администратор "
                       "платы\nпринимает самостоятельно и несет за это ответственность.\nФормирование отчета может занять "
                       "продолжительное время. Сформировать отчет?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (question.exec() != QMessageBox::Yes)
        return;
    Query.Kind = NonPayersKind;
    SelectionEdit->setText(QStringLiteral("Список \"неплательщиков\""));
    NamePanel->setText(QStringLiteral("Список по категории: \"неплательщики\", данные по начислениям за ") + periodWords());
    FillList(QStringLiteral("INN"), true);
}

QString TPaymentListWnd::PrintTitle() const
{
    if (Query.Kind == OkvedKind)
        return QStringLiteral("Список природопользователей по ОКВЭД: ") + Query.Okved + QLatin1Char(' ') +
               DM->QueryFirstValue(QStringLiteral("select NAME from KLOKVED where KOD = :pKOD"), {Query.Okved}).trimmed();
    QString title = QStringLiteral("Список природопользователей по категории: ");
    const QList<int> marked = markedCodes();
    const auto kindName = [](int id) {
        return DM->QueryFirstValue(QStringLiteral("select NAME from PAYMENT_KIND where ID = :pID"), {id}).trimmed();
    };
    if (marked.isEmpty())
        title += QLatin1Char(' ') + kindName(Query.Kind);
    else
        for (int code : marked)
            title += QLatin1Char(' ') + kindName(code) + QStringLiteral(", ");
    return title + QStringLiteral(" за ") + periodWords();
}

void TPaymentListWnd::PrintList()
{
    FS.Print.AddId = QString::number(Query.Kind);
    FS.Print.WasteId = QString::number(Query.Kind);
    FS.Print.PeriodText = periodWords();
    FS.Print.StartDate = Query.Start;
    FS.Print.EndDate = Query.End;
    if (Query.Kind == NonPayersKind) {
        PrintReportTemplate(QStringLiteral("NonPaymentList.dbr"));
        return;
    }
    const QString title = PrintTitle();
    PrintTemplateOrSay(this, Query.Kind == OkvedKind ? QStringLiteral("PaymentListO.dbr") : QStringLiteral("PaymentListN.dbr"),
                       [this, title] {
                           AddReportVariables({QStringLiteral("_Заголовок=") + title});
                           List->First();
                           AddReportDataSet(List, 2, false);
                       });
}

void TPaymentListWnd::ResizeColumns()
{
    FitColumnToFreeWidth(Grid, 2);
}

void TPaymentListWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowPaymentListWindow(int kind)
{
    ShowWaitWindow();
    QStringList marked;
    MarkedCategories = &marked;
    const auto forget = qScopeGuard([] { MarkedCategories = nullptr; });
    TPaymentListWnd window;
    const int year = FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year();
    window.Query.Start = QDate(year, 1, 1);
    window.Query.End = QDate(year, 12, 31);
    window.Query.Kind = kind;
    window.NameSelection();
    window.FillList(QStringLiteral("INN"), false);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.raise();
    window.exec();
    return 1;
}

void RegisterPayerListWindows(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowRegisterPayersWindow"),
                     [](const QVariantList&) { return QVariant(ShowRegisterPayersWindow()); });
    openers.Register(QStringLiteral("ShowPaymentAnalizerWindow"),
                     [](const QVariantList&) { return QVariant(ShowPaymentAnalizerWindow()); });
    openers.Register(QStringLiteral("ShowPaymentListWindow"),
                     [](const QVariantList& args) { return QVariant(ShowPaymentListWindow(args.value(0).toInt())); });
}

}   // namespace feecalc

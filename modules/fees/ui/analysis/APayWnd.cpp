#include "modules/fees/ui/analysis/APayWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/RegistrationCertificates.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/analysis/AnalysisWindowParts.h"
#include "modules/fees/ui/payments/AccountIcons.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/fees/ui/payments/SetUpPAWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

const char* const Form1PnvRows[8] = {
    "Сальдо расчетов, по информации налоговых органов, по стостоянию на 01.01.2005, тыс. руб.:\n\"+\" - задолженность, "
    "\"-\" - переплата",
    "Начислено органами Ростехнадзора по информации о выданных разрешениях\nна выбросы (сбросы) загрязняющих веществ, "
    "лимиты размещения отходов\n(указывается справочно), тыс. руб.:",
    "Начислено по данным отчетов плательщика, тыс. руб.:",
    "Доначислено органами Ростехнадзора (в том числе, по информации о выданных\nразрешениях (лимитах), выявленных в "
    "результате проверки результате проверки\nи согласования расчетов, а также по результатам обследования объектов,\n"
    "оказывающих негативное воздействие на окружающую среду), тыс. руб.:",
    "Начислено - всего, тыс. руб.:",
    "Зачтено в счет проведенных природоохранных мероприятий, тыс. руб.:",
    "Уплачено (по данным органов федерального казначейства), тыс. руб.:",
    "Задолженность (переплата) (\"+\" - задолженность, \"-\" - переплата), тыс. руб.:",
};
const char* const Form1BfGroups[3] = {
    "Плата за негативное воздействие на окружающую среду, тыс. руб.:",
    "Прочие доходы федерального бюджета от оказания платных услуг\nи компенсации затрат государства, тыс. руб.:",
    "Платежи, взымаемые федеральными государственными организациями\nза выполнение определенных функций, тыс. руб.:",
};

QString FormField(int row, int column)
{
    return QStringLiteral("B%1%2").arg(row, 2, 10, QLatin1Char('0')).arg(column, 2, 10, QLatin1Char('0'));
}

}   // namespace

TAPayWnd::TAPayWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("APayWnd"));
    setWindowTitle(QStringLiteral("Анализ начислений и поступлений платы за негативное воздействие на окружающую среду "
                                  "по субъектам РФ"));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    FindAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    FillAct = action("FillAct", QStringLiteral("Заполнить"), QStringLiteral("Заполнить форму 1-ПНВ"));
    Clear1Act = action("Clear1Act", QStringLiteral("Очистить"), QStringLiteral("Удалить данные формы 1-ПНВ"));
    CheckAct = action("CheckAct", QStringLiteral("Отметить"));
    CheckAllAct = action("CheckAllAct", QStringLiteral("Отметить все"));
    DeleteAct = action("DeleteAct", QStringLiteral("Удалить"));
    DeleteRowAct = action("DeleteRowAct", QStringLiteral("Удалить текущую строку"));
    DeleteCheckedAct = action("DeleteCheckedAct", QStringLiteral("Удалить все отмеченные строки"));
    AccountAct = action("AccountAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    PeriodAct = action("PeriodAct", QStringLiteral("Период"), QStringLiteral("Задать глубину просмотра"));
    SettingsAct = action("SettingsAct", QStringLiteral("Настройка"));
    OkatoAct = action("OkatoAct", QStringLiteral("Код по ОКАТО"));
    OktmoAct = action("OktmoAct", QStringLiteral("Код по ОКТМО"));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    ExitAct = action("ExitAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    CheckAct->setEnabled(!FS.ReadOnly);

    TypeMenu = new QMenu(QStringLiteral("Тип информации"), this);
    TypeMenu->setObjectName(QStringLiteral("TypeMenu"));
    auto* views = new QActionGroup(this);
    for (int view : AnalysisViewOrder()) {
        QAction* item = TypeMenu->addAction(AnalysisViewItem(view));
        item->setCheckable(true);
        item->setData(view);
        views->addAction(item);
        // the 1-БФ view is kept but not offered
        if (view == Form1BfView) {
            item->setVisible(false);
            item->setEnabled(false);
        }
        ViewItems << item;
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, view] { TypeInfoClick(view); }));
    }
    buildPrintMenu();

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addAction(FindAct);
    file->addMenu(TypeMenu);
    file->addActions({FillAct, Clear1Act, CheckAct, CheckAllAct, DeleteAct, AccountAct, PeriodAct});
    file->addMenu(PrintMenu);
    file->addActions({SettingsAct, ExitAct});
    menu->addAction(HelpAct);
    layout->setMenuBar(menu);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddMenuToBar(bar, TypeMenu);
    bar->addActions({FillAct, Clear1Act, CheckAct, CheckAllAct, DeleteAct, AccountAct, PeriodAct});
    AddMenuToBar(bar, PrintMenu);
    auto* selection = Named(new QWidget(this), "SelectionPanel");
    auto* selectionLayout = new QHBoxLayout(selection);
    selectionLayout->setContentsMargins(10, 0, 0, 0);
    selectionLayout->addWidget(new QLabel(QStringLiteral("Отбор по\nОКАТО/ ОКТМО:"), selection));
    OKATOEdit = Named(new QLineEdit(selection), "OKATOEdit");
    OKATOEdit->setMaxLength(11);
    selectionLayout->addWidget(OKATOEdit);
    auto* okatoButton = Named(new QToolButton(selection), "OkatoButton");
    okatoButton->setText(QStringLiteral("..."));
    okatoButton->setToolTip(QStringLiteral("Выбор ОКАТО"));
    auto* okatoMenu = new QMenu(okatoButton);
    okatoMenu->addActions({OkatoAct, OktmoAct});
    okatoButton->setMenu(okatoMenu);
    okatoButton->setPopupMode(QToolButton::InstantPopup);
    selectionLayout->addWidget(okatoButton);
    INNLabel = Named(new QLabel(QStringLiteral("Отбор по\n ИНН:"), selection), "INNLabel");
    selectionLayout->addWidget(INNLabel);
    INNEdit = Named(new QLineEdit(selection), "INNEdit");
    INNEdit->setMaxLength(12);
    selectionLayout->addWidget(INNEdit);
    bar->addWidget(selection);
    bar->addActions({SettingsAct, FindAct, HelpAct, ExitAct});
    layout->addWidget(bar);

    auto* namePanel = new QHBoxLayout;
    TreeButton = Named(new QToolButton(this), "TreeButton");
    TreeButton->setText(QStringLiteral("<"));
    TreeButton->setToolTip(QStringLiteral("Свернуть дерево субъектов"));
    namePanel->addWidget(TreeButton);
    NamePanel = Named(new QLabel(this), "NamePanel");
    NamePanel->setWordWrap(true);
    namePanel->addWidget(NamePanel, 1);
    layout->addLayout(namePanel);

    PaymentArrivalBD = CreateModuleDataSet(this, "PaymentArrivalBD", {});
    ArrivalBDSource = new TDataSource(PaymentArrivalBD);
    AdditionPA = CreateModuleDataSet(this, "AdditionPA", {});
    AdditionPA->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = 250;
    AdditionPA->OnCalcFields = [](TDataSet* row) {
        const QString code = DM->FindFactoryByInn(row->FieldByName(QStringLiteral("INN"))->AsString(), QString());
        row->FieldByName(QStringLiteral("NAME"))
            ->SetAsString(code.isEmpty() ? QString()
                                         : DM->QueryFirstValue(QStringLiteral("select SNAZ from B0002 where KOD = :pKOD"), {code}));
    };
    AdditionSource = new TDataSource(AdditionPA);
    PaymentArrival = CreateModuleDataSet(this, "PaymentArrival", QStringLiteral("PAYMENT_ARRIVAL"));
    PaymentArrival->AddField<TStringField>(QStringLiteral("OKATOName"), fkCalculated)->Size = 250;
    PaymentArrival->OnCalcFields = [this](TDataSet* row) {
        if (!IsAnalysisView(View))
            return;
        const QString okato = row->FieldByName(QStringLiteral("OKATO"))->AsString().trimmed();
        if (okato.isEmpty())
            return;
        QString name = DM->QueryFirstValue(QStringLiteral("select NAME from KLOKATO where KOD = :pKOD"), {okato});
        if (name.isEmpty())
            name = DM->QueryFirstValue(QStringLiteral("select first 1 NAME from KLOKATO where OKTMO = :pOKTMO"), {okato});
        row->FieldByName(QStringLiteral("OKATOName"))->SetAsString(name.trimmed());
    };
    ArrivalSource = new TDataSource(PaymentArrival);
    PaymentInfo = CreateModuleDataSet(this, "PaymentInfo", QStringLiteral("PAYMENT_1BF"));
    InfoSource = new TDataSource(PaymentInfo);
    // new rows of the two forms take the year and the territory the form is listed by
    for (TkvIBDataSet* form : {PaymentArrival, PaymentInfo}) {
        form->OnNewRecord = [this](TDataSet* row) {
            if (row->FindField(QStringLiteral("YEAR_")) == nullptr)
                return;
            const TFormStatements statements = FormStatements(View, filter({}), FS.Year.toInt());
            row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(FS.Year.toInt());
            row->FieldByName(QStringLiteral("REG"))->SetAsString(statements.Key);
        };
        form->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        form->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    }

    auto* splitter = Named(new QSplitter(this), "Splitter");
    TreePanel = Named(new QWidget(splitter), "TreePanel");
    auto* treeLayout = new QVBoxLayout(TreePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    RegionTree = Named(new TDataTree(TreePanel), "RegionTree");
    RegionTree->setHeaderHidden(true);
    treeLayout->addWidget(RegionTree);
    splitter->addWidget(TreePanel);
    Panels = Named(new QStackedWidget(splitter), "Panels");
    splitter->addWidget(Panels);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    buildPanels();

    auto* status = new QStatusBar(this);
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), this));
    auto* columnName = Named(new QLineEdit(this), "ColumnName");
    columnName->setReadOnly(true);
    columnName->setFrame(false);
    for (TKVGrid* grid : {KbkGrid, PayerGrid, DateGrid, ReportGrid, AnalysisGrid})
        grid->SetColumnLabel(columnName);
    status->addWidget(columnName, 1);
    DaysLabel = Named(new QLabel(this), "DaysLabel");
    status->addWidget(DaysLabel);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), this));
    CountLabel = Named(new QLabel(this), "CountLabel");
    CountLabel->setMinimumWidth(80);
    status->addWidget(CountLabel);
    layout->addWidget(status);

    const auto on = [this](QAction* act, const std::function<void()>& body) {
        connect(act, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(FillAct, [this] { FillForm(); });
    on(Clear1Act, [this] { ClearForm(); });
    on(CheckAct, [this] { CheckRow(); });
    on(CheckAllAct, [this] { CheckAll(); });
    on(DeleteRowAct, [this] { DeleteCurrent(); });
    on(DeleteCheckedAct, [this] { DeleteChecked(); });
    auto* deleteMenu = new QMenu(this);
    deleteMenu->addActions({DeleteRowAct, DeleteCheckedAct});
    DeleteAct->setMenu(deleteMenu);
    on(DeleteAct, [deleteMenu] { deleteMenu->popup(QCursor::pos()); });
    on(AccountAct, [this] { OpenAccount(); });
    on(PeriodAct, [this] { AskPeriod(); });
    on(SettingsAct, [this] { EditSettings(); });
    on(OkatoAct, [this] { GetOKATO_OKTMO(0); });
    on(OktmoAct, [this] { GetOKATO_OKTMO(1); });
    on(FindAct, [this] {
        // the search window's errors never reach the user
        try {
            for (TKVGrid* grid : {KbkGrid, DateGrid, ReportGrid, AnalysisGrid})
                if (grid->isVisible()) {
                    grid->ShowFindDialog(QStringLiteral("Поиск..."));
                    return;
                }
        } catch (...) {
        }
    });
    on(HelpAct, [] { ShowPaymentHelp(QStringLiteral("p06.htm")); });
    connect(ExitAct, &QAction::triggered, this, [this] { Exit(); });
    connect(TreeButton, &QToolButton::clicked, this, [this] {
        treeHidden_ = !treeHidden_;
        TreeButton->setText(treeHidden_ ? QStringLiteral(">") : QStringLiteral("<"));
        TreeButton->setToolTip(treeHidden_ ? QStringLiteral("Развернуть дерево субъектов")
                                           : QStringLiteral("Свернуть дерево субъектов"));
        applyTreeWidth();
    });
    const auto selectionLeft = [this] {
        if (!OKATOEdit->text().isEmpty() || !INNEdit->text().isEmpty())
            UpdateSpisok(QStringLiteral("PDATE"), true);
    };
    for (QLineEdit* edit : {OKATOEdit, INNEdit}) {
        connect(edit, &QLineEdit::returnPressed, this, ShowingErrors(this, [this] { UpdateSpisok(QStringLiteral("PDATE"), true); }));
        connect(edit, &QLineEdit::editingFinished, this, ShowingErrors(this, selectionLeft));
    }
    ChooseTreeNodesFromFirstClick(this, RegionTree, [this](int index) { TreeClick(index); });
}

TAPayWnd::~TAPayWnd()
{
    // the selection fields lose the focus while the window goes: nothing is read any more
    for (QLineEdit* edit : {OKATOEdit, INNEdit})
        disconnect(edit, nullptr, this, nullptr);
    DetachDataControls(this);
    for (TkvIBDataSet* rows : {AdditionPA, PaymentArrivalBD, PaymentArrival, PaymentInfo})
        rows->Close();
}

void TAPayWnd::buildPanels()
{
    const auto panel = [this](const char* name) {
        auto* widget = Named(new QWidget(Panels), name);
        Panels->addWidget(widget);
        return widget;
    };
    const auto tickColumn = [this](TKVGrid* grid, const std::function<bool()>& ticked) {
        grid->OnDrawColumnCell = [grid, ticked](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                                TGridDrawState) {
            if (dataCol != 0 || !grid->DataSource() || !grid->DataSource()->DataSet() ||
                grid->DataSource()->DataSet()->IsEmpty())
                return;
            painter.drawPixmap(rect.topLeft() + QPoint(1, (rect.height() - AccountIconSize) / 2),
                               MarkPixmap(ticked() ? TickedMark : NoMark));
        };
        grid->OnDblClick = [this](QObject*) {
            if (CheckAct->isEnabled())
                ShowingErrors(this, [this] { CheckRow(); })();
        };
    };

    KBKPanel = panel("KBKPanel");
    auto* kbkLayout = new QVBoxLayout(KBKPanel);
    KbkGrid = CreateModuleGrid(KBKPanel, ArrivalBDSource, {{"", "", "Отметка", 20}, {"KBK", "КБК", "Код бюджетной классификации", 200},
                                                           {"AMOUNT", "Сумма, руб", "Сумма, руб", 120}});
    KbkGrid->setObjectName(QStringLiteral("KbkGrid"));
    KbkGrid->ReadOnly = true;
    tickColumn(KbkGrid, [this] { return Ticked.contains(PaymentArrivalBD->FieldByName(QStringLiteral("KBK"))->AsString()); });
    kbkLayout->addWidget(KbkGrid, 1);
    KbkTotal = Named(new QLabel(KBKPanel), "KbkTotal");
    KbkTotal->setAlignment(Qt::AlignRight);
    kbkLayout->addWidget(KbkTotal);
    kbkLayout->addWidget(new QLabel(QStringLiteral("<b>Расшифровка кода бюджетной классификации (КБК)</b>"), KBKPanel));
    GlLabel = Named(new QLabel(KBKPanel), "GlLabel");
    DLabel = Named(new QLabel(KBKPanel), "DLabel");
    GlLabel->setWordWrap(true);
    DLabel->setWordWrap(true);
    kbkLayout->addWidget(GlLabel);
    kbkLayout->addWidget(DLabel);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(PixmapHtml(MarkPixmap(TickedMark)) + QStringLiteral(" - печатать в акте сверки    ") +
                                     PixmapHtml(MarkPixmap(NoMark)) + QStringLiteral(" - не печатать в акте сверки"),
                                 KBKPanel));
    kbkLayout->addLayout(legend);
    kbkLayout->addWidget(new QLabel(QStringLiteral("Список плательщиков"), KBKPanel));
    PayerGrid = CreateModuleGrid(KBKPanel, AdditionSource,
                                 {{"INN", "ИНН", "ИНН", 100}, {"NAME", "Наименование природопользователя", "Наименование природопользователя", 300}});
    PayerGrid->setObjectName(QStringLiteral("PayerGrid"));
    PayerGrid->ReadOnly = true;
    kbkLayout->addWidget(PayerGrid, 1);
    ArrivalBDSource->OnDataChange = [this](TDataSource*, TField*) { showKbkParts(); };

    PayByDatePanel = panel("PayByDatePanel");
    auto* dateLayout = new QVBoxLayout(PayByDatePanel);
    DateGrid = CreateModuleGrid(PayByDatePanel, ArrivalBDSource,
                                {{"PDATE", "Дата", "Дата поступления", 90}, {"AMOUNT", "Сумма, руб", "Плата за негативное воздействие", 120},
                                 {"AMOUNTF", "Штрафы, руб", "Штрафы", 120}, {"AMOUNTP", "Пеня, руб", "Пеня", 120},
                                 {"AMOUNTOPLANE", "Начислено, руб.", "Начислено", 120}});
    DateGrid->setObjectName(QStringLiteral("DateGrid"));
    DateGrid->ReadOnly = true;
    DateGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < DateGrid->Columns().Count(); ++i)
            if (DateGrid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { titleClick(DateGrid, DateSort, i); })();
    };
    dateLayout->addWidget(DateGrid, 1);
    dateLayout->addWidget(new QLabel(QStringLiteral("Итоговые поступления денежных средств за указанный период:"), PayByDatePanel));
    auto* totals = new QGridLayout;
    const char* const totalNames[] = {"Платежи за нагативное воздействие на окружающую среду, руб.:", "Пеня, руб.:",
                                      "Штрафы, руб.:", "Прочие поступления, руб.:", "Начислено плановых платежей, руб.:"};
    for (int i = 0; i < 5; ++i) {
        totals->addWidget(new QLabel(QString::fromUtf8(totalNames[i]), PayByDatePanel), i, 0);
        auto* value = Named(new QLabel(PayByDatePanel), "DateTotal");
        value->setObjectName(QStringLiteral("DateTotal%1").arg(i + 1));
        totals->addWidget(value, i, 1);
        DateTotals << value;
    }
    dateLayout->addLayout(totals);

    DetalPanel = panel("DetalPanel");
    auto* pnv = new QGridLayout(DetalPanel);
    pnv->addWidget(new QLabel(QStringLiteral("Всего:"), DetalPanel), 0, 1);
    pnv->addWidget(new QLabel(QStringLiteral("в том числе:\n- федеральный бюджет:"), DetalPanel), 0, 2);
    pnv->addWidget(new QLabel(QStringLiteral("- бюджет субъекта РФ и\nбюджет муниципального образования:"), DetalPanel), 0, 3);
    for (int row = 1; row <= 8; ++row) {
        pnv->addWidget(new QLabel(QString::fromUtf8(Form1PnvRows[row - 1]), DetalPanel), row, 0);
        for (int column = 1; column <= 3; ++column) {
            const bool computed = row == 5 || row == 8;
            TDBEdit* edit = BoundEdit(DetalPanel, ArrivalSource, FormField(row, column), computed || FS.ReadOnly, 110);
            if (computed)
                edit->setStyleSheet(QStringLiteral("background: palette(button);"));
            pnv->addWidget(edit, row, column);
        }
    }
    pnv->setRowStretch(9, 1);

    InformPanel = panel("InformPanel");
    auto* bf = new QGridLayout(InformPanel);
    bf->addWidget(new QLabel(QStringLiteral("- утверждено Федеральным законом\n\"О федеральном бюджете на 2005 год\":"), InformPanel), 0, 1);
    bf->addWidget(new QLabel(QStringLiteral("- установлено уточненной росписью\nрасходов на 2005 год:"), InformPanel), 0, 2);
    bf->addWidget(new QLabel(QStringLiteral("- исполнено:"), InformPanel), 0, 3);
    for (int group = 1; group <= 3; ++group) {
        bf->addWidget(new QLabel(QString::fromUtf8(Form1BfGroups[group - 1]), InformPanel), group, 0);
        for (int column = 1; column <= 3; ++column)
            bf->addWidget(BoundEdit(InformPanel, InfoSource, FormField(group, column), FS.ReadOnly, 110), group, column);
    }
    bf->setRowStretch(4, 1);

    NewPayPanel = panel("NewPayPanel");
    auto* reportLayout = new QVBoxLayout(NewPayPanel);
    ReportGrid = CreateModuleGrid(NewPayPanel, ArrivalBDSource,
                                  {{"", "", "", 20}, {"KBK", "КБК", "Код бюджетной классификации", 200},
                                   {"SUMP", "Начислено, руб.", "Плата по расчетам плательщиков", 130},
                                   {"AMOUNT", "Поступило, руб.", "Поступило в бюджеты", 130}});
    ReportGrid->setObjectName(QStringLiteral("ReportGrid"));
    ReportGrid->ReadOnly = true;
    reportLayout->addWidget(ReportGrid, 1);
    auto* reportTotals = new QHBoxLayout;
    reportTotals->addStretch(1);
    reportTotals->addWidget(new QLabel(QStringLiteral("Итого за период:"), NewPayPanel));
    ReportTotalSump = Named(new QLabel(NewPayPanel), "ReportTotalSump");
    ReportTotalAmount = Named(new QLabel(NewPayPanel), "ReportTotalAmount");
    reportTotals->addWidget(ReportTotalSump);
    reportTotals->addWidget(ReportTotalAmount);
    reportLayout->addLayout(reportTotals);

    DoublePayPanel = panel("DoublePayPanel");
    auto* doubleLayout = new QVBoxLayout(DoublePayPanel);
    AnalysisGrid = CreateModuleGrid(DoublePayPanel, ArrivalSource,
                                    {{"", "", "Отметка", 20},
                                     {"PDATE", "Дата принятия", "Дата принятия", 90},
                                     {"NMB_PAYORDER", "Рег. №", "Регистрационный номер", 60},
                                     {"INN", "ИНН", "ИНН", 95},
                                     {"KPP", "КПП", "КПП", 80},
                                     {"PQ", "Кв.", "Квартал", 30},
                                     {"PYEAR", "Год", "Год", 45},
                                     {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 95},
                                     {"OKATOName", "Субъект РФ", "Субъект РФ", 150},
                                     {"NAME", "Наименование", "Наименование плательщика", 200},
                                     {"AMOUNT", "Сумма, руб.", "Сумма, руб.", 100},
                                     {"NOTE", "Примечание", "Примечание", 100}});
    AnalysisGrid->setObjectName(QStringLiteral("AnalysisGrid"));
    AnalysisGrid->ReadOnly = true;
    tickColumn(AnalysisGrid, [this] { return Ticked.contains(PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString()); });
    AnalysisGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        if (View != AccrualRegisterView || highlight || PaymentArrival->IsEmpty())
            return;
        const auto money = [this](const char* name) {
            return PaymentArrival->FieldByName(QString::fromLatin1(name))->AsCurrency();
        };
        const TAmountSplit split{money("AN2"), money("AN4"), money("AN5"), money("AL1"), money("AL2"),
                                 money("AL3"), money("AS1"), money("AS2"), money("AS3")};
        if (SplitShowsRed(money("AMOUNT"), split))
            fontColor = Qt::red;
    };
    AnalysisGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < AnalysisGrid->Columns().Count(); ++i)
            if (AnalysisGrid->Columns()[i] == column && !column->FieldName().isEmpty() &&
                column->FieldName() != QLatin1String("OKATOName"))
                ShowingErrors(this, [this, i] { titleClick(AnalysisGrid, AnalysisSort, i); })();
    };
    doubleLayout->addWidget(AnalysisGrid, 1);
    auto* legendRow = new QHBoxLayout;
    Legend1 = Named(new QLabel(DoublePayPanel), "Legend1");
    Legend2 = Named(new QLabel(DoublePayPanel), "Legend2");
    legendRow->addWidget(Legend1);
    legendRow->addWidget(Legend2);
    legendRow->addStretch(1);
    doubleLayout->addLayout(legendRow);
    auto* details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("Наименование:"), DoublePayPanel), 0, 0);
    details->addWidget(BoundEdit(DoublePayPanel, ArrivalSource, QStringLiteral("NAME")), 0, 1);
    details->addWidget(new QLabel(QStringLiteral("Субъект РФ:"), DoublePayPanel), 1, 0);
    details->addWidget(BoundEdit(DoublePayPanel, ArrivalSource, QStringLiteral("OKATOName")), 1, 1);
    details->addWidget(new QLabel(QStringLiteral("Назначение платежа:"), DoublePayPanel), 2, 0);
    auto* appointment = Named(new TDBMemo(DoublePayPanel), "AppointmentMemo");
    appointment->SetDataSource(ArrivalSource);
    appointment->SetDataField(QStringLiteral("APPOINTMENT"));
    appointment->setReadOnly(true);
    appointment->setMaximumHeight(60);
    details->addWidget(appointment, 2, 1);
    doubleLayout->addLayout(details);
}

TAnalysisFilter TAPayWnd::filter(const QString& sortField) const
{
    TAnalysisFilter result;
    result.Okato = OKATOEdit->text().trimmed();
    // the INN field counts in the views that show it
    const bool withInn = View == ArrivalsByKbkView || View >= DoubleAccrualView;
    result.Inn = withInn ? INNEdit->text().trimmed() : QString();
    result.Region = FS.Region;
    result.Start = PeriodStart;
    result.End = PeriodEnd;
    result.SortField = sortField;
    return result;
}

QString TAPayWnd::GetLocalName(bool bare) const
{
    QString name;
    const QString okato = OKATOEdit->text().trimmed();
    if (!okato.isEmpty())
        name = QLatin1Char(' ') +
               DM->QueryFirstValue(QStringLiteral("select NAME from KLOKATO where KOD = :pKOD"), {LocalNameLookupCode(okato)})
                   .trimmed();
    else if (IsChosen(FS.Region))
        name = DM->QueryFirstValue(QStringLiteral("select NAME from FULLNAMEREG(:pREG)"), {FS.Region}).trimmed();
    else
        name = QStringLiteral("Российская федерация");
    const QString phrase = AnalysisPeriodPhrase(View);
    if (!bare && !phrase.isEmpty())
        name += phrase + DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    return name;
}

void TAPayWnd::SetUpParameters()
{
    const int mode = DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = 500401")).trimmed().toInt();
    const QString preset = PresetOkatoField(RegionOkato, mode);
    if (!RegionOkato.isEmpty() || mode == 5)
        OKATOEdit->setText(preset);
}

void TAPayWnd::GetOKATO_OKTMO(int kind)
{
    const QString code = PickFromClassifier(QStringLiteral("klokato"), {}, {}, 0, 1);
    CloseClassifier();
    if (code.isEmpty())
        return;
    OKATOEdit->setText(kind == 0 ? code
                                 : DM->QueryFirstValue(QStringLiteral("select OKTMO from KLOKATO where KOD = :pKOD"), {code}).trimmed());
    UpdateSpisok(QStringLiteral("PDATE"), true);
}

void TAPayWnd::SetCheckButtons()
{
    CheckAllAct->setText(QStringLiteral("Отметить все"));
    CheckAllAct->setData(0);
    CheckAct->setText(QStringLiteral("Отметить"));
}

void TAPayWnd::SetDP(int view)
{
    const bool registerView = view == AccrualRegisterView;
    for (const char* field : {"PDATE", "NMB_PAYORDER", "NOTE"})
        if (TkvColumn* column = AnalysisGrid->FindColumnByField(QString::fromLatin1(field)))
            column->SetVisible(registerView);
    if (registerView) {
        Legend1->setText(QStringLiteral("Разбивка по средам не соответствует итоговой сумме"));
        Legend1->setStyleSheet(QStringLiteral("color: red;"));
        Legend2->clear();
    } else {
        Legend1->setText(PixmapHtml(MarkPixmap(TickedMark)) + QStringLiteral(" - отметка"));
        Legend1->setStyleSheet({});
        Legend2->setText(PixmapHtml(MarkPixmap(NoMark)) + QStringLiteral(" - отметка отсутствует"));
    }
}

void TAPayWnd::TypeInfoClick(int view)
{
    View = view;
    QWidget* shown = IsKbkView(view)              ? KBKPanel
                     : view == ByDateView         ? PayByDatePanel
                     : view == Form1PnvView       ? DetalPanel
                     : view == Form1BfView        ? InformPanel
                     : view == PayReportView      ? NewPayPanel
                                                  : DoublePayPanel;
    Panels->setCurrentWidget(shown);
    for (QAction* item : ViewItems)
        item->setChecked(item->data().toInt() == view);
    SetCheckButtons();
    const bool writable = !FS.ReadOnly;
    const bool ticks = view == ArrivalsByKbkView || view == DoubleAccrualView || view == AccrualsByKbkView;
    FindAct->setEnabled(view != Form1PnvView);
    FillAct->setEnabled(view == Form1PnvView && writable);
    Clear1Act->setEnabled(view >= Form1PnvView && writable);
    CheckAct->setEnabled(ticks);
    CheckAllAct->setEnabled(ticks && writable);
    DeleteAct->setEnabled(view == DoubleAccrualView && writable);
    DeleteRowAct->setEnabled(DeleteAct->isEnabled());
    DeleteCheckedAct->setEnabled(DeleteAct->isEnabled());
    AccountAct->setEnabled(view == ArrivalsByKbkView || view >= DoubleAccrualView);
    PrintMenu->menuAction()->setEnabled(view != AccrualSplitView && view != ArrivalSplitView);
    PrnAct[1]->setEnabled(view == ByDateView);
    PrnAct[2]->setEnabled(view == ByDateView);
    PrnAct[3]->setEnabled(view == ByDateView);
    PrnAct[5]->setEnabled(view == ArrivalsByKbkView);
    PrnAct[9]->setEnabled(view == ArrivalsByKbkView);
    PrnAct[8]->setEnabled(view == AccrualsByKbkView);
    PrnAct[6]->setEnabled(view == PayReportView);
    PrnAct[7]->setEnabled(view == DoubleAccrualView);
    PrintRAct->setEnabled(view == AccrualRegisterView);
    Print64Act[0]->setEnabled(view != AccrualRegisterView);
    Print64Act[1]->setEnabled(view != AccrualRegisterView);
    SetDP(view);
    const bool withInn = view == ArrivalsByKbkView || view >= DoubleAccrualView;
    INNLabel->setVisible(withInn);
    INNEdit->setVisible(withInn);
    if (auto* selection = findChild<QWidget*>(QStringLiteral("SelectionPanel")))
        selection->setFixedWidth(withInn ? 360 : 220);
    NamePanel->setText(GetLocalName(false));
    UpdateSpisok(view == ByDateView ? QStringLiteral("PDATE") : IsKbkView(view) ? QStringLiteral("KBK") : QString(), true);
    ResizeColumns();
}

void TAPayWnd::UpdateSpisok(const QString& sortField, bool showWait)
{
    if (showWait)
        ShowWaitWindow();
    const auto hide = qScopeGuard([showWait] {
        if (showWait)
            HideWaitWindow();
    });
    NamePanel->setText(AnalysisViewTitle(View) + GetLocalName(false));
    FS.Print.Okato = DM->GetRegionOkato(FS.Region);
    Ticked.clear();
    DaysLabel->clear();
    if (IsKbkView(View))
        loadKbk();
    else if (View == ByDateView)
        loadByDate(sortField);
    else if (View == PayReportView)
        loadReport();
    else if (View == Form1PnvView || View == Form1BfView)
        loadForm();
    else
        loadAnalysis(sortField);
    for (TKVGrid* grid : {KbkGrid, AnalysisGrid})
        grid->viewport()->update();
}

void TAPayWnd::loadKbk()
{
    AdditionPA->Close();
    AdditionPA->SetDataSource(nullptr);
    const TAnalysisFilter current = filter({});
    const TAccountStatements kbk = KbkListStatements(View, current);
    OpenAnalysisRows(PaymentArrivalBD, kbk);
    PaymentArrivalBD->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat = QStringLiteral("### ### ###.00");
    KbkTotal->setText(QStringLiteral("Итого за период: ") +
                      DM->QueryFirstValue(kbk.Count, AnalysisValuesOf(kbk.Count, kbk)));
    // the payers follow the current KBK
    const TAccountStatements payers = KbkPayerStatements(View, current);
    AdditionPA->CloseAndClearSql();
    AdditionPA->SelectSQL().SetText(payers.Select);
    for (const auto& [name, value] : payers.Values)
        AdditionPA->Params().ParamByName(name).SetValue(value);
    AdditionPA->SetDataSource(ArrivalBDSource);
    AdditionPA->Open();
    CountLabel->setText(QString::number(PaymentArrivalBD->RecordCount()));
    showKbkParts();
}

void TAPayWnd::showKbkParts()
{
    if (!IsKbkView(View) || !PaymentArrivalBD->Active() || PaymentArrivalBD->IsEmpty()) {
        GlLabel->setText(QStringLiteral("Главный распорядитель:"));
        DLabel->setText(QStringLiteral("Статья дохода:"));
        return;
    }
    const TKbkDecomposition parts = DecomposeKbk(PaymentArrivalBD->FieldByName(QStringLiteral("KBK"))->AsString());
    GlLabel->setText(QStringLiteral("Главный распорядитель: ") + parts.GlCode + QLatin1Char(' ') + parts.GlName);
    DLabel->setText(QStringLiteral("Статья дохода: ") + parts.DCode + QLatin1Char(' ') + parts.DName);
}

void TAPayWnd::loadByDate(const QString& sortField)
{
    AdditionPA->Close();
    AdditionPA->SetDataSource(nullptr);
    TAnalysisFilter current = filter(sortField);
    current.Descending = DateSort < 0;
    OpenAnalysisRows(PaymentArrivalBD, ByDateStatements(current));
    PaymentArrivalBD->FetchAll();
    for (const char* name : {"AMOUNT", "AMOUNTF", "AMOUNTP", "AMOUNTOPLANE"})
        PaymentArrivalBD->FieldByName(QString::fromLatin1(name))->DisplayFormat = QStringLiteral("#.00");
    TField* date = PaymentArrivalBD->FieldByName(QStringLiteral("PDATE"));
    date->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    date->EditMask = CertificateDateMask(FS.Year.toInt());
    const QList<int> ids = ByDateTotalIds();
    const auto total = [](int id) {
        return DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = :pID"), {id}).trimmed();
    };
    DaysLabel->setText(total(ids[0]));
    for (int i = 0; i < DateTotals.size(); ++i)
        DateTotals[i]->setText(total(ids[i + 1]));
    CountLabel->setText(QString::number(PaymentArrivalBD->RecordCount()));
}

void TAPayWnd::loadReport()
{
    AdditionPA->Close();
    AdditionPA->SetDataSource(nullptr);
    const TAccountStatements report = PayReportStatements(filter({}));
    OpenAnalysisRows(PaymentArrivalBD, report);
    PaymentArrivalBD->FetchAll();
    for (const char* name : {"AMOUNT", "SUMP"})
        PaymentArrivalBD->FieldByName(QString::fromLatin1(name))->DisplayFormat = QStringLiteral("### ### ###.00");
    const auto rows = DM->QueryRows(report.Count, AnalysisValuesOf(report.Count, report));
    const auto fixed = [](const QVariant& value) { return QString::number(value.toDouble(), 'f', 2); };
    ReportTotalAmount->setText(rows.empty() ? QString() : fixed(rows.front().value(0)));
    ReportTotalSump->setText(rows.empty() ? QString() : fixed(rows.front().value(1)));
    CountLabel->setText(QString::number(PaymentArrivalBD->RecordCount()));
}

void TAPayWnd::loadForm()
{
    TkvIBDataSet* form = View == Form1PnvView ? PaymentArrival : PaymentInfo;
    if (form->Active() && (form->State() == dsEdit || form->State() == dsInsert))
        form->Post();
    form->Close();
    form->CanEdit = form->CanInsert = form->CanDelete = !FS.ReadOnly;
    form->SetTablename(View == Form1PnvView ? QStringLiteral("PAYMENT_1PNV") : QStringLiteral("PAYMENT_1BF"));
    TAnalysisFilter current = filter({});
    // 1-БФ is kept per region only
    if (View == Form1BfView)
        current.Okato.clear();
    OpenAnalysisRows(form, FormStatements(View, current, FS.Year.toInt()).Statements);
    CountLabel->setText(QString::number(form->RecordCount()));
}

void TAPayWnd::loadAnalysis(const QString& sortField)
{
    PaymentArrival->Close();
    PaymentArrival->CanEdit = PaymentArrival->CanInsert = PaymentArrival->CanDelete = !FS.ReadOnly;
    PaymentArrival->SetTablename(QStringLiteral("PAYMENT_ARRIVAL"));
    TAnalysisFilter current = filter(sortField);
    current.Descending = AnalysisSort < 0;
    OpenAnalysisRows(PaymentArrival, AnalysisStatements(View, current));
    CountLabel->setText(QString::number(PaymentArrival->RecordCount()));
    ResizeColumns();
}

void TAPayWnd::titleClick(TKVGrid* grid, int& indicator, int index)
{
    indicator = NextSortIndicator(indicator, index);
    grid->SortColumn = qint16(indicator);
    UpdateSpisok(grid->Columns()[index]->FieldName(), true);
}

void TAPayWnd::TreeClick(int index)
{
    const QString code = TreeCodes.value(index).trimmed();
    FS.Region = code.isEmpty() ? QStringLiteral("0") : code;
    if (FS.RegionFromOkato) {
        OKATOEdit->setText(FS.Region);
    } else {
        RegionOkato = RegionOkatoText(FS.Region);
        if (!RegionOkato.isEmpty())
            OKATOEdit->setText(CompletedRegionOkato(RegionOkato));
    }
    UpdateSpisok(View == ByDateView ? QStringLiteral("PDATE") : IsKbkView(View) ? QStringLiteral("KBK") : QString(), true);
}

void TAPayWnd::CheckRow()
{
    if (IsAnalysisView(View)) {
        if (!PaymentArrival->Active() || PaymentArrival->IsEmpty())
            return;
        const QString id = PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString();
        if (!Ticked.removeOne(id))
            Ticked << id;
        AnalysisGrid->viewport()->update();
    } else if (IsKbkView(View)) {
        if (!PaymentArrivalBD->Active() || PaymentArrivalBD->IsEmpty())
            return;
        const QString kbk = PaymentArrivalBD->FieldByName(QStringLiteral("KBK"))->AsString();
        if (!kbk.isEmpty() && !Ticked.removeOne(kbk))
            Ticked << kbk;
        KbkGrid->viewport()->update();
    }
}

void TAPayWnd::CheckAll()
{
    Ticked.clear();
    if (CheckAllAct->data().toInt() == 0) {
        TkvIBDataSet* rows = IsAnalysisView(View) ? PaymentArrival : PaymentArrivalBD;
        const QString field = IsAnalysisView(View) ? QStringLiteral("ID") : QStringLiteral("KBK");
        if (rows->Active()) {
            const TBookmark mark = rows->GetBookmark();
            rows->DisableControls();
            for (rows->First(); !rows->Eof(); rows->Next())
                if (const QString value = rows->FieldByName(field)->AsString(); !value.isEmpty())
                    Ticked << value;
            rows->GotoBookmark(mark);
            rows->EnableControls();
        }
        CheckAllAct->setText(QStringLiteral("Очистить"));
        CheckAllAct->setData(1);
    } else {
        CheckAllAct->setText(QStringLiteral("Отметить все"));
        CheckAllAct->setData(0);
    }
    KbkGrid->viewport()->update();
    AnalysisGrid->viewport()->update();
}

void TAPayWnd::DeleteCurrent()
{
    if (!PaymentArrival->Active() || PaymentArrival->IsEmpty())
        return;
    const auto text = [this](const char* name) { return PaymentArrival->FieldByName(QString::fromLatin1(name))->AsString(); };
    const QString id = text("ID");
    if (id.isEmpty())
        return;
    if (AskYes(this, QStringLiteral("Удалить начисление для ИНН ") + text("INN") + QStringLiteral(" КПП ") + text("KPP") +
                         QStringLiteral(" ОКАТО ") + text("OKATO") + QStringLiteral(" за ") + text("PQ") +
                         QStringLiteral(" кв. ") + text("PYEAR") + QStringLiteral(" год, на сумму ") + text("AMOUNT") +
                         QStringLiteral(" руб.")))
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = :pID"), {id});
    UpdateSpisok({}, true);
}

void TAPayWnd::DeleteChecked()
{
    if (Ticked.isEmpty())
        return;
    if (AskYes(this, QStringLiteral("Удалить все выбранные начисления")))
        for (const QString& id : std::as_const(Ticked))
            if (!id.isEmpty())
                DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = :pID"), {id});
    UpdateSpisok({}, true);
}

void TAPayWnd::FillForm()
{
    if (!AskYes(this,
                QStringLiteral("Текущие значения будут заменены новыми по состоянию на ") +
                    PeriodEnd.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(". Продолжить?"),
                QStringLiteral("Внимание")))
        return;
    TAnalysisFilter current = filter({});
    if (View == Form1BfView)
        current.Okato.clear();
    DM->ExecSqlText(QStringLiteral("execute procedure PAYMENT_RECALC(:pREG, :pBD, :pED, :pMODE)"),
                    {RecalcTerritory(current), QDateTime(PeriodStart, QTime(0, 0)),
                     QDateTime(PeriodEnd, QTime(23, 59, 59, 999)), View == Form1PnvView ? 2 : 1});
    (View == Form1PnvView ? PaymentArrival : PaymentInfo)->ReQuery();
}

void TAPayWnd::ClearForm()
{
    if (View != Form1PnvView && View != Form1BfView)
        return;
    TkvIBDataSet* form = View == Form1PnvView ? PaymentArrival : PaymentInfo;
    if (!form->Active() || form->IsEmpty())
        return;
    if (AskYes(this, QStringLiteral("Очистить таблицу?"), QStringLiteral("Внимание")))
        form->Delete();
}

void TAPayWnd::OpenAccount()
{
    QString inn, name;
    if (IsKbkView(View)) {
        if (!AdditionPA->Active() || AdditionPA->IsEmpty())
            return;
        inn = AdditionPA->FieldByName(QStringLiteral("INN"))->AsString();
        name = AdditionPA->FieldByName(QStringLiteral("NAME"))->AsString();
    } else {
        if (!PaymentArrival->Active() || PaymentArrival->IsEmpty() || !IsAnalysisView(View))
            return;
        inn = PaymentArrival->FieldByName(QStringLiteral("INN"))->AsString();
        name = PaymentArrival->FieldByName(QStringLiteral("NAME"))->AsString();
    }
    OpenPayerAccount(this, inn, name, QString(), OKATOEdit->text().trimmed());
}

void TAPayWnd::AskPeriod()
{
    if (AskListPeriod(PeriodStart, PeriodEnd))
        UpdateSpisok(QStringLiteral("PDATE"), true);
}

void TAPayWnd::EditSettings()
{
    if (ShowPersonalAccountSettings(2) != 0)
        return;
    SetUpParameters();
    UpdateSpisok(QStringLiteral("PDATE"), true);
}

void TAPayWnd::postForms()
{
    for (TkvIBDataSet* form : {PaymentArrival, PaymentInfo})
        if (form->Active() && (form->State() == dsEdit || form->State() == dsInsert))
            form->Post();
}

void TAPayWnd::Exit()
{
    ShowingErrors(this, [this] { postForms(); })();
    close();
}

void TAPayWnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] { postForms(); })();
    TVestraForm::closeEvent(event);
}

void TAPayWnd::applyTreeWidth()
{
    const int client = width();
    const bool hidden = client <= 700 || FS.Region.size() > 7 || RegionTree->topLevelItemCount() == 0;
    TreePanel->setVisible(!hidden && !treeHidden_);
    TreePanel->setFixedWidth(client <= 800 ? 170 : 350);
}

void TAPayWnd::ResizeColumns()
{
    applyTreeWidth();
    FitColumnToFreeWidth(KbkGrid, 1);
    FitColumnToFreeWidth(PayerGrid, 1);
    FitColumnToFreeWidth(ReportGrid, 1);
    FitColumnToFreeWidth(AnalysisGrid, 9);
}

void TAPayWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

int ShowAPayWindow()
{
    ShowWaitWindow();
    TAPayWnd window;
    CurrentMonthOfModuleYear(window.PeriodStart, window.PeriodEnd);
    FillTerritoryTree(window.RegionTree, window.TreeCodes);
    window.RegionOkato = FS.RegionFromOkato ? FS.Region : RegionOkatoText(FS.Region);
    window.SetUpParameters();
    window.TypeInfoClick(ArrivalsByKbkView);
    window.UpdateSpisok(QStringLiteral("KBK"), false);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.raise();
    window.exec();
    return 1;
}

void RegisterAPayWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowAPayWindow"), [](const QVariantList&) { return QVariant(ShowAPayWindow()); });
}

}   // namespace feecalc

#include "modules/fees/ui/analysis/FinMon.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/analysis/Charter3.h"
#include "modules/fees/ui/analysis/SelectPayers.h"
#include "modules/fees/ui/payments/FTypeWnd.h"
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
#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

const char* const FigureFields[] = {"B0101", "B0301", "B0701", "B0801", "B0901"};
const QString ListAmountFormat = QStringLiteral("### ### ### ###.00");
constexpr int FinEcoNameColumn = 4;
constexpr int FinEcoAmountColumn = 5;
constexpr int FinEcoDebetColumn = 6;
constexpr int FinEcoColumnCount = 13;

// "Информация" in menu order: view and item.
const std::pair<int, const char*> FinEcoViews[] = {
    {0, "Финансово-экономический анализ поступления платежей за негативное воздействие на окружающую среду"},
    {1, "Список задолжников по платежам за негативное воздействие на окружающую среду"},
    {8, "Список плательщиков имеющих переплату по платежам за негативное воздействие на окружающую среду"},
    {17, "Список плательщиков имеющих переплату по платежам за негативное воздействие на окружающую среду без "
         "учета входящего сальдо"},
    {7, "Анализ задолжников по сумме задолженности"},
    {12, "Анализ задолжников по сумме задолженности без учета входящего сальдо"},
    {2, "Анализ плательщиков по сумме платежей за негативное воздействие на окружающую среду"},
    {6, "Анализ плательщиков по сумме начислений за негативное воздействие на окружающую среду"},
    {3, "Реестр плательщиков за негативное воздействие на окружающую среду (по датам платежа)"},
    {16, "Реестр плательщиков за негативное воздействие на окружающую среду с суммацией по ОКАТО/ОКТМО (по "
         "датам платежа)"},
    {13, "Реестр плательщиков за негативное воздействие на окружающую среду по субъекту, без разбивки по ОКАТО "
         "(по датам платежа)"},
    {11, "Реестр плательщиков за негативное воздействие на окружающую среду, за выбранные квартал, год (по "
         "отчетному периоду)"},
    {10, "Реестр плательщиков по видам негативного воздействия на окружающую среду (по датам платежа/начисления)"},
    {4, "Поступление платежей за выбранные квартал, год (по отчетному периоду)"},
    {5, "Начисленная плата за выбранные квартал, год (по отчетному периоду)"},
    {9, "Список задолжников  за выбранные квартал, год (по отчетному периоду)"},
    {14, "Список природопользователей не предоставляющих расчет платы за негативное воздействие на окружающую "
         "среду"},
    {15, "Список природопользователей не предоставляющих расчет платы за негативное воздействие на окружающую "
         "среду (по данным предыдущего периода)"},
};

QString WholeFederation()
{
    return QStringLiteral("Российская федерация");
}

}   // namespace

TFinEcoWnd::TFinEcoWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("FinEcoWnd"));
    setWindowTitle(FinEcoBaseHeading(FinEcoAnalysisView, {}));
    auto* layout = new QVBoxLayout(this);
    const auto action = [this](const char* name, const QString& caption, const QString& hint = {},
                               const QKeySequence& key = {}) { return AddFormAction(this, name, caption, hint, key); };
    SetUpAct = action("SetUpAct", QStringLiteral("Настройка"));
    ExitAct = action("ExitAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"));
    PeriodAct = action("PeriodAct", QStringLiteral("Период"), QStringLiteral("Задать глубину просмотра"));
    CategoriesAct = action("CategoriesAct", QStringLiteral("Категории"),
                           QStringLiteral("Справочник категорий природопользователей"));
    SelectOnAct = action("SelectOnAct", QStringLiteral("Отбор"));
    SelectOffAct = action("SelectOffAct", QStringLiteral("Отключить отбор"));
    AccountAct = action("AccountAct", QStringLiteral("Лиц. счет"), QStringLiteral("Лицевой счет природопользователя"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QStringLiteral("Поиск данных"), QKeySequence(Qt::CTRL | Qt::Key_F));
    ChartAct = action("ChartAct", QStringLiteral("Диаграмма"), QStringLiteral("Графическое представление"));
    RefreshAct = action("RefreshAct", QStringLiteral("Обновить"), QStringLiteral("Обновить список"));
    const char* okatoItems[] = {"ОКАТО - одиночный выбор", "ОКАТО - множественный выбор", "ОКТМО - одиночный выбор",
                                "ОКТМО - множественный выбор"};
    for (int i = 0; i < 4; ++i)
        OkatoActs[i] = new QAction(QString::fromUtf8(okatoItems[i]), this);

    InfoMenu = new QMenu(QStringLiteral("Информация"), this);
    InfoMenu->setObjectName(QStringLiteral("InfoMenu"));
    for (const auto& [view, item] : FinEcoViews) {
        QAction* act = InfoMenu->addAction(QString::fromUtf8(item));
        act->setData(view);
        act->setCheckable(true);
        InfoActs << act;
        connect(act, &QAction::triggered, this, ShowingErrors(this, [this, act] { ChangeInfo(act); }));
    }
    auto* selectMenu = new QMenu(QStringLiteral("Отбор"), this);
    selectMenu->addActions({SelectOnAct, SelectOffAct});
    SelectAct = selectMenu->menuAction();
    SelectAct->setObjectName(QStringLiteral("SelectAct"));
    PrintMenu = new QMenu(QStringLiteral("Печать"), this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    BuildPrintMenu();

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({SetUpAct, ExitAct});
    menu->addMenu(InfoMenu);
    menu->addAction(HelpAct);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    AddMenuToBar(bar, InfoMenu);
    bar->addActions({PeriodAct, CategoriesAct, SelectAct, AccountAct, FindAct});
    AddMenuToBar(bar, PrintMenu);
    bar->addActions({ChartAct, HelpAct, ExitAct});
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(SelectAct)))
        button->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(bar);

    HeadingLabel = Named(new QLabel(this), "HeadingLabel");
    HeadingLabel->setWordWrap(true);
    HeadingLabel->setStyleSheet(QStringLiteral("font-weight: bold; color: navy"));
    layout->addWidget(HeadingLabel);
    auto* territory = new QHBoxLayout;
    territory->addWidget(new QLabel(QStringLiteral("Отбор по\r\nОКАТО/ ОКТМО:"), this));
    OkatoEdit = Named(new QLineEdit(this), "OkatoEdit");
    territory->addWidget(OkatoEdit, 1);
    OkatoButton = Named(new QToolButton(this), "OkatoButton");
    OkatoButton->setText(QStringLiteral("..."));
    OkatoButton->setToolTip(QStringLiteral("Выбор ОКАТО"));
    auto* okatoMenu = new QMenu(OkatoButton);
    for (QAction* act : OkatoActs)
        okatoMenu->addAction(act);
    OkatoButton->setMenu(okatoMenu);
    OkatoButton->setPopupMode(QToolButton::InstantPopup);
    territory->addWidget(OkatoButton);
    layout->addLayout(territory);

    auto* body = new QHBoxLayout;
    TreePanel = Named(new QWidget(this), "TreePanel");
    auto* treeLayout = new QVBoxLayout(TreePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    Tree = Named(new TDataTree(TreePanel), "Tree");
    Tree->setHeaderHidden(true);
    treeLayout->addWidget(Tree);
    body->addWidget(TreePanel);
    auto* faces = new QVBoxLayout;
    FinEco = CreateModuleDataSet(this, "FinEco", QString());
    FinEco->CanEdit = FinEco->CanInsert = FinEco->CanDelete = false;
    FinEcoSource = new TDataSource(FinEco);
    PaymentInfo = CreateModuleDataSet(this, "PaymentInfo", QString());
    PaymentInfo->CanEdit = PaymentInfo->CanInsert = PaymentInfo->CanDelete = false;
    PaymentInfo->AddField<TFloatField>(QStringLiteral("SALDO"), fkCalculated)->DisplayFormat = ListAmountFormat;
    PaymentInfo->OnCalcFields = [](TDataSet* row) {
        TField* amount = row->FindField(QStringLiteral("AMOUNT"));
        TField* debet = row->FindField(QStringLiteral("DEBET"));
        if (amount && debet)
            row->FieldByName(QStringLiteral("SALDO"))->SetAsFloat(debet->AsFloat() - amount->AsFloat());
    };
    PaymentSource = new TDataSource(PaymentInfo);
    buildAnalysisPanel();
    buildListPanel();
    faces->addWidget(AnalysisPanel, 1);
    faces->addWidget(ListPanel, 1);
    body->addLayout(faces, 1);
    layout->addLayout(body, 1);

    auto* status = new QStatusBar(this);
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), this));
    ColumnName = Named(new QLineEdit(this), "ColumnName");
    ColumnName->setReadOnly(true);
    ColumnName->setFrame(false);
    Grid->SetColumnLabel(ColumnName);
    status->addWidget(ColumnName, 1);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), this));
    CountLabel = Named(new QLabel(this), "CountLabel");
    CountLabel->setMinimumWidth(80);
    status->addWidget(CountLabel);
    layout->addWidget(status);
    connect(qApp, &QApplication::focusChanged, ColumnName, [this](QWidget*, QWidget* now) {
        if (now == Tree)
            ColumnName->setText(Tree->currentItem() ? Tree->currentItem()->text(0) : QString());
        else if (now && now != Grid && isAncestorOf(now))
            ColumnName->setText(now->toolTip());
    });

    connect(ExitAct, &QAction::triggered, this, &QDialog::reject);
    connect(HelpAct, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p07.htm")); });
    connect(SetUpAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (ShowPersonalAccountSettings(1) != 0)
                    return;
                SetUpParameters();
                GetLocalName();
                UpdateTable();
            }));
    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (!AskListPeriod(PeriodStart, PeriodEnd))
                    return;
                UpdateTable();
                GetLocalName();
                ResizeColumns();
            }));
    connect(CategoriesAct, &QAction::triggered, this, ShowingErrors(this, [] { SelectPayerCategory(-1, false); }));
    connect(SelectOnAct, &QAction::triggered, this, ShowingErrors(this, [this] { SelectPayers(true); }));
    connect(SelectOffAct, &QAction::triggered, this, ShowingErrors(this, [this] { SelectPayers(false); }));
    connect(AccountAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowAccount(); }));
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(ChartAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowChart(); }));
    connect(RefreshAct, &QAction::triggered, this, ShowingErrors(this, [this] { UpdateTable(); }));
    for (int i = 0; i < 4; ++i)
        connect(OkatoActs[i], &QAction::triggered, this,
                ShowingErrors(this, [this, i] { PickTerritory(i % 2 == 1, i >= 2); }));
    const auto fieldLeft = ShowingErrors(this, [this] {
        if (OkatoEdit->text().trimmed().isEmpty())
            return;
        GetLocalName();
        UpdateTable();
    });
    connect(OkatoEdit, &QLineEdit::editingFinished, this, fieldLeft);
    connect(PeriodBox, &QComboBox::activated, this, ShowingErrors(this, [this] { PeriodChanged(); }));
    connect(YearEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] { PeriodChanged(); }));
    connect(UnitBox, &QComboBox::activated, this, ShowingErrors(this, [this] { UnitChanged(); }));
    // filling the tree reads nothing: its choice is heard from the first click on
    connect(Tree, &QTreeWidget::itemClicked, this, [this] {
        if (!TreeArmed)
            return;
        TreeArmed = false;
        connect(Tree, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] { TreeChanged(); }));
        TreeChanged();
    });
}

TFinEcoWnd::~TFinEcoWnd()
{
    disconnect(qApp, nullptr, ColumnName, nullptr);
    DetachDataControls(this);
    FinEco->Close();
    PaymentInfo->Close();
}

void TFinEcoWnd::buildAnalysisPanel()
{
    AnalysisPanel = Named(new QWidget(this), "AnalysisPanel");
    auto* grid = new QGridLayout(AnalysisPanel);
    grid->addWidget(new QLabel(QStringLiteral("Расчетный период:"), AnalysisPanel), 0, 0);
    PeriodBox = Named(new QComboBox(AnalysisPanel), "PeriodBox");
    PeriodBox->addItems(FinEcoPeriodItems());
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(PeriodBox);
    YearEdit = Named(new QLineEdit(AnalysisPanel), "YearEdit");
    YearEdit->setMaxLength(4);
    YearEdit->setValidator(new QIntValidator(0, 9999, YearEdit));
    YearEdit->setFixedWidth(60);
    periodRow->addWidget(YearEdit);
    periodRow->addStretch();
    grid->addLayout(periodRow, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Единица измерения:"), AnalysisPanel), 1, 0);
    UnitBox = Named(new QComboBox(AnalysisPanel), "UnitBox");
    UnitBox->addItems(FinEcoUnitItems());
    grid->addWidget(UnitBox, 1, 1, Qt::AlignLeft);
    for (int i = 0; i < 5; ++i) {
        FigureLabels[i] = new QLabel(AnalysisPanel);
        FigureLabels[i]->setObjectName(QStringLiteral("FigureLabel%1").arg(i));
        grid->addWidget(FigureLabels[i], i + 2, 0);
        FigureEdits[i] = BoundEdit(AnalysisPanel, FinEcoSource, QString::fromLatin1(FigureFields[i]), true, 200);
        grid->addWidget(FigureEdits[i], i + 2, 1, Qt::AlignLeft);
    }
    auto* legend = Named(new QLabel(QStringLiteral("\"+\" - задолженность, \"-\" - переплата"), AnalysisPanel),
                         "LegendLabel");
    grid->addWidget(legend, 7, 0, 1, 2);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(2, 1);
}

void TFinEcoWnd::buildListPanel()
{
    ListPanel = Named(new QWidget(this), "ListPanel");
    auto* list = new QVBoxLayout(ListPanel);
    list->setContentsMargins(0, 0, 0, 0);
    RangePanel = Named(new QWidget(ListPanel), "RangePanel");
    auto* range = new QHBoxLayout(RangePanel);
    FromLabel = Named(new QLabel(QStringLiteral("Плановые платежи, от"), RangePanel), "FromLabel");
    range->addWidget(FromLabel);
    FromEdit = Named(new QLineEdit(QStringLiteral("1000"), RangePanel), "FromEdit");
    range->addWidget(FromEdit);
    range->addWidget(new QLabel(QStringLiteral("до"), RangePanel));
    ToEdit = Named(new QLineEdit(QStringLiteral("10000"), RangePanel), "ToEdit");
    range->addWidget(ToEdit);
    range->addWidget(new QLabel(QStringLiteral("руб."), RangePanel));
    auto* refresh = new QToolButton(RangePanel);
    refresh->setDefaultAction(RefreshAct);
    range->addWidget(refresh);
    range->addStretch();
    list->addWidget(RangePanel);
    CaptionRow = Named(new QWidget(ListPanel), "CaptionRow");
    auto* captions = new QHBoxLayout(CaptionRow);
    captions->setContentsMargins(0, 0, 0, 0);
    captions->addStretch(1);
    for (const char* pair : {"Воздух стационарные, руб.", "Воздух передвижные, руб.", "Водные объекты, руб.",
                             "Отходы, руб."}) {
        auto* label = new QLabel(QString::fromUtf8(pair), CaptionRow);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        captions->addWidget(label);
    }
    list->addWidget(CaptionRow);
    Grid = new TKVGrid(ListPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {
        {"INN", "ИНН", "ИНН", 90},
        {"KPP", "КПП", "КПП", 80},
        {"OKATO", "ОКАТО/ОКТМО", "ОКАТО/ОКТМО", 95},
        {"", "ОКВЭД", "Список ОКВЭД", 80},
        {"NAME", "Наименование", "Наименование природопользователя", 250},
        {"AMOUNT", "", "", 110},
        {"DEBET", "Начислено, руб", "Начисленный платеж, руб.", 110},
        {"AIR2D", "Начислено", "Плата за выбросы загрязняющих веществ в атмосферный воздух передвижными объектами", 90},
        {"AIR2C", "Уплачено", "Плата за выбросы загрязняющих веществ в атмосферный воздух передвижными объектами", 90},
        {"WATERD", "Начислено", "Плата за выбросы загрязняющих веществ в водные объекты, руб", 90},
        {"WATERC", "Уплачено", "Плата за выбросы загрязняющих веществ в водные объекты, руб", 90},
        {"WASTED", "Начислено", "Плата за размещение отходов производства и потребления, руб", 90},
        {"WASTEC", "Уплачено", "Плата за размещение отходов производства и потребления, руб", 90},
    });
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor& background, bool highlight) {
        TField* kind = PaymentInfo->Active() ? PaymentInfo->FindField(QStringLiteral("PKIND")) : nullptr;
        if (highlight || !kind || kind->AsString().trimmed().isEmpty())
            return;
        const QColor font = categoryColor(kind->AsString().trimmed(), "FONTCOLOR");
        const QColor back = categoryColor(kind->AsString().trimmed(), "COLOR");
        if (font.isValid())
            fontColor = font;
        if (back.isValid())
            background = back;
    };
    list->addWidget(Grid, 1);
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    ArrivalTotal = Named(new QLabel(ListPanel), "ArrivalTotal");
    DebetTotal = Named(new QLabel(ListPanel), "DebetTotal");
    totals->addWidget(ArrivalTotal);
    totals->addWidget(DebetTotal);
    list->addLayout(totals);
    auto* result = new QGridLayout;
    PayersLabel = Named(new QLabel(ListPanel), "PayersLabel");
    result->addWidget(PayersLabel, 0, 0, 1, 2);
    result->addWidget(new QLabel(QStringLiteral("Наименование\r\nприродопользователя:"), ListPanel), 1, 0);
    NameMemo = Named(new TDBMemo(ListPanel), "NameMemo");
    NameMemo->setReadOnly(true);
    NameMemo->setMaximumHeight(40);
    result->addWidget(NameMemo, 1, 1);
    result->addWidget(new QLabel(QStringLiteral("Дополнительная информация о плательщике:"), ListPanel), 2, 0);
    NoteMemo = Named(new TDBMemo(ListPanel), "NoteMemo");
    NoteMemo->setReadOnly(true);
    NoteMemo->setMaximumHeight(60);
    result->addWidget(NoteMemo, 2, 1);
    list->addLayout(result);
}

QColor TFinEcoWnd::categoryColor(const QString& kind, const char* field)
{
    // looked up while the grid paints: PAYMENT_KIND is a short table
    return CategoryColor(PeekFirstValue(QStringLiteral("select ") + QLatin1String(field) +
                                            QStringLiteral(" from PAYMENT_KIND where ID = :pID"),
                                        {kind.toInt()}));
}

int TFinEcoWnd::Divisor() const
{
    return FinEcoDivisor(UnitBox->currentIndex());
}

QString TFinEcoWnd::UnitText() const
{
    return UnitBox->currentText();
}

void TFinEcoWnd::SetFigureLabels()
{
    const QStringList labels = FinEcoPanelLabels(UnitText());
    for (int i = 0; i < 5; ++i)
        FigureLabels[i]->setText(labels[i]);
}

void TFinEcoWnd::SetPeriodBounds(int index, int year)
{
    PeriodStart = QuarterBoundaryDate(index, year, 1);
    PeriodEnd = QuarterBoundaryDate(index, year, 2);
}

void TFinEcoWnd::SetUpParameters()
{
    bool number = false;
    int setting = PeekFirstValue(QStringLiteral("select VAL from CONST where ID = 500301")).trimmed().toInt(&number);
    if (!number)
        setting = 0;
    if (!RegionOkato.isEmpty())
        OkatoEdit->setText(RegionOkatoField(RegionOkato));
    OkatoEdit->setText(ApplyOkatoSetting(OkatoEdit->text(), setting));
}

bool TFinEcoWnd::ChangeInfo(QAction* item)
{
    for (QAction* act : InfoActs)
        act->setChecked(act == item);
    const int view = item->data().toInt();
    if (AsksReportingPeriod(view)) {
        const QString answer = AskCalcInterval(QStringLiteral("Выберите период"), PeriodStart, PeriodEnd);
        if (answer.isEmpty()) {
            // the previous view stays on screen, and so does the tick of its item
            for (QAction* act : InfoActs)
                act->setChecked(act->data().toInt() == View);
            return false;
        }
        Reporting = ParseReportingAnswer(answer);
        PeriodBox->setCurrentIndex(qBound(0, Reporting.ListIndex(), 5));
        SetPeriodBounds(Reporting.BoundsIndex(), Reporting.BoundsYear());
    }
    View = view;
    const bool list = View != FinEcoAnalysisView;
    AnalysisPanel->setVisible(!list);
    ListPanel->setVisible(list);
    for (QAction* act : {SelectAct, AccountAct}) {
        act->setEnabled(PayerActionsShown(View));
        act->setVisible(PayerActionsShown(View));
    }
    ChartAct->setEnabled(!list);
    ChartAct->setVisible(!list);
    PeriodAct->setEnabled(PeriodViewShown(View));
    PeriodAct->setVisible(PeriodViewShown(View));
    FindAct->setEnabled(list);
    FindAct->setVisible(PeriodViewShown(View));
    RangePanel->setVisible(RangePanelShown(View));
    if (View == 2)
        FromLabel->setText(QStringLiteral("Сумма оплаты, от"));
    else if (View == 6)
        FromLabel->setText(QStringLiteral("Плановые платежи, от"));
    CaptionRow->setVisible(View == 10);
    EnablePrintItems();
    GetLocalName();
    NameMemo->SetDataSource(nullptr);
    NoteMemo->SetDataSource(nullptr);
    Grid->SetDataSource(nullptr);
    UpdateTable();
    if (!list) {
        setWindowTitle(FinEcoBaseHeading(FinEcoAnalysisView, {}));
        return true;
    }
    const TFinEcoListLayout layout = FinEcoListLayout(View, Reporting);
    setWindowTitle(layout.Caption);
    const auto column = [this](int index) { return Grid->Columns()[index]; };
    column(FinEcoAmountColumn)->SetFieldName(layout.AmountField);
    column(FinEcoAmountColumn)->SetTitle(layout.AmountTitle);
    Grid->Column(FinEcoAmountColumn)->FullName = layout.AmountLongTitle;
    column(1)->SetVisible(layout.ShowKppOkato);
    column(2)->SetVisible(layout.ShowOkato);
    column(3)->SetVisible(layout.ShowOkved);
    column(3)->SetFieldName(layout.ShowOkved ? QStringLiteral("OKVED") : QString());
    column(FinEcoDebetColumn)->SetVisible(!layout.DebetField.isEmpty());
    if (!layout.DebetField.isEmpty()) {
        column(FinEcoDebetColumn)->SetFieldName(layout.DebetField);
        column(FinEcoDebetColumn)->SetTitle(layout.DebetTitle);
        Grid->Column(FinEcoDebetColumn)->FullName = layout.DebetLongTitle;
    }
    for (int i = 7; i < FinEcoColumnCount; ++i)
        column(i)->SetVisible(layout.ShowKinds);
    Grid->SetDataSource(PaymentSource);
    NameMemo->SetDataSource(PaymentSource);
    NameMemo->SetDataField(QStringLiteral("NAME"));
    ArrivalTotal->setVisible(View != 10);
    DebetTotal->setVisible(View != 10 && !layout.DebetField.isEmpty());
    ResizeColumns();
    return true;
}

void TFinEcoWnd::ChangeInfo(int view)
{
    for (QAction* act : InfoActs)
        if (act->data().toInt() == view) {
            ChangeInfo(act);
            return;
        }
}

void TFinEcoWnd::UpdateTable(bool showWait)
{
    if (showWait)
        ShowWaitWindow();
    const auto hide = qScopeGuard([showWait] {
        if (showWait)
            HideWaitWindow();
    });
    DM->MainTR.EnsureStarted();
    if (View == FinEcoAnalysisView) {
        for (TDBEdit* edit : FigureEdits)
            edit->SetDataSource(nullptr);
        FinEco->Close();
        FinEco->CloseAndClearSql();
        NameMemo->SetDataSource(nullptr);
        NoteMemo->SetDataSource(nullptr);
        FinEco->SelectSQL().SetText(
            QStringLiteral("select * from PAYMENT_FINECO(:pREG,:pQ,:pBDATE,:pEDATE,:pDIVISOR)"));
        FinEco->Params().ParamByName(QStringLiteral("pREG")).SetValue(FinecoScope(OkatoEdit->text()).Argument());
        FinEco->Params().ParamByName(QStringLiteral("pQ")).SetValue(PeriodBox->currentIndex());
        FinEco->Params().ParamByName(QStringLiteral("pBDATE")).SetValue(PeriodStart);
        FinEco->Params().ParamByName(QStringLiteral("pEDATE")).SetValue(PeriodEnd);
        FinEco->Params().ParamByName(QStringLiteral("pDIVISOR")).SetValue(Divisor());
        FinEco->Open();
        const QString format = UnitBox->currentIndex() == 0 ? QStringLiteral("#0.00") : QStringLiteral("#0.000");
        for (int i = 0; i < 3; ++i)
            FinEco->FieldByName(QString::fromLatin1(FigureFields[i]))->DisplayFormat = format;
        for (TDBEdit* edit : FigureEdits)
            edit->SetDataSource(FinEcoSource);
        Colorize();
        CountLabel->setText(QStringLiteral("1"));
        return;
    }
    const TFinEcoScope scope = DebtorListScope(View, OkatoEdit->text(), FS.Region, Selection);
    const auto [fourth, fifth] = DebtorListNumbers(View, ToEdit->text(), FromEdit->text(), Reporting);
    const TBoundCondition statement = DebtorListStatement(Selection);
    PaymentInfo->Close();
    PaymentInfo->CloseAndClearSql();
    PaymentInfo->SelectSQL().SetText(statement.Text);
    PaymentInfo->Params().ParamByName(QStringLiteral("pTEXT")).SetValue(scope.Argument());
    PaymentInfo->Params().ParamByName(QStringLiteral("pBDATE")).SetValue(PeriodStart);
    PaymentInfo->Params().ParamByName(QStringLiteral("pEDATE")).SetValue(PeriodEnd);
    PaymentInfo->Params().ParamByName(QStringLiteral("pVALUE1")).SetValue(fourth);
    PaymentInfo->Params().ParamByName(QStringLiteral("pVALUE2")).SetValue(fifth);
    for (const auto& [name, value] : statement.Values)
        PaymentInfo->Params().ParamByName(name).SetValue(value);
    PaymentInfo->Open();
    PaymentInfo->Last();
    for (const char* name : {"AMOUNT", "DEBET", "SALDO"})
        if (TField* field = PaymentInfo->FindField(QString::fromLatin1(name)))
            field->DisplayFormat = ListAmountFormat;
    if (PaymentInfo->FindField(QStringLiteral("NOTE"))) {
        NoteMemo->SetDataSource(PaymentSource);
        NoteMemo->SetDataField(QStringLiteral("NOTE"));
    }
    const int count = PaymentInfo->RecordCount();
    CountLabel->setText(QString::number(count));
    PayersLabel->setText(QStringLiteral("Всего плательщиков:  ") + QString::number(count));
    const auto total = [this](const char* name) {
        TField* field = PaymentInfo->FindField(QString::fromLatin1(name));
        return field && !PaymentInfo->IsEmpty() ? FormatFloat(ListAmountFormat, field->AsFloat()).trimmed() : QString();
    };
    ArrivalTotal->setText(total("PSUM_ARRIVAL"));
    DebetTotal->setText(total("PSUM_DEBET"));
    ListOrder = ListDivisor = -1;
}

void TFinEcoWnd::Colorize()
{
    for (int i = 3; i < 5; ++i) {
        const bool debt = FinEco->Active() && !FinEco->IsEmpty() &&
                          FinEco->FieldByName(QString::fromLatin1(FigureFields[i]))->AsFloat() > 0;
        FigureEdits[i]->setStyleSheet(debt ? QStringLiteral("color: red") : QString());
    }
}

QString TFinEcoWnd::territoryHeading() const
{
    QStringList names;
    for (const QString& code : feecalc::TerritoryCodes(OkatoEdit->text()))
        names << PeekFirstValue(QStringLiteral("select name from klokato where kod = :pKOD"),
                                {PadRightWith(QLatin1Char('0'), code, 11)})
                     .trimmed();
    return names.join(QStringLiteral(", "));
}

void TFinEcoWnd::GetLocalName()
{
    QString heading;
    if (!feecalc::TerritoryCodes(OkatoEdit->text()).isEmpty()) {
        heading = territoryHeading();
    } else {
        heading = FinEcoBaseHeading(View, Reporting);
        if (IsChosen(FS.Region)) {
            RegionFullName = FS.RegionFromOkato
                                 ? PeekFirstValue(QStringLiteral("select name from klokato where kod = :pKOD"),
                                                  {PadRightWith(QLatin1Char('0'), FS.Region, 11)})
                                       .trimmed()
                                 : DM->GetRegionFullName(FS.Region).trimmed();
            heading += QLatin1Char(' ') + RegionFullName;
        } else {
            RegionFullName = WholeFederation();
            heading += QLatin1Char(' ') + WholeFederation();
        }
    }
    if (HeadingEndsWithPeriod(View))
        heading += QStringLiteral(", ") + DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
    HeadingLabel->setText(heading.trimmed());
}

void TFinEcoWnd::ResizeColumns()
{
    int others = 0;
    for (int i = 0; i < FinEcoColumnCount; ++i)
        if (i != FinEcoNameColumn && Grid->Columns()[i]->Visible())
            others += Grid->Columns()[i]->Width();
    Grid->Columns()[FinEcoNameColumn]->SetWidth(qMax(150, Grid->viewport()->width() - others - 26));
}

void TFinEcoWnd::PeriodChanged()
{
    bool number = false;
    const int year = YearEdit->text().toInt(&number);
    SetPeriodBounds(PeriodBox->currentIndex(), number ? year : QDate::currentDate().year());
    HeadingLabel->setText(FinEcoBaseHeading(FinEcoAnalysisView, {}) + QStringLiteral(" за период ") +
                          DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)).trimmed());
    UpdateTable();
}

void TFinEcoWnd::UnitChanged()
{
    SetFigureLabels();
    UpdateTable();
}

void TFinEcoWnd::PickTerritory(bool multiple, bool oktmo)
{
    const QStringList codes = PickTerritoryCodes(multiple, oktmo);
    if (codes.isEmpty())
        return;
    OkatoEdit->setText(codes.join(QLatin1Char(';')));
    UpdateTable();
    ResizeColumns();
}

void TFinEcoWnd::TreeChanged()
{
    const QTreeWidgetItem* node = Tree->currentItem();
    const QString code = TerritoryCodes.value(node ? TDataTree::StateIndex(node) : -1).trimmed();
    if (FS.RegionFromOkato) {
        FS.Region = code;
        OkatoEdit->setText(code);
    } else {
        FS.Region = code.isEmpty() ? QStringLiteral("0") : code;
        RegionOkato = RegionOkatoOfCode(FS.Region);
        OkatoEdit->setText(RegionOkato.isEmpty() ? QString() : RegionOkatoField(RegionOkato));
    }
    UpdateTable();
    GetLocalName();
    ResizeColumns();
}

void TFinEcoWnd::SelectPayers(bool on)
{
    Selection.clear();
    if (on) {
        ShowSelectPayersWindow(Selection);
        ResizeColumns();
    }
    // the button shows whether a selection is on
    SelectAct->setCheckable(true);
    SelectAct->setChecked(!Selection.isEmpty());
    UpdateTable();
}

void TFinEcoWnd::ShowAccount()
{
    if (View == FinEcoAnalysisView || !PaymentInfo->Active() || PaymentInfo->IsEmpty())
        return;
    OpenPayerAccount(this, PaymentInfo->FieldByName(QStringLiteral("INN"))->AsString(),
                     PaymentInfo->FieldByName(QStringLiteral("NAME"))->AsString(), QString(), OkatoEdit->text());
}

void TFinEcoWnd::ShowChart()
{
    ShowChart3Window(PeriodBox->currentIndex(), QString(), PeriodEnd, PeriodStart);
}

void TFinEcoWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    const int client = width();
    TreePanel->setVisible(client > 700 && FS.Region.size() <= 7 && Tree->topLevelItemCount() > 0);
    TreePanel->setFixedWidth(client <= 800 ? 170 : 350);
    ResizeColumns();
}

void TFinEcoWnd::Prepare()
{
    if (!IsChosen(FS.Region) || FS.Region.size() <= 7) {
        if (FS.RegionFromOkato)
            FillOkatoTreeView(Tree, TerritoryCodes);
        else
            FillRegionTreeView(Tree, TerritoryCodes);
        TreeArmed = true;
    }
    UnitBox->setCurrentIndex(RegionChosen() ? 1 : 2);
    SetFigureLabels();
    YearEdit->setText(FS.Year);
    bool number = false;
    const int year = FS.Year.toInt(&number);
    PeriodBox->setCurrentIndex(QuarterOfMonth(QDate::currentDate().month()));
    SetPeriodBounds(PeriodBox->currentIndex(), number && year > 0 ? year : QDate::currentDate().year());
    // in the OKATO mode the region code is the territory and the field stays empty
    RegionOkato = FS.RegionFromOkato ? FS.Region : RegionOkatoOfCode(FS.Region);
    SetUpParameters();
    if (FS.RegionFromOkato)
        OkatoEdit->clear();
    ChangeInfo(FinEcoAnalysisView);
}

int ShowFinEcoWindow()
{
    ShowWaitWindow();
    TFinEcoWnd window;
    window.Prepare();
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.activateWindow();
    window.exec();
    return 1;
}

void RegisterFinEcoWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowFinEcoWindow"), [](const QVariantList&) { return QVariant(ShowFinEcoWindow()); });
}

}   // namespace feecalc

/*
 * Runs a dam-breach calculation for one accident of the register and keeps its inputs in three
 * tables that share the accident's ID: one row of dam values, the area-by-depth rows and the
 * valley sections. ShowDamBreachWindow sets the mode and the accident, then SchemaSync opens the
 * tables for that ID. Edits are posted and committed as the user works, and actCalcExecute checks
 * the inputs before RunCalculation reads them back from the database and passes them to
 * RunBreachStages. The outcome lives in the shared Run object, which the result pages and the
 * calculated section columns show, so it lasts only until the window closes.
 */
#include "modules/damrisk/ui/RD0360703Unit.h"

#include "modules/damrisk/core/AreaPartition.h"
#include "modules/damrisk/ui/DopParamForm.h"
#include "modules/damrisk/ui/InputForm.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/formula/ui/MLabel.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"
#include "platform/text/Exception.h"
#include "platform/text/NumberText.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace damrisk {

namespace {

const QString WindowCaption = QStringLiteral("Расчет развития гидродинамических аварий на накопителях жидких промышленных отходов");

// The dam's values "Расчет" requires; the initial conditions after them.
const QStringList DamColumns = {QStringLiteral("HMAX"), QStringLiteral("L0"),   QStringLiteral("MOTK"), QStringLiteral("NOTK"),
                                QStringLiteral("RO_S"), QStringLiteral("RO_D"), QStringLiteral("RO_J"), QStringLiteral("NU"),
                                QStringLiteral("D"),    QStringLiteral("GT"),   QStringLiteral("CH")};
// The same list serves three purposes: SetDefaultInitialConditions clears and fills these columns,
// actCalcExecute refuses to run while one is null, and RepaintRequired colours their edits.
const QStringList InitialColumns = {QStringLiteral("Y0"), QStringLiteral("B0"), QStringLiteral("H0"), QStringLiteral("DY0")};

// The values are tab indexes, so their order must follow the addTab calls on InputPages in
// BuildWindow. A page inserted there without a matching entry here would send the error messages
// to the wrong tab.
enum TInputPage { ipDam, ipStorage, ipRoute, ipInitial };

// A scheme of the input pages: the dam's cross-section with the storage behind it and the valley below.
QPixmap DamCrossSection()
{
    QPixmap picture(300, 120);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The liquid is painted first and reaches x = 90, under the dam's inner slope that runs from x
    // = 60 to 120. The polygon drawn next covers the overlap, so the liquid seems to end at the
    // slope.
    p.fillRect(QRect(0, 50, 90, 60), QColor(120, 170, 220));
    // The points run from the inner toe up to the crest and down to the outer toe. The crest is 30
    // pixels wide at y = 30 and the base lies at y = 110, which the height mark at x = 265
    // repeats.
    QPolygon dam({QPoint(60, 110), QPoint(120, 30), QPoint(150, 30), QPoint(250, 110)});
    p.setBrush(QColor(170, 140, 100));
    p.setPen(QPen(Qt::black, 1));
    p.drawPolygon(dam);
    p.drawLine(0, 110, 300, 110);
    p.drawText(122, 24, QStringLiteral("l0"));
    p.drawText(70, 60, QStringLiteral("1:m"));
    p.drawText(205, 70, QStringLiteral("1:n"));
    p.drawLine(265, 30, 265, 110);
    p.drawText(270, 74, QStringLiteral("Hmax"));
    return picture;
}

QLabel* Scheme(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(DamCrossSection());
    return label;
}

}   // namespace

// The data sets and their sources must exist before the window is built, because the pages bind
// their edits and grids to the sources. Nothing is read from the tables yet: that waits for
// SchemaSync, when the accident is known.
TRD0360703::TRD0360703()
{
    setObjectName(QStringLiteral("RD0360703"));
    setWindowTitle(WindowCaption);
    resize(1280, 820);
    steps_ = std::make_unique<TkvMemoryData>();
    search1_ = std::make_unique<TkvMemoryData>();
    search2_ = std::make_unique<TkvMemoryData>();
    sections_ = std::make_unique<TkvMemoryData>();
    OpenDataSets();
    BuildWindow();
}

// The three sources are plain pointers created in OpenDataSets and are deleted by hand here. The
// memory tables of the results are held by unique_ptr and need no line of their own.
TRD0360703::~TRD0360703()
{
    delete varSource_;
    delete funSource_;
    delete partSource_;
}

// Prepares the data sets but does not open them. Their queries take the accident as the parameter
// ID, which SchemaSync fills before it calls Open. The event handlers set here keep the chart, the
// soil box and the result pages in step with the current rows.
void TRD0360703::OpenDataSets()
{
    DAMRISK_VAR = CreateDataSet();
    DAMRISK_VAR->SetTablename(QStringLiteral("DAMRISK_VAR"));
    DAMRISK_VAR->SelectSQL().SetText(QStringLiteral("select * from DAMRISK_VAR where ID = :ID"));
    DAMRISK_FUN = CreateDataSet();
    DAMRISK_FUN->SetTablename(QStringLiteral("DAMRISK_FUN"));
    DAMRISK_FUN->SelectSQL().SetText(QStringLiteral("select * from DAMRISK_FUN where ID = :ID and T = 0 order by H"));
    DAMRISK_Part = CreateDataSet();
    DAMRISK_Part->SetTablename(QStringLiteral("DAMRISK_PART"));
    DAMRISK_Part->SelectSQL().SetText(QStringLiteral("select * from DAMRISK_PART where ID = :ID order by NUM"));
    for (TkvIBDataSet* set : {DAMRISK_VAR, DAMRISK_FUN, DAMRISK_Part}) {
        set->AutoGen = true;
        set->PostAfterEdit = true;
    }
    // Rows are not to be added from the grids. Depths come in through SQL in InsertDepth and
    // SplitDepths, and sections through AddSection, which lifts the ban for the length of one
    // insertion and numbers the row itself.
    DAMRISK_FUN->CanInsert = false;
    DAMRISK_Part->CanInsert = false;
    // CommitRetaining saves the posted row at once yet keeps the transaction context, so the open
    // data sets can go on working in the same transaction.
    DAMRISK_VAR->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    // The soil box is a plain combo box without a binding to GT, so this handler carries the value
    // from the row to the box. BuildDamPage holds the way back. The handler is installed before
    // the box is created, hence the test of GtBox.
    DAMRISK_VAR->AfterScroll = [this](TDataSet* set) {
        if (!GtBox)
            return;
        // Without the block, showing a stored soil type would run the box's own handler, which
        // would edit and post the row that has only just been read.
        const QSignalBlocker block(GtBox);
        TField* gt = set->FieldByName(QStringLiteral("GT"));
        GtBox->setCurrentIndex(gt->IsNull() ? -1 : gt->AsInteger());
    };
    // Shared by the depths and the sections. The commit comes before the drawing, and the chart
    // then reads the depths back from the table, so it shows what was stored and not what a grid
    // cell holds.
    const auto afterPost = [this](TDataSet*) {
        mdm::DM->MainTR.CommitRetaining();
        DrawAreaChart();
    };
    DAMRISK_FUN->AfterPost = afterPost;
    DAMRISK_Part->AfterPost = afterPost;
    // The results of the sections as the last run gave them.
    for (const char* name : {"li", "ui", "hi", "bi", "hkr", "hh", "ls", "S", "P", "Ii", "Dist", "T"})
        DAMRISK_Part->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 30;
    DAMRISK_Part->OnCalcFields = [this](TDataSet* set) { ShowSectionCells(set); };
    // Section 0 has its own editing rule, so a move to another row must set the column locks anew
    // before the stage 3 page is refreshed for that row.
    DAMRISK_Part->AfterScroll = [this](TDataSet*) {
        ApplySectionEditRule();
        RefreshStage3();
    };
    varSource_ = new TDataSource(DAMRISK_VAR);
    funSource_ = new TDataSource(DAMRISK_FUN);
    partSource_ = new TDataSource(DAMRISK_Part);
}

// Builds the toolbar and the two halves of the splitter, inputs and results. The tab indexes made
// here are used as numbers elsewhere: TInputPage for the inputs, and 0 to 3 in the switch below
// and in actCalcExecute for the results.
void TRD0360703::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(this);
    layout->addWidget(toolBar);

    actCalc = new QAction(QStringLiteral("Расчет"), this);
    actCalc->setObjectName(QStringLiteral("actCalc"));
    connect(actCalc, &QAction::triggered, this, ShowingErrors(this, [this] { actCalcExecute(); }));
    actParams = new QAction(QStringLiteral("Параметры расчета"), this);
    actParams->setObjectName(QStringLiteral("actParams"));
    connect(actParams, &QAction::triggered, this, ShowingErrors(this, [this] { actParamsExecute(); }));

    auto* service = new QToolButton(toolBar);
    service->setObjectName(QStringLiteral("ServiceButton"));
    service->setText(QStringLiteral("Сервис"));
    service->setPopupMode(QToolButton::MenuButtonPopup);
    auto* serviceMenu = new QMenu(service);
    serviceMenu->addAction(actParams);
    service->setMenu(serviceMenu);
    // In MenuButtonPopup mode only the arrow opens the menu. A click on the button itself is
    // passed on to actCalc, so it starts the calculation just as the separate toolbar action does.
    connect(service, &QToolButton::clicked, actCalc, &QAction::trigger);
    toolBar->addWidget(service);

    auto* help = new QToolButton(toolBar);
    help->setText(QStringLiteral("Помощь"));
    help->setPopupMode(QToolButton::InstantPopup);
    auto* helpMenu = new QMenu(help);
    connect(helpMenu->addAction(QStringLiteral("Нормативная документация")), &QAction::triggered, this,
            [] { ShowHelp(QStringLiteral("DamRisk.chm"), QStringLiteral("RD0360703.htm")); });
    connect(helpMenu->addAction(QStringLiteral("Инструкция пользователя")), &QAction::triggered, this,
            [] { ShowHelp(QStringLiteral("DamRisk.chm"), QStringLiteral("Ввод исходных данных.htm")); });
    help->setMenu(helpMenu);
    toolBar->addWidget(help);
    toolBar->addAction(actCalc);

    auto* print = new QToolButton(toolBar);
    print->setText(QStringLiteral("Печать"));
    print->setPopupMode(QToolButton::InstantPopup);
    auto* printMenu = new QMenu(print);
    // Pointers to the member actions let one loop create them and store them in their fields. The
    // position in the array is the form number handed to Print, so both arrays must keep the same
    // order.
    QAction** printActions[] = {&actPrintBrief, &actPrintFull, &actPrintTable, &actPrintGraphs};
    const char* printNames[] = {"Краткая форма", "Расширенная форма", "Табличная форма", "Графики"};
    for (int form = 0; form < 4; ++form) {
        *printActions[form] = printMenu->addAction(QString::fromUtf8(printNames[form]));
        connect(*printActions[form], &QAction::triggered, this, ShowingErrors(this, [this, form] { Print(form); }));
    }
    print->setMenu(printMenu);
    toolBar->addWidget(print);

    actLayout1 = toolBar->addAction(QStringLiteral("Исходные данные слева"));
    actLayout2 = toolBar->addAction(QStringLiteral("Исходные данные справа"));
    connect(actLayout1, &QAction::triggered, this, [this] { PutInputLeft(true); });
    connect(actLayout2, &QAction::triggered, this, [this] { PutInputLeft(false); });
    connect(toolBar->addAction(QStringLiteral("Назад")), &QAction::triggered, this, &QDialog::close);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    body_ = splitter;
    layout->addWidget(splitter, 1);

    inputPart_ = new QWidget(splitter);
    inputPart_->setObjectName(QStringLiteral("InputPanel"));
    auto* inputLayout = new QVBoxLayout(inputPart_);
    inputLayout->addWidget(new QLabel(QStringLiteral("Исходные данные"), inputPart_));
    InputPages = new QTabWidget(inputPart_);
    InputPages->setObjectName(QStringLiteral("InputPages"));
    InputPages->addTab(BuildDamPage(), QStringLiteral("Дамба"));
    InputPages->addTab(BuildStoragePage(), QStringLiteral("Накопитель"));
    InputPages->addTab(BuildRoutePage(), QStringLiteral("Трасса растекания"));
    InputPages->addTab(BuildInitialPage(), QStringLiteral("Начальные условия"));
    inputLayout->addWidget(InputPages, 1);
    // The chart takes its axis limits from HMAX and MAXF, and posting the dam's row does not
    // redraw it. Redrawing on entry to the storage page picks up an HMAX changed on the dam page.
    connect(InputPages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == ipStorage)
            DrawAreaChart();
    });

    resultPart_ = new QWidget(splitter);
    resultPart_->setObjectName(QStringLiteral("ResultPanel"));
    auto* resultLayout = new QVBoxLayout(resultPart_);
    resultLayout->addWidget(new QLabel(QStringLiteral("Результаты этапов расчетов"), resultPart_));
    ResultPages = new QTabWidget(resultPart_);
    ResultPages->setObjectName(QStringLiteral("ResultPages"));
    ResultPages->addTab(BuildStage1Page(), QStringLiteral("1. Расчет образования прорана"));
    ResultPages->addTab(BuildStage2Page(), QStringLiteral("2. Определение параметров потока в сечении у подошвы откоса дамбы"));
    ResultPages->addTab(BuildStage3Page(), QStringLiteral("3. Расчет максимальных параметров потока по трассе растекания"));
    ResultPages->addTab(BuildChartPage(), QStringLiteral("Графики"));
    resultLayout->addWidget(ResultPages, 1);
    // A result page is filled when the user turns to it, so a new run need not refresh the pages
    // that are out of sight.
    connect(ResultPages, &QTabWidget::currentChanged, this, [this](int page) {
        switch (page) {
        case 0: RefreshStage1(); break;
        case 1: RefreshStage2(); break;
        case 2: RefreshStage3(); break;
        default: {
            // The chart page starts with the first entry of the box. Its signal is blocked so that
            // the reset does not set off the box's own handler beside the explicit RefreshChart
            // call.
            const QSignalBlocker block(ComboBox2);
            ComboBox2->setCurrentIndex(0);
            RefreshChart();
        }
        }
    });
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    // The widgets already stand in this order. The call is needed for the toolbar, where it hides
    // the action for the side now in use.
    PutInputLeft(true);
}

// QSplitter moves a widget it already holds when insertWidget is called again, so the input half
// changes sides without being rebuilt. Only the action that leads to the other side stays visible.
void TRD0360703::PutInputLeft(bool left)
{
    auto* splitter = static_cast<QSplitter*>(body_);
    splitter->insertWidget(left ? 0 : 1, inputPart_);
    actLayout1->setVisible(!left);
    actLayout2->setVisible(left);
}

// Adds one row of caption, formula symbol and bound edit below the rows already in the grid. The
// grid must already sit in its page's layout, because the page found through parentWidget()
// becomes the parent of the new widgets.
TDBEdit* TRD0360703::AddColumnEdit(QGridLayout* grid, const QString& column, const QString& symbol, const QString& caption)
{
    QWidget* parent = grid->parentWidget();
    const int row = grid->rowCount();
    auto* text = new QLabel(caption, parent);
    text->setWordWrap(true);
    grid->addWidget(text, row, 0);
    auto* formula = new TMLabel(parent);
    formula->setText(symbol);
    grid->addWidget(formula, row, 1);
    TDBEdit* edit = BoundEdit(parent, varSource_, column, false);
    grid->addWidget(edit, row, 2);
    // A second edit of a column (HMAX on two pages) keeps the first in the table of edits.
    if (!edits_.contains(column))
        edits_.insert(column, edit);
    // Highlight is off until actCalcExecute meets a missing value. From then on the red marks
    // follow the typing, and a field loses its mark as soon as it holds text, before the row is
    // posted.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (Highlight)
            RepaintRequired();
    });
    return edit;
}

QWidget* TRD0360703::BuildDamPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Scheme(page));
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    AddColumnEdit(grid, QStringLiteral("HMAX"), QStringLiteral("H_max"),
                  QStringLiteral("Наибольшая разность отметок гребня дамбы и вытекания отходов, м"));
    AddColumnEdit(grid, QStringLiteral("L0"), QStringLiteral("l_0"), QStringLiteral("Ширина гребня дамбы, м"));
    AddColumnEdit(grid, QStringLiteral("MOTK"), QStringLiteral("m_отк"), QStringLiteral("Заложение внутреннего откоса дамбы, 1:"));
    AddColumnEdit(grid, QStringLiteral("NOTK"), QStringLiteral("n_отк"), QStringLiteral("Заложение внешнего откоса дамбы, 1:"));
    // LD0 is not in DamColumns, so an empty value is neither coloured red nor caught by the first
    // test in actCalcExecute. RunCalculation passes 0 for it.
    AddColumnEdit(grid, QStringLiteral("LD0"), QStringLiteral("L_0"), QStringLiteral("Длина внешнего откоса дамбы, м"));
    AddColumnEdit(grid, QStringLiteral("RO_S"), QStringLiteral("rho_s"), QStringLiteral("Плотность частиц грунта, т/м3"));
    AddColumnEdit(grid, QStringLiteral("RO_D"), QStringLiteral("rho_d"),
                  QStringLiteral("Средняя плотность сухого грунта тела дамбы, т/м3"));
    AddColumnEdit(grid, QStringLiteral("RO_J"), QStringLiteral("rho_ж"), QStringLiteral("Плотность жидких отходов, т/м3"));
    AddColumnEdit(grid, QStringLiteral("NU"), QStringLiteral("nu"),
                  QStringLiteral("Кинематический коэффициент вязкости жидких отходов, см2/с (для воды 0,0101)"));
    AddColumnEdit(grid, QStringLiteral("D"), QStringLiteral("d"), QStringLiteral("Средневзвешенный размер частиц грунта, мм"));
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Тип грунта"), page), row, 0);
    GtBox = new QComboBox(page);
    GtBox->setObjectName(QStringLiteral("GtBox"));
    // The position of an item is the number stored in GT: 0, 1 or 2 from top to bottom. Reordering
    // the items would change the meaning of rows already saved.
    GtBox->addItems({QStringLiteral("супесь"), QStringLiteral("суглинок"), QStringLiteral("глина")});
    GtBox->setCurrentIndex(-1);
    grid->addWidget(GtBox, row, 2);
    // Writes the choice straight into the row. An index of -1 means no choice and is ignored, so
    // it never clears GT. Post also saves whatever else was pending in the row, and its AfterPost
    // commits it.
    connect(GtBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!DAMRISK_VAR->Active() || index < 0)
            return;
        // The row may already be in edit because of a bound edit. Then the choice joins that edit
        // instead of opening a new one.
        if (DAMRISK_VAR->State() == dsBrowse)
            DAMRISK_VAR->Edit();
        DAMRISK_VAR->FieldByName(QStringLiteral("GT"))->SetAsInteger(index);
        DAMRISK_VAR->Post();
        if (Highlight)
            RepaintRequired();
    });
    AddColumnEdit(grid, QStringLiteral("CH"), QStringLiteral("C^H"), QStringLiteral("Нормативное удельное сцепление грунта, Па"));
    layout->addStretch();
    return page;
}

QWidget* TRD0360703::BuildStoragePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    // This is the second edit of HMAX, bound to the same field as the one on the dam page. Its own
    // object name tells the two apart, and RepaintRequired colours only the first.
    AddColumnEdit(grid, QStringLiteral("HMAX"), QStringLiteral("H_max"),
                  QStringLiteral("Наибольшая разность отметок гребня дамбы и вытекания отходов, м"))
        ->setObjectName(QStringLiteral("HMAXEdit2"));
    AddColumnEdit(grid, QStringLiteral("MAXF"), QStringLiteral("F_max"),
                  QStringLiteral("Площадь хранилища при максимальном заполнении, м2"));
    AddColumnEdit(grid, QStringLiteral("MINF"), QStringLiteral("F_min"),
                  QStringLiteral("Площадь хранилища при максимальной глубине вытекания, м2"));
    AddColumnEdit(grid, QStringLiteral("MAXV"), QStringLiteral("V_max"),
                  QStringLiteral("Объем хранилища при максимальном заполнении, м3"));

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 1);
    KVGrid2 = new TKVGrid(page);
    KVGrid2->setObjectName(QStringLiteral("KVGrid2"));
    KVGrid2->SetDataSource(funSource_);
    AddGridColumn(KVGrid2, QStringLiteral("H"), QStringLiteral("Уровень,м"));
    AddGridColumn(KVGrid2, QStringLiteral("VAL"), QStringLiteral("Площадь,м2"));
    left->addWidget(KVGrid2, 1);
    auto* buttons = new QHBoxLayout;
    InsertDepthButton = new QPushButton(QStringLiteral("Ввод"), page);
    InsertDepthButton->setObjectName(QStringLiteral("InsertDepthButton"));
    DeleteDepthButton = new QPushButton(QStringLiteral("Удаление"), page);
    DeleteDepthButton->setObjectName(QStringLiteral("DeleteDepthButton"));
    auto* split = new QToolButton(page);
    split->setText(QStringLiteral("Разбить "));
    split->setPopupMode(QToolButton::InstantPopup);
    auto* splitMenu = new QMenu(split);
    actSplitByStep = splitMenu->addAction(QStringLiteral("По метражу"));
    actSplitEqual = splitMenu->addAction(QStringLiteral("На равные части"));
    split->setMenu(splitMenu);
    // The element type is spelled out because the three pointers have different types, QPushButton
    // and QToolButton, from which a list type cannot be deduced.
    for (QWidget* button : std::initializer_list<QWidget*>{InsertDepthButton, DeleteDepthButton, split})
        buttons->addWidget(button);
    left->addLayout(buttons);
    connect(InsertDepthButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { InsertDepth(); }));
    connect(DeleteDepthButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DeleteDepth(); }));
    connect(actSplitByStep, &QAction::triggered, this, ShowingErrors(this, [this] { SplitDepths(0); }));
    connect(actSplitEqual, &QAction::triggered, this, ShowingErrors(this, [this] { SplitDepths(1); }));

    auto* right = new QVBoxLayout;
    body->addLayout(right, 2);
    ChartPointLabel = new QLabel(page);
    ChartPointLabel->setObjectName(QStringLiteral("ChartPointLabel"));
    right->addWidget(ChartPointLabel);
    Chart1 = new TDBChart(page);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setMinimumSize(320, 260);
    Chart1->Legend.Visible = false;
    // Mouse presses on the chart reach AreaChartClick through eventFilter of this window, which
    // lets the user set areas by clicking.
    Chart1->installEventFilter(this);
    right->addWidget(Chart1, 1);
    return page;
}

QWidget* TRD0360703::BuildRoutePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Scheme(page));
    KVGrid1 = new TKVGrid(page);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->SetDataSource(partSource_);
    // The order of the columns matters in two other places. ApplySectionEditRule locks the first
    // two, NUM and L, and the group captions below count their columns from this list.
    const std::pair<const char*, const char*> columns[] = {
        {"NUM", "№\r\nствора"},       {"L", "Расстоя-\r\n ние от\r\n дамбы,м"}, {"AD", " \r\nдна"},
        {"AOR", "правого\r\nберега"}, {"AOL", "левого\r\nберега"},              {"ZR", "правого\r\nберега"},
        {"ZL", "левого\r\nберега"}};
    QStringList titles;
    for (const auto& [field, title] : columns) {
        AddGridColumn(KVGrid1, QLatin1String(field), QString::fromUtf8(title));
        titles << QString::fromUtf8(title);
    }
    // The titles stand on header panels, the elevations and the slopes under their group captions.
    KVGrid1->SetOptions(KVGrid1->Options() & ~TGridOptions(dgTitles));
    // The two numbers of a group are its first column and its width. Thus 2, 3 spans AD, AOR and
    // AOL, and 5, 2 spans ZR and ZL.
    SectionHeader = NewGroupedHeader(page, titles,
                                     {{QStringLiteral("Абсолютные отметки,м"), 2, 3}, {QStringLiteral("Заложение откосов\nлога"), 5, 2}});
    SectionHeader->setObjectName(QStringLiteral("SectionHeader"));
    layout->addWidget(SectionHeader);
    // The header is a separate widget above the grid, so it has to be laid out again when the grid
    // is resized, or its titles would drift away from their columns.
    RefitOnResize(KVGrid1, [this] { LayOutGroupedHeader(SectionHeader, KVGrid1); });
    // Greys the number and the distance of section 0, the two cells ApplySectionEditRule makes
    // read-only. Other cells are set to white explicitly.
    KVGrid1->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool) {
        const QString name = field ? field->FieldName.toUpper() : QString();
        const bool first = DAMRISK_Part->FieldByName(QStringLiteral("NUM"))->AsInteger() == 0;
        background = first && (name == QLatin1String("NUM") || name == QLatin1String("L")) ? QColor(227, 227, 227)
                                                                                           : QColor(Qt::white);
    };
    layout->addWidget(KVGrid1, 1);
    auto* buttons = new QHBoxLayout;
    AddSectionButton = new QPushButton(QStringLiteral("Добавить"), page);
    AddSectionButton->setObjectName(QStringLiteral("AddSectionButton"));
    DeleteSectionButton = new QPushButton(QStringLiteral("Удалить"), page);
    DeleteSectionButton->setObjectName(QStringLiteral("DeleteSectionButton"));
    buttons->addWidget(AddSectionButton);
    buttons->addWidget(DeleteSectionButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(AddSectionButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { AddSection(); }));
    connect(DeleteSectionButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DeleteSection(); }));
    return page;
}

QWidget* TRD0360703::BuildInitialPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Scheme(page));
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    AddColumnEdit(grid, QStringLiteral("Y0"), QStringLiteral("y_0"), QStringLiteral("начальная глубина прорана, м"));
    AddColumnEdit(grid, QStringLiteral("B0"), QStringLiteral("b_0"), QStringLiteral("начальная ширина прорана, м"));
    AddColumnEdit(grid, QStringLiteral("H0"), QStringLiteral("h_0"), QStringLiteral("начальная глубина потока, м"));
    AddColumnEdit(grid, QStringLiteral("DY0"), QStringLiteral("Delta*y"),
                  QStringLiteral("приращение глубины прорана на каждом расчетном шаге, м"));
    DefaultsButton = new QPushButton(QStringLiteral("По умолчанию"), page);
    DefaultsButton->setObjectName(QStringLiteral("DefaultsButton"));
    connect(DefaultsButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { SetDefaultInitialConditions(); }));
    layout->addWidget(DefaultsButton, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// Brings the window to its state before a calculation: an empty Run and locked step selectors,
// which actCalcExecute and the result pages unlock later. Run is emptied before RefreshStage1 so
// that the page does not show old steps.
void TRD0360703::SetInit()
{
    Run = TBreachRun();
    RadioGroup1->setEnabled(false);
    JvSpinEdit1->setEnabled(false);
    RadioGroup8->setEnabled(false);
    JvSpinEdit2->setEnabled(false);
    RefreshStage1();
    InputPages->setCurrentIndex(ipDam);
}

// Ties the window to AccidentId. It checks that the accident exists, records its kind, and then
// opens the tables for it. AccidentId and Mode must be set beforehand. An unknown accident ends in
// an exception before anything is written.
void TRD0360703::SchemaSync()
{
    // A calculation belongs to an accident of the register: none is made for an accident not there.
    if (AccidentId.trimmed().isEmpty() ||
        mdm::DM->GetSQL(QStringLiteral("select ID from HELDRA_FAILURE where ID = ?"), {AccidentId}).isEmpty())
        throw Exception(QStringLiteral("Не найдена авария № %1 в реестре").arg(AccidentId));
    // Mode 1 is stored as kind 1101 and any other mode as 1059. AccidentOfTask looks for these
    // same two numbers, so a change here has to be made there too.
    const int kind = Mode == 1 ? 1101 : 1059;
    mdm::DM->ExecSQL(QStringLiteral("update HELDRA_FAILURE set KIND = ? where ID = ?"), {kind, AccidentId});
    // The HELDRA_INFO row is created only when the accident has none, so opening the window again
    // adds no duplicate. An answer of "0" counts as no row.
    const QString info = mdm::DM->GetSQL(QStringLiteral("select ID from HELDRA_INFO where IDM = ?"), {AccidentId}).trimmed();
    if (info.isEmpty() || info == QLatin1String("0"))
        mdm::DM->ExecSQL(QStringLiteral("insert into HELDRA_INFO (IDM, PKIND) values (?, ?)"), {AccidentId, kind});

    // The sets are closed before the parameter changes, so that the Open calls below run the
    // queries with the new ID.
    for (TkvIBDataSet* set : {DAMRISK_VAR, DAMRISK_FUN, DAMRISK_Part}) {
        set->Close();
        set->Params().ParamByName(QStringLiteral("ID")).SetAsString(AccidentId);
    }
    DAMRISK_VAR->Open();
    // An accident opened for the first time gets its row here, already with the current mode. The
    // comparison below then finds no difference, so its initial conditions stay empty until the
    // user fills them or asks for the defaults.
    if (DAMRISK_VAR->IsEmpty()) {
        DAMRISK_VAR->Append();
        DAMRISK_VAR->FieldByName(QStringLiteral("ID"))->SetAsString(AccidentId);
        DAMRISK_VAR->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
        DAMRISK_VAR->Post();
    }
    // The default conditions depend on the mode, so values kept from the other mode are replaced
    // when the mode changes. The null test is separate so that a row without MODE counts as
    // different, whatever number a null reads as.
    if (DAMRISK_VAR->FieldByName(QStringLiteral("MODE"))->AsInteger() != Mode ||
        DAMRISK_VAR->FieldByName(QStringLiteral("MODE"))->IsNull()) {
        SetDefaultInitialConditions();
        DAMRISK_VAR->Edit();
        DAMRISK_VAR->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
        DAMRISK_VAR->Post();
    }
    DAMRISK_FUN->Open();
    DAMRISK_Part->Open();
    ApplySectionEditRule();
}

// Brings the dam's row up to date before code reads its fields. Text still being typed lives only
// in the focused edit, so it is moved to the field first and the row is posted after that. With
// nothing pending the row is left alone.
void TRD0360703::PostVariant()
{
    if (auto* edit = qobject_cast<TDBEdit*>(focusWidget()))
        edit->UpdateRecord();
    if (DAMRISK_VAR->State() == dsEdit || DAMRISK_VAR->State() == dsInsert)
        DAMRISK_VAR->Post();
}

// Gives the four conditions one common value: a tenth of HMAX in mode 1, otherwise 0.5. With HMAX
// = 12 in mode 1 they all become 1.2. Earlier values are overwritten, including those the user
// typed.
void TRD0360703::SetDefaultInitialConditions()
{
    PostVariant();
    DAMRISK_VAR->Edit();
    for (const QString& column : InitialColumns)
        DAMRISK_VAR->FieldByName(column)->Clear();
    // The cleared values are posted on their own, so that when the method returns early for lack
    // of HMAX the old conditions are gone from the table too.
    DAMRISK_VAR->Post();
    TField* hmax = DAMRISK_VAR->FieldByName(QStringLiteral("HMAX"));
    // Mode 1 takes a tenth of HMAX: without HMAX the conditions stay empty for the user to give.
    if (Mode == 1 && hmax->IsNull())
        return;
    const double value = Mode == 1 ? 0.1 * hmax->AsFloat() : 0.5;
    DAMRISK_VAR->Edit();
    for (const QString& column : InitialColumns)
        if (DAMRISK_VAR->FieldByName(column)->IsNull())
            DAMRISK_VAR->FieldByName(column)->SetAsFloat(value);
    DAMRISK_VAR->Post();
}

// Colours the required inputs by what the controls show and not by the stored fields, so it also
// works in the middle of typing. Filled inputs get the application's own colour back, which
// removes an earlier red.
void TRD0360703::RepaintRequired()
{
    QStringList columns = DamColumns;
    // GT has a combo box and no entry among the edits, so it is taken out of the loop and coloured
    // after it, through the palette's Button role instead of Base.
    columns.removeAll(QStringLiteral("GT"));
    columns << InitialColumns;
    for (const QString& column : columns) {
        TDBEdit* edit = Edit(column);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, edit->text().trimmed().isEmpty() ? QColor(Qt::red) : QApplication::palette().color(QPalette::Base));
        edit->setPalette(palette);
    }
    QPalette palette = GtBox->palette();
    palette.setColor(QPalette::Button, GtBox->currentIndex() < 0 ? QColor(Qt::red) : QApplication::palette().color(QPalette::Button));
    GtBox->setPalette(palette);
}

// Copies the dam's row into optional values. A null column leaves its value unset, so later checks
// can tell a value never given from a zero. The soil type travels as a number like the rest.
TBreachRow TRD0360703::ReadRow() const
{
    TBreachRow row;
    const std::pair<const char*, std::optional<double>*> columns[] = {
        {"HMAX", &row.HMAX}, {"L0", &row.L0},     {"MOTK", &row.MOTK}, {"NOTK", &row.NOTK}, {"LD0", &row.LD0},
        {"RO_S", &row.RO_S}, {"RO_D", &row.RO_D}, {"RO_J", &row.RO_J}, {"NU", &row.NU},     {"D", &row.D},
        {"GT", &row.GT},     {"CH", &row.CH},     {"MAXF", &row.MAXF}, {"MINF", &row.MINF}, {"MAXV", &row.MAXV},
        {"Y0", &row.Y0},     {"B0", &row.B0},     {"H0", &row.H0},     {"DY0", &row.DY0}};
    for (const auto& [column, value] : columns) {
        TField* field = DAMRISK_VAR->FieldByName(QLatin1String(column));
        if (!field->IsNull())
            *value = field->AsFloat();
    }
    return row;
}

// Reads F1 to F7 and reports whether the variant was ever refined. allEmpty stays true only if the
// seven columns are all null. One stored value is enough to make the callers take the row as it
// is.
TBreachParams TRD0360703::ReadParams(bool& allEmpty) const
{
    TBreachParams params;
    int* values[] = {&params.F1, &params.F2, &params.F3, &params.F4, &params.F5, &params.F6, &params.F7};
    allEmpty = true;
    for (int i = 0; i < 7; ++i) {
        TField* field = DAMRISK_VAR->FieldByName(QStringLiteral("F%1").arg(i + 1));
        allEmpty = allEmpty && field->IsNull();
        *values[i] = field->AsInteger();
    }
    return params;
}

namespace {

// Turns the stored numbers into the form the dialog works with. ParamsOf must stay its exact
// reverse, and F7 is easy to miss: it belongs with the densities F1 and F3, not with the methods
// F5 and F6.
TMethodRefinement BlockOf(const TBreachParams& f, double d)
{
    TMethodRefinement block;
    block.ParticleSize = d;
    block.FinenessDensity = f.F1;
    block.FinenessFormula = f.F2;
    block.ScourDensity = f.F3;
    block.ScourFormula = f.F4;
    block.FlowDensity = f.F7;
    block.VelocityMethod = f.F5;
    block.DepthMethod = f.F6;
    return block;
}

// The particle size is not carried back: it comes from column D of the dam's row and is not one of
// the seven choices.
TBreachParams ParamsOf(const TMethodRefinement& block)
{
    TBreachParams f;
    f.F1 = block.FinenessDensity;
    f.F2 = block.FinenessFormula;
    f.F3 = block.ScourDensity;
    f.F4 = block.ScourFormula;
    f.F7 = block.FlowDensity;
    f.F5 = block.VelocityMethod;
    f.F6 = block.DepthMethod;
    return f;
}

// The array position gives the column name, so values[0] goes to F1 and values[6] to F7. As the
// loop writes the seven columns together, the variant no longer counts as unrefined afterwards.
void WriteParams(TkvIBDataSet* row, const TBreachParams& f)
{
    const int values[] = {f.F1, f.F2, f.F3, f.F4, f.F5, f.F6, f.F7};
    row->Edit();
    for (int i = 0; i < 7; ++i)
        row->FieldByName(QStringLiteral("F%1").arg(i + 1))->SetAsInteger(values[i]);
    row->Post();
}

}   // namespace

// Lets the user refine the method without running it. The pending input is posted first, because D
// is read from the field and WriteParams opens a new edit of the same row.
void TRD0360703::actParamsExecute()
{
    PostVariant();
    bool allEmpty = false;
    TBreachParams f = ReadParams(allEmpty);
    if (allEmpty) {
        // Starting choices for a variant with nothing stored. Mode 1 gives F1, F3, F7 = 1 and F5,
        // F6 = 0, while mode 0 gives the reverse, 0 and 1. F2 and F4 start at 0 in both.
        f.F1 = f.F3 = f.F7 = Mode;
        f.F5 = f.F6 = std::abs(Mode - 1);
        f.F2 = f.F4 = 0;
    }
    Params = BlockOf(f, DAMRISK_VAR->FieldByName(QStringLiteral("D"))->AsFloat());
    ShowRefinementDialog(Params);
    WriteParams(DAMRISK_VAR, ParamsOf(Params));
}

// Checks for missing input in the order of the pages: dam values, area rows, initial conditions.
// The first gap shows a message, opens the page where it can be filled and ends the attempt, so
// later gaps surface on the next try.
void TRD0360703::actCalcExecute()
{
    PostVariant();
    const auto empty = [this](const QStringList& columns) {
        for (const QString& column : columns)
            if (DAMRISK_VAR->FieldByName(column)->IsNull())
                return true;
        return false;
    };
    if (empty(DamColumns)) {
        ShowMessageBox(QStringLiteral("Не указаны некоторые параметры дамбы"), QString(), QMessageBox::Ok);
        // Must be set for the marks to follow further typing. The RepaintRequired call below
        // colours the fields that are empty right now.
        Highlight = true;
        InputPages->setCurrentIndex(ipDam);
        RepaintRequired();
        return;
    }
    if (mdm::DM->GetSQL(QStringLiteral("select first 1 H from DAMRISK_FUN where ID = ? and T = 0"), {AccidentId}).isEmpty()) {
        ShowMessageBox(QStringLiteral("Задайте зависимость площади от уровня"), QString(), QMessageBox::Ok);
        InputPages->setCurrentIndex(ipStorage);
        return;
    }
    if (empty(InitialColumns)) {
        ShowMessageBox(QStringLiteral("Не все начальные условия расчета указаны"), QString(), QMessageBox::Ok);
        Highlight = true;
        InputPages->setCurrentIndex(ipInitial);
        RepaintRequired();
        return;
    }
    RunCalculation();
    RadioGroup1->setEnabled(true);
    JvSpinEdit1->setEnabled(true);
    RefreshStage1();
    // Index 3 is the chart page. It is redrawn here only if the user is looking at it, since
    // turning to it later redraws it anyway.
    if (ResultPages->currentIndex() == 3)
        RefreshChart();
}

// Second check, after the plain test for empty columns. The problems found are joined into one
// message, so the user sees them together, and false stops the run before anything is computed.
bool TRD0360703::CheckInputs()
{
    const QStringList problems = BreachInputProblems(ReadRow(), DAMRISK_FUN->Active() && !DAMRISK_FUN->IsEmpty(),
                                                     DAMRISK_Part->Active() && !DAMRISK_Part->IsEmpty());
    if (problems.isEmpty())
        return true;
    ShowMessageBox(problems.join(QStringLiteral("\n\r")), QString(), QMessageBox::Ok);
    return false;
}

// Collects the inputs, runs the stages into Run and prepares the step selectors. It relies on its
// caller having posted the dam's row, because the values are taken from the fields and the tables.
void TRD0360703::RunCalculation()
{
    if (!CheckInputs())
        return;
    bool allEmpty = false;
    TBreachParams f = ReadParams(allEmpty);
    if (allEmpty) {
        // A variant never refined: the mode's choices, offered to the user before the first run.
        f = DefaultBreachParams(Mode);
        Params = BlockOf(f, DAMRISK_VAR->FieldByName(QStringLiteral("D"))->AsFloat());
        ShowRefinementDialog(Params);
        f = ParamsOf(Params);
        // Storing the choices means that the next run finds them and does not open the dialog
        // again.
        WriteParams(DAMRISK_VAR, f);
    }
    std::vector<TAreaRow> area;
    {
        // A query of its own leaves the current row of the depth grid where the user put it. The
        // braces end the query's life before the next one starts.
        TIBSQL rows(&mdm::DM->MainDB, &mdm::DM->MainTR);
        rows.SetSQL(QStringLiteral("select H, VAL from DAMRISK_FUN where ID = :ID and T = 0 order by H"));
        rows.ParamByName(QStringLiteral("ID")).SetAsString(AccidentId);
        for (rows.ExecQuery(); !rows.Eof(); rows.Next())
            area.push_back({rows.Fields(0).AsDouble(), rows.Fields(1).AsDouble()});
    }
    std::vector<TSectionRow> sections;
    {
        TIBSQL rows(&mdm::DM->MainDB, &mdm::DM->MainTR);
        // The columns are copied by position into TSectionRow, so this list, the Fields numbers
        // below and the members of the struct have to change together. Here the left bank stands
        // before the right one, unlike in the grid.
        rows.SetSQL(QStringLiteral("select NUM, L, AOL, AOR, AD, ZL, ZR from DAMRISK_PART where ID = :ID order by NUM"));
        rows.ParamByName(QStringLiteral("ID")).SetAsString(AccidentId);
        for (rows.ExecQuery(); !rows.Eof(); rows.Next())
            sections.push_back({rows.Fields(0).AsInteger(), rows.Fields(1).AsDouble(), rows.Fields(2).AsDouble(),
                                rows.Fields(3).AsDouble(), rows.Fields(4).AsDouble(), rows.Fields(5).AsDouble(),
                                rows.Fields(6).AsDouble()});
    }
    const TBreachRow row = ReadRow();
    // The area rows are moved into the input, so the local vector must not be used after this
    // line.
    const TBreachInput input = BreachInputOf(row, f, Mode, std::move(area));
    // The callback receives the number of steps done and asks the user whether to stop. Yes
    // returns true, while No or another answer lets the calculation go on.
    RunBreachStages(input, row.LD0.value_or(0), sections,
                    [this](int count) {
                        return ShowMessageBox(QStringLiteral("Выполнено %1 шагов. Остановить ?").arg(count), QString(),
                                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
                    },
                    Run);
    // Selectors count steps from 0, so 240 steps give a last index of 239. The size is converted
    // to int before the subtraction, which makes an empty run give -1 and not a huge unsigned
    // number.
    FillStepSelector(StepChoice1, FinalChoice1, int(Run.Steps.size()) - 1);
    // Stage 2 may not have been reached, for instance after an early stop. Its selector is filled
    // only when there are rows to choose from.
    if (Run.Stage2.Done)
        FillStepSelector(StepChoice2, FinalChoice2, Run.Stage2.Calc[0].LastRow);
    // The reason for a stop is shown after the selectors are filled, so the steps made up to that
    // point can still be looked through.
    if (Run.Stop)
        ShowMessageBox(Run.Stop->Text, Run.Stop->Caption, QMessageBox::Ok);
    // The result columns of the sections are calculated fields, not stored ones. The rows are
    // refreshed only now, once Run has its new contents.
    DAMRISK_Part->Refresh();
}

// Adds one depth with its area left empty for the user to enter. The insertion goes through SQL
// because the data set itself does not allow new rows.
void TRD0360703::InsertDepth()
{
    PostVariant();
    double depth = 0;
    for (;;) {
        bool ok = false;
        const QString text = QInputDialog::getText(this, QString(), QStringLiteral("Введите отметку глубины"),
                                                   QLineEdit::Normal, QStringLiteral("0"), &ok);
        // A cancelled box adds nothing.
        if (!ok)
            return;
        // Text that is not a number and the value -1 are treated alike: the message below offers
        // another try, and leaving it with anything but OK ends the method without a new row.
        if (TryReadNumberText(text.trimmed(), PointOrCommaNumberOptions(0), depth) && depth != -1)
            break;
        if (ShowMessageBox(QStringLiteral("Неверное числовое значение. Попробуйте еще раз."), QString(),
                           QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return;
    }
    mdm::DM->ExecSQL(QStringLiteral("insert into DAMRISK_FUN (ID, T, H) values (?, 0, ?)"), {AccidentId, depth});
    mdm::DM->MainTR.CommitRetaining();
    // The data set does not know of a row added by SQL until it is queried again. Locate then
    // makes the new depth the current row, ready for its area.
    DAMRISK_FUN->ReQuery();
    DAMRISK_FUN->Locate(QStringLiteral("H"), depth, {});
    DrawAreaChart();
}

// AfterPost does not run for a deletion, so the commit and the new chart are called for here.
void TRD0360703::DeleteDepth()
{
    if (!DAMRISK_FUN->Active() || DAMRISK_FUN->IsEmpty())
        return;
    if (ShowMessageBox(QStringLiteral("Удалить отметку?"), QString(), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    DAMRISK_FUN->Delete();
    mdm::DM->MainTR.CommitRetaining();
    DrawAreaChart();
}

// Fills the table with evenly spaced depths down to HMAX. Mode 0 asks for the step itself, mode 1
// for the number of parts. A negative answer ends the method before anything is changed.
void TRD0360703::SplitDepths(int mode)
{
    const double value = mode == 0 ? AskPartitionValue(0, 0.1, 10, 0.1) : AskPartitionValue(1, 10, 1, 100);
    if (value < 0)
        return;
    PostVariant();
    const double hmax = DAMRISK_VAR->FieldByName(QStringLiteral("HMAX"))->AsFloat();
    // Without the depth there is nothing to divide, and the rows entered so far stay.
    if (!(hmax > 0)) {
        ShowMessageBox(QStringLiteral("Не задан максимальный уровень вытеакния отходов"), QString(), QMessageBox::Ok);
        return;
    }
    // With HMAX = 12, five equal parts give a step of 2.4, while in mode 0 an answer of 0.5 is the
    // step as it stands. The inner test avoids a division by zero parts.
    const double step = mode == 0 ? value : (value > 0 ? hmax / value : 0);
    const int count = mdm::DM->GetIntSQL(QStringLiteral("select count(*) from DAMRISK_FUN where ID = ? and T = 0"), 0, {AccidentId});
    // One or two earlier rows are removed without a question, because the first condition already
    // decides the matter. From three rows on the user is asked, and No keeps them beside the new
    // ones.
    if (count < 3 || ShowMessageBox(QStringLiteral("Удалить введенные ранее точки?"), QString(),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        mdm::DM->ExecSQL(QStringLiteral("delete from DAMRISK_FUN where ID = ? and T = 0"), {AccidentId});
    const double minf = DAMRISK_VAR->FieldByName(QStringLiteral("MINF"))->AsFloat();
    const double maxf = DAMRISK_VAR->FieldByName(QStringLiteral("MAXF"))->AsFloat();
    // A kept depth that the new rows repeat takes the new area.
    for (const TAreaRow& row : PartitionAreaRows(hmax, step, minf, maxf))
        mdm::DM->ExecSQL(QStringLiteral("update or insert into DAMRISK_FUN (ID, T, H, VAL) values (?, 0, ?, ?) matching (ID, T, H)"),
                         {AccidentId, row.H, row.Val});
    mdm::DM->MainTR.CommitRetaining();
    DAMRISK_FUN->ReQuery();
    DrawAreaChart();
}

// Rebuilds the chart from the table. The old series goes first, so with closed data sets the chart
// is left empty. Reading through a separate query keeps the current row of the grid, which matters
// because this also runs after a cell of that grid is posted.
void TRD0360703::DrawAreaChart()
{
    Chart1->RemoveAllSeries();
    if (!DAMRISK_FUN->Active() || !DAMRISK_VAR->Active())
        return;
    Chart1->Title = {QStringLiteral("График зависимости площади от глубины"),
                     QStringLiteral("от поверхности максимального заполнения")};
    Chart1->BottomAxis.Automatic = false;
    Chart1->BottomAxis.Minimum = 0;
    // The axes end at HMAX and MAXF instead of fitting the points. AreaChartClick uses these same
    // limits to decide which clicks count.
    Chart1->BottomAxis.Maximum = DAMRISK_VAR->FieldByName(QStringLiteral("HMAX"))->AsFloat();
    Chart1->LeftAxis.Automatic = false;
    Chart1->LeftAxis.Minimum = 0;
    Chart1->LeftAxis.Maximum = DAMRISK_VAR->FieldByName(QStringLiteral("MAXF"))->AsFloat();
    Chart1->LeftAxis.Title = QStringLiteral("Площадь, м2");
    auto* series = Chart1->AddSeries<TLineSeries>();
    series->SeriesColor = Qt::red;
    series->PointerVisible = true;
    TIBSQL rows(&mdm::DM->MainDB, &mdm::DM->MainTR);
    rows.SetSQL(QStringLiteral("select H, VAL from DAMRISK_FUN where ID = :ID and T = 0 order by H"));
    rows.ParamByName(QStringLiteral("ID")).SetAsString(AccidentId);
    for (rows.ExecQuery(); !rows.Eof(); rows.Next())
        series->AddXY(rows.Fields(0).AsDouble(), rows.Fields(1).AsDouble());
    Chart1->update();
}

// Sets the area of an existing depth from a click on the chart. The point nearest in depth takes
// the clicked height as its VAL, while its own depth does not change, so a click never adds a
// point.
void TRD0360703::AreaChartClick(const QPointF& position)
{
    if (Chart1->SeriesCount() == 0 || Chart1->Series(0)->Count() == 0)
        return;
    double x = 0, y = 0;
    if (!Chart1->ValuesAt(Chart1->size(), position, x, y))
        return;
    // Clicks on or beyond the axes' limits are dropped, so an area set this way is above zero and
    // below MAXF.
    if (!(x > 0 && y > 0 && x < Chart1->BottomAxis.Maximum && y < Chart1->LeftAxis.Maximum))
        return;
    const std::vector<TChartPoint>& points = Chart1->Series(0)->Points();
    int nearest = 0;
    // Only the horizontal distance counts. With depths 0, 2 and 4 a click at 2.9 picks index 1,
    // being 0.9 away against 1.1. At exactly 3 the strict comparison keeps the earlier point,
    // again index 1.
    for (int i = 1; i < int(points.size()); ++i)
        if (std::fabs(points[i].X - x) < std::fabs(points[nearest].X - x))
            nearest = i;
    ChartPointLabel->setText(QStringLiteral("X=%1 Y=%2   X=%3 Y=%4 i=%5")
                                 .arg(int(position.x()))
                                 .arg(int(position.y()))
                                 .arg(x)
                                 .arg(y)
                                 .arg(nearest));
    if (DAMRISK_FUN->Locate(QStringLiteral("H"), points[nearest].X, {})) {
        DAMRISK_FUN->Edit();
        DAMRISK_FUN->FieldByName(QStringLiteral("VAL"))->SetAsFloat(y);
        // Post runs the handler that rebuilds the chart, so points must be treated as stale after
        // this line.
        DAMRISK_FUN->Post();
    }
}

// Handles the chart and the link on behalf of this window. A press returns true and goes no
// further, whereas the enter and leave events are passed on after the font has changed, so the
// label still receives them.
bool TRD0360703::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Chart1 && event->type() == QEvent::MouseButtonPress) {
        AreaChartClick(static_cast<QMouseEvent*>(event)->position());
        return true;
    }
    // The link to the table of the relative-depth function underlines itself under the mouse.
    if (watched == TableLink) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QFont font = TableLink->font();
            font.setUnderline(event->type() == QEvent::Enter);
            TableLink->setFont(font);
        } else if (event->type() == QEvent::MouseButtonPress) {
            ShowHelp(QStringLiteral("ushnorm"), QStringLiteral("36RD0360703.htm#Pril1"));
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

// Appends a section numbered one above the highest. With sections 0, 1 and 2 the new one is 3, and
// it is still 3 after section 1 is deleted, so gaps are not filled. With no sections, max is null
// and the 0 given to GetIntSQL applies.
void TRD0360703::AddSection()
{
    const int next = mdm::DM->GetIntSQL(
        QStringLiteral("select max(coalesce(NUM, -1)) + 1 from DAMRISK_PART where ID = ?"), 0, {AccidentId});
    DAMRISK_Part->CanInsert = true;
    DAMRISK_Part->Append();
    DAMRISK_Part->FieldByName(QStringLiteral("ID"))->SetAsString(AccidentId);
    DAMRISK_Part->FieldByName(QStringLiteral("NUM"))->SetAsInteger(next);
    DAMRISK_Part->Post();
    DAMRISK_Part->CanInsert = false;
    // The appended row is now the current one. It may be section 0, whose first two columns must
    // be locked, or a later one, for which the lock has to come off.
    ApplySectionEditRule();
}

// Commits by itself, as the AfterPost handler does not run for a deletion. The remaining sections
// keep their numbers.
void TRD0360703::DeleteSection()
{
    if (!DAMRISK_Part->Active() || DAMRISK_Part->IsEmpty())
        return;
    if (ShowMessageBox(QStringLiteral("Удалить данные о створе?"), QString(), QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    DAMRISK_Part->Delete();
    mdm::DM->MainTR.CommitRetaining();
}

// Locks the number and the distance while section 0 is current and frees them for the others. The
// lock belongs to whole columns, so it has to be renewed whenever the current row changes. The
// handler for that exists before the grid does, hence the first test.
void TRD0360703::ApplySectionEditRule()
{
    if (!KVGrid1 || !DAMRISK_Part->Active())
        return;
    const bool first = !DAMRISK_Part->IsEmpty() && DAMRISK_Part->FieldByName(QStringLiteral("NUM"))->AsInteger() == 0;
    for (int i = 0; i < 2 && i < KVGrid1->Columns().Count(); ++i)
        KVGrid1->Columns()[i]->SetReadOnly(first);
    KVGrid1->viewport()->update();
}

// Saves what is still being edited, then releases the results. Repeated calls do nothing, and
// closed_ is set before the work starts, so a failure on the way is not tried a second time.
void TRD0360703::CloseForm()
{
    if (closed_)
        return;
    closed_ = true;
    // The dam's row is closed first, so if a depth is posted next, DrawAreaChart finds DAMRISK_VAR
    // inactive and only clears the chart.
    for (TkvIBDataSet* set : {DAMRISK_VAR, DAMRISK_FUN, DAMRISK_Part}) {
        if (set->State() == dsEdit || set->State() == dsInsert)
            set->Post();
        set->Close();
    }
    if (mdm::DM)
        mdm::DM->MainTR.CommitRetaining();
    Run = TBreachRun();
    Chart1->RemoveAllSeries();
    Chart2->RemoveAllSeries();
}

// QDialog passes through done when it is accepted, rejected or closed, which makes it the one
// place for the final save. An error is shown to the user and not let out into Qt's event
// handling, and the window closes all the same.
void TRD0360703::done(int result)
{
    try {
        CloseForm();
    } catch (...) {
        ShowCurrentException(this);
    }
    TVestraForm::done(result);
}

namespace {

// A task without an accident (as the host's task list starts it) opens the latest dam-breach
// accident of the register: the enterprise's, or any enterprise's on a desktop without one.
QString AccidentOfTask(const QString& accidentId)
{
    if (!accidentId.trimmed().isEmpty())
        return accidentId;
    // Takes the latest date first and puts accidents without a date at the end. Among equal dates
    // the higher ID wins, so the choice does not vary from one call to the next.
    const QString order = QStringLiteral(" order by FDATE desc nulls last, ID desc");
    const QString dams = QStringLiteral("select first 1 ID from HELDRA_FAILURE where KIND in (1059, 1101)");
    const QString latest = CurKODP.isEmpty()
        ? mdm::DM->GetSQL(dams + order)
        : mdm::DM->GetSQL(dams + QStringLiteral(" and KODP = ?") + order, {CurKODP});
    if (latest.trimmed().isEmpty())
        throw Exception(QStringLiteral("В реестре аварий предприятия нет аварии на дамбе накопителя: "
                                       "добавьте её в реестре аварий"));
    return latest;
}

}   // namespace

// The order of the calls matters: SchemaSync needs both the mode and the accident. If no accident
// is found, the exception leaves this function before the window has been shown.
void ShowDamBreachWindow(const QString& accidentId, int mode)
{
    TRD0360703 window;
    window.Mode = mode;
    window.SetInit();
    window.AccidentId = AccidentOfTask(accidentId);
    window.setWindowState(Qt::WindowMaximized);
    window.SchemaSync();
    window.ShowModal();
}

// Makes the window available to the shell by name, with the accident as the first argument and the
// mode as the second. Missing arguments are allowed: value() then gives an empty string, which
// leads to the latest accident, and toInt() gives mode 0.
void RegisterDamBreachWindow(TShellOpeners& openers)
{
    openers.Register(QStringLiteral("ShowDamBreachWindow"), [](const QStringList& args) {
        ShowDamBreachWindow(args.value(0), args.value(1).toInt());
        return true;
    });
}

}   // namespace damrisk

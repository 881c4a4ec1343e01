/*
 * Shows the recovery periods of the districts for one mode and lets the user pick a row of
 * KLPER_TIME, whose KPER becomes the answer. A click on a district label of the map is turned into
 * a column of the period grid, the period in that column into a coefficient, and the coefficient
 * into the current row of the dataset. The dataset's current row is the shared state: the lower
 * grid, the navigator and the map all move it, and the choice reads it.
 * SelectRecoveryCoefficient() runs the window modally and returns Result, where 0 stands for no
 * choice.
 */
#include "modules/pipes/ui/NatRecWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/ReferencePicks.h"
#include "modules/pipes/ui/ZoneMap.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

TNatRecWnd::TNatRecWnd(int mode, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NatRecWnd"));
    setWindowTitle(QStringLiteral("Период естественного восстановления почвенно-растительного покрова и водных объектов после заражения"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* column = new QVBoxLayout(this);
    SelectAct = new QAction(QStringLiteral("Выбор"), this);
    SelectAct->setObjectName(QStringLiteral("SelectAct"));
    SelectAct->setToolTip(QStringLiteral("Выбор"));
    // ShowingErrors() returns a callable around the handler. Here it is connected directly;
    // handlers that need an argument of the signal build the wrapper inside their own lambda and
    // call it at once.
    connect(SelectAct, &QAction::triggered, this, ShowingErrors(this, [this] { Choose(); }));
    CloseAct = new QAction(QStringLiteral("Назад"), this);
    CloseAct->setObjectName(QStringLiteral("CloseAct"));
    CloseAct->setToolTip(QStringLiteral("Выход"));
    // The shortcut leads to Back(), so leaving this way also sets Result to 0.
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(CloseAct, &QAction::triggered, this, ShowingErrors(this, [this] { Back(); }));
    auto* help = new QAction(QStringLiteral("Помощь"), this);
    help->setObjectName(QStringLiteral("HelpAct"));
    help->setEnabled(false);   // the window has no help topic
    addActions({SelectAct, CloseAct});
    auto* bars = new QHBoxLayout;
    auto* top = new QToolBar(this);
    top->setObjectName(QStringLiteral("ToolBar2"));
    QMenu* fileMenu = AddMenuButton(this, top, QStringLiteral("Файл"));
    fileMenu->addAction(SelectAct);
    fileMenu->addSeparator();
    fileMenu->addActions({help, CloseAct});
    top->addAction(help);
    bars->addWidget(top);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    Navigator = new TDBNavigator(bar);
    Navigator->setObjectName(QStringLiteral("DBNavigator"));
    // Only moving buttons are shown, which matches the read-only grid: the table is browsed here,
    // not edited.
    Navigator->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    bar->addWidget(Navigator);
    bar->addActions({SelectAct, CloseAct});
    bars->addWidget(bar, 1);
    column->addLayout(bars);

    Map = new TZoneMap(this, false);
    Map->setObjectName(QStringLiteral("Map"));
    // Map must exist by now because the labels are created inside it. Their handlers use
    // StringGrid and Coefficients, which are created further down; that works because they run
    // only on a click.
    buildMap();
    column->addWidget(Map, 0, Qt::AlignHCenter);

    const TRecoveryPeriods periods = RecoveryPeriods(mode);
    TitleLabel = new QLabel(periods.Title, this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    column->addWidget(TitleLabel);
    column->addWidget(new QLabel(QStringLiteral("Обозначение района на схеме"), this));
    // Without headers the grid still gets six columns. value(i) gives an empty text past the end
    // of a list, so such cells stay blank and SelectPeriod() ignores them.
    const int columns = periods.Headers.isEmpty() ? 6 : int(periods.Headers.size());
    StringGrid = new QTableWidget(1, columns, this);
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    StringGrid->verticalHeader()->hide();
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setFixedHeight(60);
    for (int i = 0; i < columns; ++i) {
        StringGrid->setHorizontalHeaderItem(i, new QTableWidgetItem(periods.Headers.value(i)));
        StringGrid->setItem(0, i, new QTableWidgetItem(periods.Periods.value(i)));
    }
    // The column is known only at the click, so the wrapper is built around it here and called
    // immediately by the trailing parentheses.
    connect(StringGrid, &QTableWidget::cellClicked, this, [this](int, int col) { ShowingErrors(this, [this, col] { SelectPeriod(col); })(); });
    column->addWidget(StringGrid);

    CoefficientCaption = new QLabel(periods.Caption, this);
    CoefficientCaption->setObjectName(QStringLiteral("Label54"));
    column->addWidget(CoefficientCaption);
    Coefficients = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Coefficients->SelectSQL().SetText(QStringLiteral("select * from KLPER_TIME order by KPER"));
    CoefficientSource = std::make_unique<TDataSource>(Coefficients.get());
    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->ReadOnly = true;
    DBGrid->SetDataSource(CoefficientSource.get());
    SetGridColumns(DBGrid, {{"NAME", "Период, лет", "Продолжительность периода естественного восстановления, лет", 150},
                            {"KPER", "Коэффициент", "Коэффициент пересчета", 150}});
    column->addWidget(DBGrid, 1);
    Navigator->SetDataSource(CoefficientSource.get());

    // the caption takes all the width but the count's 100 pixels
    auto* status = new QHBoxLayout;
    status->setContentsMargins(4, 0, 4, 2);
    status->addWidget(new QLabel(QStringLiteral("Всего записей: "), this), 1);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    CountLabel->setFixedWidth(100);
    status->addWidget(CountLabel);
    column->addLayout(status);
    // Set before Open() so that state changes from opening onwards refresh the count. The handler
    // holds this, which is why the destructor clears it.
    CoefficientSource->OnStateChange = [this](TDataSource*) { showCount(); };
    Coefficients->Open();
    Coefficients->FetchAll();
    // Called once more after FetchAll(), so the number is taken with all rows fetched.
    showCount();
    // The filters watch the viewports because the column widths are computed from the room inside
    // the grids. They go in once both grids and their columns exist, since fitColumns() touches
    // both whichever one was resized.
    DBGrid->viewport()->installEventFilter(this);
    StringGrid->viewport()->installEventFilter(this);
    resize(640, 680);
}

// The count is blank, not 0, while the dataset is closed.
void TNatRecWnd::showCount()
{
    CountLabel->setText(Coefficients->Active() ? QString::number(Coefficients->RecordCount()) : QString());
}

// Each period column takes its share of the grid less a pixel; the two coefficient columns halve
// what the grid leaves after 11 pixels, less a pixel each.
void TNatRecWnd::fitColumns()
{
    // For example, six periods in a viewport 600 pixels wide get 600 / 6 - 1 = 99 pixels each.
    const int periods = StringGrid->columnCount();
    for (int i = 0; periods > 0 && i < periods; ++i)
        StringGrid->setColumnWidth(i, StringGrid->viewport()->width() / periods - 1);
    // For example, a client width of 611 gives (611 - 11) / 2 - 1 = 299 for each column. Below 53
    // pixels the result drops under 20, and the minimum in the loop takes over.
    const int half = (ClientWidthOf(DBGrid) - 11) / 2 - 1;
    for (int i = 0; i < 2; ++i)
        DBGrid->Columns()[i]->SetWidth(std::max(20, half));
}

// The event is passed on after the columns are fitted, so the grid still handles its own resize.
bool TNatRecWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == DBGrid->viewport() || watched == StringGrid->viewport()))
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

// The child widgets are deleted by the base class, after the members that own the dataset and its
// source are gone. The grid and the navigator are therefore detached first, and the filters and
// the state handler removed so that nothing calls back into a half-destroyed window.
TNatRecWnd::~TNatRecWnd()
{
    DBGrid->viewport()->removeEventFilter(this);
    StringGrid->viewport()->removeEventFilter(this);
    CoefficientSource->OnStateChange = nullptr;
    Navigator->SetDataSource(nullptr);
    DBGrid->SetDataSource(nullptr);
}

void TNatRecWnd::buildMap()
{
    // A tag is the district's number followed by the position of its letter in А, Б, В, Г: "3А" is
    // 31 and "5Г" is 54. A town carries the tag of its district, so "Волгоград" has 12 like "1Б",
    // and many labels share a tag. x and y are pixels within Map. The texts are narrow literals
    // read back with fromUtf8, so they must be compiled as UTF-8.
    const struct
    {
        const char* text;
        int tag, x, y;
        bool black;
    } labels[] = {{"3А", 31, 8, 10, false}, {"Кириши", 32, 8, 32, false}, {"Невель", 32, 8, 54, false},
                  {"3Б", 32, 8, 76, false}, {"Москва", 32, 8, 98, false}, {"Ярославль", 32, 8, 120, false},
                  {"Рязань", 32, 8, 142, false}, {"Нижний Новгород", 32, 8, 164, false}, {"Грозный", 32, 8, 186, false},
                  {"Краснодар", 32, 8, 208, false}, {"2Б", 22, 8, 230, false}, {"Волгоград", 12, 8, 252, false},
                  {"4Б", 42, 128, 10, false}, {"Ухта", 42, 128, 32, false}, {"Пермь", 32, 128, 54, false},
                  {"3Б", 32, 128, 76, false}, {"2В", 23, 128, 98, false}, {"Сызрань", 22, 128, 120, false},
                  {"Альметьевск", 22, 128, 142, false}, {"Самара", 22, 128, 164, false}, {"Саратов", 22, 128, 186, false},
                  {"Тихорецк", 22, 128, 208, false}, {"2Б", 22, 128, 230, false}, {"1Б", 12, 248, 10, true},
                  {"Унеча", 32, 248, 40, true}, {"Астрахань", 22, 248, 70, true}, {"Новороссийск", 22, 248, 100, true},
                  {"Орск", 23, 248, 130, true}, {"4Б", 42, 248, 160, true}, {"4А", 41, 368, 10, false},
                  {"4В", 43, 368, 40, false}, {"Тюмень", 43, 368, 70, false}, {"Омск", 43, 368, 100, false},
                  {"Новосибирск", 43, 368, 130, false}, {"Анжеро-Судженск", 43, 368, 160, false}, {"Красноярск", 43, 368, 190, false},
                  {"4В", 43, 368, 220, false}, {"5Б", 52, 488, 10, false}, {"5В", 53, 488, 40, false},
                  {"Тобольск", 53, 488, 70, false}, {"Сургут", 53, 488, 100, false}, {"Нижневартовск", 53, 488, 130, false},
                  {"Ангарск", 53, 488, 160, false}, {"5Г", 54, 488, 190, false}, {"6Б", 62, 488, 220, false},
                  {"6В", 63, 608, 10, true}, {"6Г", 64, 608, 40, true}, {"6Г", 64, 608, 70, true}};
    for (const auto& l : labels) {
        auto* label = new TZoneLabel(QString::fromUtf8(l.text), l.tag, l.black, Map, [this](int tag) {
            ShowingErrors(this, [this, tag] { SelectMapTag(tag); })();
        });
        label->move(l.x, l.y);
    }
}

// Both the grid click and the map end here. A column without a cell, or with a blank one, leaves
// the selection and the current coefficient row as they were.
void TNatRecWnd::SelectPeriod(int column)
{
    const QTableWidgetItem* cell = StringGrid->item(0, column);
    if (!cell || cell->text().isEmpty())
        return;
    StringGrid->setCurrentCell(0, column);
    // The cell's text is parsed to a number, RecoveryCoefficient() converts that to a coefficient,
    // and the row is looked up by KPER with no search options.
    Coefficients->Locate(QStringLiteral("KPER"), RecoveryCoefficient(ParseNumberText(cell->text())), {});
}

// The column count is passed along because it depends on the mode. The returned column needs no
// check here: SelectPeriod() drops one that has no cell.
void TNatRecWnd::SelectMapTag(int tag)
{
    SelectPeriod(RecoveryColumnOfTag(tag, StringGrid->columnCount()));
}

// Takes the current row however it was reached, by map, period, navigator or grid; an empty table
// gives 0. Result is set before accept() ends the modal loop.
void TNatRecWnd::Choose()
{
    Result = Coefficients->IsEmpty() ? 0 : Coefficients->FieldByName(QStringLiteral("KPER"))->AsFloat();
    accept();
}

void TNatRecWnd::Back()
{
    Result = 0;
    reject();
}

double SelectRecoveryCoefficient(int mode, double)
{
    // The wait window covers the constructor, which opens the table and fetches all its rows. It
    // is released before exec(), which would otherwise keep it up for as long as the dialog is
    // open.
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных..."));
    TNatRecWnd window(mode, ApplicationWindow());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    FreeWaitForm(wait);
    window.exec();
    // The answer is read from Result and not from the code of exec(); the window is a local
    // object, so it is still alive here.
    return window.Result;
}

}   // namespace pipes

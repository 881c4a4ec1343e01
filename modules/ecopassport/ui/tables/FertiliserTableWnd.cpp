/*
 * Edits two linked lists: the objects on the left and, on the right, the crops of the current
 * object. The crop grid and the five tab pages share one data source, so each page shows other
 * columns of the same crop row and moving in one grid moves them together. Adding, copying and
 * deleting act on the list whose grid has the focus, while the two pickers write codes into the
 * current crop row. The constructor builds the grids, opens the objects and then the crops;
 * closing detaches them in the reverse sense.
 */
#include "modules/ecopassport/ui/tables/FertiliserTableWnd.h"

#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TwT46::TwT46(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT46"));
    setWindowTitle(QStringLiteral("Использование минеральных и органических удобрений  в  производстве  культур, таблица 4.6"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE46"));
    // The crops follow the current object through :ID: on the object with ID 5 the list holds the
    // rows with ID46 = 5, ordered by crop code.
    crops_ = MakeDetailList(QStringLiteral("TABLE46L1"), DataSource, QStringLiteral("select * from TABLE46L1 where ID46=:ID order by KOD"),
                            QStringLiteral("ID46"));
    TABLE46L1 = crops_.get();
    CropsSource = new TDataSource(TABLE46L1);

    // Must stand before the connect below: it removes this form's earlier handler, and in the
    // other order it would remove the new one as well.
    DelAct->disconnect(this);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecuteOnFocus(); }));
    CopyAct = AddFormAction(this, "CopyAct", QStringLiteral("Копировать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    ChooseAct = AddFormAction(this, "ChooseAct", QStringLiteral("Выбор культуры"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyActExecute(); }));
    connect(ChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    TopToolBar->clear();
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    for (QAction* action : {AddAct, CopyAct, ChooseAct, DelAct, PrintAct, CloseAct})
        file->addAction(action);
    for (QAction* action : {AddAct, DelAct, PrintAct, CloseAct})
        ToolBar1->addAction(action);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    ObjectsHeader = NewGroupedHeader(left, {QStringLiteral("Наименование объекта (поле, теплица и т.п.)"), QStringLiteral("Номер объекта")},
                                     {});
    ObjectsHeader->setObjectName(QStringLiteral("ObjectsHeader"));
    leftLayout->addWidget(ObjectsHeader);
    DBGrid = ListGrid("DBGrid", DataSource, left,
                      {{"NOB", "Наименование объекта (поле, теплица и т.п.)", "Наименование объекта (поле, теплица и т.п.)", 200},
                       {"NMBOB", "Номер объекта", "Номер объекта", 70}});
    leftLayout->addWidget(DBGrid, 1);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(new QLabel(QStringLiteral("Возделываемая культура"), right));
    CropsGrid = ListGrid("CropsGrid", CropsSource, right,
                         {{"NKOD", "Наименование", "Наименование возделываемой культуры", 200},
                          {"KOD", "Код", "Код возделываемой культуры", 70},
                          {"FAREA", "Площадь, га", "Площадь, га", 70}});
    // The crop's name and code come from the classifier and are locked; of the three columns only
    // the area is typed.
    CropsGrid->Column(0)->SetReadOnly(true);
    CropsGrid->Column(1)->SetReadOnly(true);
    CropsGrid->OnDblClick = [this](QObject*) {
        // A double click opens the crop picker on the name and code columns only, leaving the area
        // free for editing.
        if (CropsGrid->SelectedIndex() <= 1)
            ShowingErrors(this, [this] { ChooseActExecute(); })();
    };
    rightLayout->addWidget(CropsGrid, 1);
    Pages = new QTabWidget(right);
    Pages->setObjectName(QStringLiteral("Pages"));
    // captions, headings and groups run in parallel by page number. A page with no headings gets
    // no header panel and keeps the grid's own titles.
    const QString captions[5] = {QStringLiteral("Основные показатели характеристики почвы"), QStringLiteral("Внесено удобрений"),
                                 QStringLiteral("Обработано пестицидами"), QStringLiteral("Полив"),
                                 QStringLiteral("Площадь / урожайность")};
    // the soil, fertiliser and area pages head their grids with panels
    const QStringList headings[5] = {
        {QStringLiteral("Механический состав"), QStringLiteral("Тип почвы (дерново- подзо- листые, черно -  земы, серая лесная и пр.)"),
         QStringLiteral("Содер- жание гумуса, %"), QStringLiteral("pH")},
        {QStringLiteral("Азот"), QStringLiteral("Фосфор"), QStringLiteral("Калий"), QStringLiteral("Органических, т/га")},
        {},
        {},
        {QStringLiteral("полива"), QStringLiteral("внесения навозных стоков"), QStringLiteral("осушения"), QStringLiteral("план"),
         QStringLiteral("факт")}};
    // A group gives its title, first column and number of columns: {"Урожайность, ц/га", 3, 2}
    // spans columns 3 and 4, the planned and the actual yield.
    const std::vector<THeaderGroup> groups[5] = {
        {}, {{QStringLiteral("неорганических, кг/га"), 0, 3}}, {}, {},
        {{QStringLiteral("Площадь, га"), 0, 3}, {QStringLiteral("Урожайность, ц/га"), 3, 2}}};
    for (int i = 0; i < 5; ++i) {
        auto* page = new QWidget(Pages);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->setSpacing(0);
        // The pointer stays null for pages 2 and 3, so any use of PageHeaders has to allow for
        // that.
        PageHeaders[i] = headings[i].isEmpty() ? nullptr : NewGroupedHeader(page, headings[i], groups[i]);
        if (PageHeaders[i]) {
            PageHeaders[i]->setObjectName(QStringLiteral("PageHeader%1").arg(i + 1));
            pageLayout->addWidget(PageHeaders[i]);
        }
        // The grid starts without columns, which are set below for each page. The name from
        // qPrintable lives only until the end of this statement.
        PageGrids[i] = ListGrid(qPrintable(QStringLiteral("PageGrid%1").arg(i + 1)), CropsSource, page, {});
        // Where a panel heads the grid, the options are set without titles, or the headings would
        // appear twice.
        if (PageHeaders[i])
            PageGrids[i]->SetOptions(TGridOptions(dgEditing) | dgIndicator | dgTabs);
        pageLayout->addWidget(PageGrids[i], 1);
        Pages->addTab(page, captions[i]);
    }
    // The columns must keep the order of headings[0], since the panel titles match them by
    // position. The index 1 used below is the soil type.
    SetGridColumns(PageGrids[0], {{"MS", "Механический состав", "Механический состав", 150},
                                  {"TP", "Тип почвы", "Тип почвы", 150},
                                  {"GUM", "Содер- жание гумуса, %", "Содержание гумуса, %", 70},
                                  {"PH", "pH", "pH", 50}});
    // The soil type is shown as text but stored as a code in KTP, so it is changed through the
    // picker and not typed.
    PageGrids[0]->Column(1)->SetReadOnly(true);
    PageGrids[0]->OnDblClick = [this](QObject*) {
        if (PageGrids[0]->SelectedIndex() == 1)
            ShowingErrors(this, [this] { PickSoilType(); })();
    };
    SetGridColumns(PageGrids[1], {{"NOPG1", "Азот", "Азот, кг/га", 70}, {"NOPG2", "Фосфор", "Фосфор, кг/га", 70},
                                  {"NOPG3", "Калий", "Калий, кг/га", 70}, {"OPG", "Органических, т/га", "Органических, т/га", 90}});
    SetGridColumns(PageGrids[2], {{"NAMEP", "Наименование препарата", "Наименование препарата", 200},
                                  {"DOZAP", "Доза, кг/га или л/га", "Доза, кг/га или л/га", 100}});
    SetGridColumns(PageGrids[3], {{"IOR", "Источник орошения", "Источник орошения", 200},
                                  {"NP", "Норма полива, м3/га", "Норма полива, м3/га", 100}});
    SetGridColumns(PageGrids[4], {{"AREA1", "полива", "Площадь полива", 70},
                                  {"AREA2", "внесения навозных стоков", "Площадь внесения навозных стоков", 70},
                                  {"AREA3", "осушения", "Площадь осушения", 70},
                                  {"PRODP", "план", "Урожайность планируемая", 70},
                                  {"PRODF", "факт", "Урожайность фактическая", 70}});
    rightLayout->addWidget(Pages, 1);
    halves->addWidget(left);
    halves->addWidget(right);
    halves->setStretchFactor(1, 1);
    DBGrid->SetOptions(TGridOptions(dgEditing) | dgIndicator | dgTabs);
    ShowHandOverColumns(CropsGrid, {0, 1});
    ShowHandOverColumns(PageGrids[0], {1});
    // the name columns take what the others leave; the fertiliser and area columns share equally
    StretchColumnsOnResize(DBGrid, {{0, {1}, 19}}, ObjectsHeader);
    // With a client width of 419 the crop name gets 419 - 70 - 70 - 19 = 260.
    StretchColumnsOnResize(CropsGrid, {{0, {1, 2}, 19}});
    // Passing the header keeps its panels in line with the columns when the grid is resized.
    StretchColumnsOnResize(PageGrids[0], {{0, {1, 2, 3}, 19}}, PageHeaders[0]);
    ShareColumnsOnResize(PageGrids[1], {0, 1, 2, 3}, 19, PageHeaders[1]);
    StretchColumnsOnResize(PageGrids[2], {{0, {1}, 19}});
    StretchColumnsOnResize(PageGrids[3], {{0, {1}, 19}});
    ShareColumnsOnResize(PageGrids[4], {0, 1, 2, 3, 4}, 19, PageHeaders[4]);
    AddContent(halves, 1);

    EnableWithSavedRow({CopyAct}, kvDataSet);
    // The objects are opened first, because the crop select takes its :ID from their current row.
    OpenPassportList(kvDataSet, Table46Select(), false);
    TABLE46L1->Open();
    Pages->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT46::~TwT46()
{
    // The controls and the crop list are detached while every source still exists. The crop list
    // hangs on the form's own DataSource, so that link must be cut before the base class is
    // destroyed.
    DetachDataControls(this);
    TABLE46L1->SetDataSource(nullptr);
    delete CropsSource;
}

bool TwT46::objectSaved() const
{
    return RowSaved(kvDataSet);
}

int TwT46::focusedList() const
{
    // The position in the braces is turned into a list number: 0 is the objects, while 1 and 2,
    // the crop grid and the soil page, both mean the crops. With the focus elsewhere, the other
    // four pages included, the result is -1 and the callers do nothing.
    const int control = FocusedControl({DBGrid, CropsGrid, PageGrids[0]});
    return control < 0 ? -1 : control == 0 ? 0 : 1;
}

void TwT46::AddActExecute()
{
    if (ReadOnlyMode)
        return;
    const int list = focusedList();
    if (list == 0)
        kvDataSet->Append();
    else if (list == 1 && objectSaved())
        TABLE46L1->Append();
}

void TwT46::CopyActExecute()
{
    if (ReadOnlyMode || !objectSaved())
        return;
    const int list = focusedList();
    // The copy is made by a statement in the database, which sees stored values only. That is why
    // an unsaved object is refused and a crop must be in browse state, with no edit pending.
    if (list == 0)
        CopyRowAndShow(kvDataSet, CopyObjectStatement());
    else if (list == 1 && TABLE46L1->Active() && !TABLE46L1->IsEmpty() && TABLE46L1->State() == dsBrowse)
        CopyRowAndShow(TABLE46L1, CopyCropStatement());
}

void TwT46::DelActExecuteOnFocus()
{
    const int list = focusedList();
    // The question names the row by the object's name or by the crop's name, according to the
    // list.
    if (list >= 0)
        DeleteCurrentAsking(this, list == 0 ? kvDataSet : TABLE46L1, list == 0 ? QStringLiteral("NOB") : QStringLiteral("NKOD"));
}

void TwT46::ChooseActExecute()
{
    if (!ReadOnlyMode && objectSaved())
        StoreClassifierCode(TABLE46L1, QStringLiteral("KOD"), QStringLiteral("okp_pol"), 0, CropPickerFilter());
}

void TwT46::PickSoilType()
{
    // The code goes to KTP although the double-clicked column shows TP.
    if (!ReadOnlyMode && objectSaved())
        StoreClassifierCode(TABLE46L1, QStringLiteral("KTP"), QStringLiteral("KLPOCH"));
}

void TwT46::PostPendingRows()
{
    // The object is posted before its crops, which refer to it by ID.
    PostPending(kvDataSet);
    PostPending(TABLE46L1, true);
}

void TwT46::PrintActExecute()
{
    // Both lists are posted, so that the report is made after the pending object and crop values
    // are stored.
    PostPendingRows();
    PrintReportTemplate(QStringLiteral("PASP_T46.dbr"));
}

}   // namespace naturecard

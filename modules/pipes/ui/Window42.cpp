/*
 * Works out in stages how much oil a pipeline lost in an accident: V1 until the pumps stopped, V2
 * until the valves closed, V3 drained afterwards, then the totals. The stages pass data through
 * the parameter row: each takes a snapshot with Values(), computes, writes back with SetParam and
 * posts, so a later stage sees only what earlier ones stored. Openings and time segments share the
 * table b3002hole and differ by owner: openings hang on the parameter row's ID, segments on the
 * section row's ID. The current tab decides which calculations and printouts the menus offer.
 */
#include "modules/pipes/ui/Window42.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/HoleKernels.h"
#include "modules/pipes/core/OilOutflow.h"
#include "modules/pipes/core/OutflowPrintTexts.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/ui/HelpWnd.h"
#include "modules/pipes/ui/HolePictures.h"
#include "modules/pipes/ui/ImageSelectorWnd.h"
#include "modules/pipes/ui/OutflowPrint.h"
#include "modules/pipes/ui/RefTableWnd.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace pipes {

namespace {

// The parameter columns that Values() copies into the snapshot. The stages ask for them by name
// through v.R(), so a column used in a new stage has to be added here too.
const QStringList RowColumns = {
    QStringLiteral("Q0"), QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"),
    QStringLiteral("K5"), QStringLiteral("K6"), QStringLiteral("K7"), QStringLiteral("K8"), QStringLiteral("ZM"),
    QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("HISP"), QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("SF"), QStringLiteral("T"),
    QStringLiteral("QE1"), QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("CL01"), QStringLiteral("CL02"),
    QStringLiteral("CL03"), QStringLiteral("DT"), QStringLiteral("H"), QStringLiteral("TOX"), QStringLiteral("XI"),
    QStringLiteral("ZI"), QStringLiteral("XJ"), QStringLiteral("ZJ"), QStringLiteral("XT"), QStringLiteral("XT1"),
    QStringLiteral("ZI1"), QStringLiteral("ZJ1"), QStringLiteral("XI1"), QStringLiteral("XJ1"), QStringLiteral("G1"),
    QStringLiteral("QE2"), QStringLiteral("CP"), QStringLiteral("TVE"), QStringLiteral("GMIN"), QStringLiteral("TME"),
    QStringLiteral("TVO"), QStringLiteral("TMO"), QStringLiteral("C0")};
// The section columns copied for v.S(). Each of them must also be in SectionColumns(), which names
// what is selected for the section row.
const QStringList SectionNumbers = {QStringLiteral("FLENGTH"), QStringLiteral("HT"), QStringLiteral("Z1"), QStringLiteral("Z2"),
                                    QStringLiteral("GL_FDIAMETER"), QStringLiteral("GL_FOPRESSURE"), QStringLiteral("VPR"),
                                    QStringLiteral("FGY")};
// The results that rest on the holes, cleared when the last one goes.
const QStringList HoleBasedResults = {QStringLiteral("HISP"), QStringLiteral("QE1"), QStringLiteral("S1"), QStringLiteral("S2"),
                                 QStringLiteral("K8"),   QStringLiteral("QE2"), QStringLiteral("CP"), QStringLiteral("TVO"),
                                 QStringLiteral("TMO")};
const QString Warning = QStringLiteral("Предупреждение...");
const QString Attention = QStringLiteral("Внимание...");

// The moment of a date field with its hour and minute fields, in whole minutes.
double MomentOf(TDataSet* row, const char* date, const char* hour, const char* minute)
{
    // A closed or empty row gives 0, so the difference of two moments of such a row is 0 as well.
    if (!row->Active() || row->IsEmpty())
        return 0;
    // An hour or minute not filled in counts as 0, so a date alone means midnight.
    const auto value = [row](const char* name) {
        TField* field = row->FieldByName(QString::fromLatin1(name));
        return field->IsNull() ? 0 : field->AsInteger();
    };
    TField* day = row->FieldByName(QString::fromLatin1(date));
    // The date is a day number, so day 45000 at 14:30 gives 45000 * 1440 + 14 * 60 + 30 = 64800870
    // minutes. Rounding makes the day whole before the hour and minute fields are added.
    return (day->IsNull() ? 0.0 : std::round(day->AsDateTime())) * 1440 + value(hour) * 60 + value(minute);
}

// The same three fields for the printed and explained texts: the date as it is displayed, the hour
// and the minute as numbers.
TOutflowMoment MomentTexts(TDataSet* row, const char* date, const char* hour, const char* minute)
{
    if (!row->Active() || row->IsEmpty())
        return {};
    return {row->FieldByName(QString::fromLatin1(date))->DisplayText(), row->FieldByName(QString::fromLatin1(hour))->AsInteger(),
            row->FieldByName(QString::fromLatin1(minute))->AsInteger()};
}

void Warn(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent).exec();
}

// Only Yes counts as consent; No, Cancel and closing the box all return false.
bool Ask(QWidget* parent, const QString& text)
{
    return QMessageBox(QMessageBox::Question, QStringLiteral("Внимание"), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                       parent)
               .exec()
           == QMessageBox::Yes;
}

}   // namespace

// Creates the accident and segment datasets with their rules, then the actions and menus, and the
// pages last, because the pages bind to the data sources and the menus are filled once the pages
// exist.
TWindow42::TWindow42(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : THoleCalcWnd(QStringLiteral("Window42"), QStringLiteral("Определение количества нефти вылившейся из НП при аварии"), methodCode,
                   recordId, paramRowId, EHoleFormula::SpillWindow, parent)
{
    setMinimumSize(800, 560);
    TPAct->setText(QStringLiteral("Доп. инф."));
    TPAct->setToolTip(QStringLiteral("Дополнительная информация"));
    AddAct->setToolTip(QStringLiteral("Ввод новой записи"));
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    CloseAct->setToolTip(QStringLiteral("Закрыть"));

    kvIBDataSet3002 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    kvIBDataSet3002->SetTablename(QStringLiteral("B3002"));
    kvIBDataSet3002->Tag = 3;
    kvIBDataSet3002->AutoGen = true;
    kvIBDataSet3002->ForcedRefresh = true;
    // An empty ID marks a new row: it gets its key, its owner, the method code and the failure's
    // date. A row that already has an ID passes through unchanged.
    kvIBDataSet3002->BeforePost = [this](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return;
        id->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("ID_FOISPIPE"))->SetAsString(RecordId);
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("FDATE"))->SetAsVariant(HELDRA_FAILURE->FieldByName(QStringLiteral("FDATE"))->AsVariant());
    };
    // Each post is committed at once, with the transaction context kept for the open datasets.
    kvIBDataSet3002->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    DataSource3002 = std::make_unique<TDataSource>(kvIBDataSet3002.get());

    // Reads the same table as the openings, but openSegments selects the rows that belong to the
    // section. In these rows A is a time, B a mark, C a head and S a length, not the dimensions
    // and area of an opening.
    kvIBDataSetTau = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    kvIBDataSetTau->SetTablename(QStringLiteral("b3002hole"));
    kvIBDataSetTau->Tag = 1;
    kvIBDataSetTau->AutoGen = true;
    kvIBDataSetTau->ForcedRefresh = true;
    // Rows cannot be appended by hand; GenTIActExecute has them made by a stored procedure.
    kvIBDataSetTau->OnNewRecord = [](TDataSet* d) { d->Cancel(); };
    kvIBDataSetTau->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    DataSourceTau = std::make_unique<TDataSource>(kvIBDataSetTau.get());

    // a parameter row whose damage lies beyond its section cannot be posted
    const auto rowBeforePost = HELDRA_INFO->BeforePost;
    HELDRA_INFO->BeforePost = [this, rowBeforePost](TDataSet* d) {
        // Asked before the earlier handler runs, because that handler may give a new row its ID. A
        // row being created is thus exempt from the distance check.
        const bool existing = !d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty();
        rowBeforePost(d);
        const double length = FieldValue(kvIBDataSet3009.get(), QStringLiteral("FLENGTH"));
        TField* k3 = d->FieldByName(QStringLiteral("K3"));
        // The damage cannot lie farther from the start than the section is long: with a length of
        // 1000 m a distance of 1200 is refused, 1000 is accepted. An empty distance is not
        // checked.
        if (existing && !k3->IsNull() && k3->AsFloat() > length) {
            Warn(this, QStringLiteral("Неверное значение параметра"),
                 QStringLiteral("L - протяженность поврежденного участка ТП\r\nдолжна быть не меньше чем протяженность участка от НПС1  до "
                                "места повреждения.\r\nУкажите корректное значение параметра или нажмите Esc для отмены"));
            d->Cancel();
            // Cancel drops the edit, and the exception stops the post that is under way.
            throw EAbort();
        }
    };
    HELDRA_INFO->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    kvIBDataSet3002HOLE->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        // With other openings left the results stay until the next calculation; with none left
        // they have nothing to rest on and are cleared.
        if (kvIBDataSet3002HOLE->IsEmpty()) {
            for (const QString& column : HoleBasedResults)
                SetParam(column, QVariant());
            PostParams();
        }
    };

    GenTIAct = new QAction(QStringLiteral("Очистить"), this);
    GenTIAct->setObjectName(QStringLiteral("GenTIAct"));
    GenTIAct->setToolTip(QStringLiteral("Очистить таблицу"));
    connect(GenTIAct, &QAction::triggered, this, ShowingErrors(this, [this] { GenTIActExecute(); }));
    SelectAct = new QAction(QStringLiteral("Выбор"), this);
    SelectAct->setObjectName(QStringLiteral("SelectAct"));
    auto* selectMenu = new QMenu(this);
    selectMenu->addAction(QStringLiteral("Профиль участка трубопровода примыкающего к месту повреждения"), this,
                          ShowingErrors(this, [this] {
                              // A result above 0 is the number of the chosen picture; anything
                              // else leaves the profile as it was.
                              const int n = SelectHoleShape(SelectorPoint(), 1);
                              if (n > 0)
                                  SelectProfile(n);
                          }));
    selectMenu->addAction(QStringLiteral("Положение аварийного отверстия"), this, ShowingErrors(this, [this] {
                              const int n = SelectHoleShape(SelectorPoint(), 2);
                              if (n > 0)
                                  SelectPosition(n);
                          }));
    SelectAct->setMenu(selectMenu);
    // Placed before the loop below, which can find a button only for an action that is already in
    // the toolbar.
    ToolBar1->insertAction(AddAct, SelectAct);
    CalcMenu = new QMenu(this);
    CalcAct->setMenu(CalcMenu);
    PrintMenu = new QMenu(this);
    PrintAct->setMenu(PrintMenu);
    // A click opens the menu directly, as these buttons offer a choice and not a single action.
    for (QAction* act : {SelectAct, CalcAct, PrintAct})
        if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(act)))
            button->setPopupMode(QToolButton::InstantPopup);
    buildBody();
    bindFieldRules();
    // the route profile has no place among the pages
    ImagePanel->hide();
}

// Members are destroyed before the child widgets, so the grid would outlive its data source.
// Detaching it here keeps it from reaching into a source that is gone.
TWindow42::~TWindow42()
{
    if (TauGrid)
        TauGrid->SetDataSource(nullptr);
}

// ---- the body ----

namespace {

// The explanation page of each button's tag.
const std::map<int, int> TagPages = {{1, 0},   {2, 2},   {3, 7},   {4, 1},   {5, 8},   {6, 11},  {7, 9},  {8, 10},
                                     {9, 12},  {10, 17}, {11, 18}, {12, 19}, {13, 20}, {14, 21}, {15, 22}};

}   // namespace

// Builds a group with one row per line: caption, bound edit and, for a nonzero tag, a "?" button.
// The label is named after the column, for example "XJLabel", which ShowV3Image uses to find it.
QGroupBox* TWindow42::editBox(QWidget* parent, const QString& title, std::initializer_list<TLine> lines)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const TLine& line : lines) {
        auto* label = new QLabel(QString::fromUtf8(line.Caption), box);
        label->setWordWrap(true);
        label->setObjectName(QString::fromLatin1(line.Column) + QStringLiteral("Label"));
        TKVDBEdit* edit = DataEdit(box, line.Source, QString::fromLatin1(line.Column), line.ReadOnly);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        if (line.Tag) {
            const int tag = line.Tag;
            edit->setToolTip(QStringLiteral("Щелкните левой кнопкой мыши"));
            // Presses on the edit go to the window's eventFilter, which finds the tag through
            // ExplainedEdits. A tag must therefore be unique in the window, or the later edit
            // takes the place of the earlier one.
            edit->installEventFilter(this);
            ExplainedEdits[tag] = edit;
            auto* button = new QToolButton(box);
            button->setObjectName(QStringLiteral("SpeedButton%1").arg(tag));
            button->setText(QStringLiteral("?"));
            button->setToolTip(edit->toolTip());
            // at() throws for an unknown tag, so a new tag needs its entry in TagPages.
            connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, tag] { ShowAddInfo(TagPages.at(tag)); }));
            grid->addWidget(button, row, 2);
        }
        ++row;
    }
    // The spare height goes to an empty row below, which keeps the lines together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    return box;
}

// Creates the five pages. Their order is fixed, since ShowPage, rebuildMenus, updateActions and
// DelActExecute go by the index: 0 source data, 1 V1, 2 V2, 3 V3, 4 totals.
void TWindow42::buildBody()
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(buildSourcePage(), QStringLiteral("Исходные данные"));
    PageControl->addTab(buildV1Page(), QStringLiteral("Расчет V1"));
    PageControl->addTab(buildV2Page(), QStringLiteral("Расчет V2"));
    PageControl->addTab(buildV3Page(), QStringLiteral("Расчет V3"));
    PageControl->addTab(buildTotalsPage(), QStringLiteral("Расчет Vобщ"));
    // The main outflow comes up first, although the additional drain is the first tab.
    V3Pages->setCurrentIndex(1);
    // Connected after all pages are in place, because adding the first tab already emits this
    // signal and the slots use widgets from several pages.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        rebuildMenus();
        showFlowNote();
    });
    connect(SourcePages, &QTabWidget::currentChanged, this, [this] { rebuildMenus(); });
    connect(V3Pages, &QTabWidget::currentChanged, this, [this] { rebuildMenus(); });
    SetBody(PageControl);
    rebuildMenus();
}

// Builds the inputs in two columns on one page, and an empty second page to which resizeEvent
// moves the right column when the window is small.
QWidget* TWindow42::buildSourcePage()
{
    SourcePages = new QTabWidget(this);
    SourcePages->setObjectName(QStringLiteral("SourcePages"));
    TDataSource* row = DataSourceTI.get();
    TDataSource* section = DataSource.get();
    TDataSource* accident = DataSource3002.get();

    pipePage_ = new QWidget(SourcePages);
    auto* pipeRow = new QHBoxLayout(pipePage_);
    pipeColumn_ = new QWidget(pipePage_);
    auto* pipeColumn = new QVBoxLayout(pipeColumn_);
    pipeColumn->setContentsMargins(0, 0, 0, 0);
    pipeColumn->addWidget(editBox(pipeColumn_, QStringLiteral("Параметры участка трубопровода"),
                                  {{0, section, "FLENGTH", "L - протяженность поврежденного участка ТП, м:", false},
                                   {0, section, "HT", "hт - глубина залегания трубопровода, м:", false},
                                   {0, section, "Z1", "Z1 - геодезическая отметка начала участка, м:", false},
                                   {0, section, "Z2", "Z2 - геодезическая отметка конца участка, м:", false},
                                   {0, section, "GL_FDIAMETER", "Dвн - внутренний диаметр трубопровода, мм:", false},
                                   {0, section, "GL_FOPRESSURE", "Po - рабочее давление, МПа:", false},
                                   {0, section, "VPR", "Qo - расход жидкости в исправном трубопроводе, м3/ч:", false},
                                   {0, section, "FGY", "io - гидравлический уклон:", false}}));
    pipeColumn->addWidget(editBox(pipeColumn_, QStringLiteral("При работающих НПС:"),
                                  {{0, row, "Q0", "Q' - расход, м3/ч:", false},
                                   {0, row, "K1", "P' - давление в начале участка, МПа:", false},
                                   {0, row, "K2", "P'' - давление в конце участка, МПа:", false},
                                   {0, row, "ZM", "Zм - геодезическая отметка места повреждения, м:", false},
                                   {0, row, "K3", "X* - протяженность участка от НПС1  до места повреждения, м:", false}}));
    auto* moments = new QGroupBox(QStringLiteral("Время аварии"), pipeColumn_);
    auto* momentGrid = new QGridLayout(moments);
    // Each moment is spread over three fields of the accident row; changing one of them starts
    // checkMoment.
    const struct
    {
        const char *caption, *date, *hour, *minute;
    } momentLines[] = {{"τа - повреждение трубопровода:", "FDETDATE", "FDETH", "FDETM"},
                       {"τо - остановка насосов:", "FSTOP", "FSTOPH", "FSTOPM"},
                       {"τз - закрытие задвижек:", "FCLOSE", "FCLOSEH", "FCLOSEM"}};
    int line = 0;
    for (const auto& m : momentLines) {
        momentGrid->addWidget(new QLabel(QString::fromUtf8(m.caption), moments), line, 0);
        momentGrid->addWidget(DataEdit(moments, accident, QString::fromLatin1(m.date), false), line, 1);
        momentGrid->addWidget(DataEdit(moments, accident, QString::fromLatin1(m.hour), false), line, 2);
        momentGrid->addWidget(new QLabel(QStringLiteral("ч."), moments), line, 3);
        momentGrid->addWidget(DataEdit(moments, accident, QString::fromLatin1(m.minute), false), line, 4);
        momentGrid->addWidget(new QLabel(QStringLiteral("мин."), moments), line, 5);
        ++line;
    }
    pipeColumn->addWidget(moments);
    pipeColumn->addStretch(1);
    pipeRow->addWidget(pipeColumn_, 1);

    // Built on the wide page first. The pointers are kept because resizeEvent gives this panel and
    // the openings panel another parent later.
    headPanel_ = editBox(pipePage_, QStringLiteral("Параметры истечения"),
                         {{0, row, "K4", "hа - напор создаваемый\r\nатмосферным давлением, м:", false},
                          {4, row, "HISP", "h* - перепад напора в точке истечения, м:", true},
                          {0, row, "K5", "v - кинематический коэффициент\r\nвязкости, м2/с:", false},
                          {0, row, "M", "μo - суммарный коэффициент\r\nрасхода через место повреждения:", true},
                          {0, row, "P", "p - плотность нефти, т/м3:", false},
                          {0, row, "SF", "ωo - суммарная площадь\r\nместа повреждения, м2:", true}});
    headPanel_->setObjectName(QStringLiteral("HeadPanel"));
    holePanel_ = new QGroupBox(QStringLiteral("Параметры аварийных отверстий"), pipePage_);
    holePanel_->setObjectName(QStringLiteral("HolePanel"));
    auto* holeGrid = new QGridLayout(holePanel_);
    SetGridColumns(HoleGrid, {{"NAME", "Форма разрыва", "Форма разрыва", 150}, {"S", "S, м2", "Площадь отверстия, м2", 90}});
    HoleGrid->ReadOnly = true;
    holeGrid->addWidget(HoleGrid, 0, 0, 2, 1);
    holeGrid->addWidget(HoleImage, 0, 1);
    holeGrid->addWidget(BuildDimensionPanel(holePanel_), 1, 1);
    // These results belong to the current opening, while the head, the combined coefficient and
    // the total area in the panel above belong to the whole record.
    holeGrid->addWidget(editBox(holePanel_, QString(),
                                {{1, HoleSource.get(), "DEKV", "dэкв - эквивалентный диаметр, м:", true},
                                 {2, HoleSource.get(), "RE", "Re - число Рейнольдса:", true},
                                 {3, HoleSource.get(), "MU", "μ - коэффициент расхода:", true}}),
                        2, 0, 1, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(headPanel_);
    side->addWidget(holePanel_, 1);
    pipeRow->addLayout(side, 1);
    SourcePages->addTab(pipePage_, QStringLiteral("Параметры трубопровода"));
    holePage_ = new QWidget(SourcePages);
    // The layout attaches itself to the page and stays empty until resizeEvent puts the two panels
    // into it.
    new QHBoxLayout(holePage_);
    SourcePages->addTab(holePage_, QStringLiteral("Параметры отверстий"));
    return SourcePages;
}

QWidget* TWindow42::buildV1Page()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    TDataSource* row = DataSourceTI.get();
    column->addWidget(editBox(page, QStringLiteral("Объем жидкости, вытекшей до остановки насосов"),
                              {{5, row, "T", "τ1 - продолжительность истечения \r\nжидкости из поврежденного трубопровода, ч:", true},
                               {6, row, "QE1", "Q1 - расход жидкости через место повреждения, м3/ч:", true},
                               {7, row, "S1",
                                "V1 - объем жидкости, вытекшей из трубопровода\r\nс момента аварии до момента остановки\r\nперекачки, м3",
                                true}}));
    // The note is filled by showFlowNote when the tab changes and after CalcTime.
    FlowNote = new QLabel(page);
    FlowNote->setObjectName(QStringLiteral("FlowNote"));
    FlowNote->setWordWrap(true);
    column->addWidget(FlowNote);
    column->addStretch(1);
    return page;
}

// Explains the stored flow QE1 against the pump data. It reads a fresh snapshot, so it must run
// after the flow has been posted.
void TWindow42::showFlowNote()
{
    const TOutflowValues v = Values();
    FlowNote->setText(PumpFlowNote(OutflowPump(v), v.R(QStringLiteral("QE1"))));
}

QWidget* TWindow42::buildV2Page()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    TDataSource* row = DataSourceTI.get();
    QGroupBox* box = editBox(page, QStringLiteral("Общий объем выхода жидкости до закрытия задвижек"),
                             {{8, row, "K6", "τ2 - продолжительность истечения жидкости\r\nс момента остановки перекачки до \r\nзакрытия задвижек, ч:", true},
                              {0, row, "K7", "τi - элементарный интервал времени внутри которого режим истечения принимается постоянным, ч:", false},
                              {9, row, "S2", "V2 - общий объем выхода жидкости из\r\nтрубопровода, м3", true}});
    // The cast relies on editBox giving its group a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(box->layout());
    auto* steps = new QWidget(box);
    auto* stepRow = new QVBoxLayout(steps);
    stepRow->setContentsMargins(0, 0, 0, 0);
    stepRow->setSpacing(0);
    // A step is 0.05 h, that is 3 minutes, up or down.
    for (const auto& [name, arrow, delta] : {std::tuple{"IntervalUp", Qt::UpArrow, 0.05}, std::tuple{"IntervalDown", Qt::DownArrow, -0.05}}) {
        auto* button = new QToolButton(steps);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setFixedHeight(12);
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, delta = delta] { StepInterval(delta); }));
        stepRow->addWidget(button);
    }
    // Row 1 is the line of the interval, and its third column is free because that line has no tag
    // and so no "?" button. Adding a line above it would shift the place.
    grid->addWidget(steps, 1, 2);
    column->addWidget(box);
    auto* clear = new QToolButton(page);
    clear->setObjectName(QStringLiteral("GenTIButton"));
    // With the action as its default the button takes its text and tip and is enabled or disabled
    // together with it.
    clear->setDefaultAction(GenTIAct);
    column->addWidget(clear, 0, Qt::AlignLeft);
    TauGrid = new TKVGrid(page);
    TauGrid->setObjectName(QStringLiteral("TauGrid"));
    TauGrid->SetDataSource(DataSourceTau.get());
    // The positions matter: openSegments locks the columns by index, leaving only B open to
    // typing, and eventFilter maps columns 2 to 5 to explanation pages.
    SetGridColumns(TauGrid, {{"A", "Время, ч", "Время от остановки насосов, ч", 80},
                             {"B", "Отметка Zi, м", "Отметка точки, м", 90},
                             {"C", "Напор hi, м", "Напор, м", 90},
                             {"QO", "Расход Qi, м3/ч", "Расход, м3/ч", 100},
                             {"V", "Объем Vi, м3", "Объем, м3", 100},
                             {"S", "Отрезок Li, м", "Отрезок, м", 100}});
    TauGrid->setMouseTracking(true);
    // Without tracking, moves arrive only while a button is held, and the help cursor over the
    // explained columns would not appear. The events reach the viewport, not the grid, so the
    // filter is set there.
    TauGrid->viewport()->setMouseTracking(true);
    TauGrid->viewport()->installEventFilter(this);
    column->addWidget(TauGrid, 1);
    return page;
}

// Builds the two parts of V3: the additional drain, with the chosen profile and opening position,
// and the main volume, to which CalcV3 adds that drain.
QWidget* TWindow42::buildV3Page()
{
    V3Pages = new QTabWidget(this);
    V3Pages->setObjectName(QStringLiteral("V3Pages"));
    TDataSource* row = DataSourceTI.get();

    auto* drain = new QWidget(V3Pages);
    auto* drainColumn = new QVBoxLayout(drain);
    auto* pictures = new QHBoxLayout;
    Image1 = new QLabel(drain);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(322, 160);
    Image2 = new QLabel(drain);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(155, 160);
    pictures->addWidget(Image1);
    pictures->addWidget(Image2);
    pictures->addStretch(1);
    drainColumn->addLayout(pictures);
    // The pictures, this formula and the angle label are filled by ShowV3Image from the stored
    // profile and position numbers.
    V3Formul = new TMathLabel(drain);
    V3Formul->setObjectName(QStringLiteral("V3Formul"));
    V3Formul->setMinimumHeight(30);
    drainColumn->addWidget(V3Formul);
    ALFRad = new QLabel(drain);
    ALFRad->setObjectName(QStringLiteral("ALFRad"));
    drainColumn->addWidget(ALFRad);
    auto* boxes = new QHBoxLayout;
    // These three are not typed: SelectPosition writes them for the chosen position of the
    // opening.
    boxes->addWidget(editBox(drain, QStringLiteral("Коэффициенты положения отверстия"),
                             {{0, row, "DT", "A:", true}, {0, row, "H", "B:", true}, {0, row, "TOX", "C:", true}}));
    // Only the marks the chosen profile uses stay visible; ShowV3Image hides the others.
    boxes->addWidget(editBox(drain, QStringLiteral("Отметки профиля"),
                             {{0, row, "XI", "Xi, м:", false},
                              {0, row, "ZI", "Zi, м:", false},
                              {0, row, "XJ", "Xj, м:", false},
                              {0, row, "ZJ", "Zj, м:", false},
                              {0, row, "XT", "Xτ, м:", false},
                              {0, row, "XT1", "Xτ+1, м:", false},
                              {0, row, "ZI1", "Zτ, м:", false},
                              {0, row, "ZJ1", "Zτ+1, м:", false}}));
    boxes->addWidget(editBox(drain, QString(), {{0, row, "K8", "ΔV3 - объем дополнительного стока, м3", true}}));
    drainColumn->addLayout(boxes, 1);
    V3Pages->addTab(drain, QStringLiteral("Дополнительный сток"));

    auto* main = new QWidget(V3Pages);
    auto* mainColumn = new QVBoxLayout(main);
    mainColumn->addWidget(editBox(main, QString(),
                                  {{0, row, "G1",
                                    "L' - суммарная длина участков ТП между перевальными точками или 2-мя\r\nзадвижками смежными с местом "
                                    "повреждения, м:",
                                    false},
                                   {10, row, "QE2", "V'3 - основной объем жидкости, вытекающей после закрытия задвижек м3:", true},
                                   {11, row, "CP", "V3 - объем стока жидкости из трубопровода, с момента закрытия задвижек м3:", true}}));
    mainColumn->addStretch(1);
    V3Pages->addTab(main, QStringLiteral("Основной объем жидкости вытекающий после закрытия задвижек"));
    return V3Pages;
}

// The liquid's density and water cut are entered here, while the oil's density comes from the
// source page. CalcTotallV refuses to run until all three are given.
QWidget* TWindow42::buildTotalsPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    TDataSource* row = DataSourceTI.get();
    column->addWidget(editBox(page, QStringLiteral("Объем и масса вылившейся нефти"),
                              {{12, row, "TVE", "Vобщ - объем жидкости вылившейся из трубопровода, м3:", true},
                               {0, row, "CL01", "y - обводненность,%:", false},
                               {0, row, "GMIN", "p - плотность жидкости, т/м3:", false},
                               {13, row, "TME", "Мобщ - масса жидкости вылившейся из трубопровода, т:", true},
                               {14, row, "TVO", "Vн - объем нефти вылившейся из трубопровода, м3:", true},
                               {15, row, "TMO", "Мн - масса нефти вылившейся из трубопровода, т:", true}}));
    column->addStretch(1);
    return page;
}

// ---- data ----

QString TWindow42::SectionColumns() const
{
    // Besides the numbers in SectionNumbers the ID is needed: the segments are stored under it.
    return QStringLiteral("ID,IDM,FDIRECT,FLENGTH,HT,Z1,Z2,GL_FDIAMETER,GL_FOPRESSURE,VPR,FGY,FPIPETYPE");
}

// Extends the rights to the two datasets of this window and to the parameter row, which the stages
// write their results to.
void TWindow42::SetDetailRights(bool allowed)
{
    THoleCalcWnd::SetDetailRights(allowed);
    for (TkvIBDataSet* data : {kvIBDataSet3002.get(), kvIBDataSetTau.get(), HELDRA_INFO}) {
        data->CanEdit = allowed;
        data->CanInsert = allowed;
        data->CanDelete = allowed;
    }
    // a new parameter row is made before the rights close it
    HELDRA_INFO->CanInsert = true;
}

// Opens the record's data in dependent order: the base details, the accident row, the segments,
// then formats and field rules, which need open fields, and last the pictures and buttons.
void TWindow42::OpenDetails()
{
    THoleCalcWnd::OpenDetails();
    // Takes back the insert right that SetDetailRights always grants on the parameter row, so
    // viewing creates nothing.
    if (ReadOnly)
        HELDRA_INFO->CanInsert = false;
    TkvIBDataSet* accident = kvIBDataSet3002.get();
    accident->CloseAndClearSql();
    accident->SelectSQL().SetText(QStringLiteral("select * from B3002 where ID_FOISPIPE=:ID"));
    accident->RefreshSQL().SetText(QStringLiteral("select * from B3002 where ID=:ID"));
    accident->Params().ParamByName(QStringLiteral("ID")).SetAsString(RecordId);
    accident->Open();
    // The moments are edited in this row, so a record without one gets it now. BeforePost fills in
    // its keys; in read-only mode the row is left missing and the moments count as 0.
    if (accident->IsEmpty() && !ReadOnly) {
        accident->Insert();
        accident->Post();
    }
    openSegments();
    Accident.SetFormat({QStringLiteral("Q0"), QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4")},
                       QStringLiteral("#0.000"));
    Accident.SetFormat({QStringLiteral("K5"), QStringLiteral("GMIN"), QStringLiteral("DT"), QStringLiteral("H"), QStringLiteral("TOX")},
                       QStringLiteral("#0.000000"));
    Accident.SetFormat({QStringLiteral("K6"), QStringLiteral("K7")}, QStringLiteral("#0.00"));
    Accident.SetFormat({QStringLiteral("HISP"), QStringLiteral("M"), QStringLiteral("SF"), QStringLiteral("T"), QStringLiteral("QE1"),
                        QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("K8"), QStringLiteral("G1"), QStringLiteral("QE2"),
                        QStringLiteral("CP"), QStringLiteral("TVE"), QStringLiteral("TME"), QStringLiteral("TVO"), QStringLiteral("TMO")},
                       QStringLiteral("#0.000000"));
    // The rules hang on the field objects, and openSegments has just reopened its dataset, so they
    // are attached again.
    bindFieldRules();
    ShowV3Image();
    updateActions();
    for (QAction* act : {GenTIAct, SelectAct})
        act->setEnabled(!ReadOnly);
    if (ReadOnly)
        PrintAct->setVisible(true);
}

// Loads the section's segments in order of time. It is also called after the rows have been
// remade, so it starts by closing the dataset and clearing its SQL.
void TWindow42::openSegments()
{
    TkvIBDataSet* tau = kvIBDataSetTau.get();
    tau->CloseAndClearSql();
    tau->SelectSQL().SetText(QStringLiteral("select * from b3002hole where ID3002=:ID order by A"));
    tau->RefreshSQL().SetText(QStringLiteral("select * from b3002hole where ID=:ID"));
    // The owner is the section row here, not the parameter row that owns the openings.
    tau->Params().ParamByName(QStringLiteral("ID")).SetAsString(FieldText(kvIBDataSet3009.get(), QStringLiteral("ID")));
    tau->Open();
    for (const char* column : {"B", "C", "QO", "V", "S"})
        tau->FieldByName(QString::fromLatin1(column))->DisplayFormat = QStringLiteral("#0.000000");
    // only the marks are typed
    for (int column : {0, 2, 3, 4, 5})
        if (column < TauGrid->Columns().Count())
            TauGrid->Columns()[column]->SetReadOnly(true);
}

// Attaches the input rules to the fields that exist now. Each dataset is tested first, so the call
// is harmless before the data is open, and it has to be repeated after a reopening.
void TWindow42::bindFieldRules()
{
    if (kvIBDataSetTau->Active())
        kvIBDataSetTau->FieldByName(QStringLiteral("B"))->OnSetText = [this](TField* field, const QString& text) {
            // An emptied mark is stored as null, which CalcV2 passes on as "no mark" and not as 0
            // m.
            if (text.trimmed().isEmpty()) {
                field->Clear();
                return;
            }
            const double mark = ParseNumberText(text);
            const double damage = Param(QStringLiteral("ZM"));
            // A point below the damage takes no part in the outflow. With the damage at 120 m a
            // mark of 118.5 is refused and the old value stays, while 120 itself is accepted.
            if (mark < damage) {
                Warn(this, QStringLiteral("Предупреждение"),
                     QStringLiteral("В выборке участвуют только участки расположенные выше\r\nместа аварии (")
                         + FloatToStrF(damage, TFloatFormat::ffFixed, 12, 6) + QStringLiteral(" м.)"));
                return;
            }
            field->SetAsFloat(mark);
        };
    if (!kvIBDataSet3002->Active())
        return;
    // The names must keep their endings: checkMoment tells hours and minutes by the last letter, H
    // or M.
    for (const char* name : {"FDETDATE", "FSTOP", "FCLOSE", "FDETH", "FSTOPH", "FCLOSEH", "FDETM", "FSTOPM", "FCLOSEM"})
        kvIBDataSet3002->FieldByName(QString::fromLatin1(name))->OnChange = [this](TField* field) { checkMoment(field); };
}

// Corrects an impossible moment right after it is typed and recomputes the durations that depend
// on it.
void TWindow42::checkMoment(TField* field)
{
    // The corrections below set fields that have this same handler, so the nested calls are turned
    // away here.
    if (checking_)
        return;
    checking_ = true;
    try {
        TDataSet* a = kvIBDataSet3002.get();
        const auto date = [a](const char* name) { return a->FieldByName(QString::fromLatin1(name)); };
        const QString name = field->FieldName.toUpper();
        bool first = true, second = true;
        // Compares whole days and does nothing while either date is missing; equal days pass. It
        // does not look at hours, so moments within one day can still be in any order, and the
        // duration stages take the absolute difference.
        const auto dateOrder = [&](TField* later, TField* earlier, const QString& text, TField* corrected, TField* from) {
            if (!later->IsNull() && !earlier->IsNull() && std::floor(later->AsDateTime()) < std::floor(earlier->AsDateTime())) {
                Warn(this, Attention, text);
                corrected->SetAsVariant(from->AsVariant());
            }
        };
        const QString stopText = QStringLiteral("Дата повреждения трубопровода не может быть позднее даты остановки насосов");
        if (name == QLatin1String("FDETDATE")) {
            // The field just typed is the one corrected, the other date stays: a damage date of
            // the 12th with the pumps stopped on the 10th becomes the 10th.
            dateOrder(date("FSTOP"), date("FDETDATE"), stopText, date("FDETDATE"), date("FSTOP"));
            // The damage moment has no part in the time between the pump stop and the valve
            // closing, so that duration need not be redone.
            second = false;
        } else if (name == QLatin1String("FSTOP")) {
            dateOrder(date("FSTOP"), date("FDETDATE"), stopText, date("FSTOP"), date("FDETDATE"));
        } else if (name == QLatin1String("FCLOSE")) {
            dateOrder(date("FCLOSE"), date("FSTOP"),
                      QStringLiteral("Дата закрытия задвижек не может быть позднее даты остановки насосов"), date("FCLOSE"), date("FSTOP"));
            // In the same way the closing moment does not touch the time before the pump stop. A
            // change of the pump stop affects both.
            first = false;
        } else if (name.endsWith(QLatin1Char('H')) && field->AsInteger() > 23) {
            Warn(this, Attention, QStringLiteral("В сутках, как правило, не более 24 часов"));
            field->SetAsInteger(0);
        } else if (name.endsWith(QLatin1Char('M')) && field->AsInteger() > 59) {
            Warn(this, Attention, QStringLiteral("В часе, обычно, всего 60 минут"));
            field->SetAsInteger(0);
        }
        // An accepted hour or minute field reruns both durations, whichever moment it belongs to.
        recalcMoments(first, second);
    } catch (...) {
        // The flag is also lowered when a calculation throws, or later changes would be ignored
        // for good.
        checking_ = false;
        throw;
    }
    checking_ = false;
}

void TWindow42::recalcMoments(bool first, bool second)
{
    if (first)
        CalcTime();
    if (second)
        CalcTimeT2();
}

// The parameter row goes last: its BeforePost compares the distance with the section's length and
// may abort, by which time the other rows are posted.
void TWindow42::PostPending()
{
    for (TDataSet* data : {static_cast<TDataSet*>(kvIBDataSet3009.get()), static_cast<TDataSet*>(HELDRA_FAILURE),
                           static_cast<TDataSet*>(kvIBDataSet3002.get()), static_cast<TDataSet*>(kvIBDataSet3002HOLE.get()),
                           static_cast<TDataSet*>(kvIBDataSetTau.get()), static_cast<TDataSet*>(HELDRA_INFO)})
        PostIfPending(data);
}

// Collects everything the formulas, the explanations and the printout need into one snapshot. It
// does not follow later changes, so a stage that depends on new values must take it after they are
// set.
TOutflowValues TWindow42::Values() const
{
    TOutflowValues v;
    for (const QString& column : RowColumns)
        v.Row[column] = Param(column);
    TkvIBDataSet* section = kvIBDataSet3009.get();
    for (const QString& column : SectionNumbers)
        v.Section[column] = column == QLatin1String("GL_FOPRESSURE") ? ParseNumberText(FieldText(section, column))
                                                                      : FieldValue(section, column);
    TDataSet* accident = kvIBDataSet3002.get();
    v.Damage = MomentTexts(accident, "FDETDATE", "FDETH", "FDETM");
    v.Stop = MomentTexts(accident, "FSTOP", "FSTOPH", "FSTOPM");
    v.Close = MomentTexts(accident, "FCLOSE", "FCLOSEH", "FCLOSEM");
    // Segments come from the table and not from the open dataset, so the walk does not move the
    // grid's cursor and an edit not yet posted is not included.
    for (const QVariantList& r : DM->GetRows(QStringLiteral("select A, B, C, QO, V, S from b3002hole where ID3002=? order by A"),
                                             {FieldText(section, QStringLiteral("ID"))}))
        v.Segments.push_back({r.value(0).toDouble(), r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toDouble(),
                              r.value(4).toDouble(), r.value(5).toDouble()});
    // The members are filled by readMaxHole and are copied as they stand at this moment.
    v.MaxMu = MaxMu;
    v.MaxArea = MaxArea;
    return v;
}

// ---- pages and actions ----

void TWindow42::ShowPage(int page, int subPage)
{
    PageControl->setCurrentIndex(page);
    // A sub-page applies to the first and the fourth page only; a negative one keeps the tab that
    // is open.
    if (page == 0 && subPage >= 0)
        SourcePages->setCurrentIndex(subPage);
    if (page == 3 && subPage >= 0)
        V3Pages->setCurrentIndex(subPage);
    // Setting an index that is already current emits no signal, so the menus are rebuilt
    // explicitly.
    rebuildMenus();
}

// Refills both menus with the steps and printouts of the current page. The clearing comes first,
// or the entries would pile up with each change of tab.
void TWindow42::rebuildMenus()
{
    // During construction the pages or menus may not exist yet.
    if (!CalcMenu || !V3Pages)
        return;
    const int page = PageControl->currentIndex();
    const bool drainPage = page == 3 && V3Pages->currentIndex() == 0;
    CalcMenu->clear();
    PrintMenu->clear();
    const auto calc = [this](const QString& text, std::function<void()> step) {
        CalcMenu->addAction(text, this, ShowingErrors(this, std::move(step)));
    };
    // The tag selects the part to print: 0 is the complete calculation, 1 to 6 are the single
    // stages.
    const auto print = [this](const QString& text, int tag) {
        PrintMenu->addAction(text, this, ShowingErrors(this, [this, tag] { PrintOutflow(*this, tag); }));
    };
    switch (page) {
    case 0:
        calc(QStringLiteral("Параметры аварийных отверстий"), [this] { CalcSquare(); });
        print(QStringLiteral("Печать полного расчета объема разлива"), 0);
        print(QStringLiteral("Параметры аварийных отверстй"), 1);
        break;
    case 1:
        calc(QStringLiteral("Расчет объема жидкости вытекшей до остановки насосов"), [this] { CalcTime(); });
        print(QStringLiteral("Печать объема жидкости вытекшей до остановки насосов"), 2);
        break;
    case 2:
        calc(QStringLiteral("Расчет продолжительности истечения нефти t2"), [this] { CalcTimeT2(); });
        calc(QStringLiteral("Расчет общего объема выхода нефти V2"), [this] { CalcV2(); });
        print(QStringLiteral("Печать объема жидкости вытекшей с момента остановки насосов до закрытия задвижек"), 3);
        break;
    case 3:
        // The V3 page has two sub-pages with stages of their own, so the inner tab decides as
        // well.
        if (drainPage) {
            calc(QStringLiteral("Расчет объема дополнительного стока"), [this] { CalcDV3(); });
            print(QStringLiteral("Печать объема  дополнительного стока"), 4);
        } else {
            calc(QStringLiteral("Расчет суммарной длины участков L'"), [this] { CalcLength(); });
            calc(QStringLiteral("Расчет объема  жидкости,  вытекшей из трубопровода после закрытия задвижек"), [this] { CalcV3(); });
            print(QStringLiteral("Печать объема  жидкости вытекшей из трубопровода после закрытия задвижек"), 5);
        }
        break;
    default:
        calc(QStringLiteral("Расчет общего объема и массы вылившейся нефти"), [this] { CalcTotallV(); });
        print(QStringLiteral("Печать расчета общего объема и массы вылившейся нефти"), 6);
        break;
    }
    // The choice of profile and position has a meaning for the additional drain only.
    SelectAct->setVisible(drainPage && !ReadOnly);
    updateActions();
}

// Sets the buttons by page and mode. A read-only record leaves early with adding, deleting and
// calculating switched off.
void TWindow42::updateActions()
{
    if (ReadOnly) {
        for (QAction* act : {AddAct, DelAct, CalcAct})
            act->setEnabled(false);
        TPAct->setEnabled(false);
        return;
    }
    const int page = PageControl->currentIndex();
    const bool drainPage = page == 3 && V3Pages->currentIndex() == 0;
    // isVisibleTo answers for the page and not for the screen, so it also works before the window
    // is shown. In a small window the openings are on the second sub-page, and while the first one
    // is open this is false.
    const bool holesShown = page == 0 && holePanel_->isVisibleTo(SourcePages->currentWidget());
    AddAct->setVisible(!drainPage);
    AddAct->setEnabled(holesShown);
    // On the V2 page the delete button stays on because there it clears the list of segments, see
    // DelActExecute.
    DelAct->setEnabled(holesShown || page == 2);
    CalcAct->setEnabled(holesShown || page >= 1);
    TPAct->setEnabled(page == 0);
}

void TWindow42::resizeEvent(QResizeEvent* event)
{
    THoleCalcWnd::resizeEvent(event);
    // a small window takes the holes and the outflow parameters to a page of their own
    const bool small = event->size().height() < 700 || event->size().width() < 1060;
    QWidget* host = small ? holePage_ : pipePage_;
    // The panels move only when the limit is crossed, not on each resize. Adding a widget to the
    // other page's layout also changes its parent.
    if (holePanel_->parentWidget() != host) {
        if (small) {
            holePage_->layout()->addWidget(headPanel_);
            holePage_->layout()->addWidget(holePanel_);
        } else {
            auto* side = new QVBoxLayout;
            side->addWidget(headPanel_);
            side->addWidget(holePanel_, 1);
            static_cast<QHBoxLayout*>(pipePage_->layout())->addLayout(side, 1);
        }
    }
    SourcePages->setTabVisible(1, small);
    // The openings may have moved to a page that is not open, which changes what the buttons
    // allow.
    updateActions();
}

// A docked window is closed by its host, so its second toolbar, the close action and the selection
// action are taken away each time it is shown.
void TWindow42::showEvent(QShowEvent* event)
{
    THoleCalcWnd::showEvent(event);
    if (Docked) {
        ToolBar2->hide();
        CloseAct->setEnabled(false);
        CloseAct->setVisible(false);
        Sel01Act->setEnabled(false);
    }
}

// Serves two kinds of watched widgets: edits with an explanation, and the viewport of the segment
// grid.
bool TWindow42::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        for (const auto& [tag, edit] : ExplainedEdits)
            if (edit == watched) {
                if (press->button() == Qt::LeftButton)
                    ShowingErrors(this, [this, tag = tag] { ShowAddInfo(TagPages.at(tag)); })();
                // Presses of all buttons on such an edit are swallowed, although only the left one
                // opens the page.
                return true;
            }
        if (TauGrid && watched == TauGrid->viewport() && press->button() == Qt::LeftButton) {
            const int column = TauGrid->columnAt(int(press->position().x()));
            // hi, Qi, Vi and Li explain themselves
            if (column >= 2 && column <= 5) {
                TauGrid->viewport()->unsetCursor();
                // Columns 2 to 5 become pages 13 to 16, the range in which ShowAddInfo reads the
                // current segment.
                const int page = 11 + column;
                // Delayed until the press has been handled, because the grid must first move to
                // the clicked row whose numbers are explained. With `this` as the context the call
                // is dropped if the window is gone by then.
                QTimer::singleShot(0, this, ShowingErrors(this, [this, page] { ShowAddInfo(page); }));
            }
        }
    } else if (event->type() == QEvent::Resize && TauGrid && watched == TauGrid->viewport()) {
        FitFirstColumn(TauGrid);   // the time marks' column fills the grid
    } else if (event->type() == QEvent::MouseMove && TauGrid && watched == TauGrid->viewport()) {
        const int column = TauGrid->columnAt(int(static_cast<QMouseEvent*>(event)->position().x()));
        if (column >= 2 && column <= 5)
            TauGrid->viewport()->setCursor(Qt::WhatsThisCursor);
        else
            TauGrid->viewport()->unsetCursor();
    }
    return THoleCalcWnd::eventFilter(watched, event);
}

void TWindow42::CalcActExecute()
{
    // The calculation is a choice of stages, so the command opens the menu under its button and
    // computes nothing itself.
    if (auto* button = ToolBar1->widgetForAction(CalcAct))
        CalcMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TWindow42::HelpActExecute()
{
    ShowHelp(QStringLiteral("met1996.chm"), QString());
}

void TWindow42::PrintActExecute()
{
    // Called directly, without the menu, it prints the complete calculation.
    PrintOutflow(*this, 0);
}

// ---- the stages ----

void TWindow42::CalcSquare()
{
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    if (holes->IsEmpty())
        return;
    // Saved before the snapshot, as Values() reads the datasets and the last edit may not be
    // posted yet.
    SaveAll();
    const TOutflowValues v = Values();
    const double density = v.R(QStringLiteral("P"));
    const THead head = OutflowHead(v.S(QStringLiteral("GL_FOPRESSURE")), density, v.S(QStringLiteral("HT")));
    // The warning does not stop the stage; it goes on with the head that was returned.
    if (head.TooLowDensity)
        Warn(this, Warning, LowDensityText(density));
    const double viscosity = v.R(QStringLiteral("K5"));
    double diameters = 0, area = 0;
    for (holes->First(); !holes->Eof(); holes->Next()) {
        const TSpillHole current = CurrentHole();
        // CalcHoles works on a list and fills the results in place, so each opening is passed as a
        // list of one.
        std::vector<TOutflowHole> one{{current.Kind, current.A, current.B, current.C}};
        CalcHoles(one, head.Value, viscosity);
        // Starts from the stored opening so that the fields not computed here keep their values;
        // only the four named columns are stored.
        TSpillHole hole = current;
        hole.S = one[0].S;
        hole.Dekv = one[0].Dekv;
        hole.Re = one[0].Re;
        hole.Mu = one[0].Mu;
        StoreHole(hole, {QStringLiteral("S"), QStringLiteral("DEKV"), QStringLiteral("RE"), QStringLiteral("MU")});
        // Both sums stand for the openings taken together: the diameters enter the combined
        // Reynolds number, the areas become SF.
        diameters += hole.Dekv;
        area += hole.S;
    }
    SetParam(QStringLiteral("HISP"), head.Value);
    // The velocity is the square root of 2gh for the head h, and the sum of the equivalent
    // diameters serves as the size in the Reynolds number. The coefficient is thus one for the
    // record and not a mean of the single ones.
    SetParam(QStringLiteral("M"), DischargeCoefficient(ReynoldsNumber(std::sqrt(TwoG * head.Value), diameters, viscosity)));
    SetParam(QStringLiteral("SF"), area);
    PostParams();
    // The loop ended past the last opening, so the display of the current one is refreshed.
    AfterScrollHoles();
}

void TWindow42::CalcTime()
{
    TDataSet* a = kvIBDataSet3002.get();
    // Minutes to hours: damage at 08:15 and pumps stopped at 10:45 on the same day are 150 minutes
    // apart, so 2.5 h. The absolute value makes the order of the two moments irrelevant.
    const double hours = std::abs(MomentOf(a, "FSTOP", "FSTOPH", "FSTOPM") - MomentOf(a, "FDETDATE", "FDETH", "FDETM")) / 60;
    const TOutflowValues v = Values();
    TDamage damage;
    // Area, coefficient and head are the stored results of CalcSquare, so that stage must have run
    // first; they are not recomputed here.
    damage.Area = v.R(QStringLiteral("SF"));
    damage.Mu = v.R(QStringLiteral("M"));
    const double flow = PumpFlow(OutflowPump(v), damage, v.R(QStringLiteral("HISP")));
    SetParam(QStringLiteral("T"), hours);
    SetParam(QStringLiteral("QE1"), flow);
    // Hours times m3 per hour give the volume V1, for example 2.5 h at 40 m3/h is 100 m3.
    SetParam(QStringLiteral("S1"), hours * flow);
    PostParams();
    showFlowNote();
}

// Stores the hours between the pump stop and the valve closing. CalcV2 does not use this value: it
// sums the segments.
void TWindow42::CalcTimeT2()
{
    TDataSet* a = kvIBDataSet3002.get();
    SetParam(QStringLiteral("K6"), std::abs(MomentOf(a, "FCLOSE", "FCLOSEH", "FCLOSEM") - MomentOf(a, "FSTOP", "FSTOPH", "FSTOPM")) / 60);
    PostParams();
}

// Marks the largest opening in the database and returns its ID, or an empty string after a
// warning. The open dataset is not read again here.
QString TWindow42::SetMaxHole()
{
    const QString rowId = FieldText(HELDRA_INFO, QStringLiteral("ID"));
    // The parameter row's ID limits the search to openings. Segments keep a length in the same
    // column S, and without the limit a length could win as the largest area.
    const QString largest = DM->GetSqlValue(
        QStringLiteral("select ID from b3002hole where ID3002=:pID and S=(select max(s) from b3002hole where ID3002=:pID)"), {rowId});
    if (largest.isEmpty() || largest == QLatin1String("0")) {
        Warn(this, Warning, QStringLiteral("Расчет невозможен,\r\nнеобходимо указать вид и размеры аварийных отверстий."));
        return QString();
    }
    DM->ExecSql(QStringLiteral("update b3002hole set isMax=:pBL where ID=:pID"), {QStringLiteral("X"), largest});
    return largest;
}

// Caches the area and coefficient of the given opening for CalcV2 and the explanations. A row that
// is not found gives zeros, which ShowAddInfo treats as not loaded.
void TWindow42::readMaxHole(const QString& id)
{
    const auto rows = DM->GetRows(QStringLiteral("select s, mu from b3002hole where ID=?"), {id});
    MaxArea = rows.empty() ? 0 : rows[0].value(0).toDouble();
    MaxMu = rows.empty() ? 0 : rows[0].value(1).toDouble();
}

// Computes the flow of each time segment through the largest opening and stores the sum as V2.
void TWindow42::CalcV2()
{
    SaveAll();
    TkvIBDataSet* tau = kvIBDataSetTau.get();
    // Without segments there is nothing to sum, so the list is generated first. The pointer stays
    // valid, because the same dataset object is reopened.
    if (tau->IsEmpty())
        GenTIActExecute();
    const QString largest = SetMaxHole();
    if (largest.isEmpty())
        return;
    readMaxHole(largest);
    // Taken after readMaxHole, so the snapshot carries the new area and coefficient.
    const TOutflowValues v = Values();
    double sum = 0;
    for (tau->First(); !tau->Eof(); tau->Next()) {
        TField* mark = tau->FieldByName(QStringLiteral("B"));
        // A missing mark is passed as nullopt to keep it apart from a real mark of 0 m. The
        // interval K7 is the duration applied to each segment.
        const TSegmentFlow flow = SegmentFlow(mark->IsNull() ? std::nullopt : std::optional<double>(mark->AsFloat()), v.R(QStringLiteral("ZM")),
                                              v.S(QStringLiteral("HT")), v.R(QStringLiteral("K4")), MaxMu, MaxArea,
                                              v.R(QStringLiteral("K7")), v.Diameter());
        tau->Edit();
        tau->FieldByName(QStringLiteral("C"))->SetAsFloat(flow.Head);
        tau->FieldByName(QStringLiteral("QO"))->SetAsFloat(flow.Flow);
        tau->FieldByName(QStringLiteral("V"))->SetAsFloat(flow.Volume);
        tau->FieldByName(QStringLiteral("S"))->SetAsFloat(flow.Length);
        tau->Post();
        sum += flow.Volume;
    }
    SetParam(QStringLiteral("S2"), sum);
    PostParams();
}

void TWindow42::CalcLength()
{
    // The sum runs over the section's segments, where S is the length that CalcV2 stored, so V2
    // has to be calculated first. Lengths of 120, 80 and 50 m give 250 m.
    SetParam(QStringLiteral("G1"), ParseNumberText(DM->GetSqlValue(QStringLiteral("select sum(s) from b3002hole where ID3002=:pID"),
                                                                   {FieldText(kvIBDataSet3009.get(), QStringLiteral("ID"))})));
    PostParams();
}

void TWindow42::CalcV3()
{
    const TOutflowValues v = Values();
    const double main = MainDrainVolume(v.Diameter(), v.R(QStringLiteral("G1")));
    SetParam(QStringLiteral("QE2"), main);
    // V3 is the main volume plus the additional drain: 12.5 and 1.5 give 14. The drain is taken as
    // stored, so after a new CalcDV3 this stage has to be run again.
    SetParam(QStringLiteral("CP"), main + v.R(QStringLiteral("K8")));
    PostParams();
}

void TWindow42::CalcDV3()
{
    const TOutflowValues v = Values();
    const auto r = [&v](const char* column) { return v.R(QString::fromLatin1(column)); };
    // The marks are positional and follow the order of TProfileMarks, not the order of the table's
    // columns.
    const TProfileMarks marks{r("XI"), r("ZI"), r("XJ"), r("ZJ"), r("XT"), r("XT1"), r("ZI1"), r("ZJ1")};
    // Needs the profile number from SelectProfile and the three factors from SelectPosition to be
    // stored beforehand.
    SetParam(QStringLiteral("K8"), AdditionalDrain(int(r("CL02")), r("DT"), r("H"), r("TOX"), v.Diameter(), marks));
    PostParams();
}

void TWindow42::CalcTotallV()
{
    const TOutflowValues v = Values();
    // The checks run in this order and stop at the first gap. Zero counts as not entered, for the
    // water cut as well as for the densities.
    for (const auto& [column, text] : {std::pair{"GMIN", "Необходимо указать плотность жидкости"},
                                       std::pair{"CL01", "Необходимо указать обводненность"},
                                       std::pair{"P", "Необходимо указать плотность нефти"}})
        if (v.R(QString::fromLatin1(column)) == 0) {
            Warn(this, Warning, QString::fromUtf8(text));
            return;
        }
    // Adds up the stored V1, V2 and V3. None of the stages is rerun, so a change in an earlier one
    // reaches the totals only after the stages between them have been repeated.
    const TOutflowTotals totals = OutflowTotals(v.R(QStringLiteral("S1")), v.R(QStringLiteral("S2")), v.R(QStringLiteral("CP")),
                                                v.R(QStringLiteral("GMIN")), v.R(QStringLiteral("CL01")), v.R(QStringLiteral("P")));
    SetParam(QStringLiteral("TVE"), totals.Volume);
    SetParam(QStringLiteral("TME"), totals.Mass);
    SetParam(QStringLiteral("TVO"), totals.OilVolume);
    SetParam(QStringLiteral("TMO"), totals.OilMass);
    PostParams();
}

// ---- segments, profile and position ----

void TWindow42::GenTIActExecute()
{
    // The procedure works in the database, so the parameters on the screen must be posted before
    // it runs.
    PostParams();
    DM->ExecSql(QStringLiteral("execute procedure FAILURE_FILLTAU(?, ?)"),
                {FieldText(HELDRA_INFO, QStringLiteral("ID")), FieldText(kvIBDataSet3009.get(), QStringLiteral("ID"))});
    DM->MainTR.CommitRetaining();
    // The rows were made outside the open dataset, so it is opened anew, and the rule for the mark
    // is attached to its fields again.
    openSegments();
    bindFieldRules();
    // The list now matches the interval, so the next change of the interval may ask again.
    IntervalAsked = false;
}

void TWindow42::StepInterval(double delta)
{
    // The interval does not go below zero: 0.02 less 0.05 gives 0.
    SetParam(QStringLiteral("K7"), std::max(0.0, Param(QStringLiteral("K7")) + delta));
    PostParams();
    // The question comes once per list. After a No further steps stay silent until the list is
    // regenerated, so repeated clicks are not interrupted.
    if (IntervalAsked)
        return;
    // Set before asking, because GenTIActExecute lowers it again when the answer is Yes.
    IntervalAsked = true;
    if (Ask(this, QStringLiteral("Очистить список отрезков?")))
        GenTIActExecute();
}

void TWindow42::DelActExecute()
{
    // On the V2 page deleting means regenerating the whole list of segments, not removing one row;
    // elsewhere it removes the current opening.
    if (PageControl->currentIndex() == 2) {
        if (Ask(this, QStringLiteral("Очистить список отрезков?")))
            GenTIActExecute();
        return;
    }
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    if (holes->IsEmpty())
        return;
    if (!Ask(this, QStringLiteral("Удалить аварийное отверстие ") + holes->FieldByName(QStringLiteral("NAME"))->AsString() + QLatin1Char('?')))
        return;
    // If this was the last opening, the AfterDelete handler also clears the results that rest on
    // it.
    holes->Delete();
    AfterScrollHoles();
}

// Stores the profile number and shows its picture, formula and marks. The drain volume itself
// changes only with the next CalcDV3.
void TWindow42::SelectProfile(int profile)
{
    SetParam(QStringLiteral("CL02"), profile);
    PostParams();
    ShowV3Image();
}

void TWindow42::SelectPosition(int position)
{
    const std::optional<TPositionFactors> factors = HolePositionFactors(position);
    // A position without factors changes nothing, so the stored number and its three factors stay
    // together.
    if (!factors)
        return;
    SetParam(QStringLiteral("CL03"), position);
    SetParam(QStringLiteral("DT"), factors->A);
    SetParam(QStringLiteral("H"), factors->B);
    SetParam(QStringLiteral("TOX"), factors->C);
    PostParams();
    ShowV3Image();
}

// Brings the drain page in line with the stored profile and position. It reads the parameter row,
// so it is called after a choice has been posted.
void TWindow42::ShowV3Image()
{
    if (!HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return;
    const int profile = int(Param(QStringLiteral("CL02")));
    const int position = int(Param(QStringLiteral("CL03")));
    // The picture names have one digit after the zero, "P01" to "P06"; a number outside the range,
    // such as 0 for nothing chosen, clears the picture.
    if (profile >= 1 && profile <= 6)
        Image1->setPixmap(NamedPicture(QStringLiteral("P0%1").arg(profile)));
    else
        Image1->clear();
    if (position >= 1 && position <= 9)
        Image2->setPixmap(NamedPicture(QStringLiteral("T0%1").arg(position)));
    else
        Image2->clear();
    V3Formul->setText(AdditionalDrainFormula(profile));
    ALFRad->setText(PositionAngleLabel(position));
    // The edit and its label are found by names built from the column. The results are used
    // without a test, so each column listed below must have a line in buildV3Page.
    const auto show = [this](const char* column, bool visible) {
        const QString name = QString::fromLatin1(column);
        findChild<QWidget*>(name + QStringLiteral("Edit"))->setVisible(visible);
        findChild<QWidget*>(name + QStringLiteral("Label"))->setVisible(visible);
    };
    // Profile 1 needs only the first point; 2 and 3 add the second one.
    for (const char* column : {"XJ", "ZJ"})
        show(column, profile > 1);
    // From profile 4 on the last four marks are needed too, so all eight are shown.
    for (const char* column : {"XT", "XT1", "ZI1", "ZJ1"})
        show(column, profile > 3);
}

// Gathers the current opening and, for pages 13 to 16, the current segment, and shows the page
// with the stored numbers put in. What is missing stays at the defaults.
void TWindow42::ShowAddInfo(int page)
{
    TOutflowHoleValues hole;
    TkvIBDataSet* holes = kvIBDataSet3002HOLE.get();
    if (holes->Active() && !holes->IsEmpty()) {
        const TSpillHole current = CurrentHole();
        hole = {current.Kind, current.S, current.Dekv, current.Re, current.Mu};
    }
    TOutflowSegment segment;
    TkvIBDataSet* tau = kvIBDataSetTau.get();
    if (page >= 13 && page <= 16) {
        // Zeros mean that the largest opening has not been read in this window yet. The segment
        // pages explain flows through it, so it is looked up now, and without openings no page is
        // shown.
        if (MaxArea == 0 || MaxMu == 0) {
            const QString largest = SetMaxHole();
            if (largest.isEmpty())
                return;
            readMaxHole(largest);
        }
        if (tau->Active() && !tau->IsEmpty())
            segment = {FieldValue(tau, QStringLiteral("A")), FieldValue(tau, QStringLiteral("B")), FieldValue(tau, QStringLiteral("C")),
                       FieldValue(tau, QStringLiteral("QO")), FieldValue(tau, QStringLiteral("V")), FieldValue(tau, QStringLiteral("S"))};
    }
    // Values() is called here, after the lookup above, so that the snapshot holds the area and
    // coefficient just read.
    const TOutflowExplanation explanation = OutflowExplanation(page, Values(), hole, segment);
    // Page -2 means that there is nothing to explain.
    if (explanation.Page != -2)
        ShowFormulaHelp(explanation.Page, explanation.Lines);
}

void RegisterWindow42Entry()
{
    RegisterPipeCalcEntry<TWindow42>(QStringLiteral("ShowWindow42"));
}

}   // namespace pipes

/*
 * Builds five modal picker windows over reference tables and the functions that open them. An
 * opener makes the data module reachable, creates the window on the stack, calls FormCreate, loads
 * the rows and hands the window to RunReferencePicker, whose answer it returns. The base runs the
 * statement a window gives in SelectText, with the values of BindParams, so the selector boxes and
 * the order flag must be set before Load. Each constructor sets up the dataset, then the grid
 * columns, the panels above the grid and the actions, and builds the bars after them. The emission
 * window differs: it answers the number kept in Chosen, not the key of a row.
 */
#include "modules/pipes/ui/RefTables.h"

#include "modules/pipes/ui/ColumnTitlePanels.h"
#include "modules/pipes/ui/FocusHint.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/ReferencePicks.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTextEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace pipes {

namespace {

// A panel above the grid; the form's layout takes it before the grid.
QWidget* TopPanel(TKvForm& form)
{
    // The panel shares the grid's parent and goes in at the grid's own index, so a second call
    // lands between the first panel and the grid. The cast is unchecked: the parent must already
    // have a box layout with the grid in it.
    auto* panel = new QWidget(form.DBGrid->parentWidget());
    auto* layout = static_cast<QBoxLayout*>(form.DBGrid->parentWidget()->layout());
    layout->insertWidget(layout->indexOf(form.DBGrid), panel);
    return panel;
}

// True for "Yes" alone; "No", "Cancel" and closing the box all keep the record.
bool AskDelete(QWidget* parent, const QString& text)
{
    return QMessageBox(QMessageBox::Question, QStringLiteral("Внимание"), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                       parent)
               .exec()
           == QMessageBox::Yes;
}

}   // namespace

// ---- land cost norms ----

TWindow23::TWindow23()
    : TRefTableWnd(QStringLiteral("Window23"), QStringLiteral("Нормативы стоимости освоения новых земель"), QStringLiteral("KSONZ"),
                   QStringLiteral("KLSONZ"))
{
    kvDataSet->SetTablename(QStringLiteral("KLSONZ"));
    kvDataSet->RefreshSQL().SetText(QStringLiteral("select * from KLSONZ where KSONZ=:KSONZ"));
    // An empty KSONZ marks a row not yet stored, and it takes the zone shown in the box: the first
    // entry, index 0, is stored as ZONE 1. A row that already has its key keeps its zone.
    kvDataSet->BeforePost = [this](TDataSet* d) {
        if (d->FieldByName(QStringLiteral("KSONZ"))->IsNull())
            d->FieldByName(QStringLiteral("ZONE"))->SetAsInteger(ZoneBox->currentIndex() + 1);
    };
    // FitColumns reaches these columns by position, name 0 and cost 1, so a column added or moved
    // here has to be followed there.
    AddGridColumn(DBGrid, QStringLiteral("NAME"), QStringLiteral("Типы и подтипы почв изымаемых сельскохозяйственных угодий"));
    AddGridColumn(DBGrid, QStringLiteral("COST"), QStringLiteral("Норматив стоимости, руб./га"),
                  QStringLiteral("Норматив стоимости освоения новых земель изымаемых сельскохозяйственных угодий, руб./га"))
        ->SetWidth(160);
    DBGrid->LocEnabled = true;
    QWidget* top = TopPanel(*this);
    auto* row = new QHBoxLayout(top);
    row->addWidget(new QLabel(QStringLiteral("Зона:"), top));
    ZoneBox = new QComboBox(top);
    ZoneBox->setObjectName(QStringLiteral("ZoneBox"));
    ZoneBox->addItems(LandCostZoneNames());
    row->addWidget(ZoneBox);
    RegionsText = new QTextEdit(top);
    RegionsText->setObjectName(QStringLiteral("RegionsText"));
    RegionsText->setReadOnly(true);
    RegionsText->setFixedHeight(48);
    row->addWidget(RegionsText, 1);
    // Connected after the list is filled, because adding the first items already moves the index
    // from -1 to 0 and would start a load inside the constructor.
    connect(ZoneBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { SelectZone(ZoneBox->currentIndex() + 1); }));
    ChooseOnDoubleClick();
    UseReferenceBars();
}

QString TWindow23::SelectText() const
{
    // The parameter is spelled pZOME here and in BindParams; the two spellings have to stay equal
    // for the value to reach the statement.
    return QStringLiteral("select * from KLSONZ where ZONE=:pZOME order by COST");
}

void TWindow23::FitColumns()
{
    // With the cost column at 160 the rest is 176 pixels, so a client width of 600 leaves 424 for
    // the name.
    FitNameColumn(DBGrid, 0, ColumnWidth(DBGrid, 1) + 16);
}

void TWindow23::BindParams()
{
    kvDataSet->Params().ParamByName(QStringLiteral("pZOME")).SetAsInteger(ZoneBox->currentIndex() + 1);
}

// Works in two passes when the zone differs from the box. For zone 3 with the first entry shown,
// setting index 2 fires the box's signal, which calls this method again with 3; now the index
// agrees and the regions and rows are loaded. Returning after the change keeps the load from
// running twice.
void TWindow23::SelectZone(int zone)
{
    if (ZoneBox->currentIndex() != zone - 1) {
        ZoneBox->setCurrentIndex(zone - 1);   // reloads through the list
        return;
    }
    RegionsText->setPlainText(LandCostZoneRegions(zone));
    Load();
}

// ---- land pollutants ----

TWindow30::TWindow30()
    : TRefTableWnd(QStringLiteral("Window30"), QStringLiteral("Химические вещества загрязняющие земли"), QStringLiteral("KZF"),
                   QStringLiteral("klzf"))
{
    kvDataSet->SetTablename(QStringLiteral("klzf"));
    kvDataSet->RefreshSQL().SetText(QStringLiteral("select * from klzf where kzf=:kzf"));
    // LEV1 is not read from the table: it is a calculated field, filled with the same text for
    // each row, and its grid column is read-only. It is added by hand here so that the column
    // below has a field to show.
    kvDataSet->AddField<TStringField>(QStringLiteral("LEV1"), fkCalculated)->Size = 10;
    kvDataSet->OnCalcFields = [](TDataSet* d) { d->FieldByName(QStringLiteral("LEV1"))->SetAsString(QStringLiteral("< ПДК")); };
    // The code column can be edited, so a code typed by the user is kept and a number is given
    // only to an empty one. It is one above the largest stored: 57 gives 58, and an empty table,
    // where the query answers an empty string, gives 1.
    kvDataSet->BeforePost = [](TDataSet* d) {
        TField* code = d->FieldByName(QStringLiteral("KZF"));
        if (code->IsNull()) {
            const QString largest = DM->GetSqlValue(QStringLiteral("select max(kzf) from klzf"));
            DM->MainTR.CommitRetaining();
            code->SetAsInteger(largest.isEmpty() ? 1 : largest.toInt() + 1);
        }
    };
    // The order is relied on by FitColumns: code 0, name 1, the two limits 2 and 3, the five
    // levels 4 to 8. The titles are Cyrillic and need fromUtf8, while the field names are plain
    // Latin.
    const struct
    {
        const char *field, *title, *full;
        bool readOnly;
        int width;
    } columns[] = {{"KZF", "Код", "", false, 40},
                   {"NAME", "Наименование", "Наименование показателя", false, 200},
                   {"PDK", "ПДК", "Предельно-допустимая концентрация", false, 60},
                   {"ODK", "ОДК", "", false, 60},
                   {"LEV1", "Допустимый", "Концентрация характеризующая допустимый уровень загрязнения", true, 70},
                   {"LEV2", "Низкий", "Концентрация характеризующая низкий уровень загрязнения", false, 70},
                   {"LEV3", "Средний", "Концентрация характеризующая средний уровень загрязнения", false, 70},
                   {"LEV4", "Высокий", "Концентрация характеризующая высокий уровень загрязнения", false, 70},
                   {"LEV5", "Оч. высокий", "Концентрация характеризующая очень высокий уровень загрязнения", false, 70}};
    for (const auto& c : columns)
        AddGridColumn(DBGrid, QString::fromLatin1(c.field), QString::fromUtf8(c.title), QString::fromUtf8(c.full), c.readOnly)
            ->SetWidth(c.width);
    QWidget* top = TopPanel(*this);
    LevelPanel = new QLabel(QStringLiteral("Уровень загрязнения, в ПДК"), top);
    LevelPanel->setObjectName(QStringLiteral("LevelPanel"));
    LevelPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LevelPanel->setAlignment(Qt::AlignCenter);
    // The label sits in a panel without a layout, so nothing sizes it by itself: the panel's
    // height is fixed here and FitColumns places the label.
    top->setFixedHeight(LevelPanel->sizeHint().height());
    DBGrid->LocEnabled = true;
    // Must come before UseReferenceBars, which gives F5 to choosing or not depending on whether
    // the order can be switched.
    OrderAct->setEnabled(true);
    // Drops the handlers already connected to the delete action; otherwise one click would run
    // them as well as the question asked by DeleteSubstance.
    disconnect(DelAct, &QAction::triggered, nullptr, nullptr);
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteSubstance(); }));
    UseReferenceBars();
}

QString TWindow30::SelectText() const
{
    return ByName ? QStringLiteral("select * from klzf order by NAME") : QStringLiteral("select * from klzf order by KZF");
}

// Column 2 stands for both limits and column 4 for all five levels, so each group is expected to
// keep one common width. At the starting widths the rest is 40 + 2*60 + 5*70 + 9 columns + 14 =
// 533, and a client width of 900 leaves 367 for the name.
void TWindow30::FitColumns()
{
    const int code = ColumnWidth(DBGrid, 0), limit = ColumnWidth(DBGrid, 2);
    FitNameColumn(DBGrid, 1, code + 2 * limit + 5 * ColumnWidth(DBGrid, 4) + DBGrid->Columns().Count() + 14);
    const int name = ColumnWidth(DBGrid, 1);
    DBGrid->Columns()[1]->SetTitle(name < 100 ? QStringLiteral("Наименование, мг/кг") : QStringLiteral("Наименование"));
    // The label begins where the level columns do: with the widths above, 40 + 367 + 120 + 11 =
    // 538. In a window narrower than that its width is held at 0 instead of going negative.
    const int left = code + name + 2 * limit + 11;
    LevelPanel->setGeometry(left, 0, std::max(0, LevelPanel->parentWidget()->width() - left), LevelPanel->parentWidget()->height());
}

void TWindow30::DeleteSubstance()
{
    // Without an open dataset or a row there is nothing to name in the question, so none is asked.
    if (!kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    const QString name = kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString();
    if (AskDelete(this, name.isEmpty() ? QStringLiteral("Удалить запись?") : QStringLiteral("Удалить ") + name + QLatin1Char('?')))
        kvDataSet->Delete();
}

// ---- standing timber ----

TWindow21::TWindow21()
    : TRefTableWnd(QStringLiteral("Window21"), QStringLiteral("Древесина на корню"), QStringLiteral("ID"), QStringLiteral("b3021"))
{
    // Leaving without a choice therefore answers "0" and not an empty string; a caller has to test
    // for that.
    StartResult = QStringLiteral("0");
    kvDataSet->SetTablename(QStringLiteral("b3021"));
    kvDataSet->RefreshSQL().SetText(QStringLiteral("select * from b3021 where ID=:ID"));
    // A row without an ID is new: it gets a fresh one and the current KODP as its owner. A row
    // that has an ID returns early, so editing one that belongs to another enterprise in the list
    // does not change its owner.
    kvDataSet->BeforePost = [](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return;
        id->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
    };
    AddGridColumn(DBGrid, QStringLiteral("NAME"), QStringLiteral("Вид древесины на корню"));
    AddGridColumn(DBGrid, QStringLiteral("COST_1"), QStringLiteral("Древесина, руб"), QStringLiteral("Стоимость потерянной древесины, руб"));
    // This column and the next have no title in the grid because the panels above show it; their
    // full names still serve the label under the grid.
    AddGridColumn(DBGrid, QStringLiteral("COST_2"), QString(), QStringLiteral("Стоимость посадки, руб"));
    AddGridColumn(DBGrid, QStringLiteral("COST_3"), QString(), QStringLiteral("Стоимость выращивания саженцев до смыкания кроны, руб"));
    QWidget* top = TopPanel(*this);
    auto* row = new QVBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    // The texts follow the order of the grid columns, so adding or moving a column means changing
    // this list too.
    Titles = new TColumnTitlePanels(DBGrid,
                                    {QStringLiteral("Вид древесины на корню"), QStringLiteral("Стоимость\r\nпотерянной\r\nдревесины,\r\nруб."),
                                     QStringLiteral("Стоимость\r\nпосадки,\r\nруб."),
                                     QStringLiteral("Стоимость выращивания \r\nсаженцев до смыкания \r\nкроны, руб")},
                                    3, top);
    row->addWidget(Titles);
    UseReferenceBars();
}

QString TWindow21::SelectText() const
{
    // The procedure turns the current KODP into a list of codes, so the rows may belong to several
    // enterprises, not just the current one.
    return QStringLiteral("select * from b3021 where (kodp in(select kodp from spisokallprname(:pKODP))) order by NAME");
}

void TWindow21::BindParams()
{
    kvDataSet->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(CurKODP);
}

// ---- soil oil capacity ----

TWindow32::TWindow32()
    : TRefTableWnd(QStringLiteral("Window32"), QStringLiteral("Нефтеемкость грунтов"), QStringLiteral("ID"), QStringLiteral("klneg"))
{
    StartResult = QStringLiteral("0");
    kvDataSet->SetTablename(QStringLiteral("klneg"));
    kvDataSet->RefreshSQL().SetText(QStringLiteral("select * from klneg where id=:id"));
    // A second guard beside the hidden actions: an insertion begun in some other way is cancelled
    // as soon as it starts.
    kvDataSet->OnNewRecord = [](TDataSet* d) { d->Cancel(); };
    AddGridColumn(DBGrid, QStringLiteral("ID"), QStringLiteral("Код"), QString(), true)->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("NAME"), QStringLiteral("Наименование"), QStringLiteral("Наименование показателя"), true);
    AddGridColumn(DBGrid, QStringLiteral("VAL"), QStringLiteral("Нефтеемкость"), QStringLiteral("Нефтеемкость грунта"), true)->SetWidth(90);
    DBGrid->ReadOnly = true;
    DBGrid->LocEnabled = true;
    OrderAct->setEnabled(true);
    for (QAction* act : {AddAct, DelAct})
        act->setVisible(false);
    MoisturePanel = TopPanel(*this);
    auto* row = new QHBoxLayout(MoisturePanel);
    row->addWidget(new QLabel(QStringLiteral("Влажность грунта, %"), MoisturePanel));
    MoistureBox = new QComboBox(MoisturePanel);
    MoistureBox->setObjectName(QStringLiteral("MoistureBox"));
    // Entries 0 to 15 read 5 to 80 in steps of 5, and ">80" follows as entry 16. SelectMoisture
    // receives this position, not the percentage.
    for (int i = 1; i <= 16; ++i)
        MoistureBox->addItem(QString::number(5 * i));
    MoistureBox->addItem(QStringLiteral(">80"));
    // No moisture is chosen at first, and since the signal is connected later, clearing the box
    // loads nothing.
    MoistureBox->setCurrentIndex(-1);
    row->addWidget(MoistureBox);
    row->addStretch(1);
    connect(MoistureBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { SelectMoisture(MoistureBox->currentIndex()); }));
    ChooseOnDoubleClick();
    UseReferenceBars();
    // Has to follow UseReferenceBars, which builds the menu the action is taken from.
    FileItem->removeAction(InfoAct);
}

void TWindow32::FitColumns()
{
    // At the starting widths the rest is 50 + 90 + 3 columns + 14 = 157, so a client width of 500
    // leaves 343 for the name.
    FitNameColumn(DBGrid, 1, ColumnWidth(DBGrid, 0) + ColumnWidth(DBGrid, 2) + DBGrid->Columns().Count() + 14);
}

QString TWindow32::SelectText() const
{
    // The moisture goes in as a piece of the statement's text, so there is no parameter to bind
    // and BindParams is not overridden. The spaces on both sides of the condition are supplied
    // here.
    return QStringLiteral("select * from klneg ") + MoistureBlockCondition(Entry)
           + (ByName ? QStringLiteral(" order by NAME") : QStringLiteral(" order by ID"));
}

// Entry is stored first because SelectText reads it during Load. The box is left as it is, so a
// direct call does not show the moisture there.
void TWindow32::SelectMoisture(int entry)
{
    Entry = entry;
    Load();
}

// ---- hydrocarbon emissions ----

TWindow22::TWindow22()
    : TRefTableWnd(QStringLiteral("Window22"), QStringLiteral("Удельная величина выбросов углеводородов в атмосферу с поверхности нефти, г/м3"),
                   QStringLiteral("FTIME"), QStringLiteral("b3019"))
{
    kvDataSet->SetTablename(QStringLiteral("b3019"));
    // FTIME alone does not name a row: the same duration can occur for each pair of temperature
    // and density, so all three fields are compared.
    kvDataSet->RefreshSQL().SetText(
        QStringLiteral("select * from b3019 where FTEMP=:FTEMP and FDENSITY=:FDENSITY and FTIME=:FTIME"));
    kvDataSet->OnNewRecord = [](TDataSet* d) { d->Cancel(); };
    kvDataSet->CanEdit = false;
    // The title is the lower half of a heading whose upper half is DurationPanel, placed right
    // above it.
    AddGridColumn(DBGrid, QStringLiteral("FTIME"), QStringLiteral("испарения, ч"), QStringLiteral("Продолжительность испарения, ч"), true)
        ->SetWidth(80);
    const char* const thickness[] = {"до 0,001", "0,005", "0,010", "0,050", "0,100", "0,200", "0,300", "0,400", "0,500", "1,000", "1,500"};
    // Field number and column position agree, as the duration takes position 0: column 5 shows F5,
    // headed "0,100".
    for (int i = 0; i < 11; ++i)
        AddGridColumn(DBGrid, QStringLiteral("F%1").arg(i + 1), QString::fromUtf8(thickness[i]), QStringLiteral("Толщина слоя нефти, м"), true);
    DBGrid->ReadOnly = true;
    for (QAction* act : {AddAct, DelAct})
        act->setEnabled(false);
    QWidget* top = TopPanel(*this);
    auto* row = new QHBoxLayout(top);
    row->addWidget(new QLabel(QStringLiteral("Плотность нефти, т/м3:"), top));
    DensityBox = new QComboBox(top);
    DensityBox->setObjectName(QStringLiteral("DensityBox"));
    DensityBox->addItems({QStringLiteral("до 0,850"), QStringLiteral("0,851...0,885"), QStringLiteral("более 0,885")});
    DensityBox->setCurrentIndex(-1);
    row->addWidget(DensityBox);
    row->addWidget(new QLabel(QStringLiteral("Температура поверхности испарения, °С:"), top));
    TemperatureBox = new QComboBox(top);
    TemperatureBox->setObjectName(QStringLiteral("TemperatureBox"));
    TemperatureBox->addItems({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("25"),
                              QStringLiteral("30")});
    row->addWidget(TemperatureBox);
    row->addStretch(1);
    // Connected once both boxes are filled and set, so preparing them starts no load.
    for (QComboBox* box : {DensityBox, TemperatureBox})
        connect(box, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { Load(); }));
    DBGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { ChooseCurrent(); })(); };

    // This second panel goes in directly above the grid, under the selectors, as headings over the
    // column titles need. It has no layout; FitColumns places its two labels.
    QWidget* titles = TopPanel(*this);
    titles->setObjectName(QStringLiteral("TitlePanels"));
    const auto panel = [titles](const char* name, const QString& text) {
        auto* label = new QLabel(text, titles);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    DurationPanel = panel("DurationPanel", QStringLiteral("Продолжи-\r\nтельность"));
    ThicknessPanel = panel("ThicknessPanel", QStringLiteral("Толщина слоя нефти, м"));
    titles->setFixedHeight(DurationPanel->sizeHint().height());

    UseReferenceBars();
    // four status panels and no column label: the caption, the column's name, the count's caption, the count
    Panel2->hide();
    StatusPanels[0]->setText(QStringLiteral("Наименование графы:"));
    StatusPanels[0]->setFixedWidth(120);
    StatusPanels[2]->setText(QStringLiteral("Всего записей: "));
    StatusPanels[2]->setFixedWidth(90);
    StatusPanels[3]->setFixedWidth(50);
    // A stretch factor can be given only when a widget is inserted, so the panel is taken out and
    // put back at position 1. Removal also hides it, which is why the loop below shows the panels
    // again, and the width limits are lifted to let it grow.
    StatusBar->removeWidget(StatusPanels[1]);
    StatusBar->insertWidget(1, StatusPanels[1], 1);
    StatusPanels[1]->setMinimumWidth(0);
    StatusPanels[1]->setMaximumWidth(QWIDGETSIZE_MAX);
    for (int i = 0; i < 4; ++i)
        StatusPanels[i]->show();
    // Moving between columns keeps the focus in the grid, so the focus signal alone would leave an
    // old name standing; OnColEnter covers that case. Passing the window as context ends the
    // application-wide connection when the window is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this] { showHint(); });
    DBGrid->OnColEnter = [this](QObject*) { showHint(); };
}

void TWindow22::showHint()
{
    StatusPanels[1]->setText(FocusedControlHint(this));
}

QString TWindow22::SelectText() const
{
    return QStringLiteral("select * from b3019 where FTEMP=:pT and FDENSITY=:pD order by FTIME");
}

void TWindow22::BindParams()
{
    // Both classes are stored counting from 1: temperature "20" is index 3 and is sent as 4. While
    // no density is chosen its index is -1 and 0 is sent.
    kvDataSet->Params().ParamByName(QStringLiteral("pT")).SetAsInteger(TemperatureBox->currentIndex() + 1);
    kvDataSet->Params().ParamByName(QStringLiteral("pD")).SetAsInteger(DensityBox->currentIndex() + 1);
}

void TWindow22::FitColumns()
{
    TDBGridColumns& columns = DBGrid->Columns();
    // For a client width of 763 and a duration column of 80, with 12 columns, the share is (763 -
    // 80 - 12 - 11) / 11 = 60. The division drops the remainder, and below 20 pixels the columns
    // stop shrinking and run past the visible area.
    const int share = std::max(20, (ClientWidthOf(DBGrid) - ColumnWidth(DBGrid, 0) - columns.Count() - 11) / 11);
    for (int column = 1; column < columns.Count(); ++column)
        columns[column]->SetWidth(share);
    // The duration label also spans the row indicator at the left edge, so that the thickness
    // label starts at the first thickness column; with the share above it is 11 * 60 = 660 wide.
    const int duration = IndicatorWidthOf(DBGrid) + ColumnWidth(DBGrid, 0) + 2;
    const int height = DurationPanel->parentWidget()->height();
    DurationPanel->setGeometry(0, 0, duration, height);
    ThicknessPanel->setGeometry(duration, 0, (columns.Count() - 1) * share, height);
}

// Call after Load, with the boxes set: the query uses the same two classes as BindParams, so the
// duration it finds belongs to the loaded rows. 7.9 hours are looked up as 7, giving the row for 7
// or else the next longer one. When the hours exceed the longest duration, the current row stays.
void TWindow22::MoveToDuration(double hours)
{
    const QString time = DM->GetSqlValue(
        QStringLiteral("select first 1 distinct FTIME from b3019 where FTEMP=? and FDENSITY=? and (FTIME>=?) order by FTIME"),
        {TemperatureBox->currentIndex() + 1, DensityBox->currentIndex() + 1, int(std::trunc(hours))});
    DM->MainTR.CommitRetaining();
    if (!time.isEmpty())
        kvDataSet->Locate(QStringLiteral("FTIME"), time.toInt(), {});
}

// The answer depends on the selected cell, not just the row. The duration column, an empty cell or
// no selected field gives 0, since none of them holds an emission. Result is not set here; the
// opener reads Chosen.
void TWindow22::ChooseCurrent()
{
    TField* field = DBGrid->SelectedField();
    Chosen = field && field->FieldName.compare(QLatin1String("FTIME"), Qt::CaseInsensitive) != 0 && !field->IsNull()
                 ? field->AsInteger()
                 : 0;
    Leave();
}

// ---- openers ----

QString SelectNewLandCostNorm(QPointer<QWidget>& waitForm)
{
    UsePipesFormData();
    TWindow23 window;
    window.FormCreate();
    // The box already stands at its first entry, so this call goes straight to loading without
    // passing through the signal.
    window.SelectZone(1);
    return RunReferencePicker(window, waitForm);
}

QString SelectLandPollutant(QPointer<QWidget>& waitForm, const QString& currentKzf)
{
    UsePipesFormData();
    TWindow30 window;
    window.FormCreate();
    window.Load();
    // The row can be sought only among loaded rows, hence after Load; an empty code skips the
    // search.
    if (!currentKzf.isEmpty())
        window.kvDataSet->Locate(QStringLiteral("KZF"), currentKzf, {});
    window.raise();
    return RunReferencePicker(window, waitForm);
}

QString SelectStandingTimber(QPointer<QWidget>& waitForm)
{
    UsePipesFormData();
    TWindow21 window;
    window.FormCreate();
    window.Load();
    return RunReferencePicker(window, waitForm);
}

QString SelectSoilOilCapacity(QPointer<QWidget>& waitForm, double moisture)
{
    UsePipesFormData();
    TWindow32 window;
    window.FormCreate();
    // The moisture comes from the caller, so the selector is hidden: the user cannot change it,
    // and the box, still without a choice, is not seen.
    window.SelectMoisture(MoistureEntry(moisture));
    window.MoisturePanel->hide();
    return RunReferencePicker(window, waitForm);
}

int SelectHydrocarbonEmission(QPointer<QWidget>& waitForm, double density, double temperature, double duration)
{
    UsePipesFormData();
    TWindow22 window;
    window.FormCreate();
    {
        // Each change of a box would load the rows, the first time with just one class set. With
        // the signals held back both are set quietly and one Load follows; the block ends before
        // it, so later changes by the user load again.
        const QSignalBlocker density_(window.DensityBox), temperature_(window.TemperatureBox);
        window.DensityBox->setCurrentIndex(EmissionDensityEntry(density));
        window.TemperatureBox->setCurrentIndex(EmissionTemperatureEntry(temperature));
    }
    window.Load();
    // A duration of 0 counts as not given and leaves the row where Load put it.
    if (duration != 0)
        window.MoveToDuration(duration);
    // Leaving without a choice returns this 0, the same answer as choosing an empty cell, so a
    // caller cannot tell the two apart. The string from RunReferencePicker is ignored.
    window.Chosen = 0;
    RunReferencePicker(window, waitForm);
    return window.Chosen;
}

}   // namespace pipes

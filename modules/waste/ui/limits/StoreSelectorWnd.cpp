/*
 * Lists waste disposal objects with their capacity, either as a picker for given wastes or,
 * without wastes, as a stand-alone analysis. ShowStoreSelectorWnd empties ChosenObjects and runs
 * the window, whose constructor sets up the data sets, then the widgets, and last calls UpdateData
 * to open the queries. Moving through Objects refills the capacity table and the mark caption by
 * way of AfterScroll. Choose and ChooseDirectly end in finish, which leaves a code in SelectResult
 * and the object ids in ChosenObjects. The owner of the listed objects travels through
 * WS.MainKodp, which the owner controls overwrite before they reload.
 */
#include "modules/waste/ui/limits/StoreSelectorWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/WasteUnits.h"
#include "modules/waste/core/limits/CapacityRows.h"
#include "modules/waste/core/limits/ObjectCapacity.h"
#include "modules/waste/core/limits/PlacementStore.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/limits/CapacityWindowKit.h"
#include "modules/waste/ui/limits/LimitsAndPlasesWnd.h"
#include "modules/waste/ui/limits/ListOfLimitWnd.h"
#include "modules/waste/ui/limits/WasteDirectoryCard.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

// Lives outside the window, so the chosen ids can still be read after the modal call has returned
// its code. Without a value the mark column is not painted by the window; an empty list paints it
// with empty boxes.
std::optional<QStringList> ChosenObjects;

namespace {

// Shared by the legend and the grid's font colour, so the two cannot drift apart.
const QColor RoomLeftColour(0x00, 0x80, 0x80);

// The families of the capacity table, in display order, and its rows.
const QStringList Families{QStringLiteral("V"), QStringLiteral("M"), QStringLiteral("N"),
                           QStringLiteral("L"), QStringLiteral("F"), QStringLiteral("FL")};
// Matched to Families by index. A new family needs an entry in both lists and fields in the query
// of Objects named as CapacityField builds them.
const QStringList FamilyCaptions{QStringLiteral("Вместимость"), QStringLiteral("Мощность"), QStringLiteral("Накоплено"),
                                 QStringLiteral("Выдано лимитов"), QStringLiteral("Свободно"),
                                 QStringLiteral("Свободно, с учетом\r\nвыданных лимитов")};
// The position plus one is the row number given to CapacityField, so the total has to stay eighth.
const QStringList RowCaptions{QStringLiteral("Промышленные отходы  1 класса"), QStringLiteral("Промышленные отходы  2 класса"),
                              QStringLiteral("Промышленные отходы  3 класса"), QStringLiteral("Промышленные отходы  4 класса"),
                              QStringLiteral("Промышленные отходы  5 класса"), QStringLiteral("Бытовые отходы 4 класса"),
                              QStringLiteral("Бытовые отходы 5 класса"), QStringLiteral("Всего:")};
constexpr int CapacityHeaderRows = 2;

// The field of a family's value in a row (1 to 7, 8 the total) and unit (1 tonnes, 2 cubic metres).
QString CapacityField(const QString& family, int row, int unit)
{
    // Family FL, row 3, unit 2 gives "FL3_2"; row 8 drops the row number, so the total of the same
    // family and unit is "FL2".
    return row == 8 ? family + QString::number(unit) : QStringLiteral("%1%2_%3").arg(family).arg(row).arg(unit);
}

void Warn(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QStringLiteral("Ошибка..."), text);
}

}   // namespace

// The order matters: the handlers set on Objects use FilterBox and CapacityTable, which exist only
// after buildWindow, so no data set may be opened before it. UpdateData comes last, once the mode
// has settled the panels and the owner.
TStoreSelectorWnd::TStoreSelectorWnd(const QString& wasteIds, const QString& objectId, const QString& limitId, int mode)
    : TVestraForm(nullptr), WasteIds(wasteIds), ObjectId(objectId), LimitId(limitId), Mode(mode)
{
    setObjectName(QStringLiteral("StoreSelectorWnd"));
    Wastes = CreateWasteDataSet(this);
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    for (const char* name : {"SFACT", "KOLOTX", "KOLOTXT"})
        Wastes->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated);
    // Runs for a waste row when its calculated fields are needed and depends on ProjectId, which
    // UpdateData sets before opening Wastes. With unknown amounts the three fields are left unset;
    // a missing volume or piece count leaves just its own field unset.
    Wastes->OnCalcFields = [this](TDataSet* row) {
        const TDeclaredAmounts amounts = DeclaredAmounts(ProjectId, row->FieldByName(QStringLiteral("ID_WASTE"))->AsString(),
                                                         row->FieldByName(QStringLiteral("KEI"))->AsVariant());
        if (!amounts.Known)
            return;
        row->FieldByName(QStringLiteral("SFACT"))->SetAsFloat(amounts.Tonnes);
        if (!amounts.CubicMetres.isNull())
            row->FieldByName(QStringLiteral("KOLOTX"))->SetAsFloat(amounts.CubicMetres.toDouble());
        if (!amounts.Pieces.isNull())
            row->FieldByName(QStringLiteral("KOLOTXT"))->SetAsFloat(amounts.Pieces.toDouble());
    };
    WasteSource = new TDataSource(Wastes);
    Objects = CreateWasteDataSet(this);
    Objects->Name = QStringLiteral("POLIGONS");
    Objects->CanEdit = Objects->CanInsert = Objects->CanDelete = false;
    // Reads the combo box at the moment a row is tested, so a new choice works through applyFilter
    // without the handler being replaced.
    Objects->SetOnFilterRecord([this](TDataSet* row, bool& accept) {
        accept = CapacityListShows(FilterBox->currentIndex(), row->FieldByName(QStringLiteral("F1"))->AsVariant(),
                                   row->FieldByName(QStringLiteral("IS_LIMIT"))->AsVariant());
    });
    Objects->AfterScroll = [this](TDataSet*) {
        ShowCapacity();
        updateMarkAction();
    };
    ObjectSource = new TDataSource(Objects);
    buildWindow();

    // what the caller passed decides the panels and the actions
    const bool picker = !WasteIds.isEmpty();
    // The separator decides, not a count of ids: "12" shows the form for a single waste, "12;15"
    // the grid with the total.
    const bool several = WasteIds.contains(QLatin1Char(';'));
    SingleWastePanel->setVisible(picker && !several);
    WastesPanel->setVisible(picker && several);
    findChild<QAction*>(QStringLiteral("SelectButtonItem"))->setVisible(picker);
    MarkLegend->setVisible(picker);
    // Column 0 holds the marks, which have no use when nothing is being picked.
    ObjectGrid->Column(0)->SetVisible(picker);
    CloseAct->setText(picker ? QStringLiteral("Назад") : QStringLiteral("Выход"));
    LimitsAct->setEnabled(!picker);
    LimitsAct->setVisible(!picker);
    setWindowTitle(picker ? QStringLiteral("Размещение отходов с учетом вместимости объектов")
                          : QStringLiteral("Анализ заполняемости мест захоронения отходов"));
    ProjectsAct->setVisible(!picker);
    ShowAddInfoAct->setVisible(picker);
    // For a single waste the button opens a menu, because the choice may hold for that waste or
    // for the whole limit. Otherwise a click goes straight to ChooseDirectly.
    if (picker && !several)
        SelectButton->setMenu(SelectMenu);
    else
        SelectButton->setDefaultAction(SelectAct);
    // Needed after both branches: a button that only has a menu gets no text from an action.
    SelectButton->setText(QStringLiteral("Выбор"));
    // The enabled state is more than looks: ChooseDirectly reads MarkAct to decide whether a mark
    // is required, and the double click on the mark column tests it too.
    const bool marking = picker && (Mode == smOthersObjects || Mode == smOwnObjects);
    MarkAct->setEnabled(marking);
    MarkAct->setVisible(marking);
    SelectAllAct->setEnabled(marking);
    SelectAllAct->setVisible(marking);
    // Has to precede UpdateData, which passes MainKodp to the query as the owner.
    if (Mode == smOwnObjects)
        WS.MainKodp = WS.Kodp;
    UpdateData(false, QString());
}

// The sources are deleted by hand, so the grids and edits let go of them first and are not left
// with dangling pointers. AfterScroll goes before that, as its handler touches widgets of a window
// that is being taken down.
TStoreSelectorWnd::~TStoreSelectorWnd()
{
    Objects->AfterScroll = nullptr;
    WasteGrid->SetDataSource(nullptr);
    ObjectGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete ObjectSource;
    delete WasteSource;
}

// Creates the widgets for both uses of the window without opening data; the constructor hides what
// the current use does not need. Signals are connected after the initial values are set, so that
// building does not set off a reload.
void TStoreSelectorWnd::buildWindow()
{
    QVBoxLayout* layout = CreateDocPanel();
    FileToolBar = new QToolBar(this);
    FileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    FileToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [this, tools](const QString& caption, const char* name, const QString& hint, const QKeySequence& keys,
                                      auto slot) { return AddToolAction(this, tools, caption, name, hint, keys, slot); };
    // Actions made here land on FileToolBar and leave the view with it when the window is docked;
    // those of the helper above stay on the tool bar that remains.
    const auto fileAction = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddToolAction(this, FileToolBar, caption, name, QString(), keys, slot);
    };
    SelectButton = new QToolButton(this);
    SelectButton->setObjectName(QStringLiteral("SelectButton"));
    SelectButton->setPopupMode(QToolButton::InstantPopup);
    // A widget in a tool bar is shown and hidden through the action addWidget returns. The action
    // is named so that the constructor can find it and hide the button when nothing is being
    // picked.
    tools->addWidget(SelectButton)->setObjectName(QStringLiteral("SelectButtonItem"));
    SelectAct = AddWindowAction(this, QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] { ChooseDirectly(); });
    SelectMenu = new QMenu(this);
    SelectMenu->setObjectName(QStringLiteral("SelectMenu"));
    SelectOneAct = AddWindowAction(this, QStringLiteral("Для выбранного отхода"), "SelectOneAct", QKeySequence(),
                                   [this] { Choose(false); });
    SelectAllAct = AddWindowAction(this, QStringLiteral("Для всех отходов лимита"), "SelectAllAct", QKeySequence(),
                                   [this] { Choose(true); });
    SelectMenu->addAction(SelectOneAct);
    SelectMenu->addAction(SelectAllAct);
    MarkAct = action(QStringLiteral("Отметить"), "MarkAct", QString(), QKeySequence(), [this] { ToggleMark(); });
    ShowAddInfoAct = action(QStringLiteral("Доп. инф."), "ShowAddInfoAct", QStringLiteral("Исходные сведения об отходе"), QKeySequence(), [this] {
        if (Wastes->IsEmpty())
            return;
        // The card may change the waste, so the rows are queried again afterwards, with ID as the
        // key for returning to the current one.
        ShowDirectoryWaste(CurrentText(Wastes, "ID_WASTE"), WS.ReadOnly ? 0 : 1, 0);
        Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    });
    ShowObjectAct = action(QStringLiteral("Объект"), "ShowObjectAct", QStringLiteral("Характеристика объекта размещения отходов"),
                           QKeySequence(), [this] {
                               // Region and enterprise of the current row travel as one text
                               // joined by a semicolon, followed by the object's own id; the list
                               // is then queried again to show changes made there.
                               PickDumpsites(QStringLiteral("POLIGONS"), 1, 0,
                                             CurrentText(Objects, "REG") + QLatin1Char(';') + CurrentText(Objects, "KODP"),
                                             cursorObject());
                               Objects->ReQueryAndRelocate(QStringLiteral("ID"));
                           });
    LimitsAct = action(QStringLiteral("Лимиты"), "LimitsAct", QStringLiteral("Лимиты на размещение отходов на выбранном объекте"),
                       QKeySequence(), [this] { ShowLimitsAndPlasesWnd(cursorObject()); });
    ProjectsAct = action(QStringLiteral("ПНООЛР"), "ProjectsAct", QString(), QKeySequence(), [this] {
        // The list of limits gets its enterprise and year through WS, so both are swapped for the
        // call, with year 0, and put back on the normal path and on an exception alike. The catch
        // rethrows, leaving the error to the caller.
        const QString kodp = WS.Kodp;
        const int year = WS.Year;
        WS.Kodp = CurrentText(Objects, "KODP");
        WS.Year = 0;
        try {
            ShowMessageWindow(SearchingText);
            ShowListOfLimitWnd(0);
        } catch (...) {
            WS.Kodp = kodp;
            WS.Year = year;
            throw;
        }
        WS.Kodp = kodp;
        WS.Year = year;
    });
    auto* filterMenu = AddMenuButton(this, tools, QStringLiteral("Отбор"));
    filterMenu->addAction(AddWindowAction(this, QStringLiteral("Отбор"), "FilterAct", QKeySequence(), [this] {
        // An empty answer means nothing was picked and leaves the present filter and rows alone. A
        // picked type reloads the list with an empty order, which also drops the sorting chosen by
        // a title click.
        const QString type = PickCatalogue(QStringLiteral("KLOBRO"), 0, 1, QString(), ObjectTypeFilter);
        if (type.isEmpty())
            return;
        ObjectTypeFilter = type;
        UpdateData(true, QString());
    }));
    filterMenu->addAction(AddWindowAction(this, QStringLiteral("Отключить отбор"), "FilterOffAct", QKeySequence(), [this] {
        ObjectTypeFilter.clear();
        UpdateData(true, QString());
    }));
    action(QStringLiteral("Поиск"), "FindAct", QString(), QKeySequence(Qt::CTRL | Qt::Key_F),
           [this] { ObjectGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    fileAction(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1), [this] {
        ShowHelp(QStringLiteral("topwaste.chm"), WasteIds.isEmpty() ? QStringLiteral("rm022.htm") : QStringLiteral("rm007.htm#b03"));
    });
    fileAction(QStringLiteral("Нормативные документы"), "NMDAct", QKeySequence(),
               [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("89.htm")); });
    CloseAct = fileAction(QStringLiteral("Назад"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] {
        // 0 is a code that no call of finish uses. Marks made before leaving stay in
        // ChosenObjects, so a caller has to look at the code before using the list.
        SelectResult = 0;
        reject();
    });
    layout->addWidget(FileToolBar);
    layout->addWidget(tools);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    layout->addWidget(TitleLabel);

    // one waste: its codes, names, class and declared amounts
    SingleWastePanel = new QGroupBox(this);
    SingleWastePanel->setObjectName(QStringLiteral("SingleWastePanel"));
    auto* single = new QFormLayout(SingleWastePanel);
    // The edits are bound to WasteSource and follow its current row; the unit line below is not
    // bound and is filled by UpdateData.
    for (const auto& [label, field] : {std::pair{"Код отхода по РККО:", "KTV"}, {"наименование:", "NKTV"},
                                       {"Код отхода по ФККО:", "KTV786"}, {"наименование:", "NKTV786"},
                                       {"Класс опасности:", "KL_OP"}, {"Заявлено, т:", "SFACT"}})
        single->addRow(QString::fromUtf8(label), NewFieldEdit(SingleWastePanel, WasteSource, field, true));
    UnitLabel = new QLabel(SingleWastePanel);
    UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    UnitEdit = new QLineEdit(SingleWastePanel);
    UnitEdit->setObjectName(QStringLiteral("UnitEdit"));
    UnitEdit->setReadOnly(true);
    single->addRow(UnitLabel, UnitEdit);
    layout->addWidget(SingleWastePanel);

    // several wastes: their grid and the total declared
    WastesPanel = new QWidget(this);
    WastesPanel->setObjectName(QStringLiteral("WastesPanel"));
    auto* several = new QVBoxLayout(WastesPanel);
    WasteGrid = new TKVGrid(WastesPanel);
    WasteGrid->setObjectName(QStringLiteral("WasteGrid"));
    WasteGrid->ReadOnly = true;
    // ResizeColumns addresses these columns by number: 1 and 4, the two names, stretch and the
    // other six count as fixed. Inserting or moving a column means changing the numbers there.
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 85},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 150},
                               {"KL_OP", "КО", "Класс опасности", 25},
                               {"KTV786", "Код по ФККО", "Код отхода по ФККО", 85},
                               {"NKTV786", "Наименование по ФККО", "Наименование отхода по ФККО", 150},
                               {"SFACT", "Заявлено, т.", "Заявлено, т.", 90},
                               {"KOLOTX", "Заявлено, м3", "Заявлено, м3", 90},
                               {"KOLOTXT", "Заявлено, шт", "Заявлено, шт", 90}});
    WasteGrid->SetDataSource(WasteSource);
    WasteGrid->setMinimumHeight(100);
    several->addWidget(WasteGrid);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(new QLabel(QStringLiteral("Всего заявлено, т:"), WastesPanel));
    TotalEdit = new QLineEdit(WastesPanel);
    TotalEdit->setObjectName(QStringLiteral("TotalEdit"));
    TotalEdit->setReadOnly(true);
    totalRow->addWidget(TotalEdit);
    several->addLayout(totalRow);
    layout->addWidget(WastesPanel);

    // owner, filter and legends
    auto* middle = new QHBoxLayout;
    auto* placeBox = new QGroupBox(QStringLiteral("Размещение на:"), this);
    auto* placeLayout = new QVBoxLayout(placeBox);
    AllObjectsRadio = new QRadioButton(QStringLiteral("Общегородских, муниципальных обхектах"), placeBox);
    AllObjectsRadio->setObjectName(QStringLiteral("AllObjectsRadio"));
    OwnerRadio = new QRadioButton(QStringLiteral("Объектах принадлежащих выбранному владельцу"), placeBox);
    OwnerRadio->setObjectName(QStringLiteral("OwnerRadio"));
    AllObjectsRadio->setChecked(true);
    placeLayout->addWidget(AllObjectsRadio);
    placeLayout->addWidget(OwnerRadio);
    // Listening to one button is enough: the two exclude each other inside the same box, so
    // choosing the first one unchecks this one and arrives here as false.
    connect(OwnerRadio, &QRadioButton::toggled, this,
            [this](bool byOwner) { ShowingErrors(this, [this, byOwner] { SetOwnerMode(byOwner); })(); });
    middle->addWidget(placeBox);
    auto* ownerLabel = new QLabel(QStringLiteral("Владелец:"), this);
    ownerLabel->setObjectName(QStringLiteral("OwnerLabel"));
    ownerLabel->setEnabled(false);
    middle->addWidget(ownerLabel);
    OwnerEdit = new QLineEdit(this);
    OwnerEdit->setObjectName(QStringLiteral("OwnerEdit"));
    OwnerEdit->setReadOnly(true);
    OwnerEdit->setEnabled(false);
    middle->addWidget(OwnerEdit, 1);
    auto* ownerButton = new QToolButton(this);
    ownerButton->setDefaultAction(AddWindowAction(this, QStringLiteral("..."), "SelectOwnerAct", QKeySequence(), [this] { SelectOwner(); }));
    // Has to follow setDefaultAction, which copies the enabled state of the action to the button.
    // The owner controls stay disabled until SetOwnerMode turns them on.
    ownerButton->setEnabled(false);
    ownerButton->setObjectName(QStringLiteral("OwnerButton"));
    middle->addWidget(ownerButton);
    middle->addWidget(new QLabel(QStringLiteral("Отбор:"), this));
    FilterBox = new QComboBox(this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    // The position of a caption is the number CapacityListShows receives, and 0 makes applyFilter
    // switch filtering off, so the order of the captions is part of the logic.
    FilterBox->addItems({QStringLiteral("Все объекты размещения"), QStringLiteral("Размещение возможно"),
                         QStringLiteral("Вместимость превышена"), QStringLiteral("Вместимость не указана"),
                         QStringLiteral("Объект имеет ПНООЛР"), QStringLiteral("Объект не имеет ПНООЛР")});
    // Connected after addItems, because filling an empty combo box moves its index from -1 to 0
    // and would start a filter on data that is not open yet.
    connect(FilterBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] {
                ShowMessageWindow(SearchingText);
                applyFilter();
                FreeMessageWindow();
            }));
    middle->addWidget(FilterBox);
    auto* legend = new QVBoxLayout;
    for (const auto& [text, colour] : {std::pair{"Вместимость превышена", QColor(Qt::red)},
                                       {"Вместимость не указана", palette().color(QPalette::WindowText)},
                                       {"Размещение возможно", RoomLeftColour}}) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
        legend->addWidget(label);
    }
    middle->addLayout(legend);
    MarkLegend = new QWidget(this);
    MarkLegend->setObjectName(QStringLiteral("MarkLegend"));
    auto* markLegend = new QVBoxLayout(MarkLegend);
    markLegend->addWidget(new QLabel(QStringLiteral("☐ - объект не выбран"), MarkLegend));
    markLegend->addWidget(new QLabel(QStringLiteral("☑ - объект выбран"), MarkLegend));
    middle->addWidget(MarkLegend);
    layout->addLayout(middle);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    ObjectGrid = new TKVGrid(splitter);
    ObjectGrid->setObjectName(QStringLiteral("ObjectGrid"));
    ObjectGrid->ReadOnly = true;
    // The first column is bound to ID but shows the mark, painted below. ResizeColumns and the
    // double click rely on these positions.
    AddGridColumns(ObjectGrid, {{"ID", "", "Отметка объекта", 22},
                                {"NKOBR", "Тип объекта", "Тип объекта", 120},
                                {"NAME", "Наименование объекта", "Наименование объекта", 120},
                                {"NAIP", "Принадлежность объекта", "Принадлежность объекта", 120},
                                {"NREG", "Расположение объекта", "Расположение объекта", 120},
                                {"NREGREESTR", "Регистрационный №", "Регистрационный номер в ГРОРО", 110}});
    ObjectGrid->SetDataSource(ObjectSource);
    ObjectGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColour, QColor&, bool) {
        if (!Objects->Active() || Objects->IsEmpty())
            return;
        // F1 is the total of family F in unit 1, that is the free room in thousand tonnes. A null
        // counts as 0 here, and the exhausted state keeps the grid's own text colour, in line with
        // the legend.
        const QVariant free = Objects->FieldByName(QStringLiteral("F1"))->AsVariant();
        switch (CapacityState(free.isNull() ? 0 : free.toDouble())) {
        case TCapacityState::Exceeded: fontColour = Qt::red; break;
        case TCapacityState::Possible: fontColour = RoomLeftColour; break;
        case TCapacityState::Exhausted: break;
        }
    };
    // the mark column shows whether the row's object is chosen
    ObjectGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !ChosenObjects || !Objects->Active() || Objects->IsEmpty())
            return;
        // Covers the cell first, since the column is bound to ID and the mark would otherwise be
        // drawn over the id. The mark is looked up through the data set's cursor, so the painted
        // row must be the active record at this moment.
        painter.fillRect(rect, painter.brush());
        const bool chosen = ChosenObjects->contains(cursorObject());
        painter.drawText(rect, Qt::AlignCenter, chosen ? QStringLiteral("☑") : QStringLiteral("☐"));
    };
    ObjectGrid->OnDblClick = [this](QObject*) {
        // A double click outside the mark column, or where marking is disabled, does nothing.
        if (ObjectGrid->SelectedIndex() == 0 && MarkAct->isEnabled())
            ShowingErrors(this, [this] { ToggleMark(); })();
    };
    ObjectGrid->OnTitleClick = [this](TColumn* column) {
        if (!column || !column->Field())
            return;
        const QString field = column->Field()->FieldName;
        // A title sorts only if CapacityOrderColumns lists its field; clicks on other titles leave
        // the query as it is. UpdateData keeps the new order in Order, from which the next click
        // works out its own.
        if (!CapacityOrderColumns().contains(field))
            return;
        ShowingErrors(this, [this, field] { UpdateData(true, ToggledOrder(Order, field)); })();
    };

    // Two header rows and eight data rows make 10; the caption column and two units for each of
    // six families make 13.
    CapacityTable = new QTableWidget(CapacityHeaderRows + RowCaptions.size(), 1 + 2 * Families.size(), splitter);
    CapacityTable->setObjectName(QStringLiteral("CapacityTable"));
    CapacityTable->horizontalHeader()->hide();
    CapacityTable->verticalHeader()->hide();
    CapacityTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int family = 0; family < Families.size(); ++family) {
        // A family caption covers its two unit columns: family 2, "Накоплено", starts at 1 + 2 * 2
        // = 5 and spans columns 5 and 6.
        CapacityTable->setSpan(0, 1 + 2 * family, 1, 2);
        CapacityTable->setItem(0, 1 + 2 * family, new QTableWidgetItem(FamilyCaptions[family]));
        CapacityTable->setItem(1, 1 + 2 * family, new QTableWidgetItem(QStringLiteral("тыс. т.")));
        CapacityTable->setItem(1, 2 + 2 * family, new QTableWidgetItem(QStringLiteral("тыс. м3")));
    }
    for (int row = 0; row < RowCaptions.size(); ++row) {
        CapacityTable->setItem(CapacityHeaderRows + row, 0, new QTableWidgetItem(RowCaptions[row]));
        // The value cells are created once, so ShowCapacity can set their text without testing for
        // a missing item.
        for (int column = 1; column < CapacityTable->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            CapacityTable->setItem(CapacityHeaderRows + row, column, item);
        }
    }
    CapacityTable->setWordWrap(true);
    CapacityTable->setColumnWidth(0, 240);
    CapacityTable->resizeRowsToContents();
    layout->addWidget(splitter, 1);
    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего записей:"));
    layout->addWidget(StatusBar);
    connect(qApp, &QApplication::focusChanged, StatusBar, [this] { updateStatus(); });   // ends with the panels
    for (TKVGrid* grid : {ObjectGrid, WasteGrid})
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateStatus(); });
}

void TStoreSelectorWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

void TStoreSelectorWnd::DockedModeChanged(bool docked)
{
    // A docked window gives up its title, file bar and status bar; "Назад" and the help sit on
    // that file bar and disappear with it.
    TitleLabel->setVisible(!docked);
    FileToolBar->setVisible(!docked);
    StatusBar->setVisible(!docked);
}

QString TStoreSelectorWnd::cursorObject() const
{
    return CurrentText(Objects, "ID");
}

// Reloads the window: the wastes if there are any, then the objects, then the filter. The order is
// remembered in Order, so passing an empty one clears the sorting.
void TStoreSelectorWnd::UpdateData(bool showWait, const QString& order)
{
    WithSearchWait(showWait, [&] {
        TitleLabel->setText(WorkRegionTitle() + QStringLiteral(", данные за ") + QString::number(WS.Year) + QStringLiteral(" год"));
        if (!WasteIds.isEmpty()) {
            // Must be known before Wastes is opened, because the calculated amounts are looked up
            // by project.
            ProjectId = LimitId.isEmpty() ? QString() : LimitProjectId(LimitId);
            const QStringList ids = SplitWasteIds(WasteIds);
            TNamedSql wastes{QStringLiteral("select ID, ID_LIMIT, ID_WASTE, KTV, NKTV, KTV786, NKTV786, KL_OP, KEI from LIMIT_PHSV "
                                            "where ID in ("),
                             {}};
            // Builds one named parameter per id. "12; 15" within a limit ends as "where ID in
            // (:pID0, :pID1) and ID_LIMIT = :pLIMIT", with the ids trimmed of the blanks around
            // them.
            for (int i = 0; i < ids.size(); ++i) {
                wastes.Sql += (i ? QStringLiteral(", :pID") : QStringLiteral(":pID")) + QString::number(i);
                wastes.Params.append({QStringLiteral("pID") + QString::number(i), ids[i].trimmed()});
            }
            wastes.Sql += QLatin1Char(')');
            if (!LimitId.isEmpty()) {
                wastes.Sql += QStringLiteral(" and ID_LIMIT = :pLIMIT");
                wastes.Params.append({QStringLiteral("pLIMIT"), LimitId});
            }
            OpenNamed(Wastes, wastes);
            // Set after opening and before the texts are read below, since DisplayText gives the
            // unit amount in this format.
            for (const char* name : {"SFACT", "KOLOTX", "KOLOTXT"})
                Wastes->FieldByName(QString::fromLatin1(name))->DisplayFormat = QStringLiteral("#0.000000");
            Wastes->First();
            // The unit is taken from the first row, which is enough for the panel of a single
            // waste. With a unit other than cubic metres or pieces the extra line is hidden and
            // emptied, leaving the tonnes.
            const QString unit = CurrentText(Wastes, "KEI");
            const bool cubic = unit == QString::number(CubicMetreUnit);
            const bool pieces = unit == QString::number(PieceUnit);
            UnitLabel->setVisible(cubic || pieces);
            UnitEdit->setVisible(cubic || pieces);
            UnitLabel->setText(cubic ? QStringLiteral("Заявлено, м3:") : QStringLiteral("Заявлено, шт:"));
            UnitEdit->setText(cubic || pieces ? Wastes->FieldByName(cubic ? QStringLiteral("KOLOTX") : QStringLiteral("KOLOTXT"))->DisplayText() : QString());
            double total = 0;
            // Walks the cursor to the end to add up the tonnes, so First is called again below to
            // bring the panel and grid back to the first waste.
            for (Wastes->First(); !Wastes->Eof(); Wastes->Next())
                total += Wastes->FieldByName(QStringLiteral("SFACT"))->AsFloat();
            Wastes->First();
            TotalEdit->setText(FormatFloat(QStringLiteral("0.000000"), total));
        }
        Order = order;
        // Kept off while the filter is dropped and the query replaced, so that the handler does
        // not fill the capacity table from a data set in between. It is set again before
        // applyFilter moves the cursor.
        Objects->AfterScroll = nullptr;
        Objects->SetFiltered(false);
        OpenNamed(Objects, CapacitySelect(WS.Region, WS.MainKodp, ObjectId, CapacityYear(WS.Year, QDate::currentDate()),
                                          ObjectTypeFilter, order));
        Objects->AfterScroll = [this](TDataSet*) {
            ShowCapacity();
            updateMarkAction();
        };
        applyFilter();
    });
}

void TStoreSelectorWnd::applyFilter()
{
    // The first entry means no filter at all. The refresh below is called directly because a
    // filter that leaves no rows may bring no scroll, and the table would go on showing the former
    // object.
    Objects->SetFiltered(FilterBox->currentIndex() != 0);
    Objects->First();
    ShowCapacity();
    updateMarkAction();
    // Limits are offered in the analysis alone, and there only when the current object has some.
    ProjectsAct->setEnabled(WasteIds.isEmpty() && !Objects->IsEmpty() &&
                            Objects->FieldByName(QStringLiteral("IS_LIMIT"))->AsInteger() > 0);
}

void TStoreSelectorWnd::ShowCapacity()
{
    const bool hasRow = Objects->Active() && !Objects->IsEmpty();
    for (int row = 1; row <= RowCaptions.size(); ++row)
        for (int family = 0; family < Families.size(); ++family)
            for (int unit = 1; unit <= 2; ++unit) {
                QString text;
                if (hasRow) {
                    // With L as family 3, unit 2 and row 8 the field is "L2" and the cell is row 2
                    // + 8 - 1 = 9, column 3 * 2 + 2 = 8. A null becomes an empty cell, not 0.000,
                    // and without a current object the whole block is emptied.
                    TField* field = Objects->FieldByName(CapacityField(Families[family], row, unit));
                    text = field->IsNull() ? QString() : QString::number(field->AsFloat(), 'f', 3);
                }
                CapacityTable->item(CapacityHeaderRows + row - 1, family * 2 + unit)->setText(text);
            }
    // Repeated from applyFilter because a move of the cursor reaches this method and not that one.
    if (WasteIds.isEmpty())
        ProjectsAct->setEnabled(hasRow && Objects->FieldByName(QStringLiteral("IS_LIMIT"))->AsInteger() > 0);
}

void TStoreSelectorWnd::updateMarkAction()
{
    // The caption names what the next click will do to the current object. The marks are not part
    // of the data set, so the grid has to be told to repaint.
    const bool marked = ChosenObjects && ChosenObjects->contains(cursorObject());
    MarkAct->setText(marked ? QStringLiteral("Очистить") : QStringLiteral("Отметить"));
    ObjectGrid->viewport()->update();
}

void TStoreSelectorWnd::ToggleMark()
{
    const QString object = cursorObject();
    if (object.isEmpty())
        return;
    if (!ChosenObjects)
        ChosenObjects.emplace();
    // removeAll returns how many entries it took out; 0 means the object was not marked, and it is
    // added instead. An id therefore does not get into the list twice this way.
    if (!ChosenObjects->removeAll(object))
        ChosenObjects->append(object);
    updateMarkAction();
}

void TStoreSelectorWnd::finish(int result, bool cursorOnly)
{
    // Replaces the marks with the object under the cursor. Otherwise the marks go back to the
    // caller as they are.
    if (cursorOnly)
        ChosenObjects = QStringList{cursorObject()};
    SelectResult = result;
    accept();
}

void TStoreSelectorWnd::Choose(bool allWastes)
{
    // Re-pointing takes the object under the cursor, so it needs no mark beforehand.
    if ((!ChosenObjects || ChosenObjects->isEmpty()) && Mode != smRepoint) {
        Warn(this, QStringLiteral("Необходимо выбрать объект размещения"));
        return;
    }
    // The code tells the caller both the kind of object and the reach: 1 or 2 for objects of
    // others, 3 or 4 for own ones, the higher of each pair meaning all wastes of the limit.
    // Re-pointing answers 1 whatever the reach.
    switch (Mode) {
    case smOthersObjects: finish(allWastes ? 2 : 1, false); break;
    case smRepoint: finish(1, true); break;
    case smOwnObjects: finish(allWastes ? 4 : 3, true); break;
    default: break;
    }
}

void TStoreSelectorWnd::ChooseDirectly()
{
    // A mark is asked for just where marking is enabled, so re-pointing passes without one.
    if ((!ChosenObjects || ChosenObjects->isEmpty()) && MarkAct->isEnabled()) {
        Warn(this, QStringLiteral("Необходимо выбрать объект размещения"));
        return;
    }
    // The viewer mode has nothing to hand back, and the window stays open.
    if (Mode == smViewer)
        return;
    // The codes are those Choose gives for all wastes: 4 for own objects, 2 for the other modes.
    finish(Mode == smOwnObjects ? 4 : 2, true);
}

void TStoreSelectorWnd::SetOwnerMode(bool byOwner)
{
    OwnerEdit->setEnabled(byOwner);
    findChild<QLabel*>(QStringLiteral("OwnerLabel"))->setEnabled(byOwner);
    findChild<QToolButton*>(QStringLiteral("OwnerButton"))->setEnabled(byOwner);
    // Takes the owner of the object under the cursor, so it must run before UpdateData replaces
    // the rows. Leaving the owner mode empties MainKodp, and the list is queried without an owner.
    WS.MainKodp = byOwner ? CurrentText(Objects, "KODP") : QString();
    OwnerEdit->setText(byOwner ? DM->GetEnterpriseShortName(WS.MainKodp) : QString());
    // The object passed by the caller would otherwise go on narrowing the query after the owner
    // has changed.
    ObjectId.clear();
    {
        // Resetting the combo box would filter the old rows at once; blocked, the change waits for
        // UpdateData, which ends in applyFilter. The braces lift the block before that.
        const QSignalBlocker block(FilterBox);
        FilterBox->setCurrentIndex(0);
    }
    UpdateData(true, QString());
    ResizeColumns(0);
}

void TStoreSelectorWnd::SelectOwner()
{
    // The present owner is offered as the starting point; an empty answer keeps both the owner and
    // the rows.
    const QString owner = PickCatalogue(QStringLiteral("spisok"), 1, 1, QString(), WS.MainKodp);
    if (owner.isEmpty())
        return;
    WS.MainKodp = owner;
    OwnerEdit->setText(DM->GetEnterpriseShortName(owner));
    UpdateData(true, QString());
    ResizeColumns(0);
}

// Grid 0 stands for the object list together with the capacity table below it, another number for
// the grid of wastes. Widths come from the viewports, so the method is called again after a change
// of size.
void TStoreSelectorWnd::ResizeColumns(int grid)
{
    if (grid == 0) {
        const int mark = ObjectGrid->Column(0)->Visible() ? ObjectGrid->ColumnWidth(0) : 0;
        // Takes off the mark column if shown, the registration number and 20 pixels of slack. With
        // a viewport of 701 and columns of 22 and 110 the rest is 549: columns 1 to 3 get 137 and
        // column 4 takes 549 - 411 = 138, so the division loses no pixel.
        const int rest = ObjectGrid->viewport()->width() - mark - ObjectGrid->ColumnWidth(5) - 20;
        for (int column = 1; column <= 3; ++column)
            ObjectGrid->Column(column)->SetWidth(std::max(60, rest / 4));
        ObjectGrid->Column(4)->SetWidth(std::max(60, rest - 3 * (rest / 4)));
        // Twelve value columns share what the captions leave: (1200 - 240) / 12 = 80. At a width
        // of 840 the share would be 50, and the minimum of 60 applies, so the table scrolls.
        const int values = std::max(60, (CapacityTable->viewport()->width() - CapacityTable->columnWidth(0)) / (2 * int(Families.size())));
        for (int column = 1; column < CapacityTable->columnCount(); ++column)
            CapacityTable->setColumnWidth(column, values);
    } else {
        int fixed = 0;
        for (int column : {0, 2, 3, 5, 6, 7})
            fixed += WasteGrid->ColumnWidth(column);
        // With fixed columns of 465 in a viewport of 900 the names share 435 as 217 and 218. The
        // floor of 120 keeps at least 60 for either name in a narrow window.
        const int rest = std::max(120, WasteGrid->viewport()->width() - fixed);
        WasteGrid->Column(1)->SetWidth(rest / 2);
        WasteGrid->Column(4)->SetWidth(rest - rest / 2);
    }
}

void TStoreSelectorWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns(0);
    // isHidden tells what the constructor chose for the panel. isVisible would also be false while
    // the window itself is not yet on the screen.
    if (!WastesPanel->isHidden())
        ResizeColumns(1);
}

void TStoreSelectorWnd::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    ResizeColumns(0);
    if (!WastesPanel->isHidden())
        ResizeColumns(1);
    // Follows the widths, because wrapped captions need their final column width before the row
    // heights can be worked out.
    CapacityTable->resizeRowsToContents();
}

int ShowStoreSelectorWnd(const QString& wasteIds, const QString& objectId, const QString& limitId, int mode)
{
    ShowMessageWindow(SearchingText);
    // Drops the marks of an earlier run, so the list read after the call belongs to this one. It
    // also gives the list a value, without which the mark column would not be painted.
    if (ChosenObjects)
        ChosenObjects->clear();
    else
        ChosenObjects.emplace();
    return ShowModalMaximised<TStoreSelectorWnd>([&] { return new TStoreSelectorWnd(wasteIds, objectId, limitId, mode); },
                                                 [](TStoreSelectorWnd& window) { return window.SelectResult; });
}

}   // namespace waste

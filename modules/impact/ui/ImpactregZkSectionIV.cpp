// Section IV of the permit application window: the wastes with the calculation of their
// generation made in the method library, the justification of the limits, and the disposal
// facilities of each waste with their yearly limits.

#include "modules/impact/ui/ImpactregZk.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/PermitWastes.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactWidgets.h"
#include "modules/impact/ui/PermitFields.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

// The position in this array is also the column index in the yearly grids, and column n stands for
// the year IR.Year + n. Index 0 (P5) is the starting year; indexes 1 to 8 (P6 to P13) are the
// years that count towards a facility's total. Reordering the array would break copyYearLeft,
// yearlyAfterPost and the column titles together.
const char* const YearColumns[] = {"P5", "P6", "P7", "P8", "P9", "P10", "P11", "P12", "P13"};

// Builds the grid of one facility's nine years. Titles stay empty here because openWastes writes
// the year numbers once IR.Year is to be shown.
TKVGrid* YearGrid(const char* name, TDataSource* source)
{
    TKVGrid* grid = Grid(name, source, {});
    for (const char* field : YearColumns)
        AddGridColumn(grid, QString::fromLatin1(field), QString())->SetWidth(60);
    // The starting year is hidden rather than left out, so that grid indexes keep matching
    // YearColumns and its value can still be copied into the first visible year.
    grid->Column(0)->SetVisible(false);
    return grid;
}

// Gives the page its QVBoxLayout and puts the caption at the top. buildSectionIV casts the page's
// layout back to QVBoxLayout, so the layout type must not change here alone.
QWidget* Captioned(QWidget* page, const char* caption)
{
    auto* layout = new QVBoxLayout(page);
    auto* head = new QLabel(QString::fromUtf8(caption), page);
    head->setWordWrap(true);
    layout->addWidget(head);
    return page;
}

}   // namespace

// Creates the data sets, the three pages and their menu. It opens no data: openWastes does that
// later, and connectSectionIV attaches the handlers, so it has to run after this method has
// created the buttons and grids.
void TFImpactregZk::buildSectionIV()
{
    DS21 = WindowDataSet(this, "DS21", nullptr);
    DS21a = WindowDataSet(this, "DS21a", "PEK");
    DS21b = WindowDataSet(this, "DS21b", "PEK");
    DS21a1 = WindowDataSet(this, "DS21a1", "PEK");
    DS21b1 = WindowDataSet(this, "DS21b1", "PEK");
    DS22 = WindowDataSet(this, "DS22", "PEK");
    // Rows are not typed into these sets. Facilities are added through addFacility, which needs a
    // choice from the register first. DS22 is left out of the loop.
    for (TkvIBDataSet* list : {DS21, DS21a, DS21b, DS21a1, DS21b1})
        list->CanInsert = false;
    DS21->CanEdit = false;

    auto* layout = new QVBoxLayout(SectionIV);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl5 = Named(new QTabWidget(SectionIV), "PageControl5");
    layout->addWidget(PageControl5);
    QWidget* TabSheet25 = Captioned(Named(new QWidget, "TabSheet25"), "4.1. Обоснование нормативов образования отходов");
    QWidget* TabSheet26 = Captioned(Named(new QWidget, "TabSheet26"),
                                    "4.2. Обоснование запрашиваемых лимитов на размещение отходов производства и "
                                    "потребления");
    QWidget* TabSheet27 = Captioned(Named(new QWidget, "TabSheet27"),
                                    "4.3. Сводные данные по образованию отходов производства и потребления и "
                                    "запрашиваемым лимитам на их размещение");
    for (QWidget* page : {TabSheet25, TabSheet26, TabSheet27})
        PageControl5->addTab(page, page->objectName());
    // With the tab bar hidden, the pages are switched through SectionIVMenu, whose item order must
    // match the order in which the pages were added.
    PageControl5->tabBar()->hide();

    // 4.1
    TDataSource* wastes = source(DS21);
    ToolButton85 = Button(nullptr, "ToolButton85", QStringLiteral("Расчет"));
    PopupMenu5 = new QMenu(ToolButton85);
    // Each entry holds the menu caption, the table to open in zadez.dll, and whether the answer is
    // recorded as the waste's method. The first two captions lead to the same table, and the zadez
    // entry records nothing.
    const std::tuple<const char*, const char*, bool> methods[] = {
        {"Справочные материалы удельных нормативов образования отходов по продукции,технике,транспорту,оборудованию,"
         "стоков и т.д.",
         "udpok", true},
        {"Справочные материалы удельных нормативов образования отходов по сырью", "udpok", true},
        {"Расчетно-аналитический метод на единицу производимой продукции", "raschet1", true},
        {"Расчетно-аналитический метод на единицу используемого сырья", "raschet2", true},
        {"Экспериментальный метод", "raschet3", true},
        {"Статистический метод на единицу используемой продукции", "raschet4", true},
        {"Статистический метод на единицу используемого сырья", "raschet5", true},
        {"Расчет объемов образования отхода на основании методик", "zadez", false},
        {"Образование бытовых отходов", "musor", true},
        {"Расчет количества отходов статистическим методом", "raschet6", true}};
    // Object names run parallel to the methods above, ten of each. A new method needs a name at
    // the same position, since the loop below indexes this array without a bounds check.
    const char* const names[] = {"N20", "N21", "N22", "N23", "N24", "N25", "N26", "N27", "N28", "N29"};
    int item = 0;
    for (const auto& [caption, table, mark] : methods) {
        QAction* action = PopupMenu5->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(names[item++]));
        // The table name is copied into a QString owned by the lambda, and mark is captured by an
        // initialiser because structured bindings cannot be captured by name portably in C++17.
        connect(action, &QAction::triggered, this,
                [this, table = QString::fromLatin1(table), mark = mark] { calculateWaste(table, mark); });
    }
    PopupMenu5->addSeparator();
    QAction* view = PopupMenu5->addAction(QStringLiteral("Просмотреть выполненный расчет"));
    view->setObjectName(QStringLiteral("N55"));
    connect(view, &QAction::triggered, this, &TFImpactregZk::viewWasteCalculation);
    ToolButton85->setMenu(PopupMenu5);
    // The button has no action of its own: a press opens the list of methods at once.
    ToolButton85->setPopupMode(QToolButton::InstantPopup);
    ToolButton80 = Button(nullptr, "ToolButton80", QStringLiteral("Доп.инф."));
    KvGrid33 = Grid("KvGrid33", wastes,
                    {{"KTV", "Код отхода"}, {"NAME", "Наименование отхода"}, {"KL_OP", "КО"}, {"KTV786", "Код по ФККО"},
                     {"NAME786", "Наименование отхода по ФККО"}, {"NAMEM", "Наименование методики"}, {"NAMKEI", "Ед.изм."},
                     {"KOLOT", "К-во отхода"}, {"VESOT", "Вес отхода,т"}});
    KvGrid33->ReadOnly = true;
    ToolButton118 = Button(nullptr, "ToolButton118", QStringLiteral("Печать"));
    TabSheet25->layout()->addWidget(ListPanel(TabSheet25, QString(), KvGrid33, {ToolButton85, ToolButton80, ToolButton118}));
    KVDBMemo20 = ReadOnlyMemo(TabSheet25, wastes, "KVDBMemo20");
    TabSheet25->layout()->addWidget(KVDBMemo20);
    StretchColumnOnResize(KvGrid33, 5, 100);

    // 4.2
    KVDBMemo21 = Named(new TKVDBMemo(TabSheet26), "KVDBMemo21");
    KVDBMemo21->SetDataSource(source(DS22));
    KVDBMemo21->SetDataField(QStringLiteral("P1"));
    static_cast<QVBoxLayout*>(TabSheet26->layout())->addWidget(KVDBMemo21, 1);
    BitBtn2 = Button(TabSheet26, "BitBtn2", QStringLiteral("Печать"));
    static_cast<QVBoxLayout*>(TabSheet26->layout())->addWidget(BitBtn2, 0, Qt::AlignLeft);

    // 4.3: the wastes above, their facilities of others and their own below, each with its years
    auto* summary = static_cast<QVBoxLayout*>(TabSheet27->layout());
    // Shows the same DS21 as the grid of 4.1, so both pages share one current waste, and moving in
    // either reloads the facilities below.
    KVGrid34 = Grid("KVGrid34", wastes,
                    {{"NAME786", "Наименование отхода по ФККО"}, {"KTV786", "Код по ФККО"}, {"NAMKEI", "Ед.изм."},
                     {"KOLOT", "К-во отхода"}, {"VESOT", "Вес отхода,т"}});
    KVGrid34->ReadOnly = true;
    ToolButton119 = Button(nullptr, "ToolButton119", QStringLiteral("Печать"));
    QWidget* summaryWastes = ListPanel(TabSheet27, QString(), KVGrid34, {ToolButton119});
    KVDBMemo22 = ReadOnlyMemo(summaryWastes, wastes, "KVDBMemo22");
    summaryWastes->layout()->addWidget(KVDBMemo22);
    summary->addWidget(summaryWastes, 1);
    StretchColumnOnResize(KVGrid34, 0, 170);
    // Builds one group of the summary: the facility list with its buttons on the left and the
    // years of the current facility on the right. The owner flag adds column P3, needed only where
    // the facility belongs to another legal entity. Returns both grids for the caller to keep.
    const auto facilities = [this, summary](const QString& caption, TkvIBDataSet* list, TkvIBDataSet* years,
                                            const char* listName, const char* yearsName, QToolButton* add,
                                            QToolButton* remove, bool owner) {
        TKVGrid* grid = owner ? Grid(listName, source(list),
                                     {{"P2", "Наименование объекта"}, {"P3", "Наименование юр.лица"}, {"P1", "№ГРОРО"},
                                      {"P4", "Лимит всего,т"}})
                              : Grid(listName, source(list),
                                     {{"P2", "Наименование объекта"}, {"P1", "№ГРОРО"}, {"P4", "Лимит всего,т"}});
        // The facility columns are not edited by hand: the total P4 is worked out from the years
        // by yearlyAfterPost.
        grid->ReadOnly = true;
        TKVGrid* yearly = YearGrid(yearsName, source(years));
        auto* panel = new QGroupBox(caption, SectionIV);
        auto* row = new QHBoxLayout(panel);
        row->addWidget(ListPanel(panel, QString(), grid, {add, remove}), 1);
        row->addWidget(yearly, 1);
        summary->addWidget(panel, 1);
        return std::pair{grid, yearly};
    };
    ToolButton79 = Button(nullptr, "ToolButton79", QStringLiteral("Ввод"));
    ToolButton81 = Button(nullptr, "ToolButton81", QStringLiteral("Удалить"));
    std::tie(KVGrid35, KVGrid36) = facilities(QStringLiteral("Отходы, передаваемые для размещения другим юридическим лицам"),
                                              DS21a, DS21a1, "KVGrid35", "KVGrid36", ToolButton79, ToolButton81, true);
    ToolButton82 = Button(nullptr, "ToolButton82", QStringLiteral("Ввод"));
    ToolButton83 = Button(nullptr, "ToolButton83", QStringLiteral("Удалить"));
    std::tie(KVGrid37, KVGrid38) = facilities(QStringLiteral("Отходы, размещаемые на собственных объектах размещения отходов"),
                                              DS21b, DS21b1, "KVGrid37", "KVGrid38", ToolButton82, ToolButton83, false);
    StretchColumnOnResize(KVGrid37, 0, 170);
    // Under the facilities of others the field of their selected column in full.
    KVDBMemo23 = ReadOnlyMemo(KVGrid35->parentWidget(), KVGrid35->DataSource(), "KVDBMemo23", "P2");
    KVGrid35->parentWidget()->layout()->addWidget(KVDBMemo23);
    BindMemoToSelectedColumn(KVGrid35, KVDBMemo23);
    // KVGrid37 is missing here because its width is already handled by StretchColumnOnResize. The
    // other three depend on shared arithmetic and are refitted together.
    for (TKVGrid* grid : {KVGrid35, KVGrid36, KVGrid38})
        FitOnResize(grid, [this] { fitFacilityGrids(); });

    SectionIVMenu = new QMenu(this);
    const char* const items[] = {"4.1. Обоснование нормативов образования отходов",
                                 "4.2. Обоснование запрашиваемых лимитов на размещение отходов производства и потребления",
                                 ("4.3. Сводные данные по образованию отходов производства и потребления и запрашиваемым "
                                  "лимитам на их размещение")};
    for (int page = 0; page < 3; ++page)
        connect(SectionIVMenu->addAction(QString::fromUtf8(items[page])), &QAction::triggered, this, [this, page] {
            // Both pages are selected before OpenActivePage is called, because openWastes decides
            // what to open from the current index of PageControl5.
            PageControl1->setCurrentWidget(SectionIV);
            PageControl5->setCurrentIndex(page);
            OpenActivePage();
        });
}

void TFImpactregZk::connectSectionIV()
{
    connect(ToolButton80, &QToolButton::clicked, this, [this] {
        // The waste list is read again after the other module's task, so changes made there show
        // up; a list not yet opened is left for openWastes.
        ShowOtherModuleTask(QStringLiteral("wastecat.dll"), QStringLiteral("51304"));
        if (DS21->Active())
            DS21->ReQuery();
    });
    connect(ToolButton79, &QToolButton::clicked, this, [this] { addFacility(73, DS21a, DS21a1); });
    connect(ToolButton82, &QToolButton::clicked, this, [this] { addFacility(74, DS21b, DS21b1); });
    ConnectDeleteButton(ToolButton81, DS21a);
    ConnectDeleteButton(ToolButton83, DS21b);
    // Wires each facility list to its years. Before the list moves, pending years are posted while
    // they still belong to the old facility; after it moves, the years of the new one are opened.
    // Posting the years updates the list's total.
    for (const auto& [list, years, grid] :
         {std::tuple{DS21a, DS21a1, KVGrid36}, std::tuple{DS21b, DS21b1, KVGrid38}}) {
        list->BeforeScroll = [years = years](TDataSet*) { DM->PostAndCommit(*years, true); };
        list->AfterScroll = [this, list = list, years = years](TDataSet*) { facilityAfterScroll(list, years); };
        years->AfterPost = [this, list = list, years = years](TDataSet*) { yearlyAfterPost(list, years); };
        grid->OnDblClick = [this, grid = grid, years = years](QObject*) { copyYearLeft(grid, years); };
    }
    DS21->AfterScroll = [this](TDataSet*) { DS21AfterScroll(); };
    // Connected after the delete handlers, as Qt calls slots in connection order, so the widths
    // are fitted to the grid as it stands after the deletion.
    for (QToolButton* remove : {ToolButton81, ToolButton83})
        connect(remove, &QToolButton::clicked, this, &TFImpactregZk::fitFacilityGrids);
}

void TFImpactregZk::fitFacilityGrids()
{
    // The years share the yearly grids' width; the facility's name and owner share what the
    // register number and the limit leave.
    for (TKVGrid* grid : {KVGrid36, KVGrid38}) {
        // For a viewport of 619 the share is (619 - 12) / 8 = 75, so columns 1 to 7 get 74 each.
        const int width = grid->viewport()->width();
        const int year = (width - 12) / 8;
        for (int column = 1; column < 8; ++column)
            grid->Column(column)->SetWidth(year - 1);
        // The last year takes the remainder, including what integer division dropped: with 619 it
        // gets 619 - 20 - 525 = 74.
        grid->Column(8)->SetWidth(width - 20 - 7 * year);
    }
    // Relies on the column order of KVGrid35: name, owner, register number, limit. With a viewport
    // of 515 and the last two at 80 and 100, each text column gets (515 - 15 - 180) / 2 = 160. In
    // a narrow window both stop at 100.
    const int shared = (KVGrid35->viewport()->width() - 15 - KVGrid35->Column(2)->Width() - KVGrid35->Column(3)->Width()) / 2;
    for (int column : {0, 1})
        KVGrid35->Column(column)->SetWidth(std::max(shared, 100));
}

// Opens the data of the current page on first use. Page 4.2 has its own data set, while 4.1 and
// 4.3 share DS21, so whichever is visited first opens it for both.
void TFImpactregZk::openWastes()
{
    const int sub = PageControl5->currentIndex();
    if (sub == 1) {
        if (DS22->Active())
            return;
        // Has to precede the select, so that the justification row is there to be read and edited.
        EnsureLimitJustificationRow(*DM, IR.Factory, IR.Region);
        OpenWithSelect(DS22, QStringLiteral("select * from pek where kodp=:kodp and reg=:reg and nt=72 and year_=0"),
                       {{QStringLiteral("kodp"), IR.Factory}, {QStringLiteral("reg"), IR.Region}}, IsLeaf);
        KVDBMemo21->setReadOnly(!IsLeaf || IR.ReadOnly);
        return;
    }
    if (DS21->Active())
        return;
    QVariantMap params;
    // The handler is detached while the list opens, so that facilities are not loaded midway; it
    // is restored below and then called once by hand.
    DS21->AfterScroll = nullptr;
    OpenWithSelect(DS21, WasteListSelect(Scope(), params), params, false);
    KVDBMemo20->setVisible(!IsLeaf);
    // Titles follow the application's year: with IR.Year 2024 the hidden column is 2024 and the
    // visible ones run from 2025 to 2032.
    for (TKVGrid* grid : {KVGrid36, KVGrid38})
        for (int column = 0; column < 9; ++column)
            grid->Column(column)->SetTitle(QString::number(IR.Year + column));
    setEntry({ToolButton79, ToolButton81, ToolButton82, ToolButton83}, {KVGrid36, KVGrid38}, true);
    DS21->AfterScroll = [this](TDataSet*) { DS21AfterScroll(); };
    DS21AfterScroll();
}

// Replaces the facilities and years of the previous waste with those of the current one.
void TFImpactregZk::DS21AfterScroll()
{
    // Years are posted before their own list, because posting them runs yearlyAfterPost, which
    // writes the total into the list's current row. That list must therefore still be open and on
    // the same facility.
    DM->PostAndCommit(*DS21b1, false);
    DM->PostAndCommit(*DS21b, false);
    DM->PostAndCommit(*DS21a1, false);
    DM->PostAndCommit(*DS21a, true);
    // Closing comes before the check for an empty waste list, so no facilities of an earlier waste
    // stay on screen when there is no current one.
    for (TkvIBDataSet* data : {DS21a, DS21a1, DS21b, DS21b1})
        data->Close();
    if (!DS21->Active() || DS21->IsEmpty())
        return;
    // The kinds 73 (facilities of others) and 74 (own) must agree with those given to addFacility
    // in connectSectionIV, or a new facility would land in the wrong list.
    for (const auto& [list, nt] : {std::pair{DS21a, 73}, std::pair{DS21b, 74}}) {
        OpenWithSelect(list,
                       QStringLiteral("select id,idm,kodp,reg,nt,num,year_,p1,p2,p3,p4,p14 from pek where idm=:idm and "
                                      "nt=%1 order by num")
                           .arg(nt),
                       {{QStringLiteral("idm"), PermitText(DS21, "ID")}}, true);
        facilityAfterScroll(list, list == DS21a ? DS21a1 : DS21b1);
    }
}

// The years are columns of the same pek row as the facility, selected by its ID into a second data
// set. Both sets thus edit one record, each with its own columns. With no facility the years stay
// closed and their grid is empty.
void TFImpactregZk::facilityAfterScroll(TkvIBDataSet* list, TkvIBDataSet* years)
{
    DM->PostAndCommit(*years, true);
    years->CloseAndClearSql();
    if (!list->Active() || list->IsEmpty())
        return;
    OpenWithSelect(years, QStringLiteral("select id,p5,p6,p7,p8,p9,p10,p11,p12,p13 from pek where id=:id"),
                   {{QStringLiteral("id"), PermitText(list, "ID")}}, true);
}

// Recalculates the facility's total limit P4 after its years are saved. The loop starts at 1, so
// the hidden starting year P5 does not enter the total.
void TFImpactregZk::yearlyAfterPost(TkvIBDataSet* list, TkvIBDataSet* years)
{
    QStringList texts;
    for (int column = 1; column < 9; ++column)
        texts << PermitText(years, YearColumns[column]);
    const TBookmark mark = list->GetBookmark();
    DM->StartEdit(*list);
    list->FieldByName(QStringLiteral("P4"))->SetAsFloat(YearlyLimitTotal(texts));
    DM->PostAndCommit(*list, true);
    // The list is read again and put back on its row. Its scroll handler is detached meanwhile,
    // since it would close and reopen the years inside their own AfterPost.
    if (list == DS21a) {
        list->AfterScroll = nullptr;
        list->ReQuery();
        list->GotoBookmark(mark);
        list->AfterScroll = [this, list, years](TDataSet*) { facilityAfterScroll(list, years); };
    }
}

// On a double click, fills the selected year from the year to its left: in column 2, P7 receives
// the value of P6. Column 1 takes the hidden P5; column 0 has nothing to its left. The post then
// triggers yearlyAfterPost, which renews the total.
void TFImpactregZk::copyYearLeft(TKVGrid* grid, TkvIBDataSet* years)
{
    const int column = grid->SelectedIndex();
    if (column <= 0 || !years->Active() || years->IsEmpty() || grid->ReadOnly)
        return;
    // A list of one text makes the totalling routine serve as the text-to-number conversion, so
    // values are read here the same way as in the total.
    const double left = YearlyLimitTotal({PermitText(years, YearColumns[column - 1])});
    DM->StartEdit(*years);
    years->FieldByName(QString::fromLatin1(YearColumns[column]))->SetAsFloat(left);
    DM->PostAndCommit(*years, true);
}

// Opens the chosen method's table for the current waste. The method is marked only if the module
// returned an answer, but the list is reread either way.
void TFImpactregZk::calculateWaste(const QString& table, bool mark)
{
    if (!DS21->Active() || DS21->IsEmpty())
        return;
    // The ID is kept because the requery does not promise to leave the cursor on this waste;
    // Locate returns to it.
    const QString id = PermitText(DS21, "ID");
    const std::optional<QString> answer =
        SelectFromModule(QStringLiteral("zadez.dll"), table, WasteFilter(PermitText(DS21, "KODP"), id), QString(),
                         !IR.ReadOnly, !IR.ReadOnly);
    if (mark && answer)
        MarkCurrentWasteMethod(*DM, id, *answer);
    DS21->ReQuery();
    DS21->Locate(QStringLiteral("ID"), id, {});
}

void TFImpactregZk::viewWasteCalculation()
{
    if (!DS21->Active() || DS21->IsEmpty())
        return;
    const QString id = PermitText(DS21, "ID");
    // The table follows from the KOD stored with the waste, not from a menu choice. Both flags
    // that calculateWaste derives from IR.ReadOnly are false here, and the answer is ignored.
    SelectFromModule(QStringLiteral("zadez.dll"), MethodTableOfKind(DS21->FieldByName(QStringLiteral("KOD"))->AsInteger()),
                     WasteFilter(PermitText(DS21, "KODP"), id), PermitText(DS21, "IDC"), false, false);
    DS21->ReQuery();
    DS21->Locate(QStringLiteral("ID"), id, {});
}

// Adds a facility chosen from the register to the current waste. Nothing is written when the
// application is read-only, no waste is current, or the choice is cancelled or empty.
void TFImpactregZk::addFacility(int nt, TkvIBDataSet* list, TkvIBDataSet* years)
{
    if (IR.ReadOnly || !DS21->Active() || DS21->IsEmpty())
        return;
    const std::optional<QString> chosen =
        SelectFromModule(QStringLiteral("limit.dll"), QStringLiteral("klgroro"), QString(), QString(), false, !IR.ReadOnly);
    if (!chosen || chosen->isEmpty())
        return;
    // Pending edits of the list are saved before it is reloaded with the new row.
    DM->PostAndCommit(*list, true);
    const QString id = AddDisposalFacility(*DM, nt, PermitText(DS21, "ID"), PermitText(DS21, "KODP"), IR.Region, *chosen);
    // Without the handler, moving to the new row does not load years on the way; the direct call
    // below loads them once, for the final row.
    list->AfterScroll = nullptr;
    Relocate(list, id);
    list->AfterScroll = [this, list, years](TDataSet*) { facilityAfterScroll(list, years); };
    facilityAfterScroll(list, years);
    fitFacilityGrids();
}

}   // namespace impactreg

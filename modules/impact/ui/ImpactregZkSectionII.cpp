// Section II of the permit application window: the technologies applied at the object with the
// best available techniques they follow (2.1), chosen from the reference of best available
// techniques, their calculated figures, the technological norms of physical impacts (2.4), the
// renumbering of the window's numbered lists and the spreadsheet export of 2.1.

#include "modules/impact/ui/ImpactregZk.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/PermitTechnologies.h"
#include "modules/impact/core/TechnologyExport.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactWidgets.h"
#include "modules/impact/ui/ImpactregNDT.h"
#include "modules/impact/ui/PermitFields.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/sheet/Workbook.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace impactreg {

// Opening the exported workbook goes through a replaceable function, so a caller can substitute
// another way of opening it. False means it could not be opened, and ExportTechnologiesToExcel
// then warns the user.
std::function<bool(const QString& fileName)> OpenExportedWorkbook = [](const QString& fileName) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
};

namespace {

QLabel* Heading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The columns of 2.1 the export writes, in the template's order.
const char* const ExportedColumns[] = {"P2", "P3", "P1", "C5", "P6", "P7", "P8"};

}   // namespace

// Creates the datasets first, since the page builders bind grids to them, then the pages and the
// section's menu. The handlers of most buttons follow in connectSectionII, which therefore has to
// run after this method.
void TFImpactregZk::buildSectionII()
{
    DS25 = WindowDataSet(this, "DS25", "PEK");
    DS15 = WindowDataSet(this, "DS15", "PEK");
    DS15a = WindowDataSet(this, "DS15a", "PEK");
    for (TkvIBDataSet* list : {DS25, DS15, DS15a})
        list->CanInsert = false;
    // The calculated fields have to exist before the handler below runs, as it writes to them by
    // name.
    for (const char* name : {"C11", "C12", "C11A", "C12A"})
        DS25->AddField<TIntegerField>(QLatin1String(name), fkCalculated);
    for (const char* name : {"C15", "C15A"})
        DS25->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    for (const char* name : {"C5A", "C5"})
        DS25->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 2000;
    DS25->OnCalcFields = [this](TDataSet* data) {
        // While a technology is being added or a chosen technique is written, the row is
        // incomplete, so its figures are skipped. Whoever clears the flag must cause a
        // recalculation afterwards; the Refresh calls in ChooseBatReference and the menu handler
        // do this.
        if (technologyEditing_)
            return;
        // A field the query does not return is read as empty text instead of failing.
        const auto text = [data](const char* field) {
            TField* found = data->FindField(QString::fromLatin1(field));
            return found ? found->AsString() : QString();
        };
        // One call yields all eight figures from the row's ID, P10, P11 and P15, so the fields of
        // a row come from the same calculation.
        const TTechnologyFigures figures =
            TechnologyFigures(*DM, Scope(), {text("ID"), text("P10"), text("P11"), text("P15")});
        const std::pair<const char*, int> counts[] = {
            {"C11", figures.C11}, {"C12", figures.C12}, {"C11A", figures.C11a}, {"C12A", figures.C12a}};
        for (const auto& [name, value] : counts)
            data->FieldByName(QLatin1String(name))->SetAsInteger(value);
        data->FieldByName(QStringLiteral("C15"))->SetAsFloat(figures.C15);
        data->FieldByName(QStringLiteral("C15A"))->SetAsFloat(figures.C15a);
        SetPermitText(data, "C5A", figures.C5a);
        SetPermitText(data, "C5", figures.C5);
    };

    // The tab positions are fixed numbers here, in the menu below and in openSectionII: 0 is the
    // technology list, 1 and 4 the data pages, 2, 3 and 5 the results, 6 the physical impacts.
    // Moving a tab means changing all these places.
    TabSheet28 = PageControl3->widget(0);
    TabSheet18 = PageControl3->widget(6);
    buildTechnologiesPage(TabSheet28);
    buildPhysicalImpactsPage(TabSheet18);
    buildEmissionNormsPages();
    buildDischargeNormsPages();
    // The result tables carry their object's name also as p2a, which the print templates may read.
    for (TkvIBDataSet* table : {DS13, DS13a, DS14, DS14a, DS14b, DS15, DS15a}) {
        table->AddField<TStringField>(QStringLiteral("P2A"), fkCalculated)->Size = 1000;
        // P2A simply mirrors P14 and is never stored; the handler needs nothing from the window,
        // so it captures nothing.
        table->OnCalcFields = [](TDataSet* data) { SetPermitText(data, "P2A", PermitText(data, "P14")); };
    }

    SectionIIMenu = new QMenu(this);
    const auto item = [this](QMenu* menu, const char* caption, int page) {
        // The page is switched before OpenActivePage is called, because loading goes by the page
        // that is current at that moment. The index is captured by value, as the lambda outlives
        // the call that built the item.
        connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, [this, page] {
            PageControl1->setCurrentWidget(SectionII);
            PageControl3->setCurrentIndex(page);
            OpenActivePage();
        });
    };
    item(SectionIIMenu, "2.1. Сведения о применяемых на объекте технологиях", 0);
    QMenu* emissions = SectionIIMenu->addMenu(QStringLiteral("2.2. Расчеты технологических нормативов выбросов"));
    item(emissions, "Исходные сведения", 1);
    QMenu* emissionResults = emissions->addMenu(QStringLiteral("Результирующие таблицы"));
    item(emissionResults, "Экранная форма", 2);
    item(emissionResults, "Форма для печати", 3);
    QMenu* discharges = SectionIIMenu->addMenu(QStringLiteral("2.3. Расчеты технологических нормативов сбросов"));
    item(discharges, "Исходные сведения", 4);
    item(discharges, "Результирующие таблицы", 5);
    item(SectionIIMenu, "2.4. Технологические нормативы физических воздействий", 6);
}

void TFImpactregZk::buildTechnologiesPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(page, QStringLiteral(
        "2.1. Сведения о применяемых на объекте, оказывающем негативное воздействие на окружающую среду технологиях, "
        "показатели воздействия на окружающую среду которых не превышают установленные технологические показатели "
        "наилучших доступных технологий")));
    ToolButton90 = Button(nullptr, "ToolButton90", QStringLiteral("Ввод"));
    ToolButton91 = Button(nullptr, "ToolButton91", QStringLiteral("Удалить"));
    ToolButton92 = Button(nullptr, "ToolButton92", QStringLiteral("Классификатор"));
    ToolButton139 = Button(nullptr, "ToolButton139", QStringLiteral("Список ИТС"));
    BatMenu = new QMenu(ToolButton92);
    ToolButton120 = BatMenu->addAction(QStringLiteral("НДТ выбросов"));
    N39 = BatMenu->addAction(QStringLiteral("НДТ сбросов"));
    // The check marks are not a setting: DS25AfterScroll sets them from the current row, the first
    // when P10 is filled and the second when P11 is.
    for (QAction* action : {ToolButton120, N39})
        action->setCheckable(true);
    ToolButton92->setMenu(BatMenu);
    ToolButton92->setPopupMode(QToolButton::InstantPopup);
    KVGrid41 = Grid("KVGrid41", source(DS25),
                    {{"P2", "№пп"},
                     {"P17", "Шифр ИТС"},
                     {"P3", "Наименование информационно-технического справочника по наилучшим доступным технологиям"},
                     {"P1", "Описание технологий, показатели воздействия на окружающую среду которых не превышают "
                            "установленные технологические показатели НДТ"},
                     {"P16", "Шифр"},
                     {"C5", "Технологические показатели НДТ"},
                     {"P6", "Реквизиты документа, которым установлены технологические показатели НДТ"},
                     {"P7", "Цели внедрения НДТ или иной технологии, показатели воздействия на окружающую среду которых не "
                            "превышают установленные технологические показатели НДТ"},
                     {"P8", "Дата внедрения"}});
    // Column 5 is C5, which OnCalcFields fills, so there is nothing to type into it. These
    // positions follow the column list above and shift if a column is inserted.
    KVGrid41->Columns()[5]->SetReadOnly(true);
    const std::pair<int, int> narrow[] = {{0, 40}, {1, 80}, {4, 60}, {8, 90}};
    for (const auto& [column, width] : narrow)
        KVGrid41->Columns()[column]->SetWidth(width);
    ToolButton112 = Button(nullptr, "ToolButton112", QStringLiteral("Печать"));
    layout->addWidget(
        ListPanel(page, QString(), KVGrid41, {ToolButton90, ToolButton91, ToolButton92, ToolButton139, ToolButton112}), 1);
    SetBarButtonVisible(ToolButton139, false);
    // The memo starts out on P1, the long description; connectSectionII later ties it to whichever
    // column is selected in the grid.
    KVDBMemo26 = Named(new TKVDBMemo(page), "KVDBMemo26");
    KVDBMemo26->SetDataSource(KVGrid41->DataSource());
    KVDBMemo26->SetDataField(QStringLiteral("P1"));
    KVDBMemo26->setMaximumHeight(60);
    layout->addWidget(KVDBMemo26);
    StretchColumnOnResize(KVGrid41, 2, 140);
}

void TFImpactregZk::buildPhysicalImpactsPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    ToolButton44 = Button(nullptr, "ToolButton44", QStringLiteral("Ввод"));
    ToolButton45 = Button(nullptr, "ToolButton45", QStringLiteral("Удалить"));
    ToolButton110 = Button(nullptr, "ToolButton110", QStringLiteral("Печать"));
    KVGrid16 = Grid("KVGrid16", source(DS15),
                    {{"P2", "№пп"}, {"P14", "Наименование стационарного источника (их совокупности)"},
                     {"P3", "К-во объектов в составе ОНВ"}, {"P4", "Вид физического воздействия"}, {"P5", "Примечание"}});
    // Column 4, the note P5, stays in the grid but is hidden.
    KVGrid16->Columns()[4]->SetVisible(false);
    layout->addWidget(ListPanel(page, QStringLiteral("2.4.1. Сведения об объектах, входящих в состав объекта негативного "
                                                     "воздействия (ОНВ), для которых установлены технологические показатели "
                                                     "(ТП) физических воздействий"),
                                KVGrid16, {ToolButton44, ToolButton45, ToolButton110}),
                      1);
    ToolButton46 = Button(nullptr, "ToolButton46", QStringLiteral("Ввод"));
    ToolButton47 = Button(nullptr, "ToolButton47", QStringLiteral("Удалить"));
    ToolButton111 = Button(nullptr, "ToolButton111", QStringLiteral("Печать"));
    KVGrid17 = Grid("KVGrid17", source(DS15a),
                    {{"P2", "№пп"}, {"P14", "Наименование стационарного источника (их совокупности)"},
                     {"P1", "Наименование вида физического воздействия на окружающую среду"},
                     {"P8", "Технологический норматив физического воздействия на окружающую среду: Ед.изм."},
                     {"P9", "Величина"}});
    layout->addWidget(ListPanel(page, QStringLiteral("2.4.2. Технологические нормативы физических воздействий"), KVGrid17,
                                {ToolButton46, ToolButton47, ToolButton111}),
                      1);
    StretchColumnOnResize(KVGrid16, 1, 180);
    StretchColumnOnResize(KVGrid17, 2, 195);
}

// Attaches behaviour to the widgets of buildSectionII. Technology entry runs through several of
// these handlers and is held together by two flags: technologyEditing_ marks an unfinished row,
// choosingBat_ an open choice of technique.
void TFImpactregZk::connectSectionII()
{
    SectionIIButton->setMenu(SectionIIMenu);
    SectionIIButton->setPopupMode(QToolButton::MenuButtonPopup);
    connectNorms();
    connect(ToolButton90, &QToolButton::clicked, this, &TFImpactregZk::addTechnology);
    connect(ToolButton91, &QToolButton::clicked, this, [this] {
        if (DS25->Active() && !DS25->IsEmpty())
            ConfirmAndDeleteRecord(*DS25);
        // Called by hand so that the check marks and data page follow the deletion, also when the
        // list has become empty and the marks must be cleared.
        DS25AfterScroll();
    });
    // Mode and field belong together: mode 1 starts from the emission technique in P10, mode 2
    // from the discharge technique in P11, and mode 0 has no field to start from.
    connect(ToolButton120, &QAction::triggered, this, [this] { ChooseBatReference(1, "P10"); });
    connect(N39, &QAction::triggered, this, [this] { ChooseBatReference(2, "P11"); });
    connect(ToolButton139, &QToolButton::clicked, this, [this] { ChooseBatReference(0, nullptr); });
    // The menu "Ввод" drops down closed without a choice: the row's figures and scroll come back.
    connect(BatMenu, &QMenu::aboutToHide, this, [this] {
        // Qt reports a menu as hiding before it triggers the chosen action, so at this moment a
        // choice and a plain close look the same. The queued call runs later: after a choice
        // ChooseBatReference has already raised choosingBat_ and nothing happens here, otherwise
        // the entry is ended and the row recalculated.
        QMetaObject::invokeMethod(this, [this] {
            if (technologyEditing_ && !choosingBat_) {
                technologyEditing_ = false;
                DS25->AfterScroll = [this](TDataSet*) { DS25AfterScroll(); };
                DS25->Refresh();
                DS25AfterScroll();
            }
        }, Qt::QueuedConnection);
    });
    BindMemoToSelectedColumn(KVGrid41, KVDBMemo26);
    // A technology posted on a data page (its volume of production typed) reloads the page.
    DS25->AfterPost = [this](TDataSet*) {
        const int sub = PageControl3->currentIndex();
        // Only pages 1 and 4 show data that depends on the posted row. During a choice the reload
        // is left out, because restore in ChooseBatReference does it once at the end.
        if (!choosingBat_ && !technologyEditing_ && (sub == 1 || sub == 4))
            DS25AfterScroll();
    };
    // The first column's title (2.1 also the second's) numbers the rows anew.
    const std::tuple<TKVGrid*, TkvIBDataSet*, int> numbered[] = {
        {KVGrid41, DS25, 1},  {KVGrid16, DS15, 0},  {KVGrid17, DS15a, 0},   {KVGrid58, DS13, 0},
        {EmissionSummaryGrid, DS13, 0}, {KVGrid13, DS13a, 0}, {KVGrid14, DS14, 0}, {KVGrid15, DS14a, 0}};
    for (const auto& [grid, data, last] : numbered)
        grid->OnTitleClick = [this, grid = grid, data = data, last = last](TColumn* column) {
            const int index = ColumnIndex(grid, column);
            // In 2.1 last is 1, so a click on column 0 or 1 renumbers and one on column 2 does
            // nothing. An index below zero is ignored.
            if (index >= 0 && index <= last)
                RenumberRows(data, "P2");
        };
    // The last number is the nt given to a new row. It must equal the nt that openSectionII
    // selects by, 80 for DS15 and 81 for DS15a, or the added row would be gone after the next
    // query.
    const std::tuple<QToolButton*, QToolButton*, TkvIBDataSet*, int> impacts[] = {{ToolButton44, ToolButton45, DS15, 80},
                                                                                  {ToolButton46, ToolButton47, DS15a, 81}};
    for (const auto& [add, remove, data, nt] : impacts) {
        connect(add, &QToolButton::clicked, this, [this, data = data, nt = nt] { AppendNumberedRow(data, nt); });
        ConnectDeleteButton(remove, data);
    }
    buildPrintMenu();
    N215 = new QAction(QStringLiteral("2.1. Сведения о применяемых на объекте технологиях"), this);
    QMenu* excel = PopupMenu1->addMenu(QStringLiteral("Выгрузка данных в Excel"));
    excel->addMenu(QStringLiteral("Раздел II Расчеты технологических нормативов"))->addAction(N215);
    connect(N215, &QAction::triggered, this, [this] {
        // The current edit is posted before the page changes, so the export contains it. Going to
        // page 0 matters too: openSectionII lifts the discharge filter there, and without that
        // only technologies with P11 would be written.
        DM->PostAndCommit(*DS25, true);
        PageControl1->setCurrentWidget(SectionII);
        PageControl3->setCurrentIndex(0);
        OpenActivePage();
        ExportTechnologiesToExcel();
    });
}

// Loads what the current tab needs. The technology list and the physical impacts are queried on
// the first visit and kept while open, whereas the result pages are handed to openNormResults each
// time.
void TFImpactregZk::openSectionII()
{
    const int sub = PageControl3->currentIndex();
    if (sub == 0 || sub == 1 || sub == 4) {
        if (!DS25->Active()) {
            openTechnologies();
        } else {
            // Three tabs share DS25, so an open list is not queried again: only the filter
            // changes, on for tab 4 and off for tabs 0 and 1, and the page is then loaded for the
            // current row.
            DS25->SetFiltered(sub == 4);
            DS25AfterScroll();
        }
    }
    if (sub == 2 || sub == 3)
        openNormResults(TNormMedium::Emissions);
    if (sub == 5)
        openNormResults(TNormMedium::Discharges);
    // DS15 stands for both lists, as they are opened together in this branch; whoever closes DS15
    // to force a reload gets DS15a reloaded as well.
    if (sub == 6 && !DS15->Active()) {
        QVariantMap params{{QStringLiteral("y"), IR.Year}};
        // ScopeCondition is given the parameter map together with the condition, so it has to run
        // before the map is passed to either query. Both queries use the same map and differ in
        // nt.
        const QString where = ScopeCondition(Scope(), QStringLiteral("p"), params);
        // Outside a leaf the rows are sorted by kodp first, so those with the same code stay
        // together; on a leaf the row's own order is enough.
        const QString order = IsLeaf ? QString() : QStringLiteral("p.kodp,");
        OpenWithSelect(DS15, QStringLiteral("select * from pek p where ") + where +
                                 QStringLiteral(" and p.nt=80 and p.year_=:y order by ") + order + QStringLiteral("p.p2"),
                       params, IsLeaf);
        OpenWithSelect(DS15a, QStringLiteral("select * from pek p where ") + where +
                                  QStringLiteral(" and p.nt=81 and p.year_=:y order by ") + order + QStringLiteral("p.id"),
                       params, IsLeaf);
        setEntry({ToolButton44, ToolButton45, ToolButton46, ToolButton47}, {KVGrid16, KVGrid17}, IsLeaf);
    }
}

// Opens the technology list from scratch. The scroll handler is detached while the query, filter
// and columns are set, since each may move the cursor and load a data page; one explicit call at
// the end does that work once.
void TFImpactregZk::openTechnologies()
{
    QVariantMap params;
    DS25->AfterScroll = nullptr;
    // Cleared before the query, otherwise OnCalcFields would leave the figures of the loaded rows
    // empty.
    technologyEditing_ = false;
    OpenWithSelect(DS25, TechnologyListSelect(Scope(), params), params, IsLeaf);
    // The discharge data page lists only the technologies with a discharge technique.
    DS25->SetOnFilterRecord([](TDataSet* data, bool& accept) {
        accept = !data->FieldByName(QStringLiteral("P11"))->IsNull();
    });
    DS25->SetFiltered(PageControl3->currentIndex() == 4);
    setEntry({ToolButton90, ToolButton91}, {KVGrid41}, IsLeaf);
    ToolButton92->setEnabled(IsLeaf && !IR.ReadOnly);
    // Row numbers are shown on a leaf only, which is also where RenumberRows agrees to change
    // them.
    KVGrid41->Columns()[0]->SetVisible(IsLeaf);
    DS25->AfterScroll = [this](TDataSet*) { DS25AfterScroll(); };
    DS25AfterScroll();
}

// Brings everything that depends on the current technology into line: the two check marks and, on
// tabs 1 and 4, the data page. With the list closed or empty the marks are cleared, and the page
// loaders are still called, so they have to handle a missing row.
void TFImpactregZk::DS25AfterScroll()
{
    const bool current = DS25->Active() && !DS25->IsEmpty();
    ToolButton120->setChecked(current && !PermitText(DS25, "P10").isEmpty());
    N39->setChecked(current && !PermitText(DS25, "P11").isEmpty());
    if (PageControl3->currentIndex() == 1)
        loadEmissionPage();
    if (PageControl3->currentIndex() == 4)
        loadDischargePage();
}

// Starts an entry that finishes elsewhere: the flag stays raised and the scroll handler detached
// when this method returns. Either ChooseBatReference or the closing of the menu puts both back.
void TFImpactregZk::addTechnology()
{
    if (!IsLeaf || IR.ReadOnly || !DS25->Active())
        return;
    // Both lines must precede the append, which moves to the new row and would otherwise calculate
    // its figures and load a data page.
    technologyEditing_ = true;
    DS25->AfterScroll = nullptr;
    ToolButton120->setChecked(false);
    N39->setChecked(false);
    AppendNumberedRow(DS25, 77);
    // The technique is chosen at once.
    BatMenu->popup(ToolButton92->mapToGlobal(QPoint(0, ToolButton92->height())));
}

// Lets the user pick a technique in a modal reference window and writes it to the current
// technology. Global state in IR and the two flags are changed on the way, so every exit after the
// first check goes through restore.
void TFImpactregZk::ChooseBatReference(int mode, const char* fieldName)
{
    if (!DS25->Active() || DS25->IsEmpty())
        return;
    // Raised before the window opens, because its event loop delivers the queued call from the
    // closing menu, which would otherwise end the entry midway.
    choosingBat_ = true;
    const bool readOnly = IR.ReadOnly;
    // The flags drop before Refresh so that OnCalcFields works again and fills the row's figures.
    // The saved readOnly is captured by value, as IR.ReadOnly is overwritten just below.
    const auto restore = [this, readOnly] {
        IR.ReadOnly = readOnly;
        choosingBat_ = false;
        technologyEditing_ = false;
        DS25->AfterScroll = [this](TDataSet*) { DS25AfterScroll(); };
        DS25->Refresh();
        DS25AfterScroll();
    };
    // Taken from the saved value before IR.ReadOnly is forced on: the reference is opened
    // read-only in any case, and RefSelect is set only if the application itself may be changed.
    IR.RefSelect = !readOnly;
    IR.ReadOnly = true;
    QString result;
    {
        // The inner block destroys the window before the record is edited, so the result is copied
        // out of it first.
        TFImpactregNDT window(this);
        window.EnvironmentMode = mode;
        window.ShowItsList(mode == 0);
        if (mode == 0)
            window.ToolButton9->setEnabled(false);
        window.Condition.clear();
        if (fieldName)
            window.InitialKey = PermitText(DS25, fieldName);
        window.AppliedItsCode = PermitText(DS25, "P9");
        // Mode, starting key and applied code are set before this call, and the filter and the
        // positioning on the code come after it.
        window.PrepareReference();
        window.SetAppliedFilter(true);
        if (!window.AppliedItsCode.isEmpty())
            window.DS2->Locate(QStringLiteral("KOD"), window.AppliedItsCode, {});
        window.setWindowState(Qt::WindowMaximized);
        window.exec();
        // A window closed without a choice leaves no first value; value(0) then gives an empty
        // string, which is treated below as a cancelled choice.
        result = window.SelectedValues.value(0);
    }
    if (result.isEmpty()) {
        restore();
        return;
    }
    technologyEditing_ = true;
    DS25->AfterScroll = nullptr;
    const std::optional<QMap<QString, QString>> values = BatChoiceValues(*DM, mode, result, PermitText(DS25, "P1"));
    // No values for the chosen key means nothing is written: the pending edit is cancelled and the
    // window state restored.
    if (!values) {
        DS25->Cancel();
        restore();
        return;
    }
    DM->StartEdit(*DS25);
    for (auto it = values->cbegin(); it != values->cend(); ++it)
        DS25->FieldByName(it.key())->SetAsString(it.value());
    // Lowered before the post so that the figures may be calculated from the new values.
    // choosingBat_ is still raised and keeps AfterPost from loading the page, which restore does
    // next.
    technologyEditing_ = false;
    DM->PostAndCommit(*DS25, true);
    restore();
}

// Numbers the rows from 1 in the order the list shows them, writing the number to the given field
// and to NUM alike: three rows get 1, 2 and 3 whatever they held before. Quotas pass P1, the lists
// of this section P2.
void TFImpactregZk::RenumberRows(TkvIBDataSet* data, const char* field)
{
    if (!IsLeaf || !data->Active() || data->IsEmpty())
        return;
    // The list's own handler is saved and put back, as this method serves several datasets with
    // different handlers. Without detaching it, each step of the loop would reload dependent data.
    const auto scroll = data->AfterScroll;
    data->AfterScroll = nullptr;
    // The bookmark and the disabled controls keep the walk out of sight: the grid does not follow
    // it and the user ends on the row he started from.
    const TBookmark current = data->GetBookmark();
    data->DisableControls();
    data->First();
    for (int number = 1; !data->Eof(); ++number, data->Next()) {
        DM->StartEdit(*data);
        SetPermitText(data, field, QString::number(number));
        SetPermitText(data, "NUM", QString::number(number));
        DM->PostAndCommit(*data, true);
    }
    data->GotoBookmark(current);
    data->EnableControls();
    data->AfterScroll = scroll;
}

// Fills a copy of the template in the temporary folder and opens it, so the template itself stays
// unchanged. Each failure ends in a warning, and the workbook is opened only after it was filled.
void TFImpactregZk::ExportTechnologiesToExcel()
{
    const QString templatePath = IR.ModuleFolder + QLatin1Char('/') + TemplatesFolderName + QStringLiteral("kompz21.xlsx");
    if (!QFile::exists(templatePath)) {
        TellWarning(this, QStringLiteral("Отсутствует файл шаблона: ") + templatePath);
        return;
    }
    const QString copy = QDir::temp().filePath(QStringLiteral("kompz21.xlsx"));
    // QFile::copy does not overwrite, so the copy of an earlier export has to go first. If it
    // cannot be removed, for instance because it is still open in a spreadsheet program, the
    // copying fails and the user is warned.
    QFile::remove(copy);
    if (!QFile::copy(templatePath, copy)) {
        TellWarning(this, QStringLiteral("Не могу скопировать файл шаблона: ") + templatePath);
        return;
    }
    // The copy takes over the template's permissions; from a read-only template it would be
    // read-only too and could not be filled.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QList<QStringList> rows;
    // With the list closed the rows stay empty and the template is still processed and opened.
    if (DS25->Active()) {
        const TBookmark mark = DS25->GetBookmark();
        DS25->DisableControls();
        for (DS25->First(); !DS25->Eof(); DS25->Next()) {
            QStringList row;
            for (const char* column : ExportedColumns) {
                TField* field = DS25->FindField(QString::fromLatin1(column));
                // A missing field gives an empty cell instead of being left out, so the columns
                // after it keep their place in the template.
                row << (field ? field->AsString() : QString());
            }
            rows << row;
        }
        DS25->GotoBookmark(mark);
        DS25->EnableControls();
    }
    // A workbook that cannot be filled is reported with the library's own message and is not
    // opened.
    try {
        FillTemplateRows(copy, rows, TechnologyTemplateFirstRow);
    } catch (const ESheetError& error) {
        TellWarning(this, error.Message);
        return;
    }
    if (!OpenExportedWorkbook(copy))
        TellWarning(this, QStringLiteral("Не найдена программа для открытия таблицы ") + copy);
}

}   // namespace impactreg

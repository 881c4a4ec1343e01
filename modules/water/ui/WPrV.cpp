/*
 * Builds and runs the window of an enterprise's baths as a three-level chain: workshops, the baths
 * of the current workshop, the indicators of the current bath. Workshops and baths are rows of one
 * table, WP_POTR, told apart by TIP (0 for a workshop, 4 or 5 for a bath) and tied by IDM, while
 * indicators lie in WP_VANN and point to their bath by ID1. OpenEnterprise starts the chain, and
 * from then on scrolling a list reloads the level below it through AfterScroll. The handlers of
 * scrolling are taken off while a list is reopened, and the next level is then loaded once by
 * hand. Every insertion and change checks for duplicates or an empty list before it writes.
 */
#include "modules/water/ui/WPrV.h"

#include "modules/water/core/Baths.h"
#include "modules/water/core/HydroState.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/JournalPrints.h"
#include "modules/water/ui/WaterNavigator.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// Active is tested first, so IsEmpty is asked only of an open set. The methods below use this as
// their guard before reading or editing a current row.
bool Listed(const TDataSet* dataSet)
{
    return dataSet->Active() && !dataSet->IsEmpty();
}

QString Value(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(QString::fromLatin1(field))->AsString();
}

void Tell(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, ModuleCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace

// Creates the three sets with their grids and wires the events, but opens no query: the lists stay
// closed until OpenEnterprise gives an enterprise and a region.
TFWPrV::TFWPrV(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("FWPrV"));
    setWindowTitle(QStringLiteral("Состав технологических и промывочных ванн"));
    Workshops = CreateDataSet();
    Workshops->SetTablename(QStringLiteral("WP_POTR"));
    Workshops->AutoGen = true;
    Baths = CreateDataSet();
    Baths->SetTablename(QStringLiteral("WP_POTR"));
    Baths->AutoGen = true;
    Indicators = CreateDataSet();
    Indicators->SetTablename(QStringLiteral("WP_VANN"));
    Indicators->AutoGen = true;
    workshopSource_ = new TDataSource(Workshops);
    bathSource_ = new TDataSource(Baths);
    indicatorSource_ = new TDataSource(Indicators);

    // The controls go into DocPanel, which the destructor deletes on its own before the data
    // sources the grids are attached to.
    QVBoxLayout* layout = CreateDocPanel();
    auto* split = new QSplitter(DocPanel);
    layout->addWidget(split, 1);
    const auto bar = [](QWidget* parent, const char* name) {
        auto* toolBar = new QToolBar(parent);
        toolBar->setObjectName(QLatin1String(name));
        return toolBar;
    };

    auto* workshopPanel = new QWidget(split);
    auto* workshopLayout = new QVBoxLayout(workshopPanel);
    QToolBar* workshopBar = bar(workshopPanel, "WorkshopBar");
    WorkshopInsertButton = AddBarButton(workshopBar, "WorkshopInsertButton", QStringLiteral("Ввод"));
    QToolButton* workshopDelete = AddBarButton(workshopBar, "WorkshopDeleteButton", QStringLiteral("Удалить"));
    workshopLayout->addWidget(workshopBar);
    WorkshopGrid = new TKVGrid(workshopPanel);
    WorkshopGrid->setObjectName(QStringLiteral("WorkshopGrid"));
    WorkshopGrid->SetDataSource(workshopSource_);
    AddGridColumn(WorkshopGrid, QStringLiteral("NZ"), QStringLiteral("№ цеха"), QString(), true)->SetWidth(60);
    AddGridColumn(WorkshopGrid, QStringLiteral("NNZ"), QStringLiteral("Наименование"))->SetWidth(200);
    workshopLayout->addWidget(WorkshopGrid, 1);

    auto* bathPanel = new QWidget(split);
    auto* bathLayout = new QVBoxLayout(bathPanel);
    QToolBar* bathBar = bar(bathPanel, "BathBar");
    BathInsertButton = AddBarButton(bathBar, "BathInsertButton", QStringLiteral("Ввод"));
    QToolButton* bathDelete = AddBarButton(bathBar, "BathDeleteButton", QStringLiteral("Удалить"));
    QToolButton* bathClassifier = AddBarButton(bathBar, "BathClassifierButton", QStringLiteral("Классификатор"));
    QToolButton* find = AddBarButton(bathBar, "BathFindButton", QStringLiteral("Поиск"));
    QToolButton* print = AddBarButton(bathBar, "BathPrintButton", QStringLiteral("Печать"));
    bathLayout->addWidget(bathBar);
    BathGrid = new TKVGrid(bathPanel);
    BathGrid->setObjectName(QStringLiteral("BathGrid"));
    BathGrid->SetDataSource(bathSource_);
    AddGridColumn(BathGrid, QStringLiteral("IN_"), QStringLiteral("Инв.№"), QString(), true)->SetWidth(70);
    AddGridColumn(BathGrid, QStringLiteral("TIPTEXT"), QStringLiteral("Тип ванны"))->SetWidth(120);
    AddGridColumn(BathGrid, QStringLiteral("KOL"), QStringLiteral("Объем, л"))->SetWidth(70);
    AddGridColumn(BathGrid, QStringLiteral("NORM"), QStringLiteral("Обр.пов.,м2"))->SetWidth(70);
    AddGridColumn(BathGrid, QStringLiteral("VRS"), QStringLiteral("К-во сливов, сут"))->SetWidth(70);
    AddGridColumn(BathGrid, QStringLiteral("VRG"), QStringLiteral("К-во сливов, год"))->SetWidth(70);
    // Index 1 is the TIPTEXT column added second above. The two texts must match, letter for
    // letter, those in the select of openBaths and in its OnSetText, or a picked type would not be
    // turned into a code.
    BathGrid->Columns()[1]->PickList = {QStringLiteral("Технологическая"), QStringLiteral("Промывочная")};
    bathLayout->addWidget(BathGrid, 1);
    // Kept in a member as well, because ApplyBathLists later hides and shows single rows of this
    // form.
    auto* details = details_ = new QFormLayout;
    const auto text = [bathPanel](const char* name) {
        auto* label = new QLabel(bathPanel);
        label->setObjectName(QLatin1String(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    };
    SiteText = text("SiteText");
    ProductionText = text("ProductionText");
    ProcessText = text("ProcessText");
    BathText = text("BathText");
    details->addRow(QStringLiteral("Участок (объект)"), SiteText);
    details->addRow(QStringLiteral("Производство"), ProductionText);
    details->addRow(QStringLiteral("Техпроцесс"), ProcessText);
    details->addRow(QStringLiteral("Ванна"), BathText);
    NameLabel = new QLabel(QStringLiteral("Метод обработки деталей"), bathPanel);
    // Left without items here: its list depends on the type of the bath, so ApplyBathLists fills
    // it anew for each current bath. The next two boxes have fixed lists.
    NameBox = new QComboBox(bathPanel);
    NameBox->setObjectName(QStringLiteral("NameBox"));
    Name1Box = new QComboBox(bathPanel);
    Name1Box->setObjectName(QStringLiteral("Name1Box"));
    Name1Box->addItems({QStringLiteral("Окунание"), QStringLiteral("Орошение"), QStringLiteral("Полив"),
                        QStringLiteral("Разбрызгивание")});
    Name2Box = new QComboBox(bathPanel);
    Name2Box->setObjectName(QStringLiteral("Name2Box"));
    Name2Box->addItems({QStringLiteral("Проточный"), QStringLiteral("Непроточный")});
    details->addRow(NameLabel, NameBox);
    details->addRow(QStringLiteral("Способ промывки"), Name1Box);
    details->addRow(QStringLiteral("Метод промывки"), Name2Box);
    bathLayout->addLayout(details);

    QToolBar* indicatorBar = bar(bathPanel, "IndicatorBar");
    QToolButton* indicatorInsert = AddBarButton(indicatorBar, "IndicatorInsertButton", QStringLiteral("Ввод"));
    QToolButton* indicatorDelete = AddBarButton(indicatorBar, "IndicatorDeleteButton", QStringLiteral("Удалить"));
    QToolButton* indicatorClassifier = AddBarButton(indicatorBar, "IndicatorClassifierButton", QStringLiteral("Классификатор"));
    bathLayout->addWidget(indicatorBar);
    IndicatorGrid = new TKVGrid(bathPanel);
    IndicatorGrid->setObjectName(QStringLiteral("IndicatorGrid"));
    IndicatorGrid->SetDataSource(indicatorSource_);
    AddGridColumn(IndicatorGrid, QStringLiteral("KZW"), QStringLiteral("Код"), QString(), true)->SetWidth(60);
    AddGridColumn(IndicatorGrid, QStringLiteral("NKZW"), QStringLiteral("Наименование показателя"), QString(), true)
        ->SetWidth(200);
    AddGridColumn(IndicatorGrid, QStringLiteral("NKEI"), QStringLiteral("Ед.изм."), QString(), true)->SetWidth(60);
    AddGridColumn(IndicatorGrid, QStringLiteral("POK"), QStringLiteral("Значение"))->SetWidth(80);
    bathLayout->addWidget(IndicatorGrid, 1);
    // the second column of each grid takes what the others leave, at least 100
    for (TKVGrid* grid : {BathGrid, IndicatorGrid})
        RefitOnResize(grid, [grid] { FitColumnToGrid(grid, 1, 100); });

    // Gives a new workshop its key and the fields by which OpenEnterprise selects. A row without
    // the right KODP, REG, YEAR_ or TIP 0 would drop out of the list at the next query. NZ is left
    // to InsertWorkshop.
    Workshops->OnNewRecord = [this](TDataSet*) {
        Workshops->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        Workshops->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
        Workshops->FieldByName(QStringLiteral("REG"))->SetAsString(region_);
        Workshops->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Year());
        Workshops->FieldByName(QStringLiteral("TIP"))->SetAsInteger(0);
    };
    Workshops->AfterScroll = [this](TDataSet*) { openBaths(); };
    // The same handler is set again in openBaths, which removes it while the list is reopened; a
    // change here has to be made there too.
    Baths->AfterScroll = [this](TDataSet*) {
        openIndicators();
        ApplyBathLists();
    };
    // Since each post of a bath is committed here, storeList, InsertBaths and ChangeBathObject
    // only post. Retaining keeps the transaction going, so the lists can stay open.
    Baths->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    Indicators->AfterPost = [this](TDataSet*) {
        // Workshops have no such handler, which is why InsertWorkshop commits by itself.
        mdm::DM->MainTR.CommitRetaining();
        FitColumnToGrid(IndicatorGrid, 1, 100);
    };
    Indicators->AfterDelete = [this](TDataSet*) { FitColumnToGrid(IndicatorGrid, 1, 100); };

    connect(WorkshopInsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertWorkshop(); }));
    connect(workshopDelete, &QToolButton::clicked, this, ShowingErrors(this, [this] { ConfirmAndDelete(*Workshops); }));
    connect(BathInsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertBaths(); }));
    connect(bathDelete, &QToolButton::clicked, this, ShowingErrors(this, [this] { ConfirmAndDelete(*Baths); }));
    connect(bathClassifier, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChangeBathObject(); }));
    connect(find, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                if (Listed(Workshops))
                    WorkshopGrid->ShowFindDialog();
            }));
    connect(print, &QToolButton::clicked, this, ShowingErrors(this, [this] { Print(); }));
    connect(indicatorInsert, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertIndicators(); }));
    connect(indicatorDelete, &QToolButton::clicked, this, ShowingErrors(this, [this] { ConfirmAndDelete(*Indicators); }));
    connect(indicatorClassifier, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChangeIndicator(); }));
    // The activated signal comes only from a choice by the user, not from setting the index in
    // code, so showing a bath in the boxes does not write to its record.
    connect(NameBox, &QComboBox::activated, this, ShowingErrors(this, [this] { storeList(NameBox, "NAME"); }));
    connect(Name1Box, &QComboBox::activated, this, ShowingErrors(this, [this] { storeList(Name1Box, "NAME1"); }));
    connect(Name2Box, &QComboBox::activated, this, ShowingErrors(this, [this] { storeList(Name2Box, "NAME2"); }));
    setWindowState(Qt::WindowMaximized);
}

TFWPrV::~TFWPrV()
{
    // An exception leaving a destructor would end the program, so a failed post or commit is
    // swallowed here and the controls are still destroyed.
    try {
        CloseData();
    } catch (...) {
    }
    // The grids refer to the data sources, so the panel with the grids goes first and the sources
    // after it.
    delete DocPanel.data();
    delete workshopSource_;
    delete bathSource_;
    delete indicatorSource_;
}

// Posts pending edits from the lowest level upwards and closes in the same order, so no detail
// list is left open over a closed master. It also runs at the start of OpenEnterprise, before any
// query has been opened.
void TFWPrV::CloseData()
{
    PostAndCommit(*Indicators, false);
    PostAndCommit(*Baths, false);
    PostAndCommit(*Workshops);
    Indicators->Close();
    Baths->Close();
    Workshops->Close();
}

// Shows the workshops of the enterprise and region for the year already set in the window.
// Transfer calls it again with the same enterprise to reread everything after copying.
void TFWPrV::OpenEnterprise(const QString& kodp, const QString& region)
{
    // Comes before the context changes, so edits still pending are saved while KODP, region and
    // year are those they were made under.
    CloseData();
    SetWorkContext(kodp, region, Year());
    // Kept for OnNewRecord, InsertBaths, Transfer and Print, which need the region later.
    region_ = region;
    const bool full = IsFullRegion(region);
    // Workshops and baths can be added only when IsFullRegion accepts the region; otherwise both
    // insert buttons are disabled.
    WorkshopInsertButton->setEnabled(full);
    BathInsertButton->setEnabled(full);
    // Without this, moves of the cursor during Open and FetchAll could reload the baths again and
    // again. The handler returns after the fetch, and openBaths is then called once for the row
    // that became current.
    Workshops->AfterScroll = nullptr;
    Workshops->SelectSQL().SetText(QStringLiteral("select * from WP_POTR where KODP = :KODP and REG = :REG and YEAR_ = :Y "
                                                  "and TIP = 0 order by NZ"));
    Workshops->Params().ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    Workshops->Params().ParamByName(QStringLiteral("REG")).SetAsString(region);
    Workshops->Params().ParamByName(QStringLiteral("Y")).SetAsInteger(Year());
    Workshops->Open();
    Workshops->FetchAll();
    Workshops->AfterScroll = [this](TDataSet*) { openBaths(); };
    openBaths();
}

// Reloads the baths for the current workshop, then their indicators and the fields under the grid.
// An edit pending in the old list is posted before that list is closed.
void TFWPrV::openBaths()
{
    PostAndCommit(*Baths);
    Baths->AfterScroll = nullptr;
    Indicators->Close();
    Baths->Close();
    Baths->SelectSQL().SetText(QStringLiteral(
        "select b.*, case b.TIP when 4 then 'Технологическая' when 5 then 'Промывочная' end TIPTEXT from WP_POTR b "
        "where b.IDM = :IDM and b.TIP in (4, 5) order by b.ID"));
    // The query is opened even when there is no workshop, because the code below takes the TIPTEXT
    // field from it.
    Baths->Params().ParamByName(QStringLiteral("IDM")).SetAsString(Listed(Workshops) ? Value(Workshops, "ID") : QString());
    Baths->Open();
    Baths->FetchAll();
    // the type's text stores its code and posts at once
    Baths->FieldByName(QStringLiteral("TIPTEXT"))->OnSetText = [this](TField*, const QString& text) {
        // Post and the new query below may set the field's text again; the flag makes such a
        // nested call return at once.
        if (choosingType_)
            return;
        choosingType_ = true;
        // TIPTEXT is computed by the select and is no column of the table, so the text is mapped
        // back to TIP. "Промывочная" gives 5 and is stored; a text that is neither of the two
        // gives 0, and nothing is written.
        const int tip = text == QStringLiteral("Технологическая") ? 4 : text == QStringLiteral("Промывочная") ? 5 : 0;
        if (tip != 0) {
            StartEdit(*Baths);
            Baths->FieldByName(QStringLiteral("TIP"))->SetAsInteger(tip);
            Baths->Post();
            // Only a new query recomputes TIPTEXT from the changed TIP. The cursor goes back to
            // the same bath by its ID.
            Baths->ReQueryAndRelocate(QStringLiteral("ID"));
            ApplyBathLists();
        }
        choosingType_ = false;
    };
    Baths->AfterScroll = [this](TDataSet*) {
        openIndicators();
        ApplyBathLists();
    };
    openIndicators();
    ApplyBathLists();
}

// Reloads the indicators for the current bath, after posting an edit pending in the list shown so
// far. It is called on each move between baths and at the end of openBaths.
void TFWPrV::openIndicators()
{
    PostAndCommit(*Indicators);
    Indicators->Close();
    Indicators->SelectSQL().SetText(QStringLiteral("select * from WP_VANN where ID1 = :ID1 order by KZW"));
    Indicators->Params().ParamByName(QStringLiteral("ID1")).SetAsString(Listed(Baths) ? Value(Baths, "ID") : QString());
    Indicators->Open();
    Indicators->FetchAll();
    FitColumnToGrid(IndicatorGrid, 1, 100);
}

// Brings the fields under the grid in line with the current bath: captions, lists, visible rows
// and texts. It only reads the record. With no bath it takes the layout of type 4, blanks the
// texts and disables the boxes.
void TFWPrV::ApplyBathLists()
{
    const bool baths = Listed(Baths);
    const int tip = baths ? Baths->FieldByName(QStringLiteral("TIP"))->AsInteger() : 4;
    const QSignalBlocker quiet(NameBox);
    NameBox->clear();
    if (tip == 5) {
        NameLabel->setText(QStringLiteral("Схема промывки"));
        NameBox->addItems({QStringLiteral("Каскадная"), QStringLiteral("Прямоточная"), QStringLiteral("Противоточная")});
    } else {
        NameLabel->setText(QStringLiteral("Метод обработки деталей"));
        NameBox->addItems({QStringLiteral("Электрохимический"), QStringLiteral("Химический")});
    }
    // findText gives -1 for a text not in the list, and the box then shows nothing. For example, a
    // bath with NAME "Каскадная" switched from type 5 to 4 meets a list without that text: the box
    // goes blank, while the record keeps NAME until another is chosen.
    NameBox->setCurrentIndex(baths ? NameBox->findText(Value(Baths, "NAME")) : -1);
    const QSignalBlocker quiet1(Name1Box), quiet2(Name2Box);
    Name1Box->setCurrentIndex(baths ? Name1Box->findText(Value(Baths, "NAME1")) : -1);
    Name2Box->setCurrentIndex(baths ? Name2Box->findText(Value(Baths, "NAME2")) : -1);
    for (QComboBox* box : {NameBox, Name1Box, Name2Box})
        box->setEnabled(baths);
    // The rinsing method rows belong to type 5 alone; for type 4 they are hidden with their
    // captions, though the values in NAME1 and NAME2 stay in the record.
    details_->setRowVisible(Name1Box, tip == 5);
    details_->setRowVisible(Name2Box, tip == 5);
    SiteText->setText(baths ? Value(Baths, "NKOBJ") : QString());
    ProductionText->setText(baths ? Value(Baths, "NPRO") : QString());
    ProcessText->setText(baths ? Value(Baths, "NKTP") : QString());
    BathText->setText(baths ? Value(Baths, "NOB") : QString());
}

// Writes the chosen text itself, not its index, into the given field. The order of items in the
// lists may therefore change freely, but a reworded item would no longer be found for baths stored
// earlier.
void TFWPrV::storeList(QComboBox* box, const char* field)
{
    if (!Listed(Baths))
        return;
    StartEdit(*Baths);
    Baths->FieldByName(QString::fromLatin1(field))->SetAsString(box->currentText());
    Baths->Post();
}

void TFWPrV::InsertWorkshop()
{
    const QString code = klunit::SelectClassifierCode(QStringLiteral("b0100"), QStringLiteral("KODP=") + SqlTextLiteral(KODP()),
                                                      QString(), QStringLiteral("kodp=") + KODP(), nullptr, true, true);
    // An empty code or "0" counts as no choice, and the list is left as it was.
    if (code.isEmpty() || code == QLatin1String("0"))
        return;
    // REG is not in the condition, so a workshop number may occur once per enterprise and year,
    // whatever the region.
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where NZ = :NZ and KODP = :KODP and YEAR_ = :Y "
                                          "and TIP = 0"),
                           0, {code, KODP(), Year()}) > 0) {
        Tell(this, QStringLiteral("Такой цех уже есть!"));
        return;
    }
    // Append runs OnNewRecord, which fills the key and the selection fields, so only the number is
    // set here.
    Workshops->Append();
    Workshops->FieldByName(QStringLiteral("NZ"))->SetAsString(code);
    Workshops->Post();
    mdm::DM->MainTR.CommitRetaining();
    // The list is ordered by NZ; the new query puts the workshop in its place, and the search by
    // ID makes it current again.
    Workshops->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Adds a bath to the current workshop for each inventory number picked from the equipment
// register, copying the register's data about it.
void TFWPrV::InsertBaths()
{
    if (!Listed(Workshops))
        return;
    const QString workshop = Value(Workshops, "ID");
    const QString nz = Value(Workshops, "NZ");
    // The brackets keep the "or" parts together when the exclusions are added. For workshop 5 with
    // baths 101 and 102 the filter becomes (NZ='5' or NZ is null or NZ='') and IN_<>'101' and
    // IN_<>'102'.
    QString filter = QStringLiteral("(NZ=%1 or NZ is null or NZ='')").arg(SqlTextLiteral(nz));
    // the numbers the workshop's baths already have are not offered
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select IN_ from WP_POTR where IDM = :IDM and TIP in (4, 5) and IN_ is not null"), {workshop}))
        filter += QStringLiteral(" and IN_<>") + SqlTextLiteral(row.value(0).toString());
    QStringList codes;
    klunit::SelectProdrefCodes(KODP(), QStringLiteral("Sprinv"), filter,
                               QStringLiteral("KODP='%1'\nNZ='%2'").arg(KODP(), nz), codes);
    for (const QString& number : codes) {
        const QString inventory = number.trimmed();
        // The filter above knows only this workshop's baths. This check covers the whole
        // enterprise without regard to year, and a number found there is skipped without a message
        // while the rest are still added.
        if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where KODP = :KODP and TIP in (4, 5) and "
                                              "IN_ = :IN_"),
                               0, {KODP(), inventory}) > 0)
            continue;
        // Baths have no OnNewRecord handler, so the key, the link to the workshop and the context
        // fields are all set here. IDM is what makes the row appear in this workshop's list.
        Baths->Append();
        Baths->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        Baths->FieldByName(QStringLiteral("IDM"))->SetAsString(workshop);
        Baths->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
        Baths->FieldByName(QStringLiteral("REG"))->SetAsString(region_);
        Baths->FieldByName(QStringLiteral("IN_"))->SetAsString(inventory);
        Baths->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Year());
        // A new bath begins as technological, and the user can switch it to rinsing in the type
        // column.
        Baths->FieldByName(QStringLiteral("TIP"))->SetAsInteger(4);
        Baths->FieldByName(QStringLiteral("NZ"))->SetAsString(nz);
        if (!inventory.isEmpty() && inventory != QLatin1String("0")) {
            const std::vector<QVariantList> equipment = mdm::DM->QueryRows(
                QStringLiteral("select VRG, VRS, KOBJ, KPP from SPRINV where KODP = :KODP and IN_ = :IN_"),
                {KODP(), inventory});
            if (!equipment.empty()) {
                // The names must stand in the order of the columns in the select above, as values
                // are matched by position: i = 2 puts the third column into KOBJ.
                const char* fields[] = {"VRG", "VRS", "KOBJ", "KPP"};
                for (int i = 0; i < 4; ++i)
                    Baths->FieldByName(QString::fromLatin1(fields[i]))->SetAsVariant(equipment.front().value(i));
            }
        }
        Baths->Post();
    }
    Baths->ReQuery();
}

// Ties the current bath to another object of the register and takes over that object's discharge
// counts.
void TFWPrV::ChangeBathObject()
{
    if (!Listed(Baths))
        return;
    const QString code = klunit::SelectProdrefCode(KODP(), QStringLiteral("SPRINVP"), QStringLiteral("NZ=") + SqlTextLiteral(Value(Workshops, "NZ")),
                                                   Value(Baths, "IDI"), QString(), false);
    if (code.isEmpty())
        return;
    // The bath itself is left out by its ID, so choosing the code it already has is not reported
    // as a duplicate. Only baths of the same workshop are compared.
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where IDM = :IDM and TIP in (4, 5) and IDI = :IDI "
                                          "and ID <> :ID"),
                           0, {Value(Workshops, "ID"), code, Value(Baths, "ID")}) > 0) {
        Tell(this, QStringLiteral("Такой инв.№ уже есть!"));
        return;
    }
    StartEdit(*Baths);
    const QString structure =
        mdm::DM->GetSQL(QStringLiteral("select first 1 ID from SPRSTRUC where KODP = :KODP and KOD = :KOD"), {KODP(), code});
    // The code and the counts are written only if SPRSTRUC has the object for this enterprise.
    if (!structure.isEmpty() && structure != QLatin1String("0")) {
        Baths->FieldByName(QStringLiteral("IDI"))->SetAsString(code);
        const std::vector<QVariantList> drains =
            mdm::DM->QueryRows(QStringLiteral("select VRG, VRS from GETSTRUCDAT(:KOD)"), {code});
        // With no row returned, the bath keeps the VRG and VRS it had.
        if (!drains.empty()) {
            Baths->FieldByName(QStringLiteral("VRG"))->SetAsVariant(drains.front().value(0));
            Baths->FieldByName(QStringLiteral("VRS"))->SetAsVariant(drains.front().value(1));
        }
    }
    Baths->Post();
}

// Adds the picked indicators to the current bath, passing over blank codes and those the bath
// already has, so one duplicate does not stop the others.
void TFWPrV::InsertIndicators()
{
    if (!Listed(Baths))
        return;
    QStringList codes;
    klunit::SelectClassifierCodes(QStringLiteral("KLZW"), codes, QString(), QString(), QString(), false, true);
    const QString bath = Value(Baths, "ID");
    for (const QString& code : codes) {
        if (code.trimmed().isEmpty() || BathIndicatorTaken(bath, code.trimmed()))
            continue;
        // The rows are inserted by SQL past the Indicators set, so its AfterPost does not run.
        // That is why the commit and the new query follow explicitly, once for all the codes.
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_VANN (ID, ID1, KZW) values (:ID, :ID1, :KZW)"),
                         {mdm::DM->NewId(), bath, code.trimmed()});
    }
    mdm::DM->MainTR.CommitRetaining();
    Indicators->ReQuery();
}

void TFWPrV::ChangeIndicator()
{
    if (!Listed(Indicators))
        return;
    const QString code = klunit::SelectClassifierCode(QStringLiteral("klzw"), QString(), Value(Indicators, "KZW"), QString(),
                                                      nullptr, false, true);
    if (code.isEmpty() || code == QLatin1String("0"))
        return;
    // Unlike on insertion, the ID of the row being changed is passed along with the bath and the
    // code.
    if (BathIndicatorTaken(Value(Baths, "ID"), code, Value(Indicators, "ID"))) {
        Tell(this, QStringLiteral("Такой показатель уже есть!"));
        return;
    }
    StartEdit(*Indicators);
    Indicators->FieldByName(QStringLiteral("KZW"))->SetAsString(code);
    Indicators->Post();
    // The list is ordered by KZW, so a new code can move the row; it is found again by ID.
    Indicators->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Fills the year from the previous one through CopyPreviousYearBaths, then rereads all three
// levels. The workshop number is remembered first, because reopening loses the current row.
void TFWPrV::Transfer()
{
    const QString nz = Listed(Workshops) ? Value(Workshops, "NZ") : QString();
    CopyPreviousYearBaths(KODP(), region_, Year());
    OpenEnterprise(KODP(), region_);
    if (!nz.isEmpty())
        Workshops->Locate(QStringLiteral("NZ"), nz, {});
}

// Prints the baths of the whole enterprise and region for the year, not just those of the current
// workshop.
void TFWPrV::Print()
{
    // A pending workshop edit is posted even when TaskVariant is 2 and no report follows.
    PostAndCommit(*Workshops);
    if (TaskVariant == 2)
        return;
    const QString nz = Listed(Workshops) ? Value(Workshops, "NZ") : QString();
    TkvMemoryData rows;
    // Makes the text fields P1 to P11. P3, P10 and P11 hold up to 1000 characters and the others
    // 20, so longer values need a larger size here.
    for (int i = 1; i <= 11; ++i)
        rows.FieldDefs().Add(QStringLiteral("P%1").arg(i), ftString, i == 3 || i == 10 || i == 11 ? 1000 : 20);
    rows.Open();
    for (const QStringList& row : BathPrintRows(KODP(), region_, Year())) {
        rows.Append();
        // Values go in by position, item 0 into P1 and item 10 into P11, so a row may have at most
        // eleven items. Empty items are not assigned at all.
        for (int i = 0; i < row.size(); ++i)
            if (!row[i].isEmpty())
                rows.Fields()[i]->SetAsString(row[i]);
        rows.Post();
    }
    ReportPrint()(QStringLiteral("EP_T44.dbr"), &rows, {});
    if (!nz.isEmpty() && Workshops->Active())
        Workshops->Locate(QStringLiteral("NZ"), nz, {});
}

// Runs the task from the current enterprise, region and year, taking the year of today's date when
// CurYear is not positive.
void ShowBaths(int task)
{
    auto* window = new TFWPrV;
    window->SetWorkContext(CurKODP, CurRegion, CurYear > 0 ? CurYear : QDate::currentDate().year());
    // Task 4041 only prints: the window serves to load the data and make the report, is not shown
    // by this function, and is deleted here.
    if (task == 4041) {
        window->OpenEnterprise(CurKODP, CurRegion);
        window->Print();
        delete window;
        return;
    }
    RunDockedWithTransfer(window, true);
}

}   // namespace hydrouse

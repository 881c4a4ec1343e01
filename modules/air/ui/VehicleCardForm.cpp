/*
 * Shows an enterprise's vehicles in four kinds, one tab each, with the selected vehicle's
 * emissions in a second grid and its codes spelled out in a panel below. The stored kind steers
 * the columns, the editing rights and the query: changing it resets these and then reopens the
 * vehicles before the emissions, which are fetched by the vehicle's ID. Kinds 1 to 3 show
 * emissions returned by a stored procedure, while kind 4 keeps them as rows of a table that can be
 * entered. Opening the vehicles installs the handlers that turn codes into text, and moving
 * between rows refills the panel. Both prints run with the global enterprise and region switched
 * to those of the card.
 */
#include "modules/air/ui/VehicleCardForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/VehicleRows.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"
#include "shared/report/RepProcVestra.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include <cmath>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* PanelBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

}   // namespace

// Builds datasets first, then widgets, then signals, because the column setup at the end needs
// both grids and both emission sources. No dataset is opened here; data arrives with SetKind or
// ReopenVehicles.
TVehicleCardForm::TVehicleCardForm(QObject* caller, bool holding) : TKvForm(caller), holding_(holding)
{
    setWindowTitle(QStringLiteral("Характеристика транспортных средств"));
    YearLabel->setText(GetModuleCaption());

    kvDataSet->SetTablename(QStringLiteral("B0401"));
    kvDataSet->AutoGen = !holding_;
    kvDataSet->PostAfterEdit = true;
    // "starting" matches a prefix, so an empty REG takes in every row whose region is not null.
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from b0401\nWHERE KODP=:KODP AND YEAR_=:YEAR_  AND TIPAV=:TIPAV\n"
                                                  " AND REG starting :REG\nORDER BY NASR"));
    // Binding at each opening means that closing and opening the dataset is enough to follow a
    // change of kind_, enterprise or region.
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(VehicleEnterprise());
        kvDataSet->Params().ParamByName(QStringLiteral("TIPAV")).SetAsInteger(kind_);
        kvDataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(VehicleRegion());
    };
    kvDataSet->AfterOpen = [this](TDataSet*) { vehiclesOpened(); };
    kvDataSet->AfterScroll = [this](TDataSet*) { UpdatePanel(); };
    // The holding card only views vehicles, so both the dataset and the grid refuse changes.
    if (holding_) {
        kvDataSet->CanInsert = kvDataSet->CanEdit = kvDataSet->CanDelete = false;
        DBGrid->ReadOnly = true;
    }

    B4011 = CreateDataSet();
    B4011->Name = QStringLiteral("B4011");
    B4011->SetTablename(QStringLiteral("B04011"));
    B4011->AutoGen = true;
    B4011->PostAfterEdit = true;
    B4011->SelectSQL().SetText(QStringLiteral("select * from b04011\nWHERE ID=:ID\nORDER BY KDZV"));
    // The card never sets :ID of this query itself; it relies on this link to the vehicles for the
    // ID of the current one.
    B4011->SetDataSource(DataSource);
    // A new emission row gets the ID of the vehicle that is current when it is posted; a row that
    // already has an ID keeps it.
    B4011->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsVariant(kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    B4011->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    B4011->AfterDelete = [this](TDataSet* d) { AfterDelete(d); };
    B4011->OnPostError = [this](TDataSet* d, EDatabaseError&, TDataAction& action) { pollutantPostError(d, action); };
    B4011Source = new TDataSource(B4011);

    B415 = CreateDataSet();
    B415->Name = QStringLiteral("B415");
    // The rows come from a procedure called with the vehicle's ID, not from a table, which is why
    // all three edit rights are switched off below.
    B415->SelectSQL().SetText(QStringLiteral("select * from TAB4014ZV(:ID)"));
    B415->SetDataSource(DataSource);
    B415->CanInsert = B415->CanEdit = B415->CanDelete = false;
    B415Source = new TDataSource(B415);

    TABPEC = CreateDataSet();
    TABPEC->Name = QStringLiteral("TABPEC");
    // One set holds the vehicles of all kinds for the report, sorted by kind and then by name. The
    // region must match exactly, except in the holding card, where it is a prefix: "05" then also
    // brings in rows of "051".
    TABPEC->SelectSQL().SetText(
        QStringLiteral("select * from b0401\nWHERE KODP=:KODP AND YEAR_=:YEAR_  AND TIPAV>0\n AND REG") +
        (holding_ ? QStringLiteral(" starting :REG") : QStringLiteral("=:REG")) + QStringLiteral("\nORDER BY TIPAV, NASR"));
    TABPEC->AfterOpen = [this](TDataSet* d) { showCodesAsText(d, true); };

    // The inner select leaves out pollutants the vehicle already has, so the same code is not
    // offered twice. Sorting is by the second column, the name.
    PollutantList = MakeLookupList(this, B4011Source,
                                   QStringLiteral("select distinct a.KDZV, k.NAMEK NAMEZV from b0405 a left join klzav k on "
                                                  "k.kdzv=a.kdzv where a.KDZV not in (select z.KDZV from b04011 z where "
                                                  "z.ID=:ID) order by 2"),
                                   QStringLiteral("KDZV,KDZV"), QStringLiteral("\"Перечень загрязняющих веществ\""),
                                   QStringLiteral("NAMEZV"));
    ZVGrid = new TKVGrid(DocPanel);
    ZVGrid->setObjectName(QStringLiteral("ZVGrid"));
    ZVGrid->SetShowGlyphs(false);
    // Offers the list only for an editable kind 4 and a vehicle that already has an ID; otherwise
    // the list argument stays as the grid passed it. The query is reopened on each call because
    // both the vehicle and the codes it has already used may have changed since the last one.
    ZVGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || kind_ != 4 || kvDataSet->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        TDataSet* reference = PollutantList->DataSource()->DataSet();
        reference->Close();
        static_cast<TkvIBDataSet*>(reference)->Params().ParamByName(QStringLiteral("ID")).SetValue(
            kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
        reference->Open();
        list = PollutantList;
    };

    // The tabs over the grids, the emissions under them, the panel of the row in words.
    PageControl1 = new QTabBar(DocPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tabs must stay in the order of the kinds, since the kind is computed as the tab index
    // plus 1 here and in SetKind.
    for (int kind = 1; kind <= 4; ++kind)
        PageControl1->addTab(VehicleKindCaption(static_cast<VehicleKind>(kind)));
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    // Each widget is placed relative to one already in the layout, so the order of these
    // insertions matters. The result from top to bottom is tabs, vehicles, caption, emissions,
    // panel.
    layout->insertWidget(layout->indexOf(DBGrid), PageControl1);
    auto* zvCaption = new QLabel(QStringLiteral("Выбросы загрязняющих веществ  "), DocPanel);
    zvCaption->setObjectName(QStringLiteral("ZVCaption"));
    layout->insertWidget(layout->indexOf(DBGrid) + 1, zvCaption);
    // Stretch 1 gives the emissions grid the height left over by the vehicle grid, whose height
    // resizeEvent fixes.
    layout->insertWidget(layout->indexOf(zvCaption) + 1, ZVGrid, 1);

    auto* panel = new QWidget(DocPanel);
    panel->setObjectName(QStringLiteral("CodePanel"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    TipunLabel = new QLabel(QStringLiteral("Населенный пункт"), panel);
    TipunEdit = PanelBox(panel, "TipunEdit");
    NameTopEdit = PanelBox(panel, "NameTopEdit");
    TipdEdit = PanelBox(panel, "TipdEdit");
    GroupLabel = new QLabel(panel);
    GroupLabel->setObjectName(QStringLiteral("GroupLabel"));
    GroupEdit = PanelBox(panel, "GroupEdit");
    grid->addWidget(TipunLabel, 0, 0);
    grid->addWidget(TipunEdit, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Наименование топлива "), panel), 1, 0);
    grid->addWidget(NameTopEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Тип  двигателя"), panel), 1, 2);
    grid->addWidget(TipdEdit, 1, 3);
    grid->addWidget(GroupLabel, 2, 0);
    grid->addWidget(GroupEdit, 2, 1, 1, 3);
    layout->insertWidget(layout->indexOf(ZVGrid) + 1, panel);

    Action9 = new QAction(QStringLiteral("Характеристика транспортных средств") + (holding_ ? QString() : QStringLiteral(" ")), this);
    Action9->setObjectName(QStringLiteral("Action9"));
    Action8 = new QAction(QStringLiteral("Выбросы автотранспорта предприятия"), this);
    Action8->setObjectName(QStringLiteral("Action8"));
    connect(Action9, &QAction::triggered, this, [this] { PrintCharacteristics(); });
    connect(Action8, &QAction::triggered, this, [this] { PrintVehicleEmissions(); });
    PrintMenu = new QMenu(QStringLiteral("Печать"), this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    PrintMenu->addAction(Action9);
    PrintMenu->addAction(Action8);
    PrintButton = new QToolButton(ToolBar2);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setText(QStringLiteral("Печать"));
    PrintButton->setPopupMode(QToolButton::InstantPopup);
    PrintButton->setMenu(PrintMenu);
    FileItem->setTitle(QStringLiteral("Файл"));
    ToolButton10->setText(QStringLiteral("Файл"));
    // Drops the connections from this action to the form before adding the card's own help page.
    // It has to come first: the new connection also has the form as its context and would be
    // removed with the rest.
    HelpAct->disconnect(this);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\b302"), QStringLiteral("b401.html")); });

    // Connected only after the tabs exist, because QTabBar makes the first added tab current and
    // emits this signal, which would run SetKind before the panel's boxes were created.
    connect(PageControl1, &QTabBar::currentChanged, this, ShowingErrors(this, [this] { SetKind(PageControl1->currentIndex() + 1); }));
    setVehicleColumns();
    setEmissionColumns();
    ApplyReadOnlyMode(B4011);
    ApplyReadOnlyMode(B415);
    ApplyReadOnlyMode(TABPEC);
}

// Qt deletes the child grids in the base destructor, after this body, so they are detached before
// the sources they show are deleted. The two sources are created with plain new and freed here by
// hand.
TVehicleCardForm::~TVehicleCardForm()
{
    DetachDataControls(this);
    for (TkvIBDataSet* detail : {B4011, B415})
        detail->SetDataSource(nullptr);
    delete B4011Source;
    delete B415Source;
}

// The single place where the holding card and the ordinary one part over the wording of codes. The
// text also depends on the current kind, so it must be asked for after kind_ is set.
QString TVehicleCardForm::CodeText(VehicleColumn column, int code, bool shortText) const
{
    const auto kind = static_cast<VehicleKind>(kind_);
    return holding_ ? HoldingVehicleCodeText(column, kind, code, shortText) : VehicleCodeText(column, kind, code, shortText);
}

// Expects a kind from 1 to 4, which also indexes the label table. It stores kind_ before anything
// else because the columns, the query parameters and the code texts all read it.
void TVehicleCardForm::SetKind(int kind)
{
    // Moving the tab does the work through its signal, so the call that moved it must return at
    // once or everything would load twice. SetKind(3) on the first tab finds 0 instead of 2, moves
    // the tab, and the nested call finds 2 and goes on.
    if (PageControl1->currentIndex() != kind - 1) {
        PageControl1->setCurrentIndex(kind - 1);   // comes back here through the tab's signal
        return;
    }
    kind_ = kind;
    static const char* groupLabels[] = {"Принадлежность автомобиля", "Группа автомобиля", "Группа транспортного средства",
                                        "Группа транспортного средства"};
    GroupLabel->setText(QString::fromUtf8(groupLabels[kind - 1]));
    // Kind 2 shows nothing in the group box and kind 4 nothing in the settlement box; UpdatePanel
    // leaves the same boxes empty.
    GroupEdit->setEnabled(kind != 2);
    TipunEdit->setEnabled(kind != 4);
    TipunLabel->setEnabled(kind != 4);
    for (QLineEdit* box : {TipunEdit, NameTopEdit, TipdEdit, GroupEdit})
        box->clear();
    B4011->Close();
    // Rows can be added or deleted only for kind 4, where the emissions are entered by hand. For
    // the other kinds this dataset stays closed and the grid shows B415.
    B4011->CanInsert = B4011->CanDelete = kind == 4 && !ReadOnlyMode;
    B4011->CanEdit = !ReadOnlyMode;
    ZVGrid->ReadOnly = kind != 4 || ReadOnlyMode;
    setVehicleColumns();
    setEmissionColumns();
    ReopenVehicles();
    KindShown();
}

// Both emission sets are closed before the vehicles, so neither follows the vehicles while they
// reload. Only the set belonging to the kind is opened again, and only after the vehicles, since
// it needs the ID of the current one.
void TVehicleCardForm::ReopenVehicles()
{
    B4011->Close();
    B415->Close();
    kvDataSet->Close();
    kvDataSet->Open();
    kvDataSet->FetchAll();
    TkvIBDataSet* emissions = kind_ == 4 ? B4011 : B415;
    emissions->Open();
    emissions->FetchAll();
}

// Replaces the column set for the current kind, then decides column by column what may be typed.
// The holding card shows kind 4 without the PROBG column.
void TVehicleCardForm::setVehicleColumns()
{
    switch (kind_) {
    case 1:
        SetGridColumns(DBGrid, {{"NASR", "Наименов средства", "", 160}, {"OBDV", "Объем ДВС", "", 70}, {"TIPD", "Тип ДВС", "", 55},
                                {"TIPUN", "Населенный пункт", "", 120}, {"PRIN", "Принадлежность", "", 100},
                                {"KOLL", "Кол, шт.", "", 55}, {"PROBG", "Пробег,км/год", "", 90}});
        break;
    case 2:
        SetGridColumns(DBGrid, {{"NASR", "Наименов средства", "", 160}, {"GRUZ", "Грузоподъемность,т", "", 110},
                                {"TIPD", "Тип ДВС", "", 55}, {"TIPUN", "Населенный пункт", "", 120}, {"KF1", "К исп.гр", "", 60},
                                {"KF2", "К исп.проб", "", 65}, {"KOLL", "Кол. шт.", "", 55}, {"PROBG", "Пробег,км", "", 80}});
        break;
    case 3:
        SetGridColumns(DBGrid, {{"GRR", "Группа", "", 50}, {"NASR", "Наименов средства", "", 160},
                                {"GABAR", "Класс автобуса", "", 100}, {"TIPD", "Тип ДВС", "", 55},
                                {"TIPUN", "Населенный пункт", "", 120}, {"VIDP", "Перевозки", "", 100},
                                {"KOLL", "Кол. шт.", "", 55}, {"PROBG", "Пробег,км", "", 80}});
        break;
    default:
        if (holding_)
            SetGridColumns(DBGrid, {{"GRR", "Группа транспортного средства ", "", 200}, {"NASR", "Наименование средства", "", 160},
                                    {"TIPD", "Тип ДВС", "", 55}, {"KOD", "Топливо", "", 140}, {"KOLL", "Кол, шт.", "", 55}});
        else
            SetGridColumns(DBGrid, {{"GRR", "Группа транспортного средства ", "", 200}, {"NASR", "Наименование средства", "", 160},
                                    {"TIPD", "Тип ДВС", "", 55}, {"KOD", "Топливо", "", 140}, {"KOLL", "Кол, шт.", "", 55},
                                    {"PROBG", "Пробег,км/год", "", 90}});
    }
    // Coded columns change through the chooser; other vehicles' engine and fuel may also be typed.
    for (int i = 0; i < DBGrid->Columns().Count(); ++i) {
        TkvColumn* column = DBGrid->Column(i);
        VehicleColumn coded{};
        const bool typed = kind_ == 4 && (column->FieldName() == QLatin1String("TIPD") || column->FieldName() == QLatin1String("KOD"));
        // For kinds 1 to 3 TIPD is a coded column and therefore locked; for kind 4 it counts as
        // typed and stays open. In the holding card every column is locked.
        column->SetReadOnly(holding_ || (VehicleColumnOfField(column->FieldName(), coded) && !typed));
    }
}

// Switches the grid's source along with its columns, as the two emission sets have different
// fields: the entered amount is MOGP, the one from the procedure MOG. Kind 2 adds KNIS to the
// columns of kind 1, and kind 3 adds KNIS and KP.
void TVehicleCardForm::setEmissionColumns()
{
    if (kind_ == 4) {
        ZVGrid->SetDataSource(B4011Source);
        SetGridColumns(ZVGrid, {{"KDZV", "Код ЗВ ", "", 70}, {"NAMEZV", "Наименование ЗВ ", "", 260}, {"MOGP", "Выброс,т/год", "", 100}});
        // Column 1 is NAMEZV, so this index depends on the order of the list above.
        ZVGrid->Column(1)->SetReadOnly(true);
        return;
    }
    ZVGrid->SetDataSource(B415Source);
    const char* ktis = holding_ ? "Коэф.Ktis" : "Коэф.Kti";
    if (kind_ == 1)
        SetGridColumns(ZVGrid, {{"KDZV", "Код ЗВ ", "", 60}, {"NAMEZV", "Наименование ЗВ", "", 220}, {"MJ", "Выброс в нас.п,г/км ", "", 110},
                                {"MJN", "Выброс вне н.п,г/км ", "", 110}, {"KRIS", "Коэф.Kris", "", 70}, {"KTIS", ktis, "", 70},
                                {"MOG", "Выброс,т/год", "", 90}});
    else if (kind_ == 2)
        SetGridColumns(ZVGrid, {{"KDZV", "Код ЗВ ", "", 60}, {"NAMEZV", "Наименование ЗВ", "", 220}, {"MJ", "Выброс в нас.п,г/км ", "", 110},
                                {"MJN", "Выброс вне н.п,г/км ", "", 110}, {"KRIS", "Коэф.Kris", "", 70}, {"KNIS", "Коэф.Knis", "", 70},
                                {"KTIS", ktis, "", 70}, {"MOG", "Выброс,т/год", "", 90}});
    else
        SetGridColumns(ZVGrid, {{"KDZV", "Код ЗВ ", "", 60}, {"NAMEZV", "Наименование ЗВ", "", 220}, {"MJ", "Выброс в нас.п,г/км ", "", 110},
                                {"MJN", "Выброс вне н.п,г/км ", "", 110}, {"KRIS", "Коэф.Kris", "", 70}, {"KNIS", "Коэф.Knis", "", 70},
                                {"KP", "Коэф.Kp ", "", 60}, {"KTIS", ktis, "", 70}, {"MOG", "Выброс,т/год", "", 90}});
}

// Puts a display handler on each coded field the dataset has, leaving the stored numbers as they
// are. Fields that are absent are skipped, so one table serves both the grid's query and the
// report's. The handlers copy their table entry because the table is gone by the time they run.
void TVehicleCardForm::showCodesAsText(TDataSet* dataSet, bool engineLetter)
{
    struct Coded { const char* field; VehicleColumn column; bool shortText; };
    const Coded coded[] = {
        {"OBDV", VehicleColumn::OBDV, false}, {"TIPD", VehicleColumn::TIPD, true}, {"TIPUN", VehicleColumn::TIPUN, true},
        {"PRIN", VehicleColumn::PRIN, true},  {"GRUZ", VehicleColumn::GRUZ, false}, {"KF1", VehicleColumn::KF1, false},
        {"KF2", VehicleColumn::KF2, false},   {"GABAR", VehicleColumn::GABAR, false}, {"VIDP", VehicleColumn::VIDP, false},
    };
    for (const Coded& each : coded)
        if (TField* field = dataSet->FindField(QLatin1String(each.field)))
            field->OnGetText = [this, each, engineLetter](TField* sender, QString& text, bool) {
                // An empty field counts as code 0, and a fraction is cut off, so 2.7 reads as 2.
                const int code = sender->IsNull() ? 0 : static_cast<int>(sender->AsFloat());
                // Only the report's dataset asks for this: engine code 3 still prints its short
                // text, while 4 and above print as blank.
                if (engineLetter && each.column == VehicleColumn::TIPD && code >= 4) {
                    text.clear();
                    return;
                }
                text = CodeText(each.column, code, each.shortText);
            };
    // A bus's group shows its code; another vehicle's its name, as its fuel.
    for (const auto& [name, code] : {std::pair{"GRR", VehicleColumn::GRR}, std::pair{"KOD", VehicleColumn::KOD}})
        if (TField* field = dataSet->FindField(QLatin1String(name)); field && kind_ == 4 && dataSet == kvDataSet)
            field->OnGetText = [this, column = code](TField* sender, QString& text, bool) {
                // Kind and dataset are tested when the handler is installed, not when the text is
                // drawn, so kind_ must be set before the vehicles are opened. The report's dataset
                // keeps its plain codes in both fields.
                text = CodeText(column, sender->IsNull() ? 0 : sender->AsInteger(), false);
            };
}

void TVehicleCardForm::vehiclesOpened()
{
    // The fuel names are read once per form and reused at later openings; while the map is still
    // empty, each opening tries again.
    if (fuelNames_.isEmpty() && DM) {
        const QStringList rows = DM->GetMSQL(QStringLiteral("select KD || '=' || NAME from B0402 where ID = 1 order by KD"),
                                             {QStringLiteral("\n"), QString()})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Each row looks like "5=Name". The first part becomes the key, and everything after the
        // first "=" becomes the name, so "5=A=B" gives "A=B" for code 5.
        for (const QString& row : rows)
            fuelNames_.insert(row.section(QLatin1Char('='), 0, 0).toInt(), row.section(QLatin1Char('='), 1));
    }
    showCodesAsText(kvDataSet, false);
    if (TField* fuel = kvDataSet->FindField(QStringLiteral("NAMETOP")))
        fuel->OnGetText = [this](TField*, QString& text, bool) {
            // The text comes from the KOD of the current row, not from the field's own value. A
            // code without a known name shows as empty.
            const TField* kod = kvDataSet->FieldByName(QStringLiteral("KOD"));
            text = kod->IsNull() ? QString() : fuelNames_.value(kod->AsInteger());
        };
    for (const char* typed : {"TIPD", "KOD"})
        if (TField* field = kvDataSet->FindField(QLatin1String(typed)); field && kind_ == 4)
            field->OnSetText = [](TField* sender, const QString& text) {
                // Blank input clears the field and " 12 " stores 12, but "12a" is no number and
                // leaves the old value in place.
                bool number = false;
                const int code = text.trimmed().toInt(&number);
                if (text.trimmed().isEmpty())
                    sender->Clear();
                else if (number)
                    sender->SetAsInteger(code);
            };
    // The panel reads the fuel name through the handler installed above, so it is filled again
    // once the handlers are in place.
    UpdatePanel();
}

void TVehicleCardForm::UpdatePanel()
{
    // With no vehicles there is no row to read codes from, so the texts of the previous list are
    // wiped instead.
    if (!kvDataSet->Active() || kvDataSet->RecordCount() == 0) {
        for (QLineEdit* box : {TipunEdit, NameTopEdit, TipdEdit, GroupEdit})
            box->clear();
        return;
    }
    const VehicleCodes row = VehicleCodesOf(kvDataSet);
    TipunEdit->setText(kind_ == 4 ? QString() : CodeText(VehicleColumn::TIPUN, row.tipun, false));
    // The first two characters of the full engine text are dropped: "ABCD" would show as "CD", and
    // a text of two characters or fewer as empty.
    TipdEdit->setText(CodeText(VehicleColumn::TIPD, row.tipd, false).mid(2));
    NameTopEdit->setText(kvDataSet->FieldByName(QStringLiteral("NAMETOP"))->Text());
    if (kind_ == 1)
        GroupEdit->setText(CodeText(VehicleColumn::PRIN, row.prin, false));
    else if (kind_ == 2)
        GroupEdit->clear();
    else
        GroupEdit->setText(CodeText(VehicleColumn::GRR, row.grr, false));
}

// Opens the pollutant list from code. Column 0 is KDZV in the kind 4 layout, and the list itself
// comes from the OnSelectedList handler, which also checks that the vehicle has an ID.
void TVehicleCardForm::ChoosePollutant()
{
    if (kind_ != 4 || ReadOnlyMode)
        return;
    ZVGrid->setFocus();
    ZVGrid->SetSelectedIndex(0);
    ZVGrid->ShowLookupList();
}

// Replaces the error by a clear message only when the pollutant code is blank, and aborts the
// post. For other errors the action is left as it came, so the usual handling goes on.
void TVehicleCardForm::pollutantPostError(TDataSet* dataSet, TDataAction& action)
{
    if (dataSet->FieldByName(QStringLiteral("KDZV"))->AsString().trimmed().isEmpty()) {
        ShowErrorBox(VehiclePollutantCodeMissingText);
        action = daAbort;
    }
}

// Both reports receive these "name=value" strings, so they name the same region.
QStringList TVehicleCardForm::PrintContext() const
{
    return {QStringLiteral("REG=") + VehicleRegion(), QStringLiteral("_РегионРайон=") + VehicleRegionName()};
}

// Runs the print with the global enterprise, its name and the region set to the card's own.
// Although the method is const, it changes globals that other code may read, so anything called
// from the print sees the switched values.
void TVehicleCardForm::WithCardContext(const std::function<void()>& print) const
{
    const QString enterprise = CurKODP;
    const QString enterpriseName = PredprName;
    const QString region = CurRegion;
    // Set up before the first change, so the old values return even if reading the name or the
    // print itself throws.
    const auto restore = qScopeGuard([&] {
        CurKODP = enterprise;
        PredprName = enterpriseName;
        CurRegion = region;
    });
    if (VehicleEnterprise() != enterprise) {
        CurKODP = VehicleEnterprise();
        // Takes SNAZ when it is not null and PNAZ otherwise; without a data module the name is
        // empty.
        PredprName = DM ? DM->GetSQL(QStringLiteral("select coalesce(SNAZ, PNAZ) from B0002 where KOD = :KOD"), {CurKODP}) : QString();
    }
    CurRegion = VehicleRegion();
    print();
}

void TVehicleCardForm::PrintCharacteristics()
{
    IReportWindow* report = nullptr;
    // Declared outside the try block so that the report and its dataset are released on every way
    // out, after WithCardContext has put the globals back.
    const auto release = qScopeGuard([&] {
        DropReportIntf(report);
        TABPEC->Close();
    });
    try {
        WithCardContext([&] {
            report = OpenReportIntf();
            // Closed before binding, so that the opening below runs the query with the new
            // enterprise, year and region.
            TABPEC->Close();
            TABPEC->Params().ParamByName(QStringLiteral("KODP")).SetAsString(VehicleEnterprise());
            TABPEC->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
            TABPEC->Params().ParamByName(QStringLiteral("REG")).SetAsString(VehicleRegion());
            TABPEC->Open();
            const QStringList context = PrintContext();
            AddStandardReportVars(*report, &context);
            AddCoverDataSetToReport(*report, TABPEC, 1, false);
            // The path is passed as Windows-1251 bytes. The temporary array lives until the end of
            // this statement, so the pointer is valid for the whole call but must not be kept.
            report->LoadFile(ToWin1251(GetTemplatesFolder() + QStringLiteral("b401.dbr")).constData(), -1);
            report->ShowModal();
        });
    } catch (const EAbort&) {
    } catch (...) {
        // Reached by every failure except EAbort, which ends the print silently.
        ShowErrorBox(ExceptionMessage(std::current_exception()));
    }
}

void TVehicleCardForm::PrintVehicleEmissions()
{
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    // The guard takes the waiting message down also when the print throws.
    const auto close = qScopeGuard([] { FreeMessageWindow(); });
    WithCardContext([this] {
        const QStringList context = PrintContext();
        PrintTemplate(QStringLiteral("b401VIBR.dbr"), &context, QString());
    });
}

namespace {

// The client width less the column widths and 13 pixels, shared evenly by the columns.
void SpreadSpareWidth(TKVGrid* grid)
{
    const int count = grid->Columns().Count();
    // Also keeps the division by the column count below from dividing by zero.
    if (count == 0)
        return;
    // With a viewport of 613 pixels, no indicator and two columns of 200, the spare width is 200
    // and each column grows to 300. At 313 pixels it is -100 and each shrinks to 150.
    int spare = grid->viewport()->width() + (grid->IndicatorOffset() ? grid->IndicatorWidth() : 0) - 13;
    for (int i = 0; i < count; ++i)
        spare -= grid->ColumnWidth(i);
    // Every column changes by the same amount, so differences between them survive until one
    // reaches the floor of 20 pixels.
    for (int i = 0; i < count; ++i)
        grid->Column(i)->SetWidth(std::max(20, grid->ColumnWidth(i) + static_cast<int>(std::lround(double(spare) / count))));
}

}   // namespace

// The vehicle grid gets 140 pixels in a window up to 500 high, 170 up to 600 and 240 above that;
// the emissions grid takes the rest. Column widths are then fitted to the new width.
void TVehicleCardForm::resizeEvent(QResizeEvent* event)
{
    TKvForm::resizeEvent(event);
    DBGrid->setFixedHeight(height() <= 500 ? 140 : height() <= 600 ? 170 : 240);
    SpreadSpareWidth(DBGrid);
    SpreadSpareWidth(ZVGrid);
}

// Saves unfinished edits on closing, and drops those that cannot be saved so that they do not hold
// the window open. The vehicle goes first because a new emission row takes its ID from it.
void TVehicleCardForm::closeEvent(QCloseEvent* event)
{
    if (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert) {
        try {
            kvDataSet->Post();
        } catch (...) {
            kvDataSet->Cancel();
        }
    }
    if (B4011->State() == dsEdit || B4011->State() == dsInsert) {
        try {
            // A row without a pollutant code goes straight to the catch below and is cancelled,
            // without the message that a failed post would show.
            if (B4011->FieldByName(QStringLiteral("KDZV"))->AsString().trimmed().isEmpty())
                throw EAbort();
            B4011->Post();
        } catch (...) {
            B4011->Cancel();
        }
    }
    TKvForm::closeEvent(event);
}

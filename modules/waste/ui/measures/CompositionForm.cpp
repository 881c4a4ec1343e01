/*
 * Shows wastes in a grid on the left and the technologies, suppliers and waste card of the current
 * one on the right. Wastes is the master: the three detail sets are linked to it through
 * WasteSource, so moving in the waste grid decides what they show. UpdateData closes the details,
 * reopens the master and then opens the details again. ShowConv and ResizeColumns run after
 * scrolling, to match the card field and the column widths to the new rows. Only the card set
 * B1001OT can be edited, and Print posts its pending edit before starting a report.
 */
#include "modules/waste/ui/measures/CompositionForm.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/inventory/ColorSettings.h"
#include "modules/waste/core/measures/CompositionSql.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/DBMemo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace waste {

namespace {

const QString CompositionTitle = QStringLiteral("Состав и физико-химическая характеристика отходов");

// The two wordings of one print action; WS.Guideline2014 decides which of them the menu shows.
struct TPrintCaption
{
    const char* Guideline2014;
    const char* Other;
};
// The position in this array is the print tag that the constructor's loop and the switch in Print
// also use. A row moved here without changing both would put a caption on the wrong report.
const TPrintCaption PrintCaptions[] = {
    {"Состав, физико-химические характеристики отхода", "5.1 Состав, физико-химические характеристики отхода"},
    {"Сведения об отходах", "5 Сведения об отходах"},
    {"Исходные данные об отходах", "Приложение 1. Исходные данные об отходах"},
    {"Паспорта отходов", "Приложение 2. Паспорта отходов"},
    {"Состав, физико-химические характеристики отхода",
     "Состав, физико-химические характеристики отхода (Приказ № 703 от 19.10.2007 г.)"},
    {"Сведения об образуемых отходах (Приложение 2 к )Методическим указаниям...)",
     "Сведения об образуемых отходах (Приложение 2 к )Методическим указаниям...)"},
};

// A read-only memo of a technology's or supplier's field.
TDBMemo* DetailMemo(QWidget* parent, TDataSource* source, const char* field)
{
    auto* memo = new TDBMemo(parent);
    // The object name comes from the field, so NKP gives NKPMemo.
    memo->setObjectName(QString::fromLatin1(field) + QStringLiteral("Memo"));
    memo->SetDataSource(source);
    memo->SetDataField(QString::fromLatin1(field));
    memo->setReadOnly(true);
    memo->setMaximumHeight(44);
    return memo;
}

}   // namespace

TCompositionWnd::TCompositionWnd(QObject* owner, const QString& projectId)
    : TInventoryWnd(owner, projectId, QString(), CompositionTitle, 0)
{
    setObjectName(QStringLiteral("CompositionWnd"));
    setWindowTitle(CompositionTitle);
    HelpTopic = QStringLiteral("um14.htm");
    // UpdateData reads this flag to link the waste list to the host window's data source.
    Scope.HostMaster = HostMode();
    // The card is locked inside the host window too, not just when the whole module is read-only.
    // This one flag governs both the data set's rights and the WP and WW edits.
    const bool readOnlyCard = WS.ReadOnly || HostMode();
    Wastes = CreateWasteDataSet(this);
    Wastes->Name = QStringLiteral("Limit_phsv");
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    WasteSource = new TDataSource(Wastes);
    // Makes a read-only set that follows the current waste. B1001OT is made the same way and then
    // gets back its rights to edit and insert, but not to delete.
    const auto detail = [this](const char* name) {
        TkvIBDataSet* set = CreateWasteDataSet(this);
        set->Name = QString::fromLatin1(name);
        set->CanEdit = set->CanInsert = set->CanDelete = false;
        set->SetDataSource(WasteSource);
        return set;
    };
    WASTE_TECHNO = detail("WASTE_TECHNO");
    WASTE_SUPPLIERS = detail("WASTE_SUPPLIERS");
    B1001OT = detail("B1001OT");
    B1001OT->SetTablename(QStringLiteral("B1001OT"));
    B1001OT->OnlyDataField = true;
    B1001OT->AutoGen = !readOnlyCard;
    B1001OT->CanEdit = B1001OT->CanInsert = !readOnlyCard;
    // A card entered for a waste that had none has no ID1 yet, and the select in UpdateData finds
    // cards by ID1, so the current waste's ID_WASTE is written before posting. An existing card
    // keeps its key.
    B1001OT->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID1"))->IsNull())
            row->FieldByName(QStringLiteral("ID1"))->SetAsString(CurrentText(Wastes, "ID_WASTE"));
    };
    // Each posted card is committed at once; the retaining form keeps the transaction going, so
    // the open lists need not be reopened.
    B1001OT->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    TechnoSource = new TDataSource(WASTE_TECHNO);
    SupplierSource = new TDataSource(WASTE_SUPPLIERS);
    CardSource = new TDataSource(B1001OT);
    // The unit of the waste may differ from row to row, so the density or weight field is chosen
    // again after each scroll, and the two detail grids are fitted again.
    const auto scrolled = [this](TDataSet*) {
        ShowConv();
        ResizeColumns(1);
        ResizeColumns(2);
    };
    Wastes->AfterScroll = scrolled;
    WASTE_SUPPLIERS->AfterScroll = scrolled;

    InfoAct = AddWindowAction(this, QStringLiteral("Доп. инф."), "InfoAct", QKeySequence(), [this] { ShowDirectoryCard(QStringLiteral("ID_WASTE"), !WS.ReadOnly); });
    InfoAct->setToolTip(QStringLiteral("Состав, физ.-хим. характеристика"));
    BuildFileMenu({InfoAct, PeriodAct, FindAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {InfoAct, PeriodAct, FindAct})
        ToolBar->addAction(tool);
    QMenu* printMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    // The last toolbar action is the menu button just added. Printing is available only when
    // AppType is 1.
    ToolBar->actions().constLast()->setEnabled(WS.AppType == 1);
    for (int tag = 0; tag < 6; ++tag) {
        const TPrintCaption& caption = PrintCaptions[tag];
        auto* print = new QAction(QString::fromUtf8(WS.Guideline2014 ? caption.Guideline2014 : caption.Other), this);
        // Tag 0 gives PrintAct without a number, tag 1 gives Print2Act, and so on up to Print6Act
        // for tag 5.
        print->setObjectName(QStringLiteral("Print%1Act").arg(tag == 0 ? QString() : QString::number(tag + 1)));
        connect(print, &QAction::triggered, this, ShowingErrors(this, [this, tag] { Print(tag); }));
        PrintActs.append(print);
    }
    // The menu shows the prints in its own order, by tag, with -1 standing for a separator. The
    // tags themselves stay in the order of PrintCaptions.
    for (int tag : {4, 5, -1, 1, -1, 0, 2, 3}) {
        if (tag < 0)
            printMenu->addSeparator();
        else
            printMenu->addAction(PrintActs[tag]);
    }
    AddCloseButton();
    if (HostMode())
        MoveToolsToHost({InfoAct, PeriodAct, FindAct});

    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    WasteGrid = NewWatchedGrid(splitter, "WasteGrid", this);
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 75},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "Кл. оп.", "Класс опасности", 40}});
    WasteGrid->SetDataSource(WasteSource);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    auto* names = new QFormLayout;
    names->addRow(QStringLiteral("Наименование отхода\r\nпо РККО:"), NewFieldEdit(right, WasteSource, "NKTV", true));
    names->addRow(QStringLiteral("Код отхода по ФККО:"), NewFieldEdit(right, WasteSource, "KTV786", true));
    names->addRow(QStringLiteral("Единица измерения\r\nотхода в проекте:"), NewFieldEdit(right, WasteSource, "NKEI", true));
    rightLayout->addLayout(names);
    // Holds both card fields, WP and WW; ShowConv hides the whole panel or leaves at most one of
    // the two edits visible.
    ConvPanel = new QWidget(right);
    ConvPanel->setObjectName(QStringLiteral("ConvPanel"));
    auto* conv = new QHBoxLayout(ConvPanel);
    conv->setContentsMargins(0, 0, 0, 0);
    ConvLabel = new QLabel(QStringLiteral("Плотность отхода:"), ConvPanel);
    ConvLabel->setObjectName(QStringLiteral("ConvLabel"));
    conv->addWidget(ConvLabel);
    WPEdit = NewFieldEdit(ConvPanel, CardSource, "WP", readOnlyCard);
    WWEdit = NewFieldEdit(ConvPanel, CardSource, "WW", readOnlyCard);
    conv->addWidget(WPEdit);
    conv->addWidget(WWEdit);
    ConvUnit = new QLabel(QStringLiteral("т/м3"), ConvPanel);
    ConvUnit->setObjectName(QStringLiteral("ConvUnit"));
    conv->addWidget(ConvUnit);
    conv->addStretch(1);
    rightLayout->addWidget(ConvPanel);

    PageControl = new QTabWidget(right);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* technoPage = new QWidget;
    auto* technoLayout = new QVBoxLayout(technoPage);
    TechnoGrid = NewWatchedGrid(technoPage, "TechnoGrid", this);
    TechnoGrid->ReadOnly = true;
    AddGridColumns(TechnoGrid, {{"NZ", "№ цеха", "Номер цеха", 60},
                                {"KP", "Код пр-ва", "Код производства", 60},
                                {"KTP", "Код тех.пр.", "Код технологического процесса", 60},
                                {"KTO", "Код тех.оп.", "Код технологической операции", 60},
                                {"KOBS", "Код сырья", "Код сырья по ОКДП 2", 60},
                                {"KOBM34", "Код прод-ции", "Код продукции по ОКДП 2", 60}});
    // Index 4 is the raw material code, added above as KOBS. Under the 2014 guideline it reads
    // KOBS34 instead, so inserting a column before it means changing this index.
    if (WS.Guideline2014)
        TechnoGrid->Columns()[4]->SetFieldName(QStringLiteral("KOBS34"));
    TechnoGrid->SetDataSource(TechnoSource);
    technoLayout->addWidget(TechnoGrid, 1);
    auto* technoForm = new QFormLayout;
    for (const auto& [label, field] : {std::pair{"Производство:", "NKP"}, std::pair{"Технологический процесс:", "NKTP"},
                                       std::pair{"Технологический операция:", "NKTO"}, std::pair{"Сырье, материалы:", "NKOBS"},
                                       std::pair{"Наименование продукции:", "NKOBM"}, std::pair{"Наименование цеха:", "PNAME"}})
        technoForm->addRow(QString::fromUtf8(label), DetailMemo(technoPage, TechnoSource, field));
    technoLayout->addLayout(technoForm);
    PageControl->addTab(technoPage, QStringLiteral("Характеристика технологий"));

    auto* supplierPage = new QWidget;
    auto* supplierLayout = new QVBoxLayout(supplierPage);
    SupplierGrid = NewWatchedGrid(supplierPage, "SupplierGrid", this);
    SupplierGrid->ReadOnly = true;
    AddGridColumns(SupplierGrid, {{"NAIM", "Наименование поставщика", "Наименование поставщика отходов", 200},
                                  {"KDO", "КТП", "Код территориального признака поступления отходов", 36},
                                  {"REG", "Код субъекта РФ", "Код субъекта РФ", 95}});
    SupplierGrid->SetDataSource(SupplierSource);
    supplierLayout->addWidget(SupplierGrid, 1);
    auto* supplierForm = new QFormLayout;
    supplierForm->addRow(QStringLiteral("Наименование поставщика:"), DetailMemo(supplierPage, SupplierSource, "NAIM"));
    supplierForm->addRow(QStringLiteral("№ договора (при наличии):"), NewFieldEdit(supplierPage, SupplierSource, "NDOG", true));
    supplierForm->addRow(QStringLiteral("Территориальный признак поступления отхода"),
                         DetailMemo(supplierPage, SupplierSource, "NKDO"));
    supplierForm->addRow(QStringLiteral("Субъект РФ"), NewFieldEdit(supplierPage, SupplierSource, "REG", true));
    supplierLayout->addLayout(supplierForm);
    PageControl->addTab(supplierPage, QStringLiteral("Сбор, переработка"));
    rightLayout->addWidget(PageControl, 1);
    splitter->setStretchFactor(1, 1);

    // The colour list must exist before the settings are loaded into it, and both come before
    // UpdateData fills the grids. The destructor saves the settings and frees the list.
    CreateColorList();
    LoadColorSettings(ColorSettingsId);
    UpdateData();
    ShowConv();
}

TCompositionWnd::~TCompositionWnd()
{
    if (ColorList()) {
        // An exception leaving a destructor would end the program, so a failed save is swallowed
        // and the list is still freed.
        try {
            SaveColorSettings(ColorSettingsId, 1);
        } catch (...) {
            // the colours of this session are not kept
        }
        FreeColorList();
    }
    // The grids, edits and memos are child widgets, destroyed only after this body by the base
    // classes. They are detached first so that none of them still points to a source deleted
    // below.
    for (TKVGrid* grid : {WasteGrid, TechnoGrid, SupplierGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDBMemo* memo : findChildren<TDBMemo*>())
        memo->SetDataSource(nullptr);
    // These three sets were linked to WasteSource in the constructor, so the link is cut before
    // that source is deleted.
    for (TkvIBDataSet* set : {WASTE_TECHNO, WASTE_SUPPLIERS, B1001OT})
        set->SetDataSource(nullptr);
    delete CardSource;
    delete SupplierSource;
    delete TechnoSource;
    delete WasteSource;
}

void TCompositionWnd::UpdateData()
{
    ShowTitle();
    // Read again at each refresh, so the lists follow a Kodp or region changed since the window
    // was opened.
    Scope.Kodp = WS.Kodp;
    Scope.Region = WS.Region;
    // The details are closed before the master is reopened, so they do not follow it through the
    // rows it passes while opening. They are opened again once Wastes stands on its first row.
    for (TkvIBDataSet* set : {B1001OT, WASTE_SUPPLIERS, WASTE_TECHNO})
        set->Close();
    // In host mode the waste list is itself a detail of the host window's current row. DockWnd may
    // be null, and then the list opens without that link.
    if (Scope.HostMaster && DockWnd)
        Wastes->SetDataSource(DockWnd->DataSource);
    OpenNamed(Wastes, CompositionWasteList(Scope));
    Wastes->First();
    OpenNamed(WASTE_TECHNO, CompositionDetails(Scope, QStringLiteral("WASTE_TECHNO"), QStringLiteral("NZ")));
    OpenNamed(WASTE_SUPPLIERS, CompositionDetails(Scope, QStringLiteral("WASTE_SUPPLIERS"), QStringLiteral("naim")));
    B1001OT->CloseAndClearSql();
    B1001OT->SetTablename(QStringLiteral("B1001OT"));
    // No value is passed for :ID_WASTE; it comes from the current row of Wastes through the set's
    // data source, which limits the card to that waste.
    OpenNamed(B1001OT, {QStringLiteral("select * from B1001OT where ID1=:ID_WASTE"), {}});
    ShowConv();
}

// Picks the card field that fits the current waste's unit, from its KEI code. Without an open
// waste list nothing is changed, since there is no row to read.
void TCompositionWnd::ShowConv()
{
    if (!Wastes->Active())
        return;
    // An empty or non-numeric KEI becomes 0 in toInt.
    const std::optional<TConversionView> view = CompositionConversion(CurrentText(Wastes, "KEI").toInt());
    // The panel is hidden for a unit with no conversion, and also for an empty waste list, where
    // there is no card to fill in.
    ConvPanel->setVisible(view.has_value() && !Wastes->IsEmpty());
    if (!view || view->Field.isEmpty())
        return;
    ConvLabel->setText(view->Caption);
    ConvUnit->setText(view->Unit);
    // One field name is compared with both edits, so WP and WW are never shown together.
    WPEdit->setVisible(view->Field == QLatin1String("WP"));
    WWEdit->setVisible(view->Field == QLatin1String("WW"));
}

void TCompositionWnd::Print(int tag)
{
    // A density or weight still being typed is posted first; otherwise the report would print the
    // stored value.
    PostPendingEdit(B1001OT);
    PrintForCurrentWaste([this, tag] {
        switch (tag) {
        case 0:
            // Without a project the window covers a period or a year, which has its own report.
            ShowEngineReport(ProjectId.isEmpty() ? QStringLiteral("Лимиты_ФизХимГод.dbr") : QStringLiteral("Лимиты_ФизХим.dbr"));
            break;
        case 1: case 2: case 3:
            // The task number follows from the tag: 1 gives 5534, 2 gives 5535 and 3 gives 5536.
            PrintFromWASTECAT(QString::number(5533 + tag));
            break;
        case 4: ShowEngineReport(QStringLiteral("Лимиты_ФизХим703.dbr")); break;
        case 5: ShowEngineReport(QStringLiteral("Лимиты_ФизХим2020.dbr")); break;
        default: break;
        }
    });
}

void TCompositionWnd::PrintFromWASTECAT(const QString& task)
{
    // Three parts joined by semicolons: the task number, AppType and TaskValue. For tag 1 and
    // AppType 1 the text begins with 5534;1;.
    const QString text = task + QLatin1Char(';') + QString::number(WS.AppType) + QLatin1Char(';') + WS.TaskValue;
    // The strings are converted to Windows-1251 in temporaries that live until this statement
    // ends, so the pointers must not be used after the call.
    Siblings.WasteCatShow(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                          ToWin1251(WS.DbPath).constData(), ToWin1251(WS.Kodp).constData(),
                          QByteArray::number(WS.Year).constData(), ToWin1251(WS.Region).constData(),
                          ToWin1251(text).constData());
}

void TCompositionWnd::ResizeColumns(int grid)
{
    switch (grid) {
    case 0: {
        TDBGridColumns& columns = WasteGrid->Columns();
        // The name column takes what the two code columns leave. With a viewport of 500 and
        // columns of 75 and 40 that is 500 - 75 - 40 - 17 = 368; in a very narrow window it stays
        // at 20.
        columns[1]->SetWidth(std::max(20, WasteGrid->viewport()->width() - columns[0]->Width() - columns[2]->Width() - 17));
        break;
    }
    case 1: {
        TDBGridColumns& columns = TechnoGrid->Columns();
        const int width = TechnoGrid->viewport()->width();
        // Six nearly equal columns, with 20 pixels kept free. The last one takes up the rounding:
        // at a width of 600 five columns get 97 and the sixth gets 600 - 485 - 20 = 95.
        const int sixth = std::max(20, int(std::lround((width - 20) / 6.0)));
        for (int i = 0; i < 5; ++i)
            columns[i]->SetWidth(sixth);
        columns[5]->SetWidth(std::max(20, width - 5 * sixth - 20));
        break;
    }
    // Grid 2, and any number other than 0 and 1. The supplier's name takes the rest: 450 - 36 - 95
    // - 16 = 303 for a viewport of 450.
    default: {
        TDBGridColumns& columns = SupplierGrid->Columns();
        columns[0]->SetWidth(std::max(20, SupplierGrid->viewport()->width() - columns[1]->Width() - columns[2]->Width() - 16));
        break;
    }
    }
}

void TCompositionWnd::ResizeAll()
{
    for (int grid = 0; grid < 3; ++grid)
        ResizeColumns(grid);
}

}   // namespace waste

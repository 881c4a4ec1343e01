#include "modules/landuse/ui/LandPlanPage.h"

#include "modules/landuse/core/LandNumbering.h"
#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LandusePriv.h"
#include "modules/landuse/ui/SiblingLibraries.h"
#include "modules/landuse/ui/WindowRoutines.h"
#include "modules/landuse/ui/ZemGrafView.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace landuse {

TLandPlanPage::TLandPlanPage(TFLanduseMn& owner, TPlanKind kind)
    : QWidget(owner.PageControl1), Kind(kind), owner_(owner)
{
    const bool genplan = kind == TPlanKind::Genplan;
    setObjectName(genplan ? QStringLiteral("GenplanPage") : QStringLiteral("ConstructionPage"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(split);
    auto* lists = new QWidget(split);
    auto* listsLayout = new QVBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);

    auto* sheetsTitle = new QLabel(genplan ? QStringLiteral("Карты листов генрального плана")
                                           : QStringLiteral("Карты листов стройгенплана"),
                                   lists);
    listsLayout->addWidget(sheetsTitle);
    QToolBar* sheetBar = NewTextBar(lists);
    SheetInputAct = AddBarAction(this, sheetBar, QStringLiteral("Ввод"), "SheetInputAct");
    SheetDeleteAct = AddBarAction(this, sheetBar, QStringLiteral("Удалить"), "SheetDeleteAct");
    if (genplan) {
        InfoAct = AddBarAction(this, sheetBar, QStringLiteral("Общие сведения"), "InfoAct");
        BaseAct = AddBarAction(this, sheetBar, QStringLiteral("База данных"), "BaseAct");
    }
    listsLayout->addWidget(sheetBar);
    Sheets = owner.NewTopLevelData(QStringLiteral("ZEMKART"));
    SheetsSource.SetDataSet(Sheets.get());
    SheetGrid = new TKVGrid(lists);
    SheetGrid->setObjectName(QStringLiteral("SheetGrid"));
    SheetGrid->SetDataSource(&SheetsSource);
    if (genplan)
        SetGridColumns(SheetGrid, {{"NLIST", "№ листа генплана", "№ листа генерального плана", 120}});
    else
        SetGridColumns(SheetGrid, {{"NLIST", "№ листа стройгенплана", "№ листа стройгенплана", 120}});
    SheetGrid->setMaximumHeight(120);
    listsLayout->addWidget(SheetGrid);
    SheetEnterprise = new QLabel(lists);
    SheetEnterprise->setObjectName(QStringLiteral("SheetEnterprise"));
    listsLayout->addWidget(SheetEnterprise);

    listsLayout->addWidget(new QLabel(genplan ? QStringLiteral("Экспликация")
                                              : QStringLiteral("Экспликация временных зданий, сооружений и коммуникаций"),
                                      lists));
    QToolBar* itemBar = NewTextBar(lists);
    ItemInputAct = AddBarAction(this, itemBar, QStringLiteral("Ввод"), "ItemInputAct");
    ItemDeleteAct = AddBarAction(this, itemBar, QStringLiteral("Удалить"), "ItemDeleteAct");
    KlAct = AddBarAction(this, itemBar, QStringLiteral("Классификатор"), "KlAct");
    FindAct = AddBarAction(this, itemBar, QStringLiteral("Поиск"), "FindAct");
    listsLayout->addWidget(itemBar);
    Items = owner.NewDetailData(QStringLiteral("ZEMEXP"), &SheetsSource,
                                QStringLiteral("select * from ZEMEXP where ID1 = :ID order by NPOZ"));
    Items->CanInsert = false;
    ItemsSource.SetDataSet(Items.get());
    ItemGrid = new TKVGrid(lists);
    ItemGrid->setObjectName(QStringLiteral("ItemGrid"));
    ItemGrid->SetDataSource(&ItemsSource);
    SetGridColumns(ItemGrid, {{"NPOZ", "№поз.", "Номер позиции на плане", 50},
                              {"NAME", "Наименование", "Наименование", 200},
                              {"SVIDISP", "Тип", "Тип (вид использования)", 150},
                              {"PLOSH", "Площадь,м2", "Площадь, м2", 80},
                              {"PRIZ", "Объект", "Существующий или строящийся", 85},
                              {"YN", "Возвести в", "Год возведения", 59},
                              {"YK", "Снести в", "Год сноса", 50},
                              {"IDUCH", "Кадастр.№уч-ка", "Кадастровый номер участка", 120}});
    ItemGrid->Column(2)->SetReadOnly(true);
    ItemGrid->Column(2)->ButtonStyle = cbsEllipsis;
    ItemGrid->Column(4)->SetVisible(genplan && owner.ProjectMode());
    ItemGrid->Column(5)->SetVisible(!genplan && owner.ProjectMode());
    ItemGrid->Column(6)->SetVisible(!genplan && owner.ProjectMode());
    ItemGrid->Column(4)->PickList = {ExistingText, BuildingText};
    listsLayout->addWidget(ItemGrid, 1);
    ItemKind = new QLabel(lists);
    ItemKind->setObjectName(QStringLiteral("ItemKind"));
    ItemKind->setWordWrap(true);
    listsLayout->addWidget(ItemKind);
    if (genplan) {
        BuildYears = new QGroupBox(QStringLiteral("Сроки строительства"), lists);
        BuildYears->setObjectName(QStringLiteral("BuildYears"));
        auto* years = new QHBoxLayout(BuildYears);
        for (const char* column : {"YN", "YK"}) {
            years->addWidget(new QLabel(column[1] == 'N' ? QStringLiteral("год начала") : QStringLiteral("год конца"),
                                        BuildYears));
            auto* edit = new TDBEdit(BuildYears);
            edit->setObjectName(QLatin1String(column) + QStringLiteral("Edit"));
            edit->SetDataSource(&ItemsSource);
            edit->SetDataField(QLatin1String(column));
            edit->setReadOnly(owner.ReadOnly);
            years->addWidget(edit);
        }
        BuildYears->hide();
        listsLayout->addWidget(BuildYears);
    }

    Map = new TLandMapPanel(split, genplan ? QStringLiteral("GenplanMap") : QStringLiteral("ConstructionMap"),
                            QStringLiteral("Привязать поз."));
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    Map->OnPick = [this](QPoint at) {
        if (Items->Active() && !Items->IsEmpty())
            Map->Graf().StorePoint(*Items, QStringLiteral("XLIST"), QStringLiteral("YLIST"), at.x(), at.y());
    };

    for (QAction* entry : {SheetInputAct, SheetDeleteAct, ItemInputAct, ItemDeleteAct, Map->LoadAct, Map->PlaceAct})
        entry->setVisible(!owner.ReadOnly);
    const auto on = [this](QAction* action, auto body) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(SheetInputAct, [this] { AddSheet(); });
    on(SheetDeleteAct, [this] { DeleteSheet(); });
    on(ItemInputAct, [this] { AddItem(); });
    on(ItemDeleteAct, [this] { DeleteItem(); });
    on(KlAct, [this] { ChooseItemKind(); });
    on(FindAct, [this] { ItemGrid->ShowFindDialog(); });
    on(Map->LoadAct, [this] { Map->ImportInto(*Sheets); });
    on(Map->PlaceAct, [this] { StartPlacing(); });
    on(Map->BindAct, [this] { Map->Bind(*Sheets); });
    on(Map->ExternalAct, [this] { Map->RunExternal(*Sheets); });
    if (InfoAct)
        on(InfoAct, [this] { ShowEnterpriseCard(owner_.KODP); });
    if (BaseAct)
        on(BaseAct, [this] {
            if (owner_.Priv && !owner_.Priv->isVisible())
                owner_.Priv->show();
        });
    ItemGrid->OnEditButtonClick = [this](QObject*) { ShowingErrors(this, [this] { ChooseItemKind(); })(); };
    ItemGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < ItemGrid->Columns().Count(); ++i)
            if (ItemGrid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { landuse::SortGridByColumn(*ItemGrid, i); })();
    };
}

TLandPlanPage::~TLandPlanPage()
{
    Close();
}

QString TLandPlanPage::field(TkvIBDataSet& data, const char* name) const
{
    return data.Active() && !data.IsEmpty() ? data.FieldByName(QLatin1String(name))->AsString() : QString();
}

bool TLandPlanPage::IsOpen() const
{
    return Sheets->Active();
}

void TLandPlanPage::Open()
{
    if (IsOpen())
        return;
    const TBoundWhere where = TopLevelCondition(owner_.Scope(), !owner_.ProjectMode());
    QVariantMap params = where.Params;
    params.insert(QStringLiteral("TYP"), static_cast<int>(Kind));
    OpenSelection(*Sheets, QStringLiteral("select a.* from ZEMKART a where ") + where.Sql +
                               QStringLiteral(" and a.TYP = :TYP order by a.NLIST"),
                  params);
    Sheets->AfterScroll = [this](TDataSet*) { sheetScrolled(); };
    Map->Graf().OnPictureLoaded = [this] { ShowItemMark(); };
    owner_.RefillPickLists();
    openItems();
    sheetScrolled();
}

void TLandPlanPage::openItems()
{
    Items->AfterOpen = [this](TDataSet*) { hookItemFields(); };
    Items->Open();
    Items->BeforeScroll = [this](TDataSet*) { HideItemMark(); };
    Items->AfterScroll = [this](TDataSet*) {
        ShowItemMark();
        ItemKind->setText(field(*Items, "SVIDISP"));
        showBuildYears();
    };
    Items->AfterScroll(Items.get());
}

// The plot and state columns show and take texts; the fields are new at each opening.
void TLandPlanPage::hookItemFields()
{
    if (TField* plot = Items->FindField(QStringLiteral("IDUCH"))) {
        plot->OnGetText = [](TField* sender, QString& text, bool) {
            text = sender->IsNull() ? QString()
                                    : DM->GetSQL(QStringLiteral("select KADNUM from ZEMUCH where ID = ?"),
                                                 {sender->AsVariant()});
        };
        plot->OnSetText = [this](TField*, const QString& text) {
            QTimer::singleShot(0, this, ShowingErrors(this, [this, text] { EnterPlot(text.trimmed()); }));
        };
    }
    if (TField* state = Items->FindField(QStringLiteral("PRIZ"))) {
        state->OnGetText = [](TField* sender, QString& text, bool) {
            text = sender->IsNull() ? QString() : sender->AsInteger() == 1 ? BuildingText : ExistingText;
        };
        state->OnSetText = [this](TField*, const QString& text) {
            QTimer::singleShot(0, this, ShowingErrors(this, [this, text] { EnterState(text); }));
        };
    }
}

void TLandPlanPage::Close()
{
    Post();
    Sheets->AfterScroll = nullptr;
    Items->BeforeScroll = nullptr;
    Items->AfterScroll = nullptr;
    Items->AfterOpen = nullptr;
    Map->Graf().OnPictureLoaded = nullptr;
    Items->Close();
    Sheets->Close();
}

void TLandPlanPage::Post()
{
    if (DM) {
        DM->PostAndCommit(*Items, false);
        DM->PostAndCommit(*Sheets, false);
    }
}

void TLandPlanPage::sheetScrolled()
{
    Map->ShowMap(Sheets.get());
    SheetEnterprise->setText(DM->GetEnterpriseShortName(field(*Sheets, "KODP")));
}

void TLandPlanPage::ShowItemMark()
{
    if (!Items->Active() || Items->IsEmpty() || Items->FieldByName(QStringLiteral("XLIST"))->IsNull())
        return;
    Map->Graf().ShowPointMark(Items->FieldByName(QStringLiteral("XLIST"))->AsInteger(),
                              Items->FieldByName(QStringLiteral("YLIST"))->AsInteger());
}

void TLandPlanPage::HideItemMark()
{
    if (!Items->Active() || Items->IsEmpty() || Items->FieldByName(QStringLiteral("XLIST"))->IsNull())
        return;
    Map->Graf().HidePointMark(Items->FieldByName(QStringLiteral("XLIST"))->AsInteger(),
                              Items->FieldByName(QStringLiteral("YLIST"))->AsInteger());
}

void TLandPlanPage::showBuildYears()
{
    if (BuildYears)
        BuildYears->setVisible(owner_.ProjectMode() && field(*Items, "PRIZ") == QLatin1String("1"));
}

void TLandPlanPage::AddSheet()
{
    DM->PostAndCommit(*Sheets, true);
    QStringList numbers;
    {
        const TBookmark current = Sheets->GetBookmark();
        Sheets->AfterScroll = nullptr;
        Sheets->DisableControls();
        const auto restore = qScopeGuard([&] {
            if (!current.isEmpty())
                Sheets->GotoBookmark(current);
            Sheets->EnableControls();
            Sheets->AfterScroll = [this](TDataSet*) { sheetScrolled(); };
        });
        for (Sheets->First(); !Sheets->Eof(); Sheets->Next())
            numbers << field(*Sheets, "NLIST");
    }
    const QString project = owner_.ProjectMode() ? owner_.Project->ProjectNumber() : QString();
    Sheets->CanInsert = true;
    const auto forbid = qScopeGuard([this] { Sheets->CanInsert = false; });
    Sheets->Append();
    Sheets->FieldByName(QStringLiteral("NLIST"))->SetAsString(NextSheetNumber(numbers, project));
    Sheets->FieldByName(QStringLiteral("TYP"))->SetAsInteger(static_cast<int>(Kind));
    DM->PostAndCommit(*Sheets, true);
    owner_.SetHasDataMark();
}

void TLandPlanPage::DeleteSheet()
{
    ConfirmAndDeleteRecord(*Sheets);
    owner_.RefreshHasDataMark();
}

void TLandPlanPage::AddItem()
{
    if (!Sheets->Active() || Sheets->IsEmpty())
        return;
    const QString code = SelectFromClassifier(QStringLiteral("klzem"), QString(), QString(), !owner_.ReadOnly,
                                              !owner_.ReadOnly);
    if (code.isEmpty())
        return;
    DM->PostAndCommit(*Items, true);
    Items->CanInsert = true;
    const auto forbid = qScopeGuard([this] { Items->CanInsert = false; });
    Items->Append();
    Items->FieldByName(QStringLiteral("VIDISP"))->SetAsString(code);
    DM->PostAndCommit(*Items, true);
    if (Items->RecordCount() == 2)
        FitGridColumnToWidth(*ItemGrid, 1, 100);
}

void TLandPlanPage::DeleteItem()
{
    ConfirmAndDeleteRecord(*Items);
    if (Items->RecordCount() == 1)
        FitGridColumnToWidth(*ItemGrid, 1, 100);
}

void TLandPlanPage::ChooseItemKind()
{
    if (!Items->Active() || Items->IsEmpty())
        return;
    if (SelectLandUseKind(*Items, QStringLiteral("VIDISP"), !owner_.ReadOnly))
        ItemKind->setText(field(*Items, "SVIDISP"));
}

void TLandPlanPage::EnterPlot(const QString& text)
{
    if (owner_.ReadOnly || entering_ || !Items->Active() || Items->IsEmpty())
        return;
    entering_ = true;
    const auto done = qScopeGuard([this] { entering_ = false; });
    TLandScope scope = owner_.Scope();
    scope.Marks.reset();
    const std::optional<qlonglong> plot = FindPlot(*DM, scope, text);
    TModuleData::StartEdit(*Items);
    TField* column = Items->FieldByName(QStringLiteral("IDUCH"));
    if (plot)
        column->SetAsVariant(*plot);
    else
        column->Clear();
    DM->PostAndCommit(*Items, true);
}

void TLandPlanPage::EnterState(const QString& text)
{
    if (owner_.ReadOnly || entering_ || !Items->Active() || Items->IsEmpty())
        return;
    if (text != ExistingText && text != BuildingText)
        return;
    entering_ = true;
    const auto done = qScopeGuard([this] { entering_ = false; });
    TModuleData::StartEdit(*Items);
    Items->FieldByName(QStringLiteral("PRIZ"))->SetAsInteger(text == BuildingText ? 1 : 0);
    DM->PostAndCommit(*Items, true);
    showBuildYears();
}

void TLandPlanPage::StartPlacing()
{
    if (Sheets->Active() && !Sheets->IsEmpty() && Map->Graf().ImageVisible)
        Map->Graf().PickMode = true;
}

void TLandPlanPage::SetPickList(const QStringList& numbers)
{
    ItemGrid->Column(7)->PickList = numbers;
}

}   // namespace landuse

/*
 * Shows the structure of an enterprise one level at a time, with the flows into the current node
 * and out of it in panels that can change places. Moving the cursor in pr runs prAfterScroll,
 * which posts the pending edits of the flow blocks and loads them again for the new row. Opening a
 * node or going back changes Path, posts the blocks and calls openLevel, which queries pr again.
 * The first element of Path is empty and stands for the enterprise itself, so loops over real
 * nodes start at 1. MS supplies the enterprise, the year and the read-only state used throughout.
 */
#include "modules/production/ui/ProdrefB.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/FlowBlock.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/files/IniFile.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace prodref {

TFProdrefB::TFProdrefB(const QString& tableName, QWidget* owner) : TReferenceForm(owner)
{
    setObjectName(QStringLiteral("FProdrefB"));
    setWindowTitle(QStringLiteral("Материальный баланс производства"));
    resize(1300, 800);
    QVBoxLayout* content = CreateDocPanel();
    BuildBars(content);
    ToolBar->hide();   // the lists and the units have bars of their own
    Panel4 = new QLabel(DocPanel);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    content->addWidget(Panel4);
    // Year 0 stands for the project year, here as in TransferEmissions. The text is composed once,
    // when the window is built.
    Label4 = new QLabel(MS.Year == 0 ? QStringLiteral("Данные по фактическому количеству приведены за проектный год")
                                     : QStringLiteral("Данные по фактическому количеству приведены за ") +
                                           QString::number(MS.Year) + QStringLiteral(" год"),
                        DocPanel);
    Label4->setObjectName(QStringLiteral("Label4"));
    content->addWidget(Label4);
    Panels = new QSplitter(DocPanel);
    Panels->setObjectName(QStringLiteral("Panels"));
    content->addWidget(Panels, 1);
    StatusBar = new QStatusBar(DocPanel);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    content->addWidget(StatusBar);

    // A panel with its caption and the two arrows that move it.
    const auto panel = [this](const char* name, const QString& caption, int index) {
        auto* widget = new QWidget(Panels);
        widget->setObjectName(QLatin1String(name));
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* header = new QHBoxLayout;
        const char* arrows[] = {"◄", "►"};
        // Side 0 moves the panel one place to the left and side 1 one place to the right. The
        // buttons are kept in Arrows so that applyPanelOrder can hide those that lead nowhere.
        for (int side = 0; side < 2; ++side) {
            QToolButton* arrow = Arrows[index][side] = new QToolButton(widget);
            arrow->setObjectName(QLatin1String(name) + (side == 0 ? QStringLiteral("Left") : QStringLiteral("Right")));
            arrow->setText(QString::fromUtf8(arrows[side]));
            connect(arrow, &QToolButton::clicked, this, [this, index, side] { MovePanel(index, side == 0 ? -1 : 1); });
        }
        header->addWidget(Arrows[index][0]);
        auto* label = new QLabel(caption, widget);
        label->setAlignment(Qt::AlignCenter);
        header->addWidget(label, 1);
        header->addWidget(Arrows[index][1]);
        layout->addLayout(header);
        return std::pair{widget, layout};
    };
    // A side: three lists above, the emissions, discharges and waste on tabs below.
    const auto side = [this](QWidget* owner, QVBoxLayout* layout, std::initializer_list<std::pair<int, const char*>> upper,
                             int emissions, QTabWidget*& tabs) {
        auto* split = new QSplitter(Qt::Vertical, owner);
        for (const auto& [list, caption] : upper)
            split->addWidget(Blocks[list] = new TFlowBlock(list, QString::fromUtf8(caption),
                                                           QStringLiteral("Поступает на инв№"), split));
        tabs = new QTabWidget(split);
        const char* titles[] = {"Выбросы", "Стоки", "Отходы"};
        // The lists for the three tabs are found by adding 0, 1 and 2 to the first one, so their
        // constants must stay consecutive and in the order of the titles.
        for (int tab = 0; tab < 3; ++tab)
            tabs->addTab(Blocks[emissions + tab] = new TFlowBlock(emissions + tab, QString(),
                                                                  QStringLiteral("Поступает на инв№"), tabs),
                         QString::fromUtf8(titles[tab]));
        split->addWidget(tabs);
        split->setSizes({200, 200, 200, 200});
        layout->addWidget(split, 1);
    };
    const auto [inputs, inputsLayout] = panel("InputsPanel", QStringLiteral("Вход"), 0);
    InputsPanel = inputs;
    side(inputs, inputsLayout,
         {{flRawMaterials, "Сырье, материалы"},
          {flPartsIn, "Детали, полуфабрикаты, промежуточные продукты"},
          {flEnergyIn, "Энергетические ресурсы"}},
         flEmissionsIn, InputTabs);
    const auto [center, centerPanelLayout] = panel("CenterPanel", QString(), 1);
    CenterPanel = center;
    // The units get a widget of their own inside the centre panel, because buildSchemePanel is
    // later given the same outer layout.
    UnitsHalf = new QWidget(center);
    UnitsHalf->setObjectName(QStringLiteral("UnitsHalf"));
    auto* centerLayout = new QVBoxLayout(UnitsHalf);
    centerLayout->setContentsMargins(0, 0, 0, 0);
    centerPanelLayout->addWidget(UnitsHalf, 1);
    UnitsCaption = new QLabel(QStringLiteral("Структурные единицы"), center);
    UnitsCaption->setObjectName(QStringLiteral("UnitsCaption"));
    centerLayout->addWidget(UnitsCaption);
    auto* unitsBar = new QToolBar(center);
    unitsBar->setObjectName(QStringLiteral("UnitsBar"));
    unitsBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    EditAct = unitsBar->addAction(QStringLiteral("Изменить"));
    UnitInfoAct = unitsBar->addAction(QStringLiteral("Доп.инф."));
    OpenAct = unitsBar->addAction(QStringLiteral("Открыть"));
    UpAct = unitsBar->addAction(QStringLiteral("Назад"));
    EditAct->setVisible(tableName.toUpper() != QLatin1String("SPRBALS"));
    UpAct->setVisible(false);
    connect(EditAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton26Click(); }));
    connect(UnitInfoAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton28Click(); }));
    connect(OpenAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton1Click(); }));
    connect(UpAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton30Click(); }));
    centerLayout->addWidget(unitsBar);
    pr = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    pr->Name = QStringLiteral("pr");
    // The level is only browsed here; the structure is changed in the form that ToolButton26Click
    // opens.
    pr->CanInsert = pr->CanEdit = pr->CanDelete = false;
    pr->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = 200;
    pr->AddField<TStringField>(QStringLiteral("TKOD"), fkCalculated)->Size = 30;
    // NAME and TKOD are not in the query: both are worked out for a row from its TYP and KOD, as
    // the structure table holds only a reference to the unit.
    pr->OnCalcFields = [](TDataSet* row) {
        const auto [name, code] =
            StructuralUnitNameAndCode(*DM, row->FieldByName(QStringLiteral("TYP"))->AsInteger(),
                                      row->FieldByName(QStringLiteral("KOD"))->AsString(), MS.Factory, false);
        row->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
        row->FieldByName(QStringLiteral("TKOD"))->SetAsString(code);
    };
    DSUnits = new TDataSource(pr);
    KVGrid1 = new TKVGrid(center);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    AddGridColumn(KVGrid1, QStringLiteral("TKOD"), QStringLiteral("Код"), QString(), true)->SetWidth(80);
    AddGridColumn(KVGrid1, QStringLiteral("NAME"), QStringLiteral("Наименование"), QString(), true)->SetWidth(200);
    KVGrid1->SetDataSource(DSUnits);
    KeepGridColumnFitted(*KVGrid1, [] { return 1; }, 150);
    centerLayout->addWidget(KVGrid1, 1);
    buildSchemePanel(center, centerPanelLayout);
    const auto [outputs, outputsLayout] = panel("OutputsPanel", QStringLiteral("Выход"), 2);
    OutputsPanel = outputs;
    side(outputs, outputsLayout,
         {{flProducts, "Продукция"},
          {flPartsOut, "Детали, полуфабрикаты, промежуточные продукты"},
          {flEnergyOut, "Энергетические ресурсы"}},
         flEmissionsOut, OutputTabs);
    // The action goes on the bar of the outgoing emissions block, so this has to come after the
    // call of side that creates that block.
    TransferAct = Blocks[flEmissionsOut]->Bar->addAction(QStringLiteral("Перенос"));
    TransferAct->setObjectName(QStringLiteral("TransferAct"));
    auto* transferMenu = new QMenu(this);
    connect(transferMenu->addAction(QStringLiteral("из отчетного года")), &QAction::triggered, this,
            ShowingErrors(this, [this] { TransferEmissions(MS.Year); }));
    connect(transferMenu->addAction(QStringLiteral("из проектного года")), &QAction::triggered, this,
            ShowingErrors(this, [this] { TransferEmissions(0); }));
    TransferAct->setMenu(transferMenu);
    // Blocks is complete only once both sides are built, so the status callback is set here and
    // not while the blocks are being created.
    for (TFlowBlock* block : Blocks)
        block->ShowStatus = [this](const QString& text) { StatusBar->showMessage(text); };
    KVGrid1->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        if (const TField* field = KVGrid1->SelectedField(); field && pr->Active() && !pr->IsEmpty())
            StatusBar->showMessage(field->DisplayText());
    };

    // PanelOrder holds one digit per place from left to right: 1 for the inputs, 2 for the centre,
    // 3 for the outputs. "213" puts the centre first, then the inputs, then the outputs.
    PanelOrder = CheckedPanelOrder(MS.ProdrefBalance);
    applyPanelOrder();
    // The empty Id of this element is what brings ToolButton30Click back to the top level, since
    // openLevel takes an empty parent as the root.
    Path = {TPathElement{}};
    setWindowState(windowState() | Qt::WindowMaximized);
}

TFProdrefB::~TFProdrefB()
{
    // An exception leaving a destructor would end the program, so a failure to post or close is
    // swallowed and the rest of the cleanup still runs.
    try {
        CloseBalanceSets();
    } catch (...) {
        // the window goes in any case
    }
    // isHidden() tells whether the panels themselves were hidden, as openEnterprise does for an
    // enterprise that is not a leaf. isVisible() would not do, being false as soon as the window
    // around them is closed.
    if (!Panels->isHidden()) {   // the order as the panels stand, unless nothing was shown
        MS.ProdrefBalance = PanelOrder;
        if (!MS.IniFileName.isEmpty())
            TIniFile(MS.IniFileName).WriteString(QStringLiteral("PARAMS"), QStringLiteral("PRODREFB"), PanelOrder);
    }
    // The order follows the dependencies: the grid lets go of the source, the source is deleted,
    // and then the data set it was built on.
    KVGrid1->SetDataSource(nullptr);
    delete DSUnits;
    delete pr;
}

// Posts and closes the flow blocks before the structure level, asking for a commit on one of them
// only.
void TFProdrefB::CloseBalanceSets()
{
    for (int list = 0; list < flCount; ++list)
        Blocks[list]->PostAndClose(list == flEnergyOut);
    // The handler is removed first, so that closing the set cannot start another load of the
    // lists.
    pr->AfterScroll = nullptr;
    pr->Close();
}

void TFProdrefB::OpenForFactory()
{
    openEnterprise();
}

// The chosen enterprise is copied into MS first, because openEnterprise and the queries below take
// it from there.
void TFProdrefB::RFOpenBase()
{
    MS.Factory = RF->Factory;
    MS.Region = RF->Region;
    openEnterprise();
}

// An enterprise has data here as soon as it has one node in the structure, whether or not that
// node has flows.
bool TFProdrefB::HasData(const QString& factory)
{
    return DM && !DM->GetSQL(QStringLiteral("select first 1 id from sprstruc where kodp=?"), {factory}).isEmpty();
}

void TFProdrefB::openEnterprise()
{
    // The initial code is used once and cleared. Later openings start from StartNodeId, which
    // ToolButton26Click sets to the level on show.
    if (!InitialCode.isEmpty()) {   // the dispatcher's initial code is the level to show
        StartNodeId = StructureNodeId = InitialCode;
        InitialCode.clear();
    }
    CloseBalanceSets();
    // For an enterprise that is not a leaf, the panels are hidden and the sets stay closed.
    const bool leaf = DM->CurrentEnterpriseIsLeaf();
    Panels->setVisible(leaf);
    if (!leaf)
        return;
    applyPanelOrder();
    EnterpriseName = DM->GetSQL(QStringLiteral("select snaz from b0002 where kod=?"), {MS.Factory});
    Path = {TPathElement{}};
    // The start node is used only if it has children in this enterprise. A node without them, or
    // one belonging to another enterprise, would open an empty level, so the top level is shown
    // instead.
    if (!StartNodeId.isEmpty() &&
        !DM->GetSQL(QStringLiteral("select first 1 id from sprstruc where kodp=? and idp=?"), {MS.Factory, StartNodeId})
             .isEmpty()) {
        QList<TPathElement> above;
        // Climbs from the start node to the root by IDP, prepending each node so that the path
        // reads from the outside in. If node 7 lies in node 3, then 7 is visited first and 3
        // second, and Path becomes the empty element, 3, 7. A node whose row is not found ends the
        // climb with what has been gathered.
        for (QString id = StartNodeId; !id.isEmpty();) {
            const std::vector<QVariantList> node =
                DM->QueryRows(QStringLiteral("select typ,kod,idp from sprstruc where id=?"), {id});
            if (node.empty())
                break;
            const int kind = node.front().value(0).toInt();
            const QString kod = node.front().value(1).toString();
            const TFilterTerm term = NodeFilterTerm(*DM, kind, kod);
            above.prepend({id, term.Key, term.Code, NodeKindName(kind),
                           StructuralUnitNameAndCode(*DM, kind, kod, MS.Factory, true).first});
            id = node.front().value(2).isNull() ? QString() : node.front().value(2).toString();
        }
        Path << above;
        openLevel(StartNodeId);
    } else {
        StartNodeId.clear();
        openLevel(QString());
    }
    UpAct->setVisible(Path.size() > 1);
    writePathBar();
}

void TFProdrefB::openLevel(const QString& parentId)
{
    // Without its handler the set can close and open again without loading the lists for a row in
    // passing; the handler returns only when the level has rows.
    pr->AfterScroll = nullptr;
    pr->Close();
    DM->MainTR.EnsureStarted();
    // Top nodes have a null IDP, and in SQL a comparison with null never holds, so the root level
    // needs a query of its own without the idp parameter.
    pr->SelectSQL().SetText(parentId.isEmpty()
                                ? QStringLiteral("select id,kodp,idp,typ,kod,num from sprstruc where kodp=:kodp and idp "
                                                 "is null order by num")
                                : QStringLiteral("select id,kodp,idp,typ,kod,num from sprstruc where kodp=:kodp and "
                                                 "idp=:idp order by num"));
    pr->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
    if (!parentId.isEmpty())
        pr->Params().ParamByName(QStringLiteral("idp")).SetAsString(parentId);
    pr->Open();
    if (pr->IsEmpty())
        return;   // the lists stay closed
    pr->AfterScroll = [this](TDataSet*) { prAfterScroll(); };
    // The set was opened with no handler, so the lists for its first row are loaded by this call.
    prAfterScroll();
    FitGridColumnToWidth(*KVGrid1, 1, 100);
}

TFProdrefB::TPathElement TFProdrefB::pathElementOfRow() const
{
    const int kind = pr->FieldByName(QStringLiteral("TYP"))->AsInteger();
    const TFilterTerm term = NodeFilterTerm(*DM, kind, pr->FieldByName(QStringLiteral("KOD"))->AsString());
    return {pr->FieldByName(QStringLiteral("ID"))->AsString(), term.Key, term.Code, NodeKindName(kind),
            pr->FieldByName(QStringLiteral("NAME"))->AsString()};
}

// Joins the term of the current row with those of the opened nodes above it. With the cursor on B
// inside the opened node A, Path is the empty element and A, and the filter is B, A. On an empty
// or closed level only the nodes of the path remain.
QList<TFilterTerm> TFProdrefB::StructureFilter() const
{
    QList<TFilterTerm> filter;
    if (pr->Active() && !pr->IsEmpty()) {
        const TPathElement row = pathElementOfRow();
        filter << TFilterTerm{row.Key, row.Code};
    }
    for (int i = 1; i < Path.size(); ++i)
        filter << TFilterTerm{Path[i].Key, Path[i].Code};
    return filter;
}

void TFProdrefB::prAfterScroll()
{
    // The flag stops a nested call while the lists are loading, and the scope guard clears it even
    // when a query throws; otherwise later scrolling would load nothing.
    if (scrolling_ || !pr->Active() || pr->IsEmpty())
        return;
    scrolling_ = true;
    const auto done = qScopeGuard([this] { scrolling_ = false; });
    CurrentKind = pr->FieldByName(QStringLiteral("TYP"))->AsInteger();
    const QString id = pr->FieldByName(QStringLiteral("ID"))->AsString();
    // A node can be opened only if it has children. ToolButton1Click relies on this visibility as
    // its own check.
    OpenAct->setVisible(!DM->GetSQL(QStringLiteral("select first 1 id from sprstruc where idp=?"), {id}).isEmpty());
    UnitsCaption->setText(NodeKindName(CurrentKind));
    const bool equipment = CurrentKind == nkEquipment;
    // An empty unit makes the blocks show sums below the filter; only an equipment row gives them
    // rows of its own.
    const QString unit = equipment ? pr->FieldByName(QStringLiteral("KOD"))->AsString() : QString();
    const QList<TFilterTerm> filter = StructureFilter();
    for (int list = 0; list < flCount; ++list) {
        // A pending edit belongs to the node being left, so each block is posted and closed before
        // Load points it at the new one.
        Blocks[list]->PostAndClose(equipment && list == flCount - 1);
        Blocks[list]->Load(unit, id, MS.Year, filter);
    }
    TransferAct->setEnabled(equipment && !MS.ReadOnly);
    KVGrid1->Column(0)->SetTitle(equipment ? QStringLiteral("Инв.№") : QStringLiteral("Код"));
    DrawBalanceScheme(true);
}

// Gives the enterprise name followed by "; kind: name" for each opened node, from the outermost to
// the innermost.
void TFProdrefB::writePathBar()
{
    QString text = EnterpriseName;
    for (int i = 1; i < Path.size(); ++i)
        text += QStringLiteral("; ") + Path[i].KindName + QStringLiteral(": ") + Path[i].Name;
    Panel4->setText(text);
}

void TFProdrefB::ToolButton1Click()
{
    if (!pr->Active() || pr->IsEmpty() || !OpenAct->isVisible())
        return;
    // The row is read now because openLevel closes the set, and with it the Id, code and name that
    // the path needs.
    const TPathElement row = pathElementOfRow();
    Path << row;
    // The last block alone is asked to commit, after the others have posted their edits.
    for (int list = 0; list < flCount; ++list)
        Blocks[list]->PostAndClose(list == flCount - 1);
    writePathBar();
    openLevel(row.Id);
    UpAct->setVisible(true);
}

void TFProdrefB::ToolButton30Click()
{
    if (Path.size() < 2)
        return;
    // The Id of the node being left is kept so that the cursor can return to it on the level
    // above, where it is one of the rows.
    const QString back = Path.takeLast().Id;
    for (int list = 0; list < flCount; ++list)
        Blocks[list]->PostAndClose(list == flCount - 1);
    writePathBar();
    openLevel(Path.constLast().Id);
    // Rows of the top level have a null IDP, so the button disappears there, and also when the
    // level turns out empty.
    UpAct->setVisible(pr->Active() && !pr->IsEmpty() && !pr->FieldByName(QStringLiteral("IDP"))->IsNull());
    // openLevel loaded the lists for the first row of the level. This call loads them for the row
    // found, without counting on Locate to run the handler.
    if (pr->Active() && pr->Locate(QStringLiteral("ID"), back, {}))
        prAfterScroll();
}

void TFProdrefB::ToolButton26Click()
{
    // Remembers the level on show, so that openEnterprise comes back to it after the structure has
    // been edited. At the top the Id is empty and the root is opened.
    StartNodeId = Path.constLast().Id;
    // The current row has to be read before CloseBalanceSets closes the set.
    const QString initial = pr->Active() && !pr->IsEmpty() ? pr->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    CloseBalanceSets();
    delete OpenReferenceForm(QStringLiteral("SPRSTRUC1"), EnterpriseFilter(), initial, false, false);
    // The path is built again from the database, as nodes may have been renamed, moved or deleted
    // in the meantime. If the level has lost its children, the top level opens.
    openEnterprise();
}

void TFProdrefB::ToolButton28Click()
{
    if (!pr->Active() || pr->IsEmpty())
        return;
    const QString kod = pr->FieldByName(QStringLiteral("KOD"))->AsString();
    // Productions and equipment have reference forms of their own, while processes and operations
    // are shown through the classifier. Other kinds of node do nothing.
    switch (CurrentKind) {
    case nkProduction:
        delete OpenReferenceForm(QStringLiteral("PRODREF"), EnterpriseFilter(), kod, false, false);
        break;
    case nkEquipment:
        delete OpenReferenceForm(QStringLiteral("SPRINV"), EnterpriseFilter(), kod, false, false);
        break;
    case nkProcess:
    case nkOperation:
        SelectFromClassifier(CurrentKind == nkProcess ? QStringLiteral("sprtpr") : QStringLiteral("sprtto"),
                             EnterpriseFilter(), kod, !MS.ReadOnly, false, true);
        break;
    default: break;
    }
    KVGrid1->viewport()->update();
}

void TFProdrefB::TransferEmissions(int year)
{
    TFlowBlock* emissions = Blocks[flEmissionsOut];
    // The emissions are filled in for one unit, so this needs the block to stand at a unit with
    // its data set open, and does nothing in read-only mode.
    if (!emissions->AtUnit() || MS.ReadOnly || !emissions->Data->Active())
        return;
    DM->FillEquipmentEmissions(*emissions->Data, emissions->Unit, year);
}

void TFProdrefB::MovePanel(int panel, int step)
{
    // Panels are numbered from 0 and the digits from 1. With "123", moving panel 0 by +1 finds '1'
    // at place 0, swaps it with place 1 and gives "213". A step beyond either end changes nothing.
    const QChar digit = QLatin1Char(static_cast<char>('1' + (panel == 0 ? 0 : panel == 1 ? 1 : 2)));
    const qsizetype at = PanelOrder.indexOf(digit);
    const qsizetype to = at + step;
    if (at < 0 || to < 0 || to > 2)
        return;
    std::swap(PanelOrder[at], PanelOrder[to]);
    applyPanelOrder();
}

void TFProdrefB::applyPanelOrder()
{
    QWidget* const byDigit[] = {InputsPanel, CenterPanel, OutputsPanel};
    for (int place = 0; place < 3; ++place) {
        const int panel = PanelOrder[place].digitValue() - 1;
        // insertWidget moves a widget that is already in the splitter, so filling the places from
        // left to right rearranges the panels without creating them again.
        Panels->insertWidget(place, byDigit[panel]);
        // The leftmost panel has no left arrow and the rightmost no right one, whichever panels
        // stand there.
        Arrows[panel][0]->setVisible(place > 0);
        Arrows[panel][1]->setVisible(place < 2);
    }
    // A null event asks only for the widths to be shared out again, as the window itself has not
    // changed size.
    resizeEvent(nullptr);
}

void TFProdrefB::resizeEvent(QResizeEvent* event)
{
    if (event)
        TReferenceForm::resizeEvent(event);
    // The centre takes what the two sides leave, including the rounding remainder: at a width of
    // 1000 the sides get 333 each and the centre 334. The lower bound of 1 keeps the sizes
    // positive while the splitter has no width yet.
    const int third = qMax(1, Panels->width() / 3);
    QList<int> sizes;
    for (int place = 0; place < 3; ++place)
        sizes << (Panels->widget(place) == CenterPanel ? qMax(1, Panels->width() - 2 * third) : third);
    Panels->setSizes(sizes);
}

// Registering builds no window: Make creates one when it is called, and passes on the table name
// from which the constructor decides whether "Изменить" is shown.
void RegisterBalanceWindow()
{
    TReferenceWindow window;
    window.Caption = QStringLiteral("Материальный баланс производства");
    window.HelpTopic = QStringLiteral("struct.htm");
    window.Make = [](const QString& tableName) { return new TFProdrefB(tableName); };
    RegisterReferenceWindow(QStringLiteral("SPRBAL"), window);
}

}   // namespace prodref

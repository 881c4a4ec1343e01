/*
 * Shows the finished products of an enterprise beside their output by year, and serves as a picker
 * of products. openProducts picks the query by Leaf: one enterprise gives its own editable sprppr
 * rows, while a group gives merged rows without an id, for reading only. prodAfterScroll then
 * reopens the years from sprppry for the current product, after each opening and each move to
 * another row. Marks are collected in Choices, and group marks pass through ResolveMarkedKeys
 * before the window closes. MS.Factory is shared state and has to be set before openProducts runs.
 */
#include "modules/production/ui/ProdrefP.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/core/ProductRows.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/ProductGroups.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBMemo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace prodref {

namespace {

// Follows the order of the column table in the constructor. ColOkp, ColKod34 and ColKei are used
// as indexes into the grid, so both lists have to be changed together.
enum TProductColumn { ColOkp = 0, ColKod34, ColTnved, ColGost, ColNameGost, ColKei, ColPrmosh, ColVes };

}   // namespace

TFProdrefP::TFProdrefP(QWidget* owner) : TReferenceForm(owner)
{
    setObjectName(QStringLiteral("FProdrefP"));
    setWindowTitle(QStringLiteral("Справочник готовой продукции"));
    resize(1100, 600);
    QVBoxLayout* content = CreateDocPanel();
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Номенклатура продукции"), DocPanel));
    BuildBars(left);
    EnterAct = AddOwnAction("EnterAct", QStringLiteral("Ввод"));
    DeleteAct = AddOwnAction("DeleteAct", QStringLiteral("Удалить"));
    ClassifierAct = AddOwnAction("ClassifierAct", QStringLiteral("Классификатор"));

    prod = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    prod->Name = QStringLiteral("prod");
    prod->SetTablename(QStringLiteral("sprppr"));
    prod->OnlyDataField = true;   // the names beside the codes are the database's
    // The id is given as soon as the row is added, and the enterprise is the one current at that
    // moment.
    prod->OnNewRecord = [](TDataSet* data) {
        data->FieldByName(QStringLiteral("id"))->SetAsString(DM->NewId());
        data->FieldByName(QStringLiteral("kodp"))->SetAsString(MS.Factory);
    };
    prod->AfterOpen = [this](TDataSet*) { bindProductFields(); };
    DSProd = new TDataSource(prod);
    prody = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    prody->Name = QStringLiteral("prody");
    prody->SetTablename(QStringLiteral("sprppry"));
    prody->PostAfterEdit = true;
    // id1 ties the year to the product that is current when the row is added; prodAfterScroll
    // later selects the years by this same link.
    prody->OnNewRecord = [this](TDataSet* data) {
        data->FieldByName(QStringLiteral("id"))->SetAsString(DM->NewId());
        data->FieldByName(QStringLiteral("id1"))->SetAsString(prod->FieldByName(QStringLiteral("id"))->AsString());
    };
    prody->BeforePost = [this](TDataSet* data) { RefuseRepeatedYear(*data, QStringLiteral("sprppry"), false); };
    DSYear = new TDataSource(prody);

    KVGrid6 = new TKVGrid(DocPanel);
    KVGrid6->setObjectName(QStringLiteral("KVGrid6"));
    const std::tuple<const char*, const char*, int, bool> columns[] = {
        {"OKP", "ОКП", 61, true},           {"KOD34", "ОКПД2", 104, true},
        {"KODTNVED", "Код ТН ВЭД", 77, true}, {"GOST", "ТУ, ГОСТ", 105, false},
        {"NAMEGOST", "Наименование по ТУ, ГОСТ", 157, false}, {"NKEI", "Ед.изм.", 75, true},
        {"PRMOSH", "Пр.мощность", 112, false}, {"VES", "Вес единицы,т", 82, false}};
    for (const auto& [field, title, width, ellipsis] : columns) {
        TkvColumn* column = AddGridColumn(KVGrid6, QString::fromLatin1(field), QString::fromUtf8(title));
        column->SetWidth(width);
        if (ellipsis)
            column->ButtonStyle = cbsEllipsis;
    }
    // The unit name cannot be typed over. Its ellipsis button leads to the classifier command
    // instead.
    KVGrid6->Columns()[ColKei]->SetReadOnly(true);
    KVGrid6->SetDataSource(DSProd);
    // A product is red when its key is in Choices. ProductKey reads the current record, so the set
    // is first checked to be open and not empty.
    KVGrid6->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (prod->Active() && !prod->IsEmpty() && IndexOfMarked(ProductKey()) >= 0)
            fontColor = Qt::red;
    };
    // The helper gets the commands for marking, choosing and opening the classifier, in that
    // order, and decides which one the double click stands for.
    KVGrid6->OnDblClick = [this](QObject*) {
        ListDoubleClick([this] { ToolButton25Click(); }, [this] { ToolButton24Click(); }, [this] { ToolButton28Click(); });
    };
    KVGrid6->OnEditButtonClick = [this](QObject*) { ToolButton28Click(); };
    left->addWidget(KVGrid6, 1);
    // Makes a caption and a read-only memo bound to the product row. The label comes back through
    // the reference, because LayOutCodesByYear further down needs the captions as well as the
    // memos.
    const auto memo = [&](QLabel*& label, const QString& caption, const QString& field) {
        label = new QLabel(caption, DocPanel);
        left->addWidget(label);
        auto* edit = new TDBMemo(DocPanel);
        edit->SetDataSource(DSProd);
        edit->SetDataField(field);
        edit->setReadOnly(true);
        edit->setMaximumHeight(52);
        left->addWidget(edit);
        return edit;
    };
    Memo1 = memo(Memo1Label, QStringLiteral("Наименование по ОКП"), QStringLiteral("NKOB"));
    Memo2 = memo(Memo2Label, QStringLiteral("Наименование по ОКПД2"), QStringLiteral("NAME34"));
    QLabel* gostLabel = nullptr;
    Memo3 = memo(gostLabel, QStringLiteral("Наименование по ТУ, ГОСТ"), QStringLiteral("NAMEGOST"));
    MainProduct = new QCheckBox(QStringLiteral("Основная продукция"), DocPanel);
    MainProduct->setObjectName(QStringLiteral("MainProduct"));
    left->addWidget(MainProduct);
    body->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Объемы выпуска по годам"), DocPanel));
    YearBar = new QToolBar(DocPanel);
    YearBar->setObjectName(QStringLiteral("ToolBar3"));
    YearBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    YearEnterAct = AddFormAction(this, "YearEnterAct", QStringLiteral("Ввод"));
    YearDeleteAct = AddFormAction(this, "YearDeleteAct", QStringLiteral("Удалить"));
    YearBar->addActions({YearEnterAct, YearDeleteAct});
    right->addWidget(YearBar);
    right->addWidget(new QLabel(QStringLiteral("План / Факт"), DocPanel));
    KVGrid7 = new TKVGrid(DocPanel);
    KVGrid7->setObjectName(QStringLiteral("KVGrid7"));
    const std::tuple<const char*, const char*, int> years[] = {
        {"YEAR_", "Год", 42},        {"PVRG", "Раб.дн.", 39}, {"PLAN_", "Количество", 74}, {"PSUMM", "Сумма, руб.", 76},
        {"VRG", "Раб.дн.", 40},      {"VIP", "Количество", 72}, {"SUMM", "Сумма, руб.", 77}};
    for (const auto& [field, title, width] : years)
        AddGridColumn(KVGrid7, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(width);
    KVGrid7->SetDataSource(DSYear);
    right->addWidget(KVGrid7, 1);
    body->addLayout(right, 2);
    content->addLayout(body, 1);

    const bool editable = !MS.ReadOnly;
    for (QAction* action : {EnterAct, DeleteAct, YearEnterAct, YearDeleteAct})
        action->setVisible(editable);
    // These flags depend only on the read-only setting. Whether the current enterprise allows
    // editing is decided at each opening, in openProducts.
    for (TkvIBDataSet* data : {prod, prody})
        data->CanInsert = data->CanEdit = data->CanDelete = editable;
    // Has to run after the memos are made, since it takes the labels and memos by reference.
    LayOutCodesByYear(*KVGrid6, ColOkp, ColKod34, *Memo1Label, *Memo1, *Memo2Label, *Memo2);
    ShowPickerBars();
    HelpAct->setEnabled(MS.CanSelect);
    setWindowState(Qt::WindowMaximized);

    connect(SelectAct, &QAction::triggered, this, &TFProdrefP::ToolButton24Click);
    connect(MarkAct, &QAction::triggered, this, &TFProdrefP::ToolButton25Click);
    connect(EnterAct, &QAction::triggered, this, &TFProdrefP::ToolButton26Click);
    connect(DeleteAct, &QAction::triggered, this, &TFProdrefP::ToolButton27Click);
    connect(YearEnterAct, &QAction::triggered, this, &TFProdrefP::ToolButton20Click);
    connect(YearDeleteAct, &QAction::triggered, this, &TFProdrefP::ToolButton21Click);
    connect(ClassifierAct, &QAction::triggered, this, &TFProdrefP::ToolButton28Click);
    connect(BackAct, &QAction::triggered, this, &TFProdrefP::ToolButton30Click);
    connect(TopBackAct, &QAction::triggered, this, &TFProdrefP::ToolButton30Click);
    connect(PrintAct, &QAction::triggered, this, &TFProdrefP::ToolButton9Click);
    connect(TopPrintAct, &QAction::triggered, this, &TFProdrefP::ToolButton9Click);
    // The clicked signal comes from the user and is not sent by setChecked. bindProductFields can
    // therefore set the box while rows change without writing anything back to the table.
    connect(MainProduct, &QCheckBox::clicked, this, [this](bool checked) {
        if (!Leaf || !prod->Active() || prod->IsEmpty() || MS.ReadOnly)
            return;
        DM->StartEdit(*prod);
        prod->FieldByName(QStringLiteral("PROSN"))->SetAsString(checked ? QStringLiteral("1") : QStringLiteral("0"));
        // The mark is saved at once and does not wait for the user to leave the row.
        DM->PostAndCommit(*prod, true);
    });
}

TFProdrefP::~TFProdrefP()
{
    try {
        DM->PostAndCommit(*prody, false);
        DM->PostAndCommit(*prod, true);
    } catch (...) {
        // the window goes in any case
    }
    // The handlers go before the sets are closed, so that closing cannot start prodAfterScroll and
    // open the years again.
    prod->AfterScroll = nullptr;
    prod->AfterOpen = nullptr;
    prody->BeforePost = nullptr;
    // The grids and memos outlive this body as child widgets of the window, so they have to let go
    // of the data sources before these are deleted.
    for (TKVGrid* grid : {KVGrid6, KVGrid7})
        grid->SetDataSource(nullptr);
    for (TDBMemo* memo : {Memo1, Memo2, Memo3})
        memo->SetDataSource(nullptr);
    prody->Close();
    prod->Close();
    delete DSYear;
    delete DSProd;
    delete prody;
    delete prod;
}

// Runs after opening and after each move, to show the PROSN mark of the current product. The group
// query has no such column, which is why the box is hidden there and the field is looked up with a
// test for null.
void TFProdrefP::bindProductFields()
{
    MainProduct->setVisible(Leaf);
    if (TField* prosn = prod->FindField(QStringLiteral("PROSN")))
        MainProduct->setChecked(prosn->AsString() == QLatin1String("1"));
}

void TFProdrefP::openProducts()
{
    // Scrolling is unhooked while the queries are replaced; otherwise moves during the opening
    // would reload the years for rows that are only passed over. The call at the end loads them
    // once for the final row.
    prod->AfterScroll = nullptr;
    prody->CloseAndClearSql();
    prod->CloseAndClearSql();
    // Leaf has to be settled before Open, because the query, the AfterOpen handler and the years
    // all depend on it.
    Leaf = DM->CurrentEnterpriseIsLeaf();
    DM->MainTR.EnsureStarted();
    if (Leaf) {
        prod->AutoGen = true;
        // With UnusedOnly, products already tied to the structure rows of this enterprise are left
        // out, except the caller's own. If products 7 and 9 are in use and own is 9, the inner
        // select returns only 7, so 9 stays in the list.
        prod->SelectSQL().SetText(
            UnusedOnly ? QStringLiteral("select * from sprppr where kodp=:kodp and id not in (select id2 from sprpprs "
                                        "where id1 in (select id from sprstruc where kodp=:kodp) and id2<>:own) order by id")
                       : QStringLiteral("select * from sprppr where kodp=:kodp order by id"));
        prod->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
        if (UnusedOnly)
            prod->Params().ParamByName(QStringLiteral("own")).SetValue(OwnProduct.isEmpty() ? QVariant() : QVariant(OwnProduct));
    } else {
        // The same product may be made by several enterprises of the group, and distinct folds
        // equal rows into one. Such a row has no id and stands for no single record, so automatic
        // statements are switched off.
        prod->AutoGen = false;
        QVariantMap params;
        // Returns the condition on alias p and puts the values it needs into params, which
        // SetDataSetParams hands to the set once the text is in place.
        const QString where = GroupEnterprises(params, QStringLiteral("p"));
        prod->SelectSQL().SetText(QStringLiteral("select distinct okp,nkob,kod34,name34,kodtnved,nametnved,gost,namegost,"
                                                 "nkei,prmosh,ves from sprppr p where ") + where +
                                  QStringLiteral(" order by kod34"));
        SetDataSetParams(*prod, params);
    }
    // Both conditions are needed: a group is closed to editing even when the module is not
    // read-only.
    const bool editable = Leaf && !MS.ReadOnly;
    EnterAct->setEnabled(editable);
    DeleteAct->setEnabled(editable);
    ClassifierAct->setEnabled(Leaf);
    YearBar->setVisible(Leaf);
    KVGrid6->ReadOnly = KVGrid7->ReadOnly = !editable;
    prod->Open();
    prod->AfterScroll = [this](TDataSet*) { prodAfterScroll(); };
    // InitialCode is a product id, and only the query for a single enterprise returns that column.
    if (!InitialCode.isEmpty() && Leaf)
        prod->Locate(QStringLiteral("ID"), InitialCode, {});
    prodAfterScroll();
}

// Closes the years first, so with no product selected the right grid is left empty and does not
// keep the rows of the previous product.
void TFProdrefP::prodAfterScroll()
{
    prody->CloseAndClearSql();
    if (!prod->Active() || prod->IsEmpty())
        return;
    if (Leaf) {
        prody->AutoGen = true;
        prody->SelectSQL().SetText(QStringLiteral("select * from sprppry where id1=:id1 order by year_"));
        prody->Params().ParamByName(QStringLiteral("id1")).SetAsString(prod->FieldByName(QStringLiteral("ID"))->AsString());
    } else {
        prody->AutoGen = false;
        QVariantMap params;
        const QString where = GroupEnterprises(params, QStringLiteral("p"));
        // Without an id the years are found by comparing the product itself, within the
        // enterprises of the group. Both conditions add their values to the same params, so these
        // are passed on only after the whole text is built.
        prody->SelectSQL().SetText(ProductYearsSelect(where + QStringLiteral(" and ") + SameProductCondition(*prod, params)));
        SetDataSetParams(*prody, params);
    }
    prody->Open();
    bindProductFields();
}

void TFProdrefP::OpenForFactory()
{
    // The closing commands pass this flag on, so from here they ask to close the window and not a
    // navigator.
    InNavigator = false;
    openProducts();
}

void TFProdrefP::RFOpenBase()
{
    try {
        // Saved before MS.Factory changes, while both sets still hold the rows of the previous
        // enterprise.
        DM->PostAndCommit(*prody, false);
        DM->PostAndCommit(*prod, true);
    } catch (...) {
        // what does not post stays behind; the next enterprise opens all the same
    }
    prody->Close();
    prod->Close();
    MS.Factory = RF->Factory;
    // With no enterprise selected the panel is hidden and both sets stay closed.
    DocPanel->setVisible(!MS.Factory.isEmpty());
    if (!MS.Factory.isEmpty())
        openProducts();
}

bool TFProdrefP::HasData(const QString& factory)
{
    return DM && !DM->GetSQL(QStringLiteral("select first 1 id from sprppr where kodp=:kodp"), {factory}).isEmpty();
}

QString TFProdrefP::ProductKey()
{
    // The qualified name is required: inside the class the plain name finds this member and hides
    // the namespace function that does the work.
    return prodref::ProductKey(*prod, Leaf);
}

// Marks made in a group stand for merged rows, so they are exchanged for the keys that
// ResolveProductKeys returns. Marks of a single enterprise stay as they are. The list is emptied
// while its old content is taken, and the result replaces it whole.
void TFProdrefP::ResolveMarkedKeys()
{
    if (Leaf)
        return;
    const QStringList keys = std::exchange(Choices, {});
    Choices = ResolveProductKeys(*DM, keys);
}

// The order matters: save the row, mark the current product if nothing is marked, resolve the
// keys, then close. Marking after resolving would leave a group key in the result.
void TFProdrefP::ToolButton24Click()
{
    DM->PostAndCommit(*prod, true);
    if (prod->Active() && !prod->IsEmpty() && Choices.isEmpty())
        MarkCurrent();
    ResolveMarkedKeys();
    CloseWindowOrNavigator(InNavigator);
}

void TFProdrefP::ToolButton25Click()
{
    if (prod->Active() && !prod->IsEmpty())
        ToggleMark(ProductKey());
}

void TFProdrefP::ToolButton26Click()
{
    // Only starts the row. It is saved later, for example when the user chooses a product, changes
    // enterprise or closes the window.
    prod->Append();
    RF->SetHasData(MS.Factory, true);
}

void TFProdrefP::ToolButton27Click()
{
    DeleteRowMarkingData(*prod, {});
}

void TFProdrefP::ToolButton20Click()
{
    // A year needs a current product, because the new row copies its id into id1.
    if (prod->Active() && !prod->IsEmpty())
        prody->Append();
}

void TFProdrefP::ToolButton21Click()
{
    ConfirmAndDeleteRecordLogged(*prody);
}

void TFProdrefP::ToolButton28Click()
{
    // A group row is not a record that a code could be written to, so the command works for a
    // single enterprise only.
    if (!prod->Active() || prod->IsEmpty() || !Leaf)
        return;
    WriteCodeOfSelectedColumn(*prod, *KVGrid6);
}

void TFProdrefP::ToolButton30Click()
{
    // The empty list tells the caller that no product was chosen.
    Choices.clear();
    CloseWindowOrNavigator(InNavigator);
}

void TFProdrefP::ToolButton9Click()
{
    // The years are worked out once and passed to both the rows and the parameters, so the
    // headings and the figures refer to the same years.
    const QList<int> years = ProductReportYears(*DM, MS.Factory, MS.Year);
    PrintRowsReport(TemplatePath(QStringLiteral("EP_T31.jdbr")), 25, {1}, ProductReportRows(*DM, MS.Factory, years),
                    ProductReportParameters(years), TMissingTemplate::IsSaid);
}

void TFProdrefP::RepaintMarks()
{
    KVGrid6->viewport()->update();
}

// Offers the products not yet used in the structure, together with the row's own one. Both
// settings are made after construction but before the set is opened, which is when openProducts
// reads them. The result is an empty string when nothing was chosen.
QString PickProductOfStructureRow(const QString& own)
{
    return PickInReferenceWindow(
               [own] {
                   auto* products = new TFProdrefP;
                   products->UnusedOnly = true;
                   products->OwnProduct = own;
                   return products;
               },
               false, own)
        .value(0);
}

void RegisterProductsWindow()
{
    TReferenceWindow window;
    window.Caption = QStringLiteral("Справочник готовой продукции");
    window.HelpTopic = QStringLiteral("product.htm");
    window.PickerModal = false;
    window.MarkSettings = true;
    // The table name is ignored, as this window has one form of key handling for its callers.
    window.Make = [](const QString&) { return new TFProdrefP; };
    RegisterReferenceWindow(QStringLiteral("SPRPPR"), window);
}

}   // namespace prodref

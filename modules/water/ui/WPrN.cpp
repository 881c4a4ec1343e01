/*
 * Edits an enterprise's products with their yearly output, and the water use and discharge norms
 * per unit of each product. OpenEnterprise loads the product list into prod; every move in it, or
 * in the balance list prod1, ends in openNorms, which reloads both norm sets for the product that
 * currentProduct names. Typed norms bypass the grid's own statement: TypeNorm writes them to the
 * table and requeries. The page shown in Pages decides which list is the master, so methods that
 * switch pages read the current product first. Pending edits are posted before data is reloaded,
 * cleared, deleted or printed.
 */
#include "modules/water/ui/WPrN.h"

#include "modules/water/core/HydroState.h"
#include "modules/water/core/NullableNumbers.h"
#include "modules/water/core/ProductNorms.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WaterNavigator.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// The product row and its year row come as one record with two keys: ID is the key in SPRPPR, IDY
// the key in SPRPPRY. The update statement uses the first, BeforePost the second.
const QString ProductColumns = QStringLiteral(
    "p.ID, p.KODP, p.OKP, p.NKOB, p.GOST, p.NAMEGOST, p.KEI, p.NKEI, p.PRMOSH, y.ID IDY, y.YEAR_, y.PVRG, y.PLAN_, "
    "y.PSUMM, y.VRG, y.VIP, y.SUMM");

// The left join keeps every indicator of the given TIP, also those without a value row for the
// product and year. Such a row has a null ID, so the sets are relocated by IDPP, which is filled
// in each row. POK3 is selected for tip 0 alone; the discharge set has no such field.
QString NormSelect(int tip)
{
    return QStringLiteral("select v.ID, i.ID IDPP, i.TIP, i.NAME, i.ZG, i.CHTO, v.POK0, v.POK1, v.POK2, %1 v.VSG from "
                          "WP_VVPTO i left join WP_VVPTO_POK v on v.TIP = i.TIP and v.IDP = i.ID and v.YEAR_ = :YEAR_ and "
                          "v.PROD = :PROD where i.TIP = %2 order by i.ID")
        .arg(tip == 0 ? QStringLiteral("v.POK3,") : QString())
        .arg(tip);
}

// The value field's digit in CHTO: POK0..POK3 by their fourth character, VSG '4'.
QChar DigitOf(const QString& fieldName)
{
    // Any name that doesn't start with POK yields '4', the NAME column too, so callers keep that
    // one out: normsAfterScroll starts at column 1 and the cell painting tests the name first.
    const QString name = fieldName.toUpper();
    return name.startsWith(QLatin1String("POK")) ? name.at(3) : QLatin1Char('4');
}

QLabel* Header(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return label;
}

}   // namespace

// Builds both pages, the two norm grids and the handlers, but loads no data; the lists stay closed
// until OpenEnterprise runs.
TFWPrN::TFWPrN(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("FWPrN"));
    setWindowTitle(QStringLiteral("Выпускаемая продукция. Нормы водопотребления и водоотведения"));
    prod = CreateDataSet();
    // A row here is a join of two tables, so the grid may neither add nor remove one. Removal goes
    // through DeleteProduct, which also clears the dependent tables.
    prod->CanInsert = prod->CanDelete = false;
    potr = CreateDataSet();
    otv = CreateDataSet();
    for (TkvIBDataSet* norms : {potr, otv}) {
        norms->CanInsert = norms->CanDelete = false;
        // typed values are written by TypeNorm, which makes the value row first; the statement only
        // lets the grid edit
        norms->ModifySQL().SetText(QStringLiteral("update WP_VVPTO_POK set POK0 = :POK0 where ID = :ID"));
    }
    prod1 = new TkvMemoryData;
    // The width follows from the first letter: NAMEGOST, NKEI and NKOB get 1000 characters, ID,
    // OKP and GOST get 250. A new text field whose name starts with N takes the wide size without
    // further notice.
    for (const char* name : {"ID", "OKP", "GOST", "NAMEGOST", "NKEI", "NKOB"})
        prod1->FieldDefs().Add(QString::fromLatin1(name), ftString, name[0] == 'N' ? 1000 : 250);
    prod1->FieldDefs().Add(QStringLiteral("PRMOSH"), ftFloat, 0);
    for (int i = 1; i <= 5; ++i)
        prod1->FieldDefs().Add(QStringLiteral("P%1").arg(i), ftFloat, 0);
    // Editing is allowed on the set because ShowBalance fills it by Append and Post; the user
    // can't change it, since its grid KVGrid3 is read-only.
    prod1->CanEdit = prod1->CanInsert = prod1->CanDelete = true;
    prodSource_ = new TDataSource(prod);
    balanceSource_ = new TDataSource(prod1);
    potrSource_ = new TDataSource(potr);
    otvSource_ = new TDataSource(otv);

    QVBoxLayout* layout = CreateDocPanel();
    auto* split = new QSplitter(Qt::Vertical, DocPanel);
    layout->addWidget(split, 1);
    // The order of adding matters: the product list becomes index 0 and the balance index 1, and
    // balanceShown compares with 1.
    Pages = new QStackedWidget(split);
    Pages->setObjectName(QStringLiteral("PageControl1"));

    auto* productPage = new QWidget(Pages);
    auto* productLayout = new QVBoxLayout(productPage);
    productLayout->addWidget(Header(productPage, QStringLiteral("Наименование выпускаемой продукции и объемы выпуска")));
    auto* bar = new QToolBar(productPage);
    ProductionAction = bar->addAction(QStringLiteral("Продукция"));
    QToolButton* clear = ClearButton = AddBarButton(bar, "ClearButton", QStringLiteral("Очистить"));
    clear->setEnabled(false);
    auto* clearMenu = new QMenu(clear);
    QAction* clearYear = clearMenu->addAction(QStringLiteral("Очистить данные за текущий год"));
    QAction* deleteProduct = clearMenu->addAction(QStringLiteral("Удалить вид продукции и данные за все годы"));
    clear->setMenu(clearMenu);
    // With this mode a click on the button itself runs ClearYear at once, while the arrow opens
    // the menu that also offers the deletion.
    clear->setPopupMode(QToolButton::MenuButtonPopup);
    QToolButton* balance = AddBarButton(bar, "BalanceButton", QStringLiteral("Баланс"));
    QToolButton* print = AddBarButton(bar, "PrintButton", QStringLiteral("Печать"));
    auto* printMenu = new QMenu(print);
    LimitsAction = printMenu->addAction(QStringLiteral("Лимиты водопользования"));
    LimitsAction->setObjectName(QStringLiteral("LimitsAction"));
    LimitsAction->setEnabled(TaskVariant != 2);
    QAction* table = printMenu->addAction(
        QStringLiteral("Экологический паспорт. Таблица 6.5.13 - Нормы водопотребления и водоотведения на единицу продукции"));
    print->setMenu(printMenu);
    print->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(new QLabel(QStringLiteral(" Перечень продукции "), bar));
    ListFilter = new QComboBox(bar);
    ListFilter->setObjectName(QStringLiteral("ListFilter"));
    ListFilter->addItems({QStringLiteral("Полный"), QStringLiteral("Выпускаемая в текущем году"),
                          QStringLiteral("Использующая воду")});
    bar->addWidget(ListFilter);
    productLayout->addWidget(bar);
    productLayout->addWidget(new QLabel(QStringLiteral("План / Факт: раб.дн., количество, сумма"), productPage));
    KVGrid6 = new TKVGrid(productPage);
    KVGrid6->setObjectName(QStringLiteral("KVGrid6"));
    KVGrid6->SetDataSource(prodSource_);
    // The order is relied on by index: column 0 (OKP) and column 3 (NKEI) get the selection
    // button, and openNorms fits column 2 (NAMEGOST) to the grid. Inserting a column means
    // changing those numbers as well.
    const std::pair<const char*, const char*> productColumns[] = {
        {"OKP", "ОКП"},          {"GOST", "ТУ, ГОСТ"}, {"NAMEGOST", "Наименование по ТУ, ГОСТ"}, {"NKEI", "Ед.изм."},
        {"PRMOSH", "Пр.мощность"}, {"PVRG", "Раб.дн."}, {"PLAN_", "Количество"}, {"PSUMM", "Сумма, руб."},
        {"VRG", "Раб.дн."},      {"VIP", "Количество"}, {"SUMM", "Сумма, руб."}};
    for (const auto& [field, title] : productColumns)
        AddGridColumn(KVGrid6, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(80);
    KVGrid6->Columns()[0]->ButtonStyle = cbsEllipsis;
    KVGrid6->Columns()[3]->ButtonStyle = cbsEllipsis;
    productLayout->addWidget(KVGrid6, 1);
    OkpName = new QPlainTextEdit(productPage);
    OkpName->setReadOnly(true);
    OkpName->setMaximumHeight(40);
    GostName = new QPlainTextEdit(productPage);
    GostName->setReadOnly(true);
    GostName->setMaximumHeight(40);
    productLayout->addWidget(new QLabel(QStringLiteral("Наименование по ОКП"), productPage));
    productLayout->addWidget(OkpName);
    productLayout->addWidget(new QLabel(QStringLiteral("Наименование по ТУ, ГОСТ"), productPage));
    productLayout->addWidget(GostName);
    Pages->addWidget(productPage);

    auto* balancePage = new QWidget(Pages);
    auto* balanceLayout = new QVBoxLayout(balancePage);
    balanceLayout->addWidget(Header(balancePage, QStringLiteral("Водный баланс выпускаемой продукции, м3/ед.продукции")));
    auto* balanceBar = new QToolBar(balancePage);
    QToolButton* back = AddBarButton(balanceBar, "BackButton", QStringLiteral("Назад"));
    balanceLayout->addWidget(balanceBar);
    KVGrid3 = new TKVGrid(balancePage);
    KVGrid3->setObjectName(QStringLiteral("KVGrid3"));
    KVGrid3->ReadOnly = true;
    KVGrid3->SetDataSource(balanceSource_);
    const std::pair<const char*, const char*> balanceColumns[] = {
        {"OKP", "ОКП"},     {"GOST", "ТУ, ГОСТ"},     {"NAMEGOST", "Наименование по ТУ, ГОСТ"},
        {"NKEI", "Ед.изм."}, {"PRMOSH", "Пр.мощность"}, {"P1", "Использовано"},
        {"P2", "Обор.в/снаб."}, {"P3", "Повт.в/снаб."}, {"P4", "Стоки"}, {"P5", "Исп.+потери"}};
    for (const auto& [field, title] : balanceColumns)
        AddGridColumn(KVGrid3, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(80);
    balanceLayout->addWidget(KVGrid3, 1);
    Pages->addWidget(balancePage);

    auto* normPages = new QTabWidget(split);
    normPages->setObjectName(QStringLiteral("PageControl2"));
    normPages->setMaximumHeight(360);
    // The number of titles decides how many value columns a grid gets. Water use passes five and
    // reaches POK3; discharge passes four and stops at VSG, in step with NormSelect, which gives
    // POK3 only to tip 0.
    const auto normPage = [&](const QString& caption, const QString& header, TDataSource* source, const char* name,
                              const QStringList& titles) {
        auto* page = new QWidget(normPages);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(Header(page, header));
        auto* grid = new TKVGrid(page);
        grid->setObjectName(QLatin1String(name));
        grid->SetDataSource(source);
        AddGridColumn(grid, QStringLiteral("NAME"), QStringLiteral("Наименование показателя"), QString(), true)->SetWidth(300);
        // POK3 stands last, after the total, so that the shorter title list can simply leave it
        // off.
        const char* fields[] = {"POK0", "POK1", "POK2", "VSG", "POK3"};
        for (int i = 0; i < titles.size(); ++i)
            AddGridColumn(grid, QString::fromLatin1(fields[i]), titles[i])->SetWidth(90);
        pageLayout->addWidget(grid, 1);
        normPages->addTab(page, caption);
        return grid;
    };
    KVGrid1 = normPage(QStringLiteral("Водопотребление"),
                       QStringLiteral("Водопотребление и использование в продукции, м3/ед.продукции"), potrSource_, "KVGrid1",
                       {QStringLiteral("Основн.пр-во"), QStringLiteral("Вспомог.пр-во"), QStringLiteral("Хозбыт.нужды"),
                        QStringLiteral("Всего"), QStringLiteral("Использ.в прод-ции")});
    KVGrid2 = normPage(QStringLiteral("Водоотведение"), QStringLiteral("Водоотведение, м3/ед.продукции"), otvSource_, "KVGrid2",
                       {QStringLiteral("Производственные"), QStringLiteral("Хозбытовые"), QStringLiteral("Фильтрационные"),
                        QStringLiteral("Всего")});
    for (TKVGrid* grid : {KVGrid1, KVGrid2})
        grid->OnGetCellParams = [grid](QObject*, TField* field, QFont& font, QColor&, QColor& background, bool) {
            TDataSet* norms = grid->DataSource()->DataSet();
            if (!norms->Active() || norms->IsEmpty() || !field)
                return;
            const int zg = norms->FieldByName(QStringLiteral("ZG"))->AsInteger();
            const QColor face = grid->palette().color(QPalette::Button);
            font.setBold(zg == 1 || zg == 2);
            if (zg == 1)
                background = face;
            const QString name = field->FieldName.toUpper();
            if ((name.startsWith(QLatin1String("POK")) || name == QLatin1String("VSG")) &&
                !NormColumnTyped(norms->FieldByName(QStringLiteral("CHTO"))->AsString(), DigitOf(name)))
                background = face;
        };

    prod->AfterScroll = [this](TDataSet*) { openNorms(); };
    // Posting a product takes two updates. The data set's own statement writes only the SPRPPR
    // columns by ID, so the six output columns are written here to SPRPPRY by IDY; AfterPost then
    // commits.
    prod->BeforePost = [this](TDataSet*) {
        // the year's columns belong to the output row
        mdm::DM->ExecSQL(QStringLiteral("update SPRPPRY set PVRG = :PVRG, PLAN_ = :PLAN_, PSUMM = :PSUMM, VRG = :VRG, VIP = "
                                        ":VIP, SUMM = :SUMM where ID = :ID"),
                         {prod->FieldByName(QStringLiteral("PVRG"))->AsVariant(),
                          prod->FieldByName(QStringLiteral("PLAN_"))->AsVariant(),
                          prod->FieldByName(QStringLiteral("PSUMM"))->AsVariant(),
                          prod->FieldByName(QStringLiteral("VRG"))->AsVariant(),
                          prod->FieldByName(QStringLiteral("VIP"))->AsVariant(),
                          prod->FieldByName(QStringLiteral("SUMM"))->AsVariant(),
                          prod->FieldByName(QStringLiteral("IDY"))->AsVariant()});
    };
    prod->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    potr->AfterScroll = [this](TDataSet*) { normsAfterScroll(potr, KVGrid1); };
    otv->AfterScroll = [this](TDataSet*) { normsAfterScroll(otv, KVGrid2); };
    // Only columns 0 and 3 carry a button, so any index other than 0 is taken as the unit of
    // measure. A third button column would need its own branch.
    KVGrid6->OnEditButtonClick = [run = ShowingErrors(this, [this] {
                                      if (KVGrid6->SelectedIndex() == 0)
                                          editCode("OKP", QStringLiteral("okp_pol"), "OKP");
                                      else
                                          editCode("KEI", QStringLiteral("kleik"), "KEI");
                                  })](QObject*) { run(); };

    connect(ProductionAction, &QAction::triggered, this, ShowingErrors(this, [this] {
                ShowOtherModuleTask(QStringLiteral("prodref"), QStringLiteral("301"), false);
                SetListFilter(filter_);
            }));
    connect(clear, &QToolButton::clicked, this, ShowingErrors(this, [this] { ClearYear(); }));
    // the grid and the button may go before the window while it is destroyed
    connect(qApp, &QApplication::focusChanged, this,
            [discharge = QPointer<TKVGrid>(KVGrid2), button = QPointer<QToolButton>(ClearButton)](QWidget*, QWidget* now) {
                if (discharge && button)
                    button->setEnabled(now && (now == discharge || discharge->isAncestorOf(now)));
            });
    connect(clearYear, &QAction::triggered, this, ShowingErrors(this, [this] { ClearYear(); }));
    connect(deleteProduct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteProduct(); }));
    connect(balance, &QToolButton::clicked, this, ShowingErrors(this, [this] { ShowBalance(); }));
    connect(back, &QToolButton::clicked, this, ShowingErrors(this, [this] { HideBalance(); }));
    connect(LimitsAction, &QAction::triggered, this, ShowingErrors(this, [this] { N4Click(); }));
    connect(table, &QAction::triggered, this, ShowingErrors(this, [this] { N65131Click(); }));
    connect(ListFilter, &QComboBox::currentIndexChanged, this,
            ShowingErrors(this, [this] { SetListFilter(ListFilter->currentIndex()); }));
    setWindowState(Qt::WindowMaximized);
}

TFWPrN::~TFWPrN()
{
    // Posting the last edits may fail, and an exception must not leave a destructor, so a failure
    // here is swallowed and the window still goes away.
    try {
        closeData();
        prod1->Close();
    } catch (...) {
    }
    // The panel goes first because its grids refer to the data sources deleted next; prod1 follows
    // after its source.
    delete DocPanel.data();
    for (TDataSource* source : {prodSource_, balanceSource_, potrSource_, otvSource_})
        delete source;
    delete prod1;
}

// Posts all three sets before closing any of them, then closes the norms ahead of prod, the list
// they depend on. OpenEnterprise calls this before it changes the context, so pending edits are
// still posted under the old enterprise and year.
void TFWPrN::closeData()
{
    PostAndCommit(*potr, false);
    PostAndCommit(*otv, false);
    PostAndCommit(*prod);
    otv->Close();
    potr->Close();
    prod->Close();
}

bool TFWPrN::balanceShown() const
{
    return Pages->currentIndex() == 1;
}

// The ID of the product whose norms are shown, taken from prod1 while the balance page is up and
// from prod otherwise. An empty string means there is no product; TypeNorm, ClearYear and
// DeleteProduct stop on it, while openNorms still lists the indicators.
QString TFWPrN::currentProduct() const
{
    TDataSet* master = balanceShown() ? static_cast<TDataSet*>(prod1) : prod;
    return master->Active() && !master->IsEmpty() ? master->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

// Switches the window to another enterprise within the year in use. The order is fixed: old edits
// are posted, the context is set, missing year rows are made, and only then is the list read.
void TFWPrN::OpenEnterprise(const QString& kodp, const QString& region)
{
    closeData();
    SetWorkContext(kodp, region, Year());
    CurKODP = kodp;
    CurRegion = region;
    region_ = region;
    ProductionAction->setEnabled(IsFullRegion(region));
    // The query below joins SPRPPRY with an inner join, so a product without a row for this year
    // would drop out of the list. Making the rows first keeps it visible.
    EnsureProductYearRows(kodp, Year());
    // Detached while the list is opened and fetched, or each scroll on the way could reload both
    // norm sets. SetListFilter at the end calls openNorms once for the final row.
    prod->AfterScroll = nullptr;
    prod->SelectSQL().SetText(QStringLiteral("select ") + ProductColumns +
                              QStringLiteral(" from SPRPPR p join SPRPPRY y on y.ID1 = p.ID and y.YEAR_ = :YEAR_ where "
                                             "p.KODP = :KODP order by p.ID"));
    prod->ModifySQL().SetText(QStringLiteral("update SPRPPR set OKP = :OKP, GOST = :GOST, NAMEGOST = :NAMEGOST, KEI = :KEI, "
                                             "PRMOSH = :PRMOSH where ID = :ID"));
    prod->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(Year());
    prod->Params().ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    prod->Open();
    prod->FetchAll();
    prod->AfterScroll = [this](TDataSet*) { openNorms(); };
    SetListFilter(filter_);
}

// The filter is the index in ListFilter: 0 full, 1 produced this year, 2 using water. It is
// remembered even when the list is closed, and OpenEnterprise applies it once the data is there.
// Applying it moves to the first listed product.
void TFWPrN::SetListFilter(int filter)
{
    filter_ = filter;
    if (!prod->Active())
        return;
    prod->SetFiltered(false);
    prod->SetOnFilterRecord([this](TDataSet* products, bool& accept) {
        accept = ProductListed(filter_, products->FieldByName(QStringLiteral("ID"))->AsString(), Year(),
                               OptionalNumber(products->FieldByName(QStringLiteral("PLAN_"))->AsVariant()),
                               OptionalNumber(products->FieldByName(QStringLiteral("VIP"))->AsVariant()));
    });
    prod->SetFiltered(true);
    prod->First();
    // Called outright so that the names and norms also follow when the filter leaves no product at
    // all.
    openNorms();
}

// Reloads both norm sets for the current product. The two name boxes are filled from prod even
// while the balance is shown, as they stand on the product page; HideBalance calls this again on
// the way back.
void TFWPrN::openNorms()
{
    const QString product = currentProduct();
    if (prod->Active() && !prod->IsEmpty()) {
        OkpName->setPlainText(prod->FieldByName(QStringLiteral("NKOB"))->AsString());
        GostName->setPlainText(prod->FieldByName(QStringLiteral("NAMEGOST"))->AsString());
    } else {
        OkpName->clear();
        GostName->clear();
    }
    for (int tip : {0, 1}) {
        TkvIBDataSet* norms = tip == 0 ? potr : otv;
        // A pending edit belongs to the product shown until now, so it is posted before the set is
        // closed and given the new PROD.
        PostAndCommit(*norms, false);
        // No scroll handling while the rows are fetched; the handler is put back below and then
        // called once by hand for the row the set stands on.
        norms->AfterScroll = nullptr;
        norms->Close();
        norms->SelectSQL().SetText(NormSelect(tip));
        norms->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(Year());
        norms->Params().ParamByName(QStringLiteral("PROD")).SetAsString(product);
        norms->Open();
        norms->FetchAll();
        // Routes typing in the value fields to TypeNorm, and is repeated after each opening.
        // FindField gives nothing for POK3 in the discharge set, hence the test.
        for (const char* field : {"POK0", "POK1", "POK2", "POK3", "VSG"})
            if (TField* value = norms->FindField(QString::fromLatin1(field)))
                value->OnSetText = [this, norms](TField* sender, const QString& text) { TypeNorm(norms, sender, text); };
        norms->AfterScroll = [this, norms](TDataSet*) { normsAfterScroll(norms, norms == potr ? KVGrid1 : KVGrid2); };
        normsAfterScroll(norms, tip == 0 ? KVGrid1 : KVGrid2);
    }
    for (TKVGrid* grid : {KVGrid1, KVGrid2})
        FitColumnToGrid(grid, 0, 100);
    FitColumnToGrid(KVGrid6, 2, 100);
}

// Adapts editing to the current row: with ZG 1 the whole row is closed, otherwise each value
// column opens or closes by its digit in CHTO. Column 0 is the indicator name, which is always
// read-only and has no digit.
void TFWPrN::normsAfterScroll(TkvIBDataSet* norms, TKVGrid* grid)
{
    if (!norms->Active() || norms->IsEmpty())
        return;
    norms->CanEdit = norms->FieldByName(QStringLiteral("ZG"))->AsInteger() != 1;
    const QString chto = norms->FieldByName(QStringLiteral("CHTO"))->AsString();
    for (int i = 1; i < grid->Columns().Count(); ++i)
        grid->Columns()[i]->SetReadOnly(!NormColumnTyped(chto, DigitOf(grid->Columns()[i]->FieldName())));
}

// Stores one typed norm. The grid's edit is cancelled and the value written straight to
// WP_VVPTO_POK, because the indicator may have no value row yet for this product and year; then
// the row total is recalculated and the set reread.
void TFWPrN::TypeNorm(TkvIBDataSet* norms, TField* field, const QString& text)
{
    if (typing_)
        return;
    // Cancelling and requerying touch the same fields, so a nested call is ignored. The guard
    // clears the flag on every way out, an exception included; otherwise typing would stay
    // blocked.
    typing_ = true;
    auto release = qScopeGuard([this] { typing_ = false; });
    const QString product = currentProduct();
    if (product.isEmpty()) {
        norms->Cancel();
        return;
    }
    const QString chto = norms->FieldByName(QStringLiteral("CHTO"))->AsString();
    const QString column = field->FieldName.toUpper();
    // Checks the row and column again, whatever the grid's read-only state, and drops the edit if
    // the cell isn't open for typing.
    if (norms->FieldByName(QStringLiteral("ZG"))->AsInteger() == 1 || !NormColumnTyped(chto, DigitOf(column))) {
        norms->Cancel();
        return;
    }
    // An emptied cell is stored as null, not as zero: blanks give null, "0" gives 0. Conversion
    // and the reading of TIP and IDPP come before Cancel, while the edited row is still at hand.
    const QVariant value = text.trimmed().isEmpty() ? QVariant() : QVariant(StrToFloat(text));
    const int tip = norms->FieldByName(QStringLiteral("TIP"))->AsInteger();
    const int indicator = norms->FieldByName(QStringLiteral("IDPP"))->AsInteger();
    norms->Cancel();
    const QString id = NormValueRow(product, Year(), tip, indicator, KODP());
    // A column name can't be a bound parameter, so it is put into the text. It is one of POK0 to
    // POK3 or VSG, the only fields that openNorms connects to this method.
    mdm::DM->ExecSQL(QStringLiteral("update WP_VVPTO_POK set %1 = :V where ID = :ID").arg(column), {value, id});
    // The parts are read back after the write, so the total counts the new value together with the
    // stored ones. If VSG itself was typed, it arrives as the fourth number. POK3 takes no part in
    // the total.
    const std::vector<QVariantList> row =
        mdm::DM->QueryRows(QStringLiteral("select POK0, POK1, POK2, VSG from WP_VVPTO_POK where ID = :ID"), {id});
    if (!row.empty())
        mdm::DM->ExecSQL(QStringLiteral("update WP_VVPTO_POK set VSG = :VSG where ID = :ID"),
                         {NullableNumber(NormRowTotal(chto, OptionalNumber(row.front().value(0)),
                                                      OptionalNumber(row.front().value(1)),
                                                      OptionalNumber(row.front().value(2)),
                                                      OptionalNumber(row.front().value(3)))),
                          id});
    mdm::DM->MainTR.CommitRetaining();
    // Found again by IDPP, because the ID was null before if this was the indicator's first value.
    norms->ReQueryAndRelocate(QStringLiteral("IDPP"));
    if (norms == potr)
        otv->ReQueryAndRelocate(QStringLiteral("IDPP"));
}

// Fills prod1 with the balance of each product of the enterprise and makes it the master list. The
// list filter isn't applied here, so products hidden on the first page appear too.
void TFWPrN::ShowBalance()
{
    if (!prod->Active() || prod->IsEmpty())
        return;
    const QString current = currentProduct();
    prod1->Close();
    prod1->Open();
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select cast(ID as varchar(20)), OKP, GOST, NAMEGOST, NKEI, NKOB, PRMOSH from SPRPPR where KODP = "
                            ":KODP order by ID"),
             {KODP()})) {
        prod1->Append();
        // Same order as the columns of the select above, since values are assigned by position; a
        // change in one list needs the same change in the other.
        const char* fields[] = {"ID", "OKP", "GOST", "NAMEGOST", "NKEI", "NKOB", "PRMOSH"};
        for (int i = 0; i < 7; ++i)
            prod1->FieldByName(QString::fromLatin1(fields[i]))->SetAsVariant(row.value(i));
        // The five results go to P1 to P5 in order: element 0 to P1, the used water, and element 4
        // to P5, use plus losses.
        const std::array<double, 5> balance = ProductBalance(row.value(0).toString(), Year());
        for (int i = 0; i < 5; ++i)
            prod1->FieldByName(QStringLiteral("P%1").arg(i + 1))->SetAsFloat(balance[std::size_t(i)]);
        prod1->Post();
    }
    // The product is located before the scroll handler is attached, and the page is switched
    // before openNorms, because currentProduct reads prod1 only once the balance page is up. The
    // norms are thus loaded once, for the right row.
    prod1->Locate(QStringLiteral("ID"), current, {});
    prod1->AfterScroll = [this](TDataSet*) { openNorms(); };
    Pages->setCurrentIndex(1);
    openNorms();
    FitColumnToGrid(KVGrid3, 2, 100);
}

void TFWPrN::HideBalance()
{
    // Read before the page is switched, while currentProduct still refers to prod1. The handler is
    // detached so that closing prod1 can't start a reload.
    const QString current = currentProduct();
    prod1->AfterScroll = nullptr;
    Pages->setCurrentIndex(0);
    prod1->Close();
    // The list keeps its filter, so a product picked in the balance may not be in it; openNorms
    // then shows the norms of the row prod really stands on.
    if (!current.isEmpty())
        prod->Locate(QStringLiteral("ID"), current, {});
    openNorms();
}

// Clears the current product's data for the year without asking. It does nothing on the balance
// page. Pending edits are posted first, so that they can't be written back after the clearing.
void TFWPrN::ClearYear()
{
    const QString product = currentProduct();
    if (product.isEmpty() || balanceShown())
        return;
    PostAndCommit(*prod);
    ClearProductYear(product, Year());
    prod->ReQueryAndRelocate(QStringLiteral("ID"));
    openNorms();
}

void TFWPrN::DeleteProduct()
{
    const QString product = currentProduct();
    if (product.isEmpty() || balanceShown())
        return;
    QMessageBox question(QMessageBox::Question, ModuleCaption,
                         QStringLiteral("Удалить вид продукции и его данные за все годы?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    if (question.exec() != QMessageBox::Yes)
        return;
    // Posted before the deletion, as an open edit would otherwise be left on a row that no longer
    // exists.
    PostAndCommit(*prod);
    // Dependent rows go before the product itself, and a single commit follows the four
    // statements. The product ID is held as text, so the ID columns are cast to match it, while
    // PROD is compared directly.
    for (const char* statement : {"delete from WP_VVPTO_POK where PROD = :PROD",
                                  "delete from SPRPPRY where cast(ID1 as varchar(20)) = :PROD",
                                  "delete from SPRPPRS where cast(ID2 as varchar(20)) = :PROD",
                                  "delete from SPRPPR where cast(ID as varchar(20)) = :PROD"})
        mdm::DM->ExecSQL(QString::fromLatin1(statement), {product});
    mdm::DM->MainTR.CommitRetaining();
    // A plain requery, since the deleted product can't be located again.
    prod->ReQuery();
    openNorms();
}

// Brings the previous year's norms into the current year and keeps the selected product; edits are
// posted first so that the copy works on stored data.
void TFWPrN::Transfer()
{
    PostAndCommit(*prod);
    CopyPreviousYearNorms(KODP(), Year());
    prod->ReQueryAndRelocate(QStringLiteral("ID"));
    openNorms();
}

// Lets the user pick a code for the current product; codeField gives the code offered at the
// start, field receives the choice. An empty result leaves the row untouched.
void TFWPrN::editCode(const char* field, const QString& classifier, const char* codeField)
{
    if (!prod->Active() || prod->IsEmpty())
        return;
    const QString code = klunit::SelectClassifierCode(
        classifier, QString(), prod->FieldByName(QString::fromLatin1(codeField))->AsString(), QString(), nullptr, false, true);
    if (code.isEmpty())
        return;
    StartEdit(*prod);
    prod->FieldByName(QString::fromLatin1(field))->SetAsString(code);
    prod->Post();
    // Rereads the row because the post writes only the code; the names NKOB and NKEI shown with it
    // come from the query.
    prod->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TFWPrN::N4Click()
{
    PostAndCommit(*prod);
    // Repeats the condition that disables the menu item, for calls that don't come through the
    // menu.
    if (TaskVariant == 2)
        return;
    const TLimitRows rows = LimitCalculationRows(KODP(), Year());
    TkvMemoryData norms, volumes, discharge;
    // Makes count text fields P1, P2 and so on. The first two hold 1000 characters and the rest
    // 20, except P3 and P4 of the norms set, which hold 1.
    const auto define = [](TkvMemoryData& set, int count, bool emptyThreeAndFour) {
        for (int i = 1; i <= count; ++i)
            set.FieldDefs().Add(QStringLiteral("P%1").arg(i), ftString,
                                i <= 2 ? 1000 : emptyThreeAndFour && (i == 3 || i == 4) ? 1 : 20);
        set.Open();
    };
    define(norms, 38, true);
    define(volumes, 40, false);
    define(discharge, 14, false);
    // Values go by position, the first item of a line to P1, so a line may not be longer than the
    // set's field count: 38, 40 and 14. Empty items are skipped and their fields stay unset.
    const auto fill = [](TkvMemoryData& set, const QList<QStringList>& lines) {
        for (const QStringList& line : lines) {
            set.Append();
            for (int i = 0; i < line.size(); ++i)
                if (!line[i].isEmpty())
                    set.Fields()[i]->SetAsString(line[i]);
            set.Post();
        }
    };
    fill(norms, rows.Norms);
    fill(volumes, rows.Volumes);
    fill(discharge, rows.Discharge);
    const QStringList variables{
        QStringLiteral("ТИТУЛ=РАСЧЕТ ЛИМИТА ВОДОПОТРЕБЛЕНИЯ НА %1 ГОД").arg(Year()),
        QStringLiteral("ngdu=") + mdm::DM->GetSQL(QStringLiteral("select PNAZ from B0002 where KOD = :KOD"), {KODP()})};
    PrintTemplate(QStringLiteral("Lim_vp.dbr"), &variables, QString(), QList<TDataSet*>{&norms, &volumes, &discharge});
}

void TFWPrN::N65131Click()
{
    PrintNormsTable(0);
}

// No data sets are passed to these templates, unlike in N4Click, so the edits have to be posted
// before printing. Index 0 picks the first template, any other index the second.
void TFWPrN::PrintNormsTable(int index)
{
    PostAndCommit(*prod);
    PrintTemplate(index == 0 ? QStringLiteral("EP_T65_13.dbr") : QStringLiteral("TEB_T9_3_3.dbr"));
}

void ShowProductNorms(int task)
{
    auto* window = new TFWPrN;
    // The year is set before OpenEnterprise, which takes it from Year(). Without a chosen year the
    // current calendar year is used.
    window->SetWorkContext(CurKODP, CurRegion, CurYear > 0 ? CurYear : QDate::currentDate().year());
    // Task 258 only prints the table: the window is filled, never shown here, and deleted after
    // printing.
    if (task == 258) {
        window->OpenEnterprise(CurKODP, CurRegion);
        window->N65131Click();
        delete window;
        return;
    }
    RunDockedWithTransfer(window);
}

}   // namespace hydrouse

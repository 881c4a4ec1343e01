#include "modules/waste/ui/form2tp/ListForms.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/OutputFormSql.h"
#include "modules/waste/ui/WasteOpeners.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Params.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace waste {

namespace {

QWidget* Panel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    return panel;
}

QLineEdit* CountBox(QBoxLayout* layout, const QString& label, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, parent));
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setMaximumWidth(90);
    row->addWidget(box);
    row->addStretch(1);
    layout->addLayout(row);
    return box;
}

}   // namespace

// ---- enterprise lists ----

TEnterpriseListForm::TEnterpriseListForm(const QString& caption, int totalsMode, bool analysis)
    : TOutputForm(caption), totalsMode_(totalsMode)
{
    List = AddDataSet("List");
    Grid = AddGrid(this, List, QString(),
                   {{"INN", "ИНН", "ИНН", 90},
                    {"OKPO", "ОКПО", "ОКПО", 80},
                    {"NAME", "", "Наименование предприятия", 200},
                    {"OKVED_NAME", "Наименование", "Вид экономической деятельности (по ОКВЭД)", 200},
                    {"OKVED", "Код", "Код по ОКВЭД", 60},
                    {"FACTOB", "т/год", "Объем образования отходов по 2-тп(отходы), т/год", 90}});
    if (analysis)
        AddGridColumns(Grid, {{"FACTOBP", "т/год", "Объем образования отходов по расчету платы, т/год", 90},
                              {"FACTOBT", "т/год", "Объем образования отходов по тех. отчету, т/год", 90}});
    Grid->OnTitleClick = [this](TColumn* column) { Reload(sort_.Click(column->FieldName()), true); };
    AddMemo(Body, QStringLiteral("Наименование\r\nпредприятия:"), List, QStringLiteral("NAME"));
    AddMemo(Body, QStringLiteral("Адрес:"), List, QStringLiteral("ADDRES"));
    AddMemo(Body, QStringLiteral("Вид экономической\r\nдеятельности (по ОКВЭД)"), List, QStringLiteral("OKVED_NAME"));
    TotalsLabel = new QLabel(this);
    TotalsLabel->setObjectName(QStringLiteral("TotalsLabel"));
    Body->addWidget(TotalsLabel);
    List->AfterScroll = [this](TDataSet*) { RefreshMemos(); };
}

void TEnterpriseListForm::Reload(const QString& orderClause, bool showWait)
{
    orderClause_ = orderClause;
    Waiting(showWait, [&] {
        List->CloseAndClearSql();
        List->SelectSQL().SetText(Statement(orderClause));
        BindContext(List);
        BindStatement();
        List->Open();
        List->FetchAll();
        List->First();
        FormatVolumes(List);
        TotalsLabel->setText(TotalsText(totalsMode_));
        RefreshMemos();
    });
}

TOF_2tplistWnd::TOF_2tplistWnd(int variant)
    : TEnterpriseListForm(QStringLiteral("Перечень предприятий, представивших отчеты по форме 2-тп(отходы)"), 4,
                          variant == 1),
      Variant(variant)
{
    setObjectName(QStringLiteral("OF_2tplistWnd"));
    Reload(QString(), false);
}

QString TOF_2tplistWnd::Statement(const QString& orderClause) const
{
    return Make2tpListSql(orderClause);
}

void TOF_2tplistWnd::BindStatement()
{
    List->Params().ParamByName(QStringLiteral("pMODE")).SetAsString(QString::number(Variant));
    List->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp.isEmpty() ? QStringLiteral("0") : WS.Kodp);
}

TOF_LimitListWnd::TOF_LimitListWnd()
    : TEnterpriseListForm(QStringLiteral("Перечень предприятий, имеющих действующие лимиты..."), 64, false)
{
    setObjectName(QStringLiteral("OF_LimitListWnd"));
    Reload(QString(), false);
}

QString TOF_LimitListWnd::Statement(const QString& orderClause) const
{
    return MakeLimitListSql(orderClause);
}

void RefreshOf2tpList(TOF_2tplistWnd* form, const QString& orderClause, bool showWait)
{
    form->Reload(orderClause, showWait);
}

void RefreshOfLimitList(TOF_LimitListWnd* form, const QString& orderClause, bool showWait)
{
    form->Reload(orderClause, showWait);
}

// ---- wastes and their enterprises ----

TWasteListForm::TWasteListForm(const QString& caption, std::initializer_list<TGridColumnSpec> factoryColumns,
                               const QString& factoryTitle)
    : TOutputForm(caption)
{
    auto* splitter = new QSplitter(Qt::Vertical, this);
    Body->addWidget(splitter, 1);
    QWidget* upper = Panel(splitter);
    QWidget* lower = Panel(splitter);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);

    Wastes = AddDataSet("Wastes");
    WasteGrid = AddGrid(upper, Wastes, QStringLiteral("Перечень отходов производства и потребления (из 2-тп(отходы)):"),
                        {{"KTV", "Код по ФККО", "Код отхода по ФККО", 100},
                         {"NKTV", "Наименование по ФККО", "Наименование отхода по ФККО", 300},
                         {"FACTOB", "Образование, т/год", "Образование, т/год", 110}});
    auto* upperColumn = static_cast<QBoxLayout*>(upper->layout());
    AddMemo(upperColumn, QStringLiteral("Наименование\r\nотхода по ФККО:"), Wastes, QStringLiteral("NKTV"));
    WasteCount = CountBox(upperColumn, QStringLiteral("Всего видов отходов по ФККО:"), upper);
    WasteCount->setObjectName(QStringLiteral("WasteCount"));

    Factories = AddDataSet("Factories");
    FactoryGrid = AddGrid(lower, Factories, factoryTitle, factoryColumns);
    Wastes->AfterScroll = [this](TDataSet*) {
        RefreshMemos();
        ReloadFactories();
    };
    Factories->AfterScroll = [this](TDataSet*) { RefreshMemos(); };
}

TKVGrid* TWasteListForm::SearchGrid() const
{
    return WasteGrid->hasFocus() ? WasteGrid : FactoryGrid;
}

void TWasteListForm::ReloadWastes(TEnterpriseScope scope)
{
    Factories->Close();
    OpenWith(Wastes, WasteListSql(scope));
    FormatVolumes(Wastes);
    // the statement's parameters in the order of their first use
    QVariantList params{WS.Year, WS.HostUser};
    if (scope == TEnterpriseScope::Single)
        params << WS.Kodp;
    WasteCount->setText(DM->GetSqlValue(WasteCountSql(scope), params));
    RefreshMemos();
    ReloadFactories();
}

TOF_WMoveWnd::TOF_WMoveWnd(int variant)
    : TWasteListForm(QStringLiteral("Перечень отходов производства и потребления (из 2-тп(отходы)"),
                     {{"INN", "ИНН", "ИНН", 90},
                      {"OKPO", "ОКПО", "ОКПО", 80},
                      {"SNAZ", "Наименование", "Наименование предприятия", 200},
                      {"NALOTX", "На нач. года, т", "Наличие отхода на начало года, т", 90},
                      {"FACTOB", "Образ. т/год", "Образование, т/год", 90},
                      {"ENDOTX", "На кон. года, т", "Наличие отхода на конец года, т", 90},
                      {"NALOTXP", "На нач. года, т", "Наличие отхода на начало года, т", 90},
                      {"FACTOBP", "Образ. т/год", "Образование, т/год", 90},
                      {"ENDOTXP", "На кон. года, т", "Наличие отхода на конец года, т", 90},
                      {"NALOTXT", "На нач. года, т", "Наличие отхода на начало года, т", 90},
                      {"FACTOBT", "Образ. т/год", "Образование, т/год", 90},
                      {"ENDOTXT", "На кон. года, т", "Наличие отхода на конец года, т", 90}},
                     QStringLiteral("Перечень предприятий обращающихся с данным видом отходов:")),
      Variant(variant)
{
    setObjectName(QStringLiteral("OF_WMoveWnd"));
    auto* lower = static_cast<QBoxLayout*>(FactoryGrid->parentWidget()->layout());
    AddMemo(lower, QStringLiteral("Наименование\r\nпредприятия:"), Factories, QStringLiteral("SNAZ"));
    FactoryCount = CountBox(lower, QStringLiteral("Всего предприятий:"), this);
    FactoryCount->setObjectName(QStringLiteral("FactoryCount"));
    WasteGrid->Column(2)->SetVisible(variant == 0);
    for (int i = 0; i < 2; ++i)
        FactoryGrid->Column(i)->SetVisible(variant == 0);
    for (int i = 6; i < 12; ++i)
        FactoryGrid->Column(i)->SetVisible(variant == 1);
    FactoryGrid->OnTitleClick = [this](TColumn* column) {
        const QString field = column->FieldName();
        if (field == QLatin1String("INN") || field == QLatin1String("OKPO") || field == QLatin1String("SNAZ")) {
            orderClause_ = sort_.Click(field);
        } else {
            sort_.Reset();
            orderClause_.clear();
        }
        Waiting(true, [this] { ReloadFactories(); });
    };
    UpdateTable(false, QString());
}

void TOF_WMoveWnd::UpdateTable(bool showWait, const QString& orderClause)
{
    orderClause_ = orderClause;
    Waiting(showWait, [this] { ReloadWastes(ScopeOf(WS.Kodp)); });
}

void TOF_WMoveWnd::ReloadFactories()
{
    const QString waste = WasteCode();
    Factories->CloseAndClearSql();
    Factories->SelectSQL().SetText(WasteFactoriesSql(Variant, ScopeOf(WS.Kodp), orderClause_));
    BindContext(Factories);
    Factories->Params().ParamByName(QStringLiteral("KTV")).SetAsString(waste);
    if (TParam* name = Factories->Params().FindParam(QStringLiteral("NKTV")))
        name->SetAsString(FieldText(Wastes, QStringLiteral("NKTV")));
    if (Variant == 1 && !HasSingleEnterprise(WS.Kodp))
        Factories->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(QString());
    Factories->Open();
    FormatVolumes(Factories);
    QVariantList params{WS.Year, WS.HostUser};
    if (HasSingleEnterprise(WS.Kodp))
        params << WS.Kodp;
    params << waste;
    FactoryCount->setText(DM->GetSqlValue(WasteFactoryCountSql(ScopeOf(WS.Kodp)), params));
    RefreshMemos();
}

TOF_f2tpWWnd::TOF_f2tpWWnd()
    : TWasteListForm(QStringLiteral("Образование отхода по предприятиям"),
                     {{"NAME", "предприятия", "Наименование предприятия", 250},
                      {"OKVED_NAME", "Наименование", "Вид экономической деятельности (по ОКВЭД)", 200},
                      {"OKVED", "Код", "Код по ОКВЭД", 60},
                      {"FACTOB", "т/год", "Объем образования отходов, т/год", 90}})
{
    setObjectName(QStringLiteral("OF_f2tpWWnd"));
    auto* lower = static_cast<QBoxLayout*>(FactoryGrid->parentWidget()->layout());
    AddMemo(lower, QStringLiteral("Наименование\r\nпредприятия:"), Factories, QStringLiteral("NAME"));
    AddMemo(lower, QStringLiteral("Вид экономической\r\nдеятельности (по ОКВЭД)"), Factories, QStringLiteral("OKVED_NAME"));
    TotalsLabel = new QLabel(this);
    TotalsLabel->setObjectName(QStringLiteral("TotalsLabel"));
    lower->addWidget(TotalsLabel);
    UpdateTable(false);
}

void TOF_f2tpWWnd::UpdateTable(bool showWait)
{
    Waiting(showWait, [this] { ReloadWastes(TEnterpriseScope::Any); });
}

void TOF_f2tpWWnd::ReloadFactories()
{
    Factories->CloseAndClearSql();
    Factories->SelectSQL().SetText(Make2tpListSql(QStringLiteral("order by NAME")));
    BindContext(Factories);
    Factories->Params().ParamByName(QStringLiteral("pMODE")).SetAsString(WasteCode());
    Factories->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp.isEmpty() ? QStringLiteral("0") : WS.Kodp);
    Factories->Open();
    Factories->FetchAll();
    Factories->First();
    FormatVolumes(Factories);
    TotalsLabel->setText(TotalsText(4));
    RefreshMemos();
}

// ---- placing and receiving enterprises ----

TTopListForm::TTopListForm(const QString& caption, std::initializer_list<TGridColumnSpec> columns,
                           std::initializer_list<std::pair<const char*, const char*>> boxes)
    : TOutputForm(caption)
{
    List = AddDataSet("List");
    Grid = AddGrid(this, List, QString(), columns);
    AddMemo(Body, QStringLiteral("Наименование\r\nпредприятия:"), List, QStringLiteral("NAME"));
    auto* form = new QFormLayout;
    for (const auto& [label, field] : boxes) {
        auto* box = new QLineEdit(this);
        box->setReadOnly(true);
        box->setObjectName(QString::fromLatin1(field) + QStringLiteral("Box"));
        form->addRow(QString::fromUtf8(label), box);
        boxes_.emplace_back(box, QString::fromLatin1(field));
    }
    Body->addLayout(form);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    Body->addWidget(CountLabel);
    List->AfterScroll = [this](TDataSet*) {
        RefreshMemos();
        for (const auto& [box, field] : boxes_)
            box->setText(FieldText(List, field));
    };
}

void TTopListForm::Reload(int kind, bool showWait)
{
    Waiting(showWait, [&] {
        OpenWith(List, MakeTopListSql(kind));
        List->FetchAll();
        List->First();
        FormatVolumes(List);
        CountLabel->setText(kind == 0 ? QStringLiteral("Всего предприятий: ") + QString::number(List->RecordCount())
                                      : TotalsText(5));
        RefreshMemos();
        for (const auto& [box, field] : boxes_)
            box->setText(FieldText(List, field));
    });
}

TOF_TOLiast01Wnd::TOF_TOLiast01Wnd()
    : TTopListForm(QStringLiteral("Перечень предприятий, осуществляющих размещение отходов на собственных объектах"),
                   {{"NAME", "Наименование", "Наименование предприятия", 300},
                    {"OBRAZM", "Размещение, т/год", "Размещение отходов, т/год", 110},
                    {"ENDOTX", "Наличие, т", "Наличие на конец отчетного года, т", 100}},
                   {{"Образование, т/год:", "FACTOB"},
                    {"Поступление,\r\nвсего, т/год:", "KOLOTX"},
                    {"в т.ч. хранение:", "KOLOTX_HR"},
                    {"захоронение:", "KOLOTX_ZHR"},
                    {"Размещение,\r\nвсего, т/год:", "OBRAZM"},
                    {"в т.ч. хранение: ", "OBRAZMHR"},
                    {"захоронение: ", "OBRAZMZAH"},
                    {"Наличие на конец\r\nотчетного года, т:", "ENDOTX"}})
{
    setObjectName(QStringLiteral("OF_TOLiast01Wnd"));
    UpdateTable(false);
}

TOF_TOLiast02Wnd::TOF_TOLiast02Wnd(int basis)
    : TTopListForm(QStringLiteral("Перечень предприятий, осуществляющих прием отходов с целью использования и обезвреживания"),
                   {{"NAME", "Наименование", "Наименование предприятия", 300},
                    {"KOLOTX", "Поступление, т/год", "Поступление отходов, т/год", 110},
                    {"KOLOTX_HR", "для исп-я, т/год", "Поступление для использования, т/год", 110},
                    {"KOLOTX_ZHR", "для обезвр. т/год", "Поступление для обезвреживания, т/год", 110}},
                   {{"Адрес:", "ADDRES"}, {"Вид экономической\r\nдеятельности:", "OKVED_NAME"}, {"ОКВЭД:", "OKVED"}}),
      Basis(basis)
{
    setObjectName(QStringLiteral("OF_TOLiast02Wnd"));
    UpdateTable(false, basis);
}

void TOF_TOLiast02Wnd::UpdateTable(bool showWait, int basis)
{
    Basis = basis;
    Reload(basis == 0 ? 1 : 2, showWait);
}

void RegisterListFormWindows()
{
    const auto number = [](const QVariantList& args) { return args.value(0).toInt(); };
    RegisterWindowFactory(QStringLiteral("TOF_2tplistWnd"),
                          [number](const QVariantList& args) -> TVestraForm* { return new TOF_2tplistWnd(number(args)); });
    RegisterWindowFactory(QStringLiteral("TOF_WMoveWnd"),
                          [number](const QVariantList& args) -> TVestraForm* { return new TOF_WMoveWnd(number(args)); });
    RegisterWindowFactory(QStringLiteral("TOF_f2tpWWnd"), [](const QVariantList&) -> TVestraForm* { return new TOF_f2tpWWnd; });
    RegisterWindowFactory(QStringLiteral("TOF_TOLiast01Wnd"),
                          [](const QVariantList&) -> TVestraForm* { return new TOF_TOLiast01Wnd; });
    RegisterWindowFactory(QStringLiteral("TOF_TOLiast02Wnd"),
                          [number](const QVariantList& args) -> TVestraForm* { return new TOF_TOLiast02Wnd(number(args)); });
    RegisterWindowFactory(QStringLiteral("TOF_LimitListWnd"),
                          [](const QVariantList&) -> TVestraForm* { return new TOF_LimitListWnd; });
}

}   // namespace waste

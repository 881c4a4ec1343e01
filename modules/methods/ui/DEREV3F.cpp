/*
 * Edits, calculates and prints one woodworking input row, with a separate panel for machining,
 * chipped waste and gluing. The click handlers write each choice to the row and copy the main ones
 * to members such as technology_, production_ and origin_, which the list queries and the panel
 * layout use. A choice higher up resets the codes that depend on it and mostly deletes the stored
 * results. Calculation works on the posted row, so edits are saved first, and a print calculates
 * again before it fills the report.
 */
#include "modules/methods/ui/DEREV3F.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/core/OlderRows.h"
#include "modules/methods/core/WoodworkingCalc.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/OlderGrid.h"
#include "modules/methods/ui/SprKl.h"
#include "modules/methods/ui/SummaryPrints.h"
#include "modules/methods/ui/WoodBooks.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>

namespace methodbook {

namespace {

// The equipment codes that have a table of flying dust. The opening of the window and prepareDust
// both ask here, so the panel and its rows follow one rule.
bool withFlyingDust(int equipment)
{
    return equipment == 10 || equipment == 11 || equipment == 14;
}

// A captioned row of the gluing panel that the window shows or hides whole.
QWidget* row(QFormLayout* form, const QString& caption, QWidget* editor, QLabel** label = nullptr)
{
    // Caption and editor share one line widget, so hiding the returned widget hides both. The
    // editor gets the line as its parent, and the caption is handed out only when a label pointer
    // is given.
    auto* line = new QWidget(form->parentWidget());
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(caption, line);
    text->setMinimumWidth(260);
    layout->addWidget(text);
    editor->setParent(line);
    layout->addWidget(editor, 1);
    form->addRow(line);
    if (label)
        *label = text;
    return line;
}

}   // namespace

QDialog* OpenWoodworkingWindow(int sourceNumber, int calculationNumber)
{
    // Created without an owner, so no parent deletes the window: its lifetime is up to the caller.
    return new TDEREV3F(nullptr, sourceNumber, calculationNumber);
}

void PrintWoodworkingSummary()
{
    PrintMarkedSummary({WoodworkingMethod, QStringLiteral("TABDER3"), QStringLiteral("b.NAMEZV,b.MOS,b.MOG, b.namevib"),
                        QStringLiteral("DEREV_ZV.dbr"), QStringLiteral("DEREV_ZV1.dbr")});
}

TDEREV3F::TDEREV3F(QWidget* owner, int sourceNumber, int calculationNumber)
    : TOlderInputForm(owner, WoodworkingMethod, sourceNumber, calculationNumber, QStringLiteral("derev"),
                      QStringLiteral("TABDER1"), QStringLiteral("TABDER3"), QStringLiteral("order by NAMTP"))
{
    setObjectName(QStringLiteral("DEREV3F"));
    setWindowTitle(QStringLiteral("Расчет выбросов ЗВ в атмосферу при деревообработке"));
    InputKey = QStringLiteral("IDT");
    // The totals add up all rows of the calculation by pollutant. UDKL is part of the grouping, so
    // one code with two UDKL values gives two totals.
    Totals.PEC_IT.SelectSQL().SetText(QStringLiteral("select KDZV,NAMEZV,UDKL,sum(MOS) MOS,sum(MOG) MOG  from TABDER3 "
                                                     "where ID=:ID group by KDZV,NAMEZV,UDKL order by KDZV"));
    Totals.LeftOut = QStringList{QStringLiteral("UDKL")};
    AddReferenceItem(this, QStringLiteral("Оборудование и удельные выбросы"), [] { ShowWoodEquipmentEmissions(); });
    AddReferenceItem(this, QStringLiteral("Отечественные клеевые материалы (смолы)"), [] { ShowDomesticResins(); });
    AddReferenceItem(this, QStringLiteral("Смолы зарубежных марок"), [] { ShowForeignResins(); });
    AddReferenceItem(this, QStringLiteral("Водные дисперсии"), [] { ShowWaterDispersions(); });
    AddReferenceItem(this, QStringLiteral("Удельные выделения от смол, содержащих аммиак"),
                     [] { ShowResinFormaldehydeAmmonia(); });
    AddReferenceItem(this, QStringLiteral("Пылеулавливающее оборудование"), [] { SelectWoodDustCollector(1); });
    AddReferenceItem(this, QStringLiteral("Виды отходов (пыли)"), [] { ShowWoodDustKinds(); });

    TAB_ZV = NewBookDataSet(QStringLiteral("select *  from TABDER2  where  IDS=:IDS order by IDLAK"), QStringLiteral("TABDER2"));
    ZvSource = new TDataSource(TAB_ZV.get());
    // Links a dust row to the current input row; an IDS that is already set is kept.
    TAB_ZV->BeforePost = [this](TDataSet* dust) { SetIfNull(dust, "IDS", Ids()); };
    TAB_ZV->CanInsert = false;   // the rows are created by the equipment choice only

    auto* techRow = new QHBoxLayout;
    techRow->addWidget(new QLabel(QStringLiteral("Технология"), this));
    DBComboBox1 = NewOlderCombo(this, "DBComboBox1", [this](int t) { TechnologyClick(t); });
    techRow->addWidget(DBComboBox1, 1);
    Content->addLayout(techRow);
    Panels = new QStackedWidget(this);
    Panels->setObjectName(QStringLiteral("Panels"));
    Content->addWidget(Panels, 1);

    // Makes the same collector line for the machining and the chipped waste panels and returns its
    // label and button through the reference parameters, so that setLocalSuction can update both
    // pairs.
    auto collector = [this](QFormLayout* form, QLabel*& name, QPushButton*& button) {
        auto* line = new QWidget(form->parentWidget());
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        name = new QLabel(line);
        name->setObjectName(QStringLiteral("GouName"));
        button = new QPushButton(QStringLiteral("..."), line);
        connect(button, &QPushButton::clicked, this, ShowingErrors(this, [this] { CollectorClick(); }));
        layout->addWidget(name, 1);
        layout->addWidget(button);
        form->addRow(QStringLiteral("Наименование пылеу- \r\nлавливающего аппарата"), line);
    };

    // Machining of wood.
    Panel1 = new QWidget(Panels);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel1 = new QVBoxLayout(Panel1);
    auto* inputs1 = new QWidget(Panel1);
    auto* form1 = new QFormLayout(inputs1);
    ProdCombo1 = NewOlderCombo(inputs1, "ProdCombo1", [this](int v) { ProductionClick(v); });
    form1->addRow(QStringLiteral("Производство"), ProdCombo1);
    EquipCombo1 = NewOlderCombo(inputs1, "EquipCombo1", [this](int v) { EquipmentClick(v); });
    form1->addRow(QStringLiteral("Оборудование"), EquipCombo1);
    AddOlderEdit(form1, QStringLiteral("Количество однотипного оборудования,шт."), InputSource, "KOL");
    AddOlderEdit(form1, QStringLiteral("Количество одновременно\r\nработающего оборудования, шт."), InputSource, "KOL2");
    AddOlderEdit(form1, QStringLiteral("Время работы единицы оборудования, ч/год"), InputSource, "VREM");
    VlagCombo1 = NewOlderCombo(inputs1, "VlagCombo1", [this](int v) { SetInput("IDVLAG", v); });
    form1->addRow(QStringLiteral("Влажность древесины,%"), VlagCombo1);
    NalCheck1 = new QCheckBox(QStringLiteral("Наличие местных отсосов"), inputs1);
    NalCheck1->setObjectName(QStringLiteral("NalCheck1"));
    connect(NalCheck1, &QCheckBox::clicked, this, [this](bool on) { NalClick(on); });
    form1->addRow(NalCheck1);
    KoefEdit1 = AddOlderEdit(form1, QStringLiteral("Коэффициент эффективности\r\nместного отсоса, доли ед. "), InputSource, "KOEF");
    StepEdit1 = AddOlderEdit(form1, QStringLiteral("Степень очистки воздуха пылеулавлива-\r\nющим оборудованием, % "),
                             InputSource, "STEP");
    TgouEdit1 = AddOlderEdit(form1, QStringLiteral("Время работы пылеу-\r\nлавливающего аппарата, ч/год"), InputSource, "TGOU");
    collector(form1, GouName1, GouButton1);
    panel1->addWidget(inputs1);
    DustPanel = new QGroupBox(QStringLiteral("Состав летящей пыли"), Panel1);
    DustPanel->setObjectName(QStringLiteral("DustPanel"));
    auto* dust = new QVBoxLayout(DustPanel);
    ZvGrid = NewOlderGrid(DustPanel, "ZvGrid", ZvSource,
                          {{QStringLiteral("NAMELAK"), QStringLiteral("Вид отходов (пыли) ")},
                           {QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")},
                           {QStringLiteral("NAMEZV"), QStringLiteral("Наименование ЗВ")}});
    // Offers only pollutants that no dust row of this input uses yet: once a row holds 2920, that
    // code is gone from the list for the other rows.
    ZvGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(ZvSource, QStringLiteral("KDZV,KDZV"), QStringLiteral("NAME"),
                          QStringLiteral("select m.KDZV, m.NAME from METDER_LAK m where not exists (select * from "
                                         "TABDER2 d where d.IDS=:IDS and d.KDZV=m.KDZV) order by m.NAME"),
                          QStringLiteral("\"Состав летящей пыли\""), {{QStringLiteral("IDS"), Ids()}});
    };
    dust->addWidget(ZvGrid);
    auto* dustBar = new QToolBar(DustPanel);
    ChooseDustAct = dustBar->addAction(QStringLiteral("Выбор "), this, ShowingErrors(this, [this] { ChooseDust(); }));
    dustBar->addAction(QStringLiteral("Удалить"), this, ShowingErrors(this, [this] {
        ZvGrid->setFocus();
        DeleteRow(TAB_ZV.get());
    }))->setEnabled(!ReadOnlyMode);
    dust->addWidget(dustBar);
    panel1->addWidget(DustPanel, 1);
    Panels->addWidget(Panel1);

    // Chipped waste.
    Panel2 = new QWidget(Panels);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* form2 = new QFormLayout(Panel2);
    PorCombo = NewOlderCombo(Panel2, "PorCombo", [this](int v) { SetInput("IDPOR", v); });
    form2->addRow(QStringLiteral("Наименование породы"), PorCombo);
    AddOlderEdit(form2, QStringLiteral("Время работы единицы оборудования, ч/год"), InputSource, "VREM");
    VlagCombo2 = NewOlderCombo(Panel2, "VlagCombo2", [this](int v) { SetInput("IDVLAG", v); });
    form2->addRow(QStringLiteral("Влажность материала,%"), VlagCombo2);
    NalCheck2 = new QCheckBox(QStringLiteral("Наличие местных отсосов"), Panel2);
    connect(NalCheck2, &QCheckBox::clicked, this, [this](bool on) { NalClick(on); });
    form2->addRow(NalCheck2);
    StepEdit2 = AddOlderEdit(form2, QStringLiteral("Степень очистки воздуха пылеулавлива-\r\nющим оборудованием, % "),
                             InputSource, "STEP");
    KoefEdit2 = AddOlderEdit(form2, QStringLiteral("Коэффициент эффективности\r\nместного отсоса, доли ед. "), InputSource, "KOEF");
    TgouEdit2 = AddOlderEdit(form2, QStringLiteral("Время работы пылеу-\r\nлавливающего аппарата, ч/год"), InputSource, "TGOU");
    TrrCombo = NewOlderCombo(Panel2, "TrrCombo", [this](int v) { ProcessClick(v); });
    form2->addRow(QStringLiteral("Технологический процесс"), TrrCombo);
    AddOlderEdit(form2,
                 QStringLiteral("Выход измельченных отходов по годовому балансу\r\nсырья и материалов, м3 плотной древесины /год"),
                 InputSource, "OB");
    EquipCombo2 = NewOlderCombo(Panel2, "EquipCombo2", [this](int v) { Equipment2Click(v); });
    form2->addRow(QStringLiteral("Оборудование"), EquipCombo2);
    collector(form2, GouName2, GouButton2);
    Panels->addWidget(Panel2);

    // Gluing.
    Panel3 = new QWidget(Panels);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* form3 = new QFormLayout(Panel3);
    ProdCombo3 = NewOlderCombo(Panel3, "ProdCombo3", [this](int v) { ProductionClick(v); });
    form3->addRow(QStringLiteral("Производство"), ProdCombo3);
    SectionCombo = NewOlderCombo(Panel3, "SectionCombo", [this](int v) { SectionClick(v); });
    SectionRow = row(form3, QStringLiteral("Участок"), SectionCombo);
    // The item data, not the position, goes to IST. PrintReport turns 1 and 2 into the printed
    // factors 0,9 and 0,1.
    IstCombo = NewOlderCombo(Panel3, "IstCombo", [this](int v) { SetInput("IST", v); });
    IstCombo->addItem(QStringLiteral("Точечный источник (местный отсос)"), 1);
    IstCombo->addItem(QStringLiteral("Линейный источник (общеобменная вентиляция)"), 2);
    IstRow = row(form3, QStringLiteral("Выброс через"), IstCombo);
    // Only the values 1 and 3 can be picked here. The value 2 is set by SectionClick for section 4
    // and has no item, so the box is then empty.
    KsostCombo = NewOlderCombo(Panel3, "KsostCombo", [this](int v) { KsostClick(v); });
    KsostCombo->addItem(QStringLiteral("Смолы, содержащие формальдегид и фенол"), 1);
    KsostCombo->addItem(QStringLiteral("Водные дисперсии"), 3);
    KsostRow = row(form3, QStringLiteral("Компонентный состав смол"), KsostCombo);
    // Offers origins 1 and 2 only; origin 3, the dispersions, follows from KSOST.
    OriginCombo = NewOlderCombo(Panel3, "OriginCombo", [this](int v) { OriginClick(v); });
    OriginCombo->addItem(QStringLiteral("отечественные"), 1);
    OriginCombo->addItem(QStringLiteral("зарубежные"), 2);
    OriginRow = row(form3, QStringLiteral("Смолы"), OriginCombo);
    ResinCombo = NewOlderCombo(Panel3, "ResinCombo", [this](int v) { ResinClick(v); });
    ResinRow = row(form3, QStringLiteral("Наименование смолы"), ResinCombo, &ResinLabel);
    BrandCombo = NewOlderCombo(Panel3, "BrandCombo", [this](int v) { BrandClick(v); });
    BrandRow = row(form3, QStringLiteral("Марка смолы"), BrandCombo, &BrandLabel);
    ContentCombo = NewOlderCombo(Panel3, "ContentCombo", [this](int v) { ContentClick(v); });
    ContentRow = row(form3, QStringLiteral("Содержание формальдегида\r\nили аммиака в смоле, %"), ContentCombo, &ContentLabel);
    AddOlderEdit(form3, QStringLiteral("Расход смолы кг за час, кг/ч"), InputSource, "RA1");
    AddOlderEdit(form3, QStringLiteral("Расход смолы тонн в год, т/год"), InputSource, "RA2");
    // Built by hand because it has to sit in a line of its own that showSubPanel can hide, shown
    // for production 14 only.
    auto* stirol = new TDBEdit(Panel3);
    stirol->setObjectName(QStringLiteral("STIROLEdit"));
    stirol->SetDataSource(InputSource);
    stirol->SetDataField(QStringLiteral("STIROL"));
    StirolRow = row(form3, QStringLiteral("Содержание стирола в смоле, % "), stirol);
    Panels->addWidget(Panel3);

    // Opening: the stored row (or a new one) gives the current choices.
    OpenInput();
    // The input row must be open before this point, since the members are read from it. The
    // previous values start equal to the stored ones, so choosing the stored technology again does
    // not count as a change.
    technology_ = previousTechnology_ = inputInt("IDT");
    // Chipped waste has no production box; its production is fixed at 10.
    production_ = previousProduction_ = technology_ == 2 ? 10 : inputInt("IDTO");
    equipment_ = inputInt("IDTP");
    section_ = inputInt("UC");
    origin_ = inputInt("SM1");
    resin_ = inputInt("SM2");
    // Has to come before fillLists: with KSOST 3 the resin lists are read for origin 3, whatever
    // SM1 holds.
    if (inputInt("KSOST") == 3)
        origin_ = 3;
    FillOlderCombo(DBComboBox1, QStringLiteral("select ID, NAME from METDER_TEX order by ID"), {}, technology_);
    FillOlderCombo(PorCombo, QStringLiteral("select ID, NAME from METDER_POR order by ID"), {}, inputInt("IDPOR"));
    FillOlderCombo(TrrCombo, QStringLiteral("select ID, NAME from METDER_TRR order by ID"), {}, inputInt("TEXRR"));
    // A stored value without an item gives index -1, which leaves the box empty.
    IstCombo->setCurrentIndex(IstCombo->findData(inputInt("IST")));
    KsostCombo->setCurrentIndex(KsostCombo->findData(inputInt("KSOST")));
    OriginCombo->setCurrentIndex(OriginCombo->findData(inputInt("SM1")));
    fillLists();
    showPanel();
    if (inputInt("KSOST") == 1)
        setResinLabel(inputInt("SM1"));
    DustPanel->setVisible(withFlyingDust(equipment_));
    // Stored dust rows are only loaded here. They are created in prepareDust, after an equipment
    // choice.
    OpenWithParams(TAB_ZV.get(), {{QStringLiteral("IDS"), Ids()}});
    NalCheck1->setChecked(inputInt("NAL") == 1);
    NalCheck2->setChecked(inputInt("NAL") == 1);
    setLocalSuction();
    DBComboBox1->setFocus();
    resize(860, 680);
}

TDEREV3F::~TDEREV3F()
{
    // The data source is a plain pointer and is deleted here, while TAB_ZV still exists; members
    // are destroyed only after this body.
    TAB_ZV->Close();
    delete ZvSource;
}

int TDEREV3F::inputInt(const char* name) const
{
    return Input(name)->AsInteger();
}

void TDEREV3F::setInputs(std::initializer_list<const char*> names, const QVariant& value)
{
    for (const char* name : names)
        SetInput(name, value);
}

// Reloads the lists of the current technology from the members, so callers must update
// technology_, production_ and equipment_ first.
void TDEREV3F::fillLists()
{
    const QVariantMap params{{QStringLiteral("IDT"), technology_}, {QStringLiteral("IDTO"), production_}};
    const QString productions = QStringLiteral("select ID, NAME from METDER_TO where IDT=:IDT order by ID");
    const QString equipment = QStringLiteral("select ID, NAME from METDER_TP where IDT=:IDT and IDTO=:IDTO order by ID");
    const QString moisture = QStringLiteral("select ID, NAME from METDER_VLAG where ID>:ID and ID<:ID2 order by ID");
    // Both bounds are exclusive: technology 2 gets the moisture entries 11 to 32, the other
    // technologies 1 to 9.
    const QVariantMap bounds{{QStringLiteral("ID"), technology_ == 2 ? 10 : 0},
                             {QStringLiteral("ID2"), technology_ == 2 ? 33 : 10}};
    if (technology_ == 2) {
        FillOlderCombo(EquipCombo2, equipment, params, equipment_);
        FillOlderCombo(VlagCombo2, moisture, bounds, inputInt("IDVLAG"));
    } else if (technology_ == 3) {
        FillOlderCombo(ProdCombo3, productions, params, production_);
        // The sections are stored in groups by production: 10 reads group 1, 11 reads group 2 and
        // the remaining productions group 3.
        FillOlderCombo(SectionCombo, QStringLiteral("select IDS, NAME from MDERSP2 where ID=:ID order by IDS"),
                       {{QStringLiteral("ID"), production_ == 10 ? 1 : production_ == 11 ? 2 : 3}}, inputInt("UC"));
        fillResins();
    } else {
        FillOlderCombo(ProdCombo1, productions, params, production_);
        FillOlderCombo(EquipCombo1, equipment, params, equipment_);
        FillOlderCombo(VlagCombo1, moisture, bounds, inputInt("IDVLAG"));
    }
}

// The three lists form a chain: origin_ selects the resins, origin_ with resin_ selects the
// brands, and the contents do not depend on either. Both members must be current, or the brands of
// another resin are listed.
void TDEREV3F::fillResins()
{
    FillOlderCombo(ResinCombo, QStringLiteral("select ID, NAME from METDER_SM1 where IDT=:IDT order by ID"),
                   {{QStringLiteral("IDT"), origin_}}, inputInt("SM2"));
    FillOlderCombo(BrandCombo, QStringLiteral("select IDS, MAR from METDER_SM2 where IDT=:IDT and ID=:ID order by IDS"),
                   {{QStringLiteral("IDT"), origin_}, {QStringLiteral("ID"), resin_}}, inputInt("SM3"));
    FillOlderCombo(ContentCombo, QStringLiteral("select ID, PR from METDER_SM4 order by ID"), {}, inputInt("SM4"));
}

void TDEREV3F::showPanel()
{
    // Anything other than 2 or 3, including the 0 of a row without a technology, shows the
    // machining panel.
    Panels->setCurrentWidget(technology_ == 3 ? Panel3 : technology_ == 2 ? Panel2 : Panel1);
    if (technology_ == 3)
        showSubPanel();
}

// Shows the gluing lines that the production uses. Production 12, for example, has a section and
// the three resin lines but no source or content line, 14 has the resin lines and styrene, and a
// production outside 10, 11, 12 and 14 hides them all.
void TDEREV3F::showSubPanel()
{
    const int p = production_;
    SectionRow->setVisible(p == 10 || p == 11 || p == 12);
    IstRow->setVisible(p == 10 || p == 11);
    KsostRow->setVisible(p == 11);
    for (QWidget* line : {OriginRow, ResinRow, BrandRow})
        line->setVisible(p == 10 || p == 11 || p == 12 || p == 14);
    ContentRow->setVisible(p == 10 || p == 11);
    StirolRow->setVisible(p == 14);
}

void TDEREV3F::setResinLabel(int origin)
{
    // For origin 2 the first resin list is captioned as the country of the maker; the column
    // behind it is SM2 in both cases.
    ResinLabel->setText(origin == 2 ? QStringLiteral("Страна-производитель смолы") : QStringLiteral("Наименование смолы"));
}

// Completes the row by the save rules. Values set through SetIfNull fill gaps only, while the
// direct assignments below overwrite what the user entered.
void TDEREV3F::FillInputRow(TDataSet* row)
{
    SetIfNull(row, "IDT", technology_);
    SetIfNull(row, "IDTO", production_);
    SetIfNull(row, "IDTP", equipment_);
    SetIfNull(row, "NAL", 0);
    TField* kol = row->FieldByName(QStringLiteral("KOL"));
    // An empty or zero KOL makes both counts 1, so a KOL2 entered without KOL is replaced too.
    if (kol->IsNull() || kol->AsInteger() == 0) {
        kol->SetAsInteger(1);
        row->FieldByName(QStringLiteral("KOL2"))->SetAsInteger(1);
    }
    // Without local suction the collector data must not stay in the row, whichever handler changed
    // it last.
    if (row->FieldByName(QStringLiteral("NAL"))->AsInteger() == 0) {
        row->FieldByName(QStringLiteral("KOEF"))->Clear();
        row->FieldByName(QStringLiteral("STEP"))->Clear();
        row->FieldByName(QStringLiteral("KODGOU"))->SetAsInteger(0);
    }
    SetIfNull(row, "SM4", 0);
    // KsostClick leaves SM1 at 0 for dispersions; the origin code 3 is stored at this point.
    if (row->FieldByName(QStringLiteral("KSOST"))->AsInteger() == 3)
        row->FieldByName(QStringLiteral("SM1"))->SetAsInteger(3);
    const int production = row->FieldByName(QStringLiteral("IDTO"))->AsInteger();
    // Productions 10, 11 and 12 become 1, 2 and 3 in PRUC2; for others the column is left alone.
    if (production >= 10 && production <= 12)
        row->FieldByName(QStringLiteral("PRUC2"))->SetAsInteger(production - 9);
    // A factor of zero or less means there is nothing to store, and KF keeps its value.
    if (const double kf = ProductionFactor(production); kf > 0)
        row->FieldByName(QStringLiteral("KF"))->SetAsFloat(kf);
}

// Changes the technology and clears what belonged to the former one. The lists and the panel are
// rebuilt last, when the members agree with the row again.
void TDEREV3F::TechnologyClick(int technology)
{
    SetInput("IDT", technology);
    // Clears only on a real change from a technology chosen earlier, and only when the row already
    // has an ID. A first choice in a new row therefore keeps its defaults.
    if (technology != previousTechnology_ && previousTechnology_ > 0 && !Input("ID")->IsNull()) {
        setInputs({"IDTO", "IDTP"}, 0);
        setInputs({"TEXRR", "KOL", "KOEF", "STEP", "KOL2", "VREM", "KODGOU", "TGOU", "IDVLAG", "OB", "QCAS", "IST",
                   "UC", "KSOST", "SM1", "SM2", "SM3", "SM4", "RA1", "RA2", "IDPOR"},
                  QVariant());
        DeleteResults();
        equipment_ = section_ = 0;
    }
    technology_ = previousTechnology_ = technology;
    // Comes after the reset, which would have put IDTO back to 0; production_ is then read from
    // the row.
    if (technology == 2)
        SetInput("IDTO", 10);
    production_ = inputInt("IDTO");
    fillLists();
    showPanel();
}

// Technology 1 needs only a new equipment list and the removal of the results, technology 3 also
// resets the resin choices, and technology 2 has no production to choose.
void TDEREV3F::ProductionClick(int production)
{
    SetInput("IDTO", production);
    production_ = production;
    if (technology_ == 1) {
        fillLists();
        DeleteResults();
        return;
    }
    if (technology_ != 3)
        return;
    // With the previous section at 0, picking the same section number under another production
    // counts as a change in SectionClick.
    section_ = previousSection_ = 0;
    if (production != previousProduction_ && production > 0) {
        DeleteResults();
        // Sections and resins depend on the production, so their codes go to 0 and the row is
        // posted before the lists are filled again.
        setInputs({"KSOST", "SM1", "SM2", "SM3", "SM4", "UC"}, 0);
        PostInput();
        origin_ = resin_ = 0;
        // For productions 10 and 11 the origin waits for the section: SectionClick enables the box
        // for sections other than 4.
        OriginCombo->setEnabled(production != 10 && production != 11);
    } else {
        OriginCombo->setEnabled(true);
    }
    previousProduction_ = production;
    showSubPanel();
    fillLists();
}

// Stores the machine and prepares its dust table. Results go on each click, dust rows only when
// the code differs from the last one clicked.
void TDEREV3F::EquipmentClick(int equipment)
{
    SetInput("IDTP", equipment);
    equipment_ = equipment;
    PostOrCancel(kvDataSet.get());   // the save rules give an empty KOL and KOL2 one unit
    DeleteResults();
    if (equipment != previousEquipment_)
        DM->ExecSQL(QStringLiteral("delete from tabder2 where IDS=:IDS"), {Ids()});
    previousEquipment_ = equipment;
    // Runs after the deletion, because prepareDust adds rows only when it finds none.
    prepareDust();
}

// Shows the dust table of the machine and creates its starting rows if there are none. Existing
// rows are kept, so pollutants already chosen by the user are not overwritten.
void TDEREV3F::prepareDust()
{
    DustPanel->setVisible(withFlyingDust(equipment_));
    OpenWithParams(TAB_ZV.get(), {{QStringLiteral("IDS"), Ids()}});
    if (!withFlyingDust(equipment_) || !TAB_ZV->IsEmpty())
        return;
    TOlderRows reference(&DM->MainDB, &DM->MainTR);
    // Takes the KOL of the first reference row for this machine and code, or 0 if the reference
    // has none.
    auto dustKol = [this, &reference](int code) {
        const auto row = reference.First(
            QStringLiteral("select first 1 KOL from METDER_ZV where IDTP=:IDTP and KDZV=:KDZV"), {equipment_, code});
        return row ? row->Num("KOL") : 0.0;
    };
    // Inserting is allowed just for the rows added below; the user can change or delete dust rows
    // but not append them.
    TAB_ZV->CanInsert = true;
    auto add = [this](int kind, const QVariant& pollutant, const QVariant& kol) {
        TAB_ZV->Append();
        TAB_ZV->FieldByName(QStringLiteral("IDLAK"))->SetAsInteger(kind);
        TAB_ZV->FieldByName(QStringLiteral("KDZV"))->SetAsVariant(pollutant);
        TAB_ZV->FieldByName(QStringLiteral("KOL"))->SetAsVariant(kol);
        TAB_ZV->Post();
    };
    // Machine 14 gets a single row of kind 4 with the KOL of code 9994. Machines 10 and 11 get
    // three: kinds 1 and 2 with the KOL of 9995 and 9996, and kind 3 with pollutant 2920 and no
    // KOL. An empty pollutant is left for the user to pick.
    if (equipment_ == 14) {
        add(4, QVariant(), dustKol(9994));
    } else {
        add(1, QVariant(), dustKol(9995));
        add(2, QVariant(), dustKol(9996));
        add(3, 2920, QVariant());
    }
    TAB_ZV->CanInsert = false;
    OpenWithParams(TAB_ZV.get(), {{QStringLiteral("IDS"), Ids()}});
}

// Unlike EquipmentClick, this touches no dust rows: the chipped waste panel has no dust table.
void TDEREV3F::Equipment2Click(int equipment)
{
    SetInput("IDTP", equipment);
    equipment_ = equipment;
    DeleteResults();
}

void TDEREV3F::ProcessClick(int process)
{
    SetInput("TEXRR", process);
    // The stored emissions belong to the former process and would no longer match the row.
    DeleteResults();
}

// Sets the resin input that goes with a section of productions 10 and 11. Section 4 works by the
// formaldehyde or ammonia content, the other sections by a named resin and brand.
void TDEREV3F::SectionClick(int section)
{
    SetInput("UC", section);
    section_ = section;
    const int p = production_;
    // Choosing the same section again must not wipe the resin codes, so only a change to a real
    // section resets them.
    if ((p == 10 || p == 11) && section != previousSection_ && section > 0) {
        origin_ = 1;
        if (section == 4) {
            // The value 2 marks work by content. It has no item in KsostCombo, so under production
            // 11 that box is emptied and locked.
            SetInput("KSOST", 2);
            setInputs({"SM2", "SM3", "SM1"}, 0);
            IstCombo->setEnabled(false);
            OriginCombo->setEnabled(false);
            if (p == 11) {
                KsostCombo->setCurrentIndex(-1);
                KsostCombo->setEnabled(false);
            }
        } else {
            SetInput("KSOST", 1);
            setInputs({"SM2", "SM3", "SM1"}, 0);
            if (p == 10)
                SetInput("SM4", 0);
            IstCombo->setEnabled(true);
            OriginCombo->setEnabled(true);
            KsostCombo->setEnabled(true);
        }
        // The former resin is forgotten before the reload, which leaves the brand list without a
        // resin to match.
        resin_ = 0;
        fillResins();
    }
    previousSection_ = section;
}

// Resin and brand codes count within an origin, so a new origin sets them to 0. Origin 2, for
// example, stores SM1 = 2, changes the caption to the country and loads the resins with IDT 2.
void TDEREV3F::OriginClick(int origin)
{
    DeleteResults();
    origin_ = origin == 2 ? 2 : 1;
    SetInput("SM1", origin_);
    setResinLabel(origin_);
    if (production_ == 10)
        SetInput("KSOST", 1);
    setInputs({"SM2", "SM3", "SM4"}, 0);
    resin_ = 0;
    fillResins();
}

// Switches between resins and water dispersions. The codes are set first, then resin_ is read back
// from SM2 and the lists are loaded to match.
void TDEREV3F::KsostClick(int ksost)
{
    DeleteResults();
    OriginCombo->setEnabled(true);
    BrandCombo->setEnabled(true);
    SetInput("KSOST", ksost);
    // Dispersions start with SM2 = 3 and SM3 = 1 under origin 3; for resins the codes go back to 0
    // under origin 1, and the user chooses again.
    if (ksost == 3) {
        origin_ = 3;
        SetInput("SM3", 1);
        SetInput("SM2", 3);
        setInputs({"SM4", "SM1"}, 0);
    } else {
        origin_ = 1;
        if (ksost == 1)
            setResinLabel(1);
        setInputs({"SM2", "SM3", "SM4", "SM1"}, 0);
    }
    resin_ = inputInt("SM2");
    fillResins();
}

// Stores the resin and reloads the brands that belong to it. The resin list itself is reloaded as
// well, with SM2 already set, so the choice stays selected.
void TDEREV3F::ResinClick(int resin)
{
    SetInput("SM2", resin);
    resin_ = resin;
    if (technology_ == 3)
        fillResins();
    // The brand box is disabled for dispersions of production 11, so brand 1 is set for the user,
    // after the lists have been filled.
    if (production_ == 11 && inputInt("KSOST") == 3) {
        DeleteResults();
        SetInput("SM3", 1);
    }
}

void TDEREV3F::BrandClick(int brand)
{
    SetInput("SM3", brand);
    DeleteResults();
}

void TDEREV3F::ContentClick(int content)
{
    SetInput("SM4", content);
    DeleteResults();
}

// Switching suction on suggests an efficiency of 0.9, which the user may change; switching it off
// sets efficiency, cleaning degree and collector to 0.
void TDEREV3F::NalClick(bool checked)
{
    SetInput("NAL", checked ? 1 : 0);
    if (checked) {
        SetInput("KOEF", 0.9);
    } else {
        setInputs({"KOEF", "STEP", "KODGOU"}, 0);
    }
    // Both panels show the same NAL column, so their boxes are kept equal. The handler listens to
    // clicked, which setChecked does not send, so it is not called again.
    NalCheck1->setChecked(checked);
    NalCheck2->setChecked(checked);
    setLocalSuction();
}

// Enables the suction fields of both panels by the NAL value in the row, not by the check boxes,
// so the row must be updated before the call.
void TDEREV3F::setLocalSuction()
{
    const bool suction = inputInt("NAL") == 1;
    for (TDBEdit* edit : {KoefEdit1, StepEdit1, TgouEdit1, KoefEdit2, StepEdit2, TgouEdit2})
        edit->setEnabled(suction);
    for (QPushButton* button : {GouButton1, GouButton2})
        button->setEnabled(suction);
    const QString name = Input("NAMGOU")->AsString();
    for (QLabel* label : {GouName1, GouName2}) {
        label->setEnabled(suction);
        label->setText(name);
    }
}

// Opens the collector book for a choice; 0 or less means that none was made, and the row stays as
// it was.
void TDEREV3F::CollectorClick()
{
    const int chosen = SelectWoodDustCollector(0);
    if (chosen <= 0)
        return;
    SetInput("KODGOU", chosen);
    // Refresh reads the row back from the database, so it runs only after a successful post; the
    // labels then take NAMGOU from the row.
    if (PostOrCancel(kvDataSet.get()))
        kvDataSet->Refresh();   // the collector's name
    setLocalSuction();
}

void TDEREV3F::ChooseDust()
{
    ZvGrid->setFocus();
    // The picker fills the pollutant of an existing row, so without dust rows there is nothing to
    // open it for.
    if (TAB_ZV->IsEmpty())
        return;
    ZvGrid->SetSelectedIndex(1);
    ZvGrid->ShowLookupList();
}

// Tells whether the input is complete enough to print and, on the way, brings the gluing boxes in
// line with the row. PrintReport uses the same answer as its guard.
bool TDEREV3F::OpActUpdate()
{
    const bool ready = WoodworkingReportReady([this](const char* column) { return Input(column)->AsFloat(); });
    const int ksost = inputInt("KSOST");
    if (technology_ == 3 && production_ == 11) {
        // Production 11 recognises work by content by KSOST 2, production 10 by section 4. In both
        // cases only the content box stays open out of the choices handled here.
        const bool byContent = ksost == 2;
        // With KSOST 3 origin and brand are locked, while the kind of dispersion and the source
        // can still be chosen.
        OriginCombo->setEnabled(ksost == 1);
        ResinCombo->setEnabled(!byContent);
        BrandCombo->setEnabled(ksost == 1);
        IstCombo->setEnabled(!byContent);
        ContentCombo->setEnabled(byContent);
        KsostCombo->setEnabled(!byContent);
        if (ksost == 3)
            ResinLabel->setText(QStringLiteral("Виды дисперсий (латексов)"));
    } else if (technology_ == 3 && production_ == 10) {
        const bool byContent = section_ == 4;
        for (QWidget* editor : {static_cast<QWidget*>(OriginCombo), static_cast<QWidget*>(IstCombo),
                                static_cast<QWidget*>(ResinCombo), static_cast<QWidget*>(BrandCombo)})
            editor->setEnabled(!byContent);
        ContentCombo->setEnabled(byContent);
    }
    PrintAct->setEnabled(ready);
    return ready;
}


// Posts pending edits first: the calculation receives only the connection and the row's IDS, so it
// cannot see values still in the editors.
bool TDEREV3F::Calculate()
{
    if (IsEditing(kvDataSet.get()))
        PostInput();
    TWoodworkingCalc calc(&DM->MainDB, &DM->MainTR, Ids());
    calc.Run();
    StoreCalculated();   // QCAS of technology 2
    return true;
}

// Prints from a fresh calculation, so the printed emissions match the current input. The template
// depends on technology, production, suction and the resin choices.
void TDEREV3F::PrintReport()
{
    if (!OpActUpdate())
        return;
    Calculate();
    const int ist = inputInt("IST");
    const TWoodworkingTemplate chosen = WoodworkingReportTemplate(technology_, production_, inputInt("NAL"),
                                                                  inputInt("KSOST"), inputInt("SM1"), section_);
    // Lives in this function rather than in the callback, so the report can use it until
    // PrintCalculation returns.
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    // The where clause repeats the join condition, so an input row without rows in TABDER3 is left
    // out in spite of the left join.
    rows.SelectSQL().SetText(QStringLiteral(
        "select a.idt,a.idto,a.idtp,a.namto,a.namtex,a.namtp,a.koef,a.vrem,a.kol,a.step,a.tgou,a.nal,a.popr,a.kol2,"
        "a.namgou,a.namvlag,a.k5,a.nampor,a.namtrr,a.ob,a.obm,a.qcas,a.kn,a.prf,a.namsm,a.marsm,namuc,a.ra1,a.ra2,"
        "a.pruc,a.kf,a.namefg,a.namefm, b.KDZV,b.NAMEZV,b.MOS,b.MOG,b.udkl,b.nnpr from TABDER1 a left join TABDER3 b "
        "ON a.ids=b.ids where a.ids=b.ids and a.id=:id ORDER BY a.idt,a.namto,a.namtp,b.kdzv"));
    // The callback fills variables, rows and the main template; the second argument names another
    // template, one for technologies 1 and 2 and one for the rest.
    PrintCalculation(
        [&](TMethodReport& report) {
            report.Var(QStringLiteral("TEXN"), QString());
            report.Var(QStringLiteral("KOEF"), ist == 1   ? QStringLiteral("0,9")
                                               : ist == 2 ? QStringLiteral("0,1")
                                                          : QStringLiteral("0"));
            report.Var(QStringLiteral("SMOLA"), chosen.Smola);
            // Writes the formula out with its numbers: OB 200, OBM 5 and VREM 1000 give "1,15 *
            // 200 * 5 / 1000 = " followed by QCAS. That result is taken from the row and not
            // worked out here, so the calculation has to run first.
            if (technology_ == 2)
                report.Var(QStringLiteral("XX"), QStringLiteral("1,15 * ") + FloatToStr(Input("OB")->AsFloat()) +
                                                     QStringLiteral(" * ") + FloatToStr(Input("OBM")->AsFloat()) +
                                                     QStringLiteral(" / ") + FloatToStr(Input("VREM")->AsFloat()) +
                                                     QStringLiteral(" = ") + FloatToStr(Input("QCAS")->AsFloat()));
            OpenWithParams(&rows, KeyParams());
            // The text handlers change only what is printed: a zero shows as a dash while the
            // field keeps its value.
            auto dash = [](TField* field, QString& text, bool) {
                text = field->AsFloat() == 0 ? QStringLiteral("-") : field->AsString();
            };
            for (const char* name : {"STEP", "KOEF", "VREM", "KOL", "KOL2"})
                rows.FieldByName(QLatin1String(name))->OnGetText = dash;
            rows.FieldByName(QStringLiteral("NAMTO"))->OnGetText = [](TField* field, QString& text, bool) {
                text = field->AsString().isEmpty() ? QStringLiteral("     -") : field->AsString();
            };
            rows.FieldByName(QStringLiteral("NAL"))->OnGetText = [](TField* field, QString& text, bool) {
                text = field->AsString() == QLatin1String("1") ? QStringLiteral("есть") : QStringLiteral("нет");
            };
            // A POPR of 1 prints as a dash, any other value as 0.2.
            rows.FieldByName(QStringLiteral("POPR"))->OnGetText = [](TField* field, QString& text, bool) {
                text = field->AsString() == QLatin1String("1") ? QStringLiteral("-") : QStringLiteral("0.2");
            };
            report.AddDataSet(&rows, 1);
            report.Template(chosen.Name);
        },
        technology_ == 1 || technology_ == 2 ? QStringLiteral("DEREV_ITN.dbr") : QStringLiteral("DEREV_IT2N.dbr"));
}

}   // namespace methodbook

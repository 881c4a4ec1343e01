/*
 * Edits one input row of the machining method, keeps the composition of its metal in TABMEX2, and
 * calculates and prints results from TABMEX3. The constructor opens the row, copies its codes into
 * member fields, then fills and enables the lists from those fields. Handlers for technology,
 * machine type, kind and operation write the code to the row, update the field, drop composition
 * or results where these no longer fit, and finally refill the lists. Row and fields have to
 * change together, because the list queries and enabling rules work mainly from the fields.
 * Printing runs the calculation first.
 */
#include "modules/methods/ui/MEXAN2F.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/core/MachiningCalc.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/OlderGrid.h"
#include "modules/methods/ui/SprKl.h"
#include "modules/methods/ui/SummaryPrints.h"
#include "modules/methods/ui/WeldingBooks.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolBar>

#include <algorithm>

namespace methodbook {

namespace {

// Both ends belong to the range: 120 and 126 lie between 120 and 126, while 127 does not.
bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Kinds whose wheel diameter does not apply.
bool withoutDiameter(int kind)
{
    // enableEditors applies this list to both groups, so a code added here closes the diameter in
    // DBComboBox4 and DBComboBox8 alike.
    return oneOf(kind, {33, 34, 37, 38, 42, 47}) || between(kind, 50, 54);
}

// Pasted as text after "in" and "not in" in PrintReport, so the brackets are part of the value.
// Using one list for both filters keeps a pollutant from landing in both templates.
const QString CoolingPollutants = QStringLiteral("(2868,2735,1864)");

}   // namespace

QDialog* OpenMachiningWindow(int sourceNumber, int calculationNumber)
{
    // With a null parent, no other widget deletes this window through Qt's parent-child ownership.
    return new TMEXAN2F(nullptr, sourceNumber, calculationNumber);
}

// The argument is ignored; it is there so that the function can be registered directly as a
// summary print, which is called with a number.
void PrintMachiningSummary(int)
{
    PrintMarkedSummary({MachiningMethod, QStringLiteral("TABMEX3"),
                        QStringLiteral("b.NAMEZV,b.MOS,b.MOG,b.udkl,b.NAMEVIB"), QStringLiteral("MEXAN_ZV.dbr"),
                        QStringLiteral("MEXAN_ZV1.dbr")});
}

TMEXAN2F::TMEXAN2F(QWidget* owner, int sourceNumber, int calculationNumber)
    : TOlderInputForm(owner, MachiningMethod, sourceNumber, calculationNumber, QStringLiteral("metal"),
                      QStringLiteral("TABMEX1"), QStringLiteral("TABMEX3"), QStringLiteral("order by NAMTP"))
{
    setObjectName(QStringLiteral("MEXAN2F"));
    setWindowTitle(QStringLiteral("Расчет выбросов ЗВ в атмосферу при механической обработке металлов"));
    // Amounts from different input rows are added up per pollutant: two rows with MOS 0.2 and 0.3
    // under one KDZV show as a single 0.5.
    Totals.PEC_IT.SelectSQL().SetText(QStringLiteral(
        "select KDZV,NAMEZV,sum(MOS) MOS,sum(MOG) MOG  from TABMEX3 where ID=:ID group by KDZV,NAMEZV order by KDZV"));
    AddReferenceItem(this, QStringLiteral("Удельные выбросы "), [] { ShowMachiningEmissionFactors(); });

    TAB_ZV = NewBookDataSet(QStringLiteral("select *  from TABMEX2 WHERE IDS=:IDS order by KDZV"), QStringLiteral("TABMEX2"));
    ZvSource = new TDataSource(TAB_ZV.get());
    // A component without a code is refused by throwing, which stops the post. IDS is then taken
    // from the current input row, so a new component belongs to the row it was entered under; an
    // IDS already present stays.
    TAB_ZV->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("KDZV"))->IsNull())
            throw EDatabaseError(QStringLiteral("Заполните графу \"Код загрязняющего вещества\""));
        SetIfNull(row, "IDS", Ids());
    };

    auto* techRow = new QHBoxLayout;
    techRow->addWidget(new QLabel(QStringLiteral("Технология"), this));
    DBComboBox1 = NewOlderCombo(this, "DBComboBox1", [this](int t) { DBComboBox1Click(t); });
    techRow->addWidget(DBComboBox1, 1);
    Content->addLayout(techRow);

    Group1 = new QGroupBox(this);
    Group1->setObjectName(QStringLiteral("Group1"));
    auto* form1 = new QFormLayout(Group1);
    DBComboBox5 = NewOlderCombo(Group1, "DBComboBox5", [this](int v) { DBComboBox5Click(v); });
    DBComboBox6 = NewOlderCombo(Group1, "DBComboBox6", [this](int v) { DBComboBox6Click(v); });
    DBComboBox7 = NewOlderCombo(Group1, "DBComboBox7", [this](int v) { DBComboBox7Click(v); });
    // DBComboBox8 and DBComboBox4 share DiameterClick because both write IDMA; fillLists shows one
    // of the two groups and hides the other.
    DBComboBox8 = NewOlderCombo(Group1, "DBComboBox8", [this](int v) { DiameterClick(v); });
    form1->addRow(QStringLiteral("Тип станков"), DBComboBox5);
    form1->addRow(QStringLiteral("Вид оборудования "), DBComboBox6);
    form1->addRow(QStringLiteral("Технологическая\nоперация "), DBComboBox7);
    form1->addRow(QStringLiteral("Диаметр круга,мм"), DBComboBox8);
    Content->addWidget(Group1);

    Group2 = new QGroupBox(this);
    Group2->setObjectName(QStringLiteral("Group2"));
    auto* form2 = new QFormLayout(Group2);
    DBComboBox2 = NewOlderCombo(Group2, "DBComboBox2", [this](int v) { DBComboBox2Click(v); });
    DBComboBox3 = NewOlderCombo(Group2, "DBComboBox3", [this](int v) { DBComboBox3Click(v); });
    DBComboBox4 = NewOlderCombo(Group2, "DBComboBox4", [this](int v) { DiameterClick(v); });
    form2->addRow(QStringLiteral("Технологическая\nоперация "), DBComboBox2);
    form2->addRow(QStringLiteral("Вид оборудования "), DBComboBox3);
    form2->addRow(QStringLiteral("Диаметр круга,мм"), DBComboBox4);
    Content->addWidget(Group2);

    auto* inputs = new QWidget(this);
    auto* form = new QFormLayout(inputs);
    KolEdit = AddOlderEdit(form, QStringLiteral("Количество станков, шт."), InputSource, "KOL");
    Kol2Edit = AddOlderEdit(form, QStringLiteral("Количество одновременно\nработающих станков, шт."), InputSource, "KOL2");
    DBCheckBox1 = new QCheckBox(QStringLiteral("Наличие местных отсосов"), inputs);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    // setChecked does not emit clicked, so readState and the handler itself can set the box
    // without starting the handler again.
    connect(DBCheckBox1, &QCheckBox::clicked, this, [this](bool on) { DBCheckBox1Click(on); });
    form->addRow(DBCheckBox1);
    KoefEdit = AddOlderEdit(form, QStringLiteral("Эффективность местных\nотсосов, доли ед. "), InputSource, "KOEF");
    StepEdit = AddOlderEdit(form, QStringLiteral("Степень очистки воздуха пылеулавливающим\nоборудованием, % "),
                            InputSource, "STEP");
    ComboBox1 = NewOlderCombo(inputs, "ComboBox1", [this](int v) { ComboBox1Click(v); });
    form->addRow(QStringLiteral("Вид охлаждения"), ComboBox1);
    PowerEdit = AddOlderEdit(form, QStringLiteral("Мощность станка, кВт"), InputSource, "MOSDV2");
    VremEdit = AddOlderEdit(form, QStringLiteral("Время работы единицы оборудования, ч/год"), InputSource, "VREM");
    IspCheckBox = new QCheckBox(QStringLiteral("Использование СОЖ,в состав которого входит триэтаноламин"), inputs);
    IspCheckBox->setObjectName(QStringLiteral("IspCheckBox"));
    connect(IspCheckBox, &QCheckBox::clicked, this, [this](bool on) { IspClick(on); });
    form->addRow(IspCheckBox);
    Content->addWidget(inputs);

    auto* zvPanel = new QGroupBox(QStringLiteral("Cостав обрабатываемого материала "), this);
    auto* zvLayout = new QVBoxLayout(zvPanel);
    ZvGrid = NewOlderGrid(zvPanel, "ZvGrid", ZvSource,
                          {{QStringLiteral("NAME"), QStringLiteral("Металл или компоненты сплава")},
                           {QStringLiteral("PROC"), QStringLiteral("Процентное содержание компонента ")}});
    // The query runs with the current Ids() and leaves out components already stored for this row,
    // so the same one is not offered a second time.
    ZvGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(ZvSource, QStringLiteral("KDZV,KDZV"), QStringLiteral("NAME"),
                          QStringLiteral("select m.KDZV, m.NAME from METMEX_MET m where not exists (select * from "
                                         "TABMEX2 c where c.IDS=:IDS and c.KDZV=m.KDZV) order by m.NAME"),
                          QStringLiteral("Состав обрабатываемого металла (сплава)"), {{QStringLiteral("IDS"), Ids()}});
    };
    zvLayout->addWidget(ZvGrid);
    auto* zvBar = new QToolBar(zvPanel);
    Action11 = zvBar->addAction(QStringLiteral("Выбор"), this, ShowingErrors(this, [this] { Action11Execute(); }));
    // The input row is posted before the component is appended, because the component refers to it
    // by IDS. Action11Execute then finds TAB_ZV in an editing state and opens the picker on this
    // new row instead of appending another.
    AddAct = zvBar->addAction(QStringLiteral("Вставить запись"), this, ShowingErrors(this, [this] {
        ZvGrid->setFocus();
        PostInput();
        TAB_ZV->Append();
        Action11Execute();
    }));
    // The delete action is not kept in a member: its state is fixed here by ReadOnlyMode, and
    // enableEditors does not change it.
    zvBar->addAction(QStringLiteral("Удалить запись"), this, ShowingErrors(this, [this] {
        ZvGrid->setFocus();
        DeleteRow(TAB_ZV.get());
    }))->setEnabled(!ReadOnlyMode);
    zvLayout->addWidget(zvBar);
    Content->addWidget(zvPanel, 1);

    // The order matters: readState reads the opened row, openComposition needs its key, and
    // fillLists and enableEditors work from the fields readState has set.
    OpenInput();
    readState();
    openComposition();
    FillOlderCombo(DBComboBox1, QStringLiteral("select ID, NAME from METMEX_TEX order by ID"), {}, technology_);
    // Grouping with min(NAME) gives one line per ID even if the table holds several rows under it.
    // This list and the technologies depend on no other choice, so they are filled once here and
    // not in fillLists.
    FillOlderCombo(ComboBox1,
                   QStringLiteral("select ID, min(NAME) from METMEX_VIDOX where ID<4 group by ID order by ID"), {},
                   inputInt("VIDOX"));
    fillLists();
    enableEditors();
    DBComboBox1->setFocus();
    resize(820, 680);
}

TMEXAN2F::~TMEXAN2F()
{
    // The dataset is closed while its data source still exists. TAB_ZV itself is destroyed after
    // this body, as a member.
    TAB_ZV->Close();
    delete ZvSource;
}

int TMEXAN2F::inputInt(const char* name) const
{
    return Input(name)->AsInteger();
}

void TMEXAN2F::readState()
{
    // The previous codes start equal to the stored ones, so picking the same code again in an
    // opened row does not count as a change. Zero means that nothing has been chosen yet.
    technology_ = previousTechnology_ = inputInt("IDT");
    kind_ = inputInt("IDTP");
    previousKind_ = kind_;
    operation_ = previousOperation_ = inputInt("IDTO");
    machineType_ = inputInt("ST");
    DBCheckBox1->setChecked(inputInt("NAL") == 1);
    IspCheckBox->setChecked(inputInt("ISP") == 1);
}

void TMEXAN2F::fillLists()
{
    // Technologies 3 and 5 lead from machine type to kind to operation, the others from operation
    // to kind. That is why METMEX_TP is filtered by ST in one branch and by IDTO in the other.
    const bool firstGroup = technology_ == 3 || technology_ == 5;
    Group1->setVisible(firstGroup);
    Group2->setVisible(!firstGroup);
    // One map serves the queries below, which name just the parameters they need. Technology 5
    // reads its kinds with ST=4 whatever machineType_ holds, since its machine type list is
    // disabled: a machineType_ of 0 still gives 4.
    const QVariantMap params{{QStringLiteral("IDT"), technology_},
                             {QStringLiteral("ST"), technology_ == 5 ? 4 : machineType_},
                             {QStringLiteral("IDTP"), kind_},
                             {QStringLiteral("IDTO"), operation_}};
    // Diameters depend on the kind alone, so kind_ has to be current before fillLists is called.
    const QString diameters = QStringLiteral("select ID, NAME from METMEX_DIAM where IDTP=:IDTP order by ID");
    if (firstGroup) {
        FillOlderCombo(DBComboBox5, QStringLiteral("select ID, NAME from METMEX_STAN where IDT=:IDT order by ID"), params,
                       machineType_);
        FillOlderCombo(DBComboBox6,
                       QStringLiteral("select ID, NAME from METMEX_TP where IDT=:IDT and ST=:ST order by ID"), params,
                       kind_);
        FillOlderCombo(DBComboBox7,
                       QStringLiteral("select ID, NAME from METMEX_TO where IDT=:IDT and IDTP=:IDTP order by ID"),
                       params, operation_);
        FillOlderCombo(DBComboBox8, diameters, params, inputInt("IDMA"));
    } else {
        FillOlderCombo(DBComboBox2, QStringLiteral("select ID, NAME from METMEX_TO where IDT=:IDT order by ID"), params,
                       operation_);
        FillOlderCombo(DBComboBox3,
                       QStringLiteral("select ID, NAME from METMEX_TP where IDT=:IDT and IDTO=:IDTO order by ID"),
                       params, kind_);
        FillOlderCombo(DBComboBox4, diameters, params, inputInt("IDMA"));
    }
}

void TMEXAN2F::enableEditors()
{
    // Lists are closed where the code fixes the choice itself: technology 1 gets operation 1 from
    // DBComboBox1Click, and technology 5 has a constant machine type in the query of its kinds.
    DBComboBox5->setEnabled(technology_ == 3);
    DBComboBox2->setEnabled(technology_ != 1);
    DBComboBox4->setEnabled(operation_ != 2 && technology_ != 4 && !withoutDiameter(kind_) &&
                            !oneOf(kind_, {11, 12, 13, 21, 40}));
    // First group: the editors the kind of equipment leaves to the user.
    bool operationFree = technology_ == 3;
    // A later rule overrides an earlier one, so their order must stay. Kind 41 under technology 5
    // has its diameter closed by the test for kinds below 127 and opened again by the rule for 41.
    // Kind 40 under technology 3 starts with both lists open and ends with the operation open and
    // the diameter closed.
    bool diameterFree = technology_ == 3;
    if (technology_ == 5 && kind_ < 127)
        diameterFree = false;
    if (oneOf(kind_, {136, 139, 140, 142}))
        diameterFree = false;
    if (between(kind_, 131, 135)) {
        diameterFree = true;
        operationFree = false;
    }
    if (kind_ == 41 || kind_ >= 137)
        operationFree = diameterFree = true;
    if (kind_ == 40)
        operationFree = true;
    // Has to come last, so that kinds without a wheel diameter stay closed whatever the rules
    // above allowed. Kind 47 under technology 3 starts open and is closed here.
    if (withoutDiameter(kind_) || kind_ == 40 || between(kind_, 120, 126))
        diameterFree = false;
    DBComboBox7->setEnabled(operationFree);
    DBComboBox8->setEnabled(diameterFree);
    const bool cooled = technology_ == 5;
    // The casts give the braced list a single element type; pointers to different widget classes
    // would not compile in it.
    for (QWidget* editor : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(PowerEdit),
                            static_cast<QWidget*>(IspCheckBox)})
        editor->setEnabled(cooled);
    // Kind 40 takes a composition with operation 20 but not with 19, where the grid and both entry
    // actions are closed. DBComboBox7Click deletes the stored rows by the same rule.
    const bool composition = kind_ != 14 && !between(kind_, 120, 126) && (kind_ != 40 || operation_ == 20) &&
                             !oneOf(operation_, {3, 4, 41, 42, 44, 45, 46});
    ZvGrid->setEnabled(composition);
    Action11->setEnabled(composition);
    AddAct->setEnabled(composition);
    setExhaustEditors();
}

void TMEXAN2F::setExhaustEditors()
{
    // NAL is read from the row and not from the box, so the field must be written before this
    // method is called.
    const bool exhaust = inputInt("NAL") == 1;
    KoefEdit->setReadOnly(!exhaust);
    StepEdit->setReadOnly(!exhaust);
}

void TMEXAN2F::openComposition()
{
    // Reopening is needed after deletions made by direct SQL, which the open dataset would not
    // notice.
    OpenWithParams(TAB_ZV.get(), {{QStringLiteral("IDS"), Ids()}});
}

void TMEXAN2F::FillInputRow(TDataSet* row)
{
    // Existing values stay; gaps are filled from the fields the handlers keep up to date.
    SetIfNull(row, "IDT", technology_);
    SetIfNull(row, "IDTP", kind_);
    SetIfNull(row, "IDTO", operation_);
    SetIfNull(row, "IDMA", 1);
    // An empty KOL resets both counts to 1, even if KOL2 already had a value, so the number of
    // machines working at once does not exceed the total.
    if (row->FieldByName(QStringLiteral("KOL"))->IsNull()) {
        row->FieldByName(QStringLiteral("KOL"))->SetAsInteger(1);
        row->FieldByName(QStringLiteral("KOL2"))->SetAsInteger(1);
    }
    SetIfNull(row, "NAL", 0);
    SetIfNull(row, "ISP", 0);
    // NAL has its default by now. Without local exhaust the two fields are emptied, which also
    // turns the zeros written by DBCheckBox1Click into nulls.
    if (row->FieldByName(QStringLiteral("NAL"))->AsInteger() == 0)
        for (const char* name : {"KOEF", "STEP"})
            row->FieldByName(QLatin1String(name))->Clear();
}

void TMEXAN2F::DBComboBox1Click(int technology)
{
    SetInput("IDT", technology);
    // The first choice on a new row finds previousTechnology_ at 0 and clears nothing. A real
    // change empties the dependent inputs, since their codes belong to the former technology.
    if (technology != previousTechnology_ && previousTechnology_ != 0) {
        Action6Execute();
        kind_ = 0;
    }
    technology_ = technology;
    if (technology != previousTechnology_) {
        // After a change from 3 to 5 Action6Execute has emptied IDTO, so it becomes 1 here. On a
        // first choice an operation already in the row is kept, except for technologies 1 and 3,
        // which start at 1.
        if (technology == 1 || technology == 3 || Input("IDTO")->IsNull())
            SetInput("IDTO", 1);
        operation_ = inputInt("IDTO");
    }
    previousTechnology_ = technology;
    fillLists();
    enableEditors();
}

void TMEXAN2F::Action6Execute()
{
    // IDT, VIDOX, VREM and ISP are not in the list and keep their values. The previous codes go to
    // 0 along with the current ones, so the next kind or operation counts as a first choice.
    for (const char* name : {"IDTO", "IDMA", "IDTP", "ST", "KOL", "KOEF", "STEP", "KOL2", "MOSDV2", "MOSDV"})
        Input(name)->Clear();
    SetInput("NAL", 0);
    DBCheckBox1->setChecked(false);
    kind_ = operation_ = machineType_ = 0;
    previousKind_ = previousOperation_ = 0;
    Action13Execute();
}

void TMEXAN2F::Action13Execute()
{
    const QString ids = Ids();
    // Without a key there is nothing to delete by. The composition is reopened either way, so the
    // grid agrees with the table.
    if (!ids.isEmpty()) {
        DM->ExecSQL(QStringLiteral("delete from TABMEX2 where IDS=:IDS"), {ids});
        DeleteResults();
    }
    openComposition();
}

void TMEXAN2F::DBComboBox5Click(int machineType)
{
    SetInput("ST", machineType);
    // Compared before machineType_ is overwritten below. IDTO is emptied and not set to 0, because
    // DBComboBox6Click tests it for null before putting in operation 1.
    if (machineType != machineType_) {
        // The operation belongs to the former machine type's kinds: it is chosen anew.
        SetInput("IDTP", 0);
        SetInput("IDMA", 0);
        Input("IDTO")->Clear();
        kind_ = operation_ = 0;
    }
    machineType_ = machineType;
    fillLists();
    enableEditors();
}

void TMEXAN2F::DBComboBox6Click(int kind)
{
    SetInput("IDTP", kind);
    kind_ = kind;
    if (Input("IDTO")->IsNull())
        SetInput("IDTO", 1);
    // Reread from the row, so that a default and a kept operation both reach the tests below. Kind
    // 40 with an empty IDTO gets 1, which is not 20, so its composition is deleted;
    // Action12Execute then sets 19.
    operation_ = inputInt("IDTO");
    // enableEditors closes the diameter for kind 136, so its value is put in here.
    if (kind == 136) {
        SetInput("IDMA", 1);
        PostInput();
    }
    if (technology_ == 5 && kind < 127)
        Action13Execute();
    if (between(kind, 131, 135))
        SetInput("IDTO", 1);
    if (kind == 40 && operation_ != 20)
        Action13Execute();
    Action12Execute();
}

void TMEXAN2F::Action12Execute()
{
    // Read from the row because DBComboBox6Click may have written IDTO without updating
    // operation_.
    const int operation = inputInt("IDTO");
    // Looked up for any kind but used in the last branch, where an empty answer leaves IDTO as it
    // was.
    const QString first = DM->GetSQL(
        QStringLiteral("select first 1 ID from METMEX_TO where IDT=:IDT and IDTP=:IDTP order by ID"), {technology_, kind_});
    // Kinds 41 and 40 have two operations each and keep a fitting one: for 41, operation 22 stays
    // while 5 becomes 21. Kinds 40 and 131 to 135 also keep a diameter already in the row, whereas
    // 41 goes back to 1.
    if (kind_ == 41) {
        if (operation != 21 && operation != 22)
            SetInput("IDTO", 21);
        SetInput("IDMA", 1);
    } else if (kind_ == 40) {
        if (operation != 19 && operation != 20)
            SetInput("IDTO", 19);
        if (Input("IDMA")->IsNull())
            SetInput("IDMA", 1);
    } else if (between(kind_, 131, 135)) {
        SetInput("IDTO", 1);
        if (Input("IDMA")->IsNull())
            SetInput("IDMA", 1);
    } else {
        if (!first.isEmpty())
            SetInput("IDTO", first.toInt());
        SetInput("IDMA", 1);
    }
    // The branches changed the row but not the field, and fillLists and enableEditors read the
    // field.
    operation_ = inputInt("IDTO");
    PostInput();
    fillLists();
    enableEditors();
    KolEdit->setFocus();
}

void TMEXAN2F::DBComboBox7Click(int operation)
{
    SetInput("IDTO", operation);
    operation_ = operation;
    // The composition is closed for this pair, so stored rows would remain out of reach of the
    // user; a change to operation 20 keeps them.
    if (kind_ == 40 && operation == 19)
        Action13Execute();
    Action12Execute();
}

void TMEXAN2F::DBComboBox2Click(int operation)
{
    SetInput("IDTO", operation);
    operation_ = operation;
    // Operation 2 has its kind filled in with the lowest ID found. If there is none, toInt gives 0
    // and a null is written, so the row does not hold a kind of 0. Other operations empty the
    // kind, which then has to be picked in DBComboBox3.
    if (operation == 2) {
        const QString first = DM->GetSQL(
            QStringLiteral("select first 1 ID from METMEX_TP where IDT=:IDT and IDTO=:IDTO order by ID"),
            {technology_, operation});
        kind_ = first.toInt();
        SetInput("IDTP", kind_ > 0 ? QVariant(kind_) : QVariant());
        SetInput("IDMA", 1);
        PostInput();
    } else {
        kind_ = 0;
        Input("IDTP")->Clear();
    }
    // A repeated pick, or the first one on a new row, keeps the composition and results; a real
    // change deletes them.
    if (operation != previousOperation_ && previousOperation_ != 0)
        Action13Execute();
    previousOperation_ = operation;
    fillLists();
    enableEditors();
}

void TMEXAN2F::DBComboBox3Click(int kind)
{
    SetInput("IDTP", kind);
    kind_ = kind;
    // The diameter list depends on the kind, so a changed kind puts IDMA back to 1. A first pick
    // skips this, and FillInputRow supplies 1 if the diameter is still empty.
    if (kind != previousKind_ && previousKind_ != 0) {
        Action13Execute();
        SetInput("IDMA", 1);
    }
    previousKind_ = kind;
    fillLists();
    enableEditors();
}

void TMEXAN2F::DiameterClick(int diameter)
{
    // No list or enabling rule depends on the diameter, so nothing is refilled here.
    SetInput("IDMA", diameter);
}

void TMEXAN2F::ComboBox1Click(int cooling)
{
    SetInput("VIDOX", cooling);
    // Results of the former cooling go, while the composition rows stay: the metal itself has not
    // changed.
    DeleteResults();
    openComposition();
}

void TMEXAN2F::DBCheckBox1Click(bool checked)
{
    // The box is set as well, so a call from code leaves the same state as a click.
    DBCheckBox1->setChecked(checked);
    SetInput("NAL", checked ? 1 : 0);
    if (checked) {
        // KOEF is a fraction of one, while STEP is a percentage; 1 here is full efficiency, to be
        // lowered by the user.
        SetInput("KOEF", 1);
    } else {
        SetInput("KOEF", 0);
        SetInput("STEP", 0);
    }
    setExhaustEditors();
}

void TMEXAN2F::IspClick(bool checked)
{
    IspCheckBox->setChecked(checked);
    SetInput("ISP", checked ? 1 : 0);
}

void TMEXAN2F::Action11Execute()
{
    ZvGrid->setFocus();
    // The picker needs a row to fill. An empty composition gets one, and a row already being
    // edited is used as it is.
    if (TAB_ZV->IsEmpty() && !IsEditing(TAB_ZV.get()))
        TAB_ZV->Append();
    ZvGrid->SetSelectedIndex(0);
    ZvGrid->ShowLookupList();
}

bool TMEXAN2F::Calculate()
{
    // Pending edits are posted first, because the calculation is given the database and the row's
    // key, not the dataset.
    if (!Input("IDTP")->IsNull())
        PostInput();
    // A component still without a code is not posted, since BeforePost would throw.
    if (IsEditing(TAB_ZV.get()) && !TAB_ZV->FieldByName(QStringLiteral("KDZV"))->IsNull())
        PostOrCancel(TAB_ZV.get());
    TMachiningCalc calc(&DM->MainDB, &DM->MainTR, Ids());
    // Check returns the text of what is missing. If there is any, nothing is calculated, and false
    // stops PrintReport too.
    const QString missing = calc.Check();
    if (!missing.isEmpty()) {
        ShowInputWarning(missing);
        return false;
    }
    calc.Run();
    // The commit keeps the transaction going, so the composition and totals can be read again
    // right after it.
    CommitRetaining(kvDataSet.get());
    openComposition();
    OpenTotals();
    return true;
}

void TMEXAN2F::PrintReport()
{
    if (!Calculate())
        return;
    const TMachiningTemplates templates =
        MachiningReportTemplates(technology_, kind_, operation_, inputInt("NAL"));
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    const bool cooled = technology_ == 5;
    // The dataset serves both templates, so it is closed before its text changes. The condition
    // a.ids=b.ids in the where clause undoes the left join: an input row without results drops out
    // of the report.
    auto openRows = [&](const QString& pollutants) {
        rows.Close();
        rows.SelectSQL().SetText(
            QStringLiteral("select a.idt,a.idto,a.idtp,a.idma,a.namto,a.namtex,a.namtp,a.namdi,a.koef,a.vrem,a.kol,"
                           "a.step,a.mosdv2,a.navid,a.nal,a.popr,a.kol2,a.isp, b.KDZV,b.NAMEZV,b.MOS,b.MOG,b.PROC,"
                           "b.PROC1,b.namem1,b.nameme,b.udkl,b.obk from TABMEX1 a left join TABMEX3 b on a.ids=b.ids "
                           "where a.ids=b.ids and a.id=:ID %1 order by a.idt,a.namtp,a.namdi,a.mosdv2,b.kdzv")
                .arg(pollutants));
        OpenWithParams(&rows, KeyParams());
        // The handlers change the printed text and leave the value alone. They are attached after
        // opening, when the fields are there to be found.
        auto dash = [](TField* field, QString& text, bool) {
            text = field->AsFloat() == 0 ? QStringLiteral("-") : field->AsString();
        };
        for (const char* name : {"STEP", "KOEF", "VREM"})
            rows.FieldByName(QLatin1String(name))->OnGetText = dash;
        rows.FieldByName(QStringLiteral("NAMTO"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->AsString().isEmpty() ? QStringLiteral("     -") : field->AsString();
        };
        rows.FieldByName(QStringLiteral("NAMDI"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->AsString().isEmpty() ? QStringLiteral("-") : field->AsString();
        };
        rows.FieldByName(QStringLiteral("NAL"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->AsString() == QLatin1String("1") ? QStringLiteral("есть") : QStringLiteral("нет");
        };
        // POPR prints as "-" when it is 1. Otherwise the text depends on the choice: technology 5
        // with a single template gives "0,4", and with a second template "0,2".
        const bool ownShare = !templates.Second.isEmpty();
        rows.FieldByName(QStringLiteral("POPR"))->OnGetText = [this, ownShare](TField* field, QString& text, bool) {
            if (field->AsString() == QLatin1String("1"))
                text = QStringLiteral("-");
            else
                text = !ownShare && (kind_ == 22 || kind_ == 23 || technology_ == 5) ? QStringLiteral("0,4")
                                                                                      : QStringLiteral("0,2");
        };
    };
    // The callback holds the rows and templates by reference, so it must finish before this method
    // returns.
    PrintCalculation(
        [&](TMethodReport& report) {
            openRows(cooled ? QStringLiteral("and b.kdzv in ") + CoolingPollutants : QString());
            report.AddDataSet(&rows, 1);
            report.Template(templates.First);
            if (!templates.Second.isEmpty()) {
                // The rows are detached from the report before they are reopened with the opposite
                // filter; the first template has been built by then.
                report.ClearDataSets();
                openRows(QStringLiteral("and b.kdzv not in ") + CoolingPollutants);
                report.AddDataSet(&rows, 1);
                report.Template(templates.Second);
            }
        },
        QStringLiteral("MEXAN_ITN7.dbr"));
}

}   // namespace methodbook

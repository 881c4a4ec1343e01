/*
 * Edits the source rows of one calculation: technology, operation and material decide which input
 * group is visible. A choice is written to the input row at once, while technology_, operation_
 * and material_ mirror IDT, IDTP and IDMA for the layout, the lists and the report. A handler
 * therefore updates the row and the mirror before it refills lists or lays out the form.
 * Calculating posts the row first; printing calculates first. A small second dialog edits blast
 * volumes on the same row, from which the charge fields are then filled.
 */
#include "modules/methods/ui/NEIST1F.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/core/UnorganisedCalc.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/SummaryPrints.h"
#include "modules/methods/ui/UnorganisedBooks.h"

#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

QString text(double value)
{
    return FloatToStr(value);
}

// Hands the new group's layout back through form, so one local variable serves the groups in turn.
// Rows have to be added before the next call redirects it.
QGroupBox* newGroup(QWidget* parent, const char* name, QFormLayout*& form)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    form = new QFormLayout(group);
    return group;
}

// The background role changes with the enabled state, so that an input the operation does not use
// looks like the form's surface and not like an empty field.
void colour(QWidget* editor, bool enabled)
{
    editor->setEnabled(enabled);
    editor->setBackgroundRole(enabled ? QPalette::Base : QPalette::Button);
}

}   // namespace

QDialog* OpenUnorganisedSourcesWindow(int sourceNumber, int calculationNumber)
{
    // The dialog has no parent to free it, so the caller owns it.
    return new TNEIST1F(nullptr, sourceNumber, calculationNumber);
}

void PrintUnorganisedSourcesResults()
{
    // The column list relies on the aliases a and b, which the summary query has to provide.
    // NAMEVIB is looked up row by row through KODP, NIZ and KOD.
    PrintMarkedSummary({UnorganisedMethod, QStringLiteral("TABNE3"),
                        QStringLiteral("b.NAMEZV,b.MOS,b.MOG,(select c.NAME from NIZLIST c where c.KODP=a.KODP "
                                       "and c.NIZ=a.NIZ and c.KOD=a.KOD) NAMEVIB"),
                        QStringLiteral("NEIST_ZV.dbr"), QStringLiteral("NEIST_ZV1.dbr")});
}

TNEIST1F::TNEIST1F(QWidget* owner, int sourceNumber, int calculationNumber)
    : TOlderInputForm(owner, UnorganisedMethod, sourceNumber, calculationNumber, QStringLiteral("neorg"),
                      QStringLiteral("TABNE1"), QStringLiteral("TABNE3"), QString())
{
    setObjectName(QStringLiteral("NEIST1F"));
    setWindowTitle(QStringLiteral("Расчет выбросов ЗВ от неорганизованных источников в промышленности строительных материалов"));
    kvDataSet->ForcedRefresh = true;
    InputKey = QStringLiteral("IDT");
    // Adds up each substance over the whole calculation: MOS values of 2 and 3 for one KDZV in
    // different rows give a single line with 5.
    Totals.PEC_IT.SelectSQL().SetText(QStringLiteral(
        "select KDZV,NAMEZV,sum(MOS) MOS,sum(MOG) MOG  from TABNE3 where ID=:ID group by KDZV,NAMEZV order by KDZV"));
    AddReferenceItem(this, QStringLiteral("Значения коэффициентов k1, k2 для определения выбросов пыли"),
                     [] { OpenMaterialCoefficientsDialog(); });
    AddReferenceItem(this, QStringLiteral("Интенсивность пылевыделения некоторых машин в карьерах "),
                     [] { OpenMachineDustDialog(); });
    AddReferenceItem(this, QStringLiteral("Способы бурения, системы пылеочистки"), [] { OpenDrillingMethodsDialog(); });
    AddReferenceItem(this, QStringLiteral("Типы взрызчетых веществ (ВВ), взрывные породы, выделяемые газы при взрыве"),
                     [] { OpenBlastingAgentsDialog(); });
    AddReferenceItem(this, QStringLiteral("Удельное пылеобразования угля "), [] { OpenCoalDustDialog(); });
    // "Назад" keeps a row only with its technology and operation.
    ReturnAct->disconnect();
    // The inherited connection is dropped just before, otherwise one click would run two handlers.
    // A row in editing without IDTP is cancelled first, so ReturnActExecute does not meet it as a
    // pending edit.
    connect(ReturnAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        if (IsEditing(kvDataSet.get()) && Input("IDTP")->IsNull())
            kvDataSet->Cancel();
        ReturnActExecute();
    }));

    auto* rows = new QFormLayout;
    TechnologyCombo = NewOlderCombo(this, "TechnologyCombo", [this](int v) { TechnologyClick(v); });
    rows->addRow(QStringLiteral("Технология"), TechnologyCombo);
    Content->addLayout(rows);
    // The operation and material rows are widgets of their own, so that layOut can hide a caption
    // together with its list.
    OperationRow = new QWidget(this);
    auto* operationLayout = new QFormLayout(OperationRow);
    operationLayout->setContentsMargins(0, 0, 0, 0);
    OperationCombo = NewOlderCombo(OperationRow, "OperationCombo", [this](int v) { OperationClick(v); });
    operationLayout->addRow(QStringLiteral("Операция"), OperationCombo);
    Content->addWidget(OperationRow);
    MaterialRow = new QWidget(this);
    auto* materialLayout = new QHBoxLayout(MaterialRow);
    materialLayout->setContentsMargins(0, 0, 0, 0);
    materialLayout->addWidget(new QLabel(QStringLiteral("Материал"), MaterialRow));
    MaterialCombo = NewOlderCombo(MaterialRow, "MaterialCombo", [this](int v) { MaterialClick(v); });
    materialLayout->addWidget(MaterialCombo, 1);
    DepositLabel = new QLabel(QStringLiteral("Месторождение"), MaterialRow);
    materialLayout->addWidget(DepositLabel);
    DepositCombo = NewOlderCombo(MaterialRow, "DepositCombo", [this](int v) { DepositClick(v); });
    materialLayout->addWidget(DepositCombo, 1);
    Content->addWidget(MaterialRow);

    // METNE_K3 holds several lists told apart by IDV: 3 selects the wind speeds here and 7 the
    // lump sizes below.
    const QString windSpeeds = QStringLiteral("select ID, NAME from METNE_K3 where IDV=3 order by ID");
    const QString conditions = QStringLiteral("select ID, NAME from METNE_K4 order by ID");
    const QString moistures = QStringLiteral("select ID, NAME from METNE_K5 order by ID");
    const QString lumps = QStringLiteral("select ID, NAME from METNE_K3 where IDV=7 order by ID");
    const QString heights = QStringLiteral("select ID, NAME from METNE_B order by ID");
    QFormLayout* form = nullptr;
    // Used for the storage and the rock group. Each call creates its own combos on the same five
    // fields, and refillLookups sets both copies from the same input row, so they agree whichever
    // group is shown.
    auto dustInputs = [&](QWidget* group, QFormLayout* to) {
        to->addRow(QStringLiteral("Скорость ветра, м/с"), lookup(group, "K3", windSpeeds));
        to->addRow(QStringLiteral("Местные условия"), lookup(group, "K4", conditions));
        to->addRow(QStringLiteral("Влажность материала, %"), lookup(group, "K5", moistures));
        to->addRow(QStringLiteral("Размер куска, мм "), lookup(group, "K7", lumps));
        to->addRow(QStringLiteral("Высота пересыпки, м"), lookup(group, "KB", heights));
    };

    StorageGroup = newGroup(this, "StorageGroup", form);
    dustInputs(StorageGroup, form);
    // These five editors are kept as members because layOut enables or disables them one by one;
    // editors without a member follow the visibility of their group alone.
    PlEdit = AddOlderEdit(form, QStringLiteral("Поверхность пыления в плане, м2"), InputSource, "PL");
    FplEdit = AddOlderEdit(form, QStringLiteral("Фактическая поверхность пыления, м2"), InputSource, "FPL");
    SumgEdit = AddOlderEdit(form, QStringLiteral("Количество перерабатываемого материала, т/ч"), InputSource, "SUMG");
    KoldnEdit = AddOlderEdit(form, QStringLiteral("Количество дней хранения материала в году"), InputSource, "KOLDN");
    SumtEdit = AddOlderEdit(form, QStringLiteral("Количество перерабатываемого материала, т/год"), InputSource, "SUMT");
    AddOlderEdit(form, QStringLiteral("Эффективность обеспыливания при грануляции, %"), InputSource, "N");
    Content->addWidget(StorageGroup);

    TransportGroup = newGroup(this, "TransportGroup", form);
    form->addRow(QStringLiteral("Средняя грузоподъемность автотранспорта, т"),
                 lookup(TransportGroup, "C1", QStringLiteral("select ID, NAME from METNE_AVT where IDV=1 order by ID")));
    form->addRow(QStringLiteral("Средняя скорость транспортирования, км/ч"),
                 lookup(TransportGroup, "C2", QStringLiteral("select ID, NAME from METNE_AVT where IDV=2 order by ID")));
    form->addRow(QStringLiteral("Влажность поверхностного слоя материала, %"), lookup(TransportGroup, "K5", moistures));
    form->addRow(QStringLiteral("Состояние дорог"),
                 lookup(TransportGroup, "C3", QStringLiteral("select ID, NAME from METNE_AVT3 order by ID")));
    form->addRow(QStringLiteral("Скорость обдува кузова, м/с"),
                 lookup(TransportGroup, "C5", QStringLiteral("select ID, NAME from METNE_AVT where IDV=5 order by ID")));
    // Groups share columns under different captions: PL is the dusting surface in the storage
    // group and the platform area here, and FPL, SUMG and SUMT are reused likewise. A value
    // entered in one group therefore shows in another that binds the same column.
    AddOlderEdit(form, QStringLiteral("Средняя площадь платформы, м2"), InputSource, "PL");
    AddOlderEdit(form, QStringLiteral("Число ходок (туда и обратно) всего транспорта в час"), InputSource, "NA");
    AddOlderEdit(form, QStringLiteral("Средняя протяженность одной ходки в пределах карьера, км"), InputSource, "LA");
    AddOlderEdit(form, QStringLiteral("Число автомашин, работающих в карьере, шт"), InputSource, "KOLA");
    AddOlderEdit(form, QStringLiteral("Фактическая поверхность материала на платформе, м2"), InputSource, "FPL");
    AddOlderEdit(form, QStringLiteral("Время работы всего транспорта в карьере, ч/год"), InputSource, "VREM");
    Content->addWidget(TransportGroup);

    FuelGroup = newGroup(this, "FuelGroup", form);
    AddOlderEdit(form, QStringLiteral("Расход топлива транспортом с карбюраторными двигателями, т/ч"), InputSource, "TOPG1");
    AddOlderEdit(form, QStringLiteral("Расход топлива транспортом с карбюраторными двигателями, т/год"), InputSource, "TOPM1");
    AddOlderEdit(form, QStringLiteral("Расход топлива транспортом с дизельными двигателями, т/ч"), InputSource, "TOPG2");
    AddOlderEdit(form, QStringLiteral("Расход топлива транспортом с дизельными двигателями, т/год"), InputSource, "TOPM2");
    Content->addWidget(FuelGroup);

    RockGroup = newGroup(this, "RockGroup", form);
    dustInputs(RockGroup, form);
    AddOlderEdit(form, QStringLiteral("Количество перегружаемой горной массы, т/ч"), InputSource, "SUMG");
    AddOlderEdit(form, QStringLiteral("Количество перегружаемой горной массы, т/год"), InputSource, "SUMT");
    Content->addWidget(RockGroup);

    DrillingGroup = newGroup(this, "DrillingGroup", form);
    AddOlderEdit(form, QStringLiteral("Количество одновременно работающих станков, шт."), InputSource, "KOLST");
    form->addRow(QStringLiteral("Способ бурения"),
                 lookup(DrillingGroup, "SPOS", QStringLiteral("select ID, NAME from METNE_BUR1 order by ID")));
    form->addRow(QStringLiteral("Станок, источник выделения пыли "),
                 lookup(DrillingGroup, "IDST", QStringLiteral("select ID, NAME from METNE_STAN order by ID")));
    AddOlderEdit(form, QStringLiteral("Количество дней бурения за год"), InputSource, "KOLDNB");
    AddOlderEdit(form, QStringLiteral("Время работы станка, источника выделения пыли в день, ч"), InputSource, "VRBUR");
    // This list depends on the drilling method through :SPOS, so it has to be refilled whenever
    // SPOS changes.
    form->addRow(QStringLiteral("Система пылеочистки"),
                 lookup(DrillingGroup, "SPOS2",
                        QStringLiteral("select ID, NAME from METNE_BUR2 where IDK=:SPOS order by ID")));
    Content->addWidget(DrillingGroup);

    BlastingGroup = newGroup(this, "BlastingGroup", form);
    form->addRow(QStringLiteral("Скорость ветра, м/с"), lookup(BlastingGroup, "K3", windSpeeds));
    AddOlderEdit(form, QStringLiteral("Количество материала, поднимаемого в воздух при взрыве 1 кг ВВ, т/кг"), InputSource,
                 "A1");
    // The charge can be typed in or worked out by the button. The buttons of both rows open the
    // same dialog, and its result fills both fields. The click handler captures just the form,
    // because the locals of this constructor are gone by the time it runs.
    auto chargeRow = [&](const QString& caption, const char* field) {
        auto* row = new QHBoxLayout;
        auto* edit = new TDBEdit(BlastingGroup);
        edit->setObjectName(QLatin1String(field) + QStringLiteral("Edit"));
        edit->SetDataSource(InputSource);
        edit->SetDataField(QLatin1String(field));
        row->addWidget(edit, 1);
        auto* button = new QPushButton(QStringLiteral("..."), BlastingGroup);
        button->setToolTip(QStringLiteral("Величина заряда ВВ "));
        connect(button, &QPushButton::clicked, this, ShowingErrors(this, [this] { Action11Execute(); }));
        row->addWidget(button);
        form->addRow(caption, row);
    };
    chargeRow(QStringLiteral("Максимальная величина заряда ВВ, кг"), "ZARBB");
    form->addRow(QStringLiteral("Предварительная подготовка забоя"),
                 lookup(BlastingGroup, "PODGBB", QStringLiteral("select ID, NAME from METNE_PODGBB order by ID")));
    form->addRow(QStringLiteral("Тип ВВ, взрывная порода или удельный расход"),
                 lookup(BlastingGroup, "TIPBB", QStringLiteral("select ID, NAME from METNE_TIPBB order by IDT, ID")));
    chargeRow(QStringLiteral("Годовой расход взрываемого вещества, т/год"), "ZARGBB");
    Content->addWidget(BlastingGroup);

    CoalGroup = newGroup(this, "CoalGroup", form);
    form->addRow(QStringLiteral("Марка угля"), lookup(CoalGroup, "KMAR", QStringLiteral("select ID, NAME from METNE_MAR order by ID")));
    // The size classes belong to the chosen coal brand, which :KMAR passes in from the input row.
    form->addRow(QStringLiteral("Класс крупности, мм"),
                 lookup(CoalGroup, "KKUS", QStringLiteral("select ID, NAME from METNE_MARKL where IDMAR=:KMAR order by ID")));
    AddOlderEdit(form, QStringLiteral("Влажность угля, %"), InputSource, "VLGU");
    AddOlderEdit(form, QStringLiteral("Производительность шахты по добыче угля, т/ч"), InputSource, "DOB");
    AddOlderEdit(form, QStringLiteral("Количество угля через пункт пересыпки, т/ч"), InputSource, "SUMG");
    AddOlderEdit(form, QStringLiteral("Количество угля через пункт пересыпки, т/год"), InputSource, "SUMT");
    Content->addWidget(CoalGroup);
    Content->addStretch(1);

    // The row is opened after the editors and lists exist and before the mirrors are read from it.
    // Filling the lists and laying out the form come last, since both work from the mirrors.
    OpenInput();
    technology_ = previousTechnology_ = inputInt("IDT");
    operation_ = inputInt("IDTP");
    material_ = inputInt("IDMA");
    FillOlderCombo(TechnologyCombo, QStringLiteral("select ID, NAME from METNE_TEX order by ID"), {}, technology_);
    refillLookups();
    layOut();
    setMinimumHeight(490);
    resize(860, 620);
}

int TNEIST1F::inputInt(const char* name) const
{
    return Input(name)->AsInteger();
}

// Only creates the combo and records it with its query; the entries come when refillLookups runs.
// The click handler keeps the field pointer itself, so field has to be a string literal or
// something that lives as long as the form.
QComboBox* TNEIST1F::lookup(QWidget* parent, const char* field, const QString& select)
{
    QComboBox* combo = NewOlderCombo(parent, (QByteArray(field) + "Combo").constData(),
                                     [this, field](int key) { LookupClick(field, key); });
    lookups_.push_back({combo, field, select});
    return combo;
}

// One parameter map serves all dependent queries, although a query uses just the names it
// contains. With SPOS 2 in the row, the dust cleaning list is filled with the entries of IDK 2.
// KMAR and SPOS are read from the row, so a new choice has to be written there before this call.
void TNEIST1F::refillLookups()
{
    const QVariantMap params{{QStringLiteral("IDT"), technology_},
                             {QStringLiteral("KMAR"), inputInt("KMAR")},
                             {QStringLiteral("SPOS"), inputInt("SPOS")}};
    FillOlderCombo(OperationCombo, QStringLiteral("select ID, NAME from METNE_TP where IDT=:IDT order by ID"), params,
                   operation_);
    FillOlderCombo(MaterialCombo, QStringLiteral("select ID, NAME from METNE_K1 order by ID"), {}, material_);
    FillOlderCombo(DepositCombo, QStringLiteral("select ID, NAME from METNE_MEST order by ID"), {}, inputInt("IDMEST"));
    for (const TLookup& list : lookups_)
        FillOlderCombo(list.Combo, list.Select, params, inputInt(list.Field));
}

// Decides visibility from the three mirrors alone and writes no data, so it can be repeated
// freely. For technology 3 and operation 4 it shows the operation, the material and the drilling
// group; operation 5 shows the operation and the blasting group without a material.
void TNEIST1F::layOut()
{
    const int t = technology_;
    const int o = operation_;
    // Technology 0, a row without a choice, also falls under t < 3 and so gets the material row
    // and the storage group.
    const bool materialShown = t < 3 || (t == 3 && (o == 1 || o == 3 || o == 4));
    OperationRow->setVisible(t == 2 || t == 3);
    MaterialRow->setVisible(materialShown);
    const bool deposit = MaterialOfDeposit(material_);
    DepositLabel->setVisible(deposit);
    DepositCombo->setVisible(deposit);
    MaterialCombo->setFocusPolicy(materialShown ? Qt::StrongFocus : Qt::NoFocus);
    DepositCombo->setFocusPolicy(materialShown ? Qt::StrongFocus : Qt::NoFocus);
    StorageGroup->setVisible(t < 3);
    // Operation 0 counts as 1 here, so technology 3 shows the transport inputs before an operation
    // is chosen.
    TransportGroup->setVisible(t == 3 && (o == 1 || o == 0));
    FuelGroup->setVisible(t == 3 && o == 2);
    RockGroup->setVisible(t == 3 && o == 3);
    DrillingGroup->setVisible(t == 3 && o == 4);
    BlastingGroup->setVisible(t == 3 && o == 5);
    CoalGroup->setVisible(t == 4 && o == 1);
    // The editors switched off here match fields that OperationClick sets to zero: PL and FPL for
    // the pair 2 and 1, SUMG and SUMT for 2 and 2. Keep both places in step, or a disabled editor
    // could hold a value the user cannot change.
    const bool surfaceFree = !((t == 2 && o == 1) || (t == 3 && o == 3));
    for (QWidget* editor : {static_cast<QWidget*>(PlEdit), static_cast<QWidget*>(FplEdit), static_cast<QWidget*>(KoldnEdit)})
        colour(editor, surfaceFree);
    const bool handled = !(t == 2 && o == 2);
    for (QWidget* editor : {static_cast<QWidget*>(SumgEdit), static_cast<QWidget*>(SumtEdit)})
        colour(editor, handled);
}

// Gives the row operation 1 and material 1 where it has none, so that later steps which test IDTP
// for null accept it.
void TNEIST1F::FillInputRow(TDataSet* row)
{
    SetIfNull(row, "IDTP", 1);
    SetIfNull(row, "IDMA", 1);
}

void TNEIST1F::TechnologyClick(int technology)
{
    // The mirror has to be set before the refill, because the operation list is selected by
    // technology_ and the visible groups depend on it too.
    SetInput("IDT", technology);
    technology_ = technology;
    refillLookups();
    layOut();
    previousTechnology_ = technology;
}

// Zeroes inputs that the new pair does not use, so that a figure from an earlier operation does
// not stay in the row. Going from 2 and 1 with SUMG 50 to 2 and 2 sets SUMG, SUMT and KOLST to 0;
// going back does not restore the 50.
void TNEIST1F::OperationClick(int operation)
{
    SetInput("IDTP", operation);
    operation_ = operation;
    const auto pair = std::make_pair(technology_, operation);
    if (pair == std::make_pair(2, 2))
        for (const char* name : {"SUMG", "SUMT", "KOLST"})
            SetInput(name, 0);
    if (pair == std::make_pair(2, 1))
        for (const char* name : {"PL", "FPL", "KOLST"})
            SetInput(name, 0);
    // Fuel burning has no material row, so the material is set to key 1. The mirror follows,
    // because refillLookups selects the combo entry from it.
    if (pair == std::make_pair(3, 2)) {
        SetInput("IDMA", 1);
        material_ = 1;
    }
    if (pair == std::make_pair(3, 5))
        SetInput("KOLST", 0);
    refillLookups();
    layOut();
}

// Changing the material deletes the results, which belong to the former one. The first layOut
// still sees the old material_; the second, after the mirror has the new key, shows or hides the
// deposit list accordingly.
void TNEIST1F::MaterialClick(int material)
{
    SetInput("IDMA", material);
    layOut();
    Action9Execute();
    material_ = material;
    layOut();
}

void TNEIST1F::DepositClick(int deposit)
{
    SetInput("IDMEST", deposit);
    // The substance code of the deposit is stored beside its key, so the two have to change
    // together. A query result that is no number is stored as 0.
    SetInput("KDZVS", DM->GetSQL(QStringLiteral("select KDZV from METNE_MEST where ID=:ID"), {deposit}).toInt());
}

void TNEIST1F::LookupClick(const char* field, int key)
{
    SetInput(field, key);
    // Wrapped in QByteArray so that the comparison is by content; comparing the raw pointers would
    // test addresses. Of the fields handled here, KMAR and SPOS are the ones other lists take as
    // parameters.
    const QByteArray name(field);
    if (name == "KMAR" || name == "SPOS")
        refillLookups();
}

void TNEIST1F::Action9Execute()
{
    DeleteResults();
    material_ = inputInt("IDMA");
}

void TNEIST1F::Action11Execute()
{
    // Without a unit the dialog would show neither of its groups. Unit 1 is therefore stored
    // first, and the dialog opens with the tonnes inputs.
    if (inputInt("IDSPBB") < 1) {
        SetInput("IDSPBB", 1);
        PostInput();
    }
    {
        // The result of exec is not tested: the editors are bound to the input row, so the values
        // are there however the dialog closes. The block destroys the dialog before the row is
        // read.
        TBlastChargeForm dialog(this, InputSource);
        dialog.exec();
    }
    // BlastCharge takes plain values by column name, so the fields are copied out of the row. The
    // inputs of both units go along, with IDSPBB telling which unit was chosen.
    TSqlRow row;
    for (const char* name : {"IDSPBB", "UDRBB", "VTBB", "VTGBB", "UDPBB", "VMBB", "VMGBB"})
        row.Values.insert(QLatin1String(name), Input(name)->AsVariant());
    // When no charge can be worked out, ZARBB and ZARGBB keep their former values and nothing is
    // posted here.
    if (const auto charge = BlastCharge(row)) {
        SetInput("ZARBB", charge->Charge);
        SetInput("ZARGBB", charge->Yearly);
        PostInput();
    }
}

bool TNEIST1F::OpActUpdate()
{
    // The readiness rule gets a function that reads a column, so it works without knowing the
    // form. Its answer switches the print action and is also returned.
    const bool ready = UnorganisedReportReady([this](const char* column) { return Input(column)->AsFloat(); });
    PrintAct->setEnabled(ready);
    return ready;
}


// The calculation gets only the database, the transaction and the keys, so edits become visible to
// it once they are posted. A row without an operation is not posted. The return value is always
// true, so a failure can show itself only as an exception.
bool TNEIST1F::Calculate()
{
    if (!Input("IDTP")->IsNull())
        PostInput();
    TUnorganisedCalc(&DM->MainDB, &DM->MainTR, Ids()).Run();
    StoreCalculated();
    return true;
}

void TNEIST1F::PrintReport()
{
    // Printing stops here when the calculation for the report does not succeed, so the query below
    // runs on current results.
    if (!CalculateForReport())
        return;
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    // The left join keeps an input row that has no results yet; its substance columns are then
    // null.
    rows.SelectSQL().SetText(QStringLiteral(
        "select a.IDT,a.IDTP,a.NAMTEX,a.NAMTP,a.NAMSK,a.NAMUSL,a.NAMRAS,a.NAMVLAG,a.NAMB,a.NAMEMA,a.NAMC1,a.NAMC2,"
        "a.NAMC3,a.NAMC5,a.NAMMAR,a.NAMKUS,a.NAMEBB,a.NAPODG,a.NAMEST,a.NAMEBUR,a.NAMEBUR2,a.K6,a.N,a.KF1,a.KF2,a.KF3,"
        "a.KF4,a.KF5,a.KF7,a.KQ,a.KB,a.KFB,a.PL,a.FPL,a.SUMT,a.SUMG,a.KOLDN,a.CF1,a.CF2,a.CF3,a.CF5,a.C7,a.NA,a.LA,"
        "a.KOLA,a.VREM,a.VLGU,a.KKL1,a.KKL2,a.KKL3,a.DOB,a.UDKLU,a.TOPG1,a.TOPG2,a.TOPM1,a.TOPM2,a.ZARBB,a.ZARGBB,a.A1,"
        "a.PODGG,a.KOLST,a.KOLDNB,a.VRBUR,a.STEPBUR,a.INTST, b.KDZV,b.NAMEZV,b.MOS,b.MOG,b.UDKL1,b.UDKL2 "
        "from TABNE1 a left join TABNE3 b on a.IDS=b.IDS where a.ID=:ID order by a.IDT,a.NAMTP,b.KDZV"));
    // Builds the formula line from stored values and computes nothing itself. For coal, KKL2 30,
    // VLGU 10, KKL1 -1, KKL3 4 and UDKLU 7 give "30 * 10 ** (-1) + (4) = 7"; the brackets keep
    // negative coefficients readable. Otherwise FPL 200, PL 100 and K6 2 give "200 / 100 = 2".
    const bool coal = technology_ == 4 && operation_ == 1;
    const QString xx = coal ? text(Input("KKL2")->AsFloat()) + QStringLiteral(" * ") + text(Input("VLGU")->AsFloat()) +
                                  QStringLiteral(" ** (") + text(Input("KKL1")->AsFloat()) + QStringLiteral(") + (") +
                                  text(Input("KKL3")->AsFloat()) + QStringLiteral(") = ") +
                                  text(Input("UDKLU")->AsFloat())
                            : text(Input("FPL")->AsFloat()) + QStringLiteral(" / ") + text(Input("PL")->AsFloat()) +
                                  QStringLiteral(" = ") + text(Input("K6")->AsFloat());
    PrintCalculation(
        [&](TMethodReport& report) {
            report.Var(QStringLiteral("TEXN"), QString());
            report.Var(QStringLiteral("XX"), xx);
            OpenWithParams(&rows, KeyParams());
            // Set after the query is open, when its fields can be found, and before the rows go to
            // the report. A zero is printed as a dash, while 1200 is printed as it stands.
            for (const char* name : {"VREM", "STEPBUR"})
                rows.FieldByName(QLatin1String(name))->OnGetText = [](TField* field, QString& shown, bool) {
                    shown = field->AsFloat() == 0 ? QStringLiteral("-") : field->AsString();
                };
            report.AddDataSet(&rows, 1);
            // The template is chosen by the technology and operation on screen, the same pair that
            // chose the formula above.
            report.Template(UnorganisedReportTemplate(technology_, operation_));
        },
        QStringLiteral("NEIST_IT.dbr"));
}

// ---- the blast charge ----

TBlastChargeForm::TBlastChargeForm(QWidget* owner, TDataSource* input) : QDialog(owner), input_(input)
{
    // The dialog edits the caller's input row in place through the given source; it neither owns
    // that row nor posts it.
    setObjectName(QStringLiteral("BlastChargeForm"));
    setWindowTitle(QStringLiteral("Величина заряда ВВ "));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    UnitCombo = NewOlderCombo(this, "UnitCombo", [this](int unit) { UnitClick(unit); });
    // ID<3 limits the list to the units that have an input group below, 1 and 2.
    FillOlderCombo(UnitCombo, QStringLiteral("select ID, NAME from METNE_SPR where ID<3 order by ID"), {},
                   input->DataSet()->FieldByName(QStringLiteral("IDSPBB"))->AsInteger());
    top->addRow(QStringLiteral("Объем взрываемого блока задан в"), UnitCombo);
    layout->addLayout(top);
    QFormLayout* form = nullptr;
    TonnesGroup = newGroup(this, "TonnesGroup", form);
    AddOlderEdit(form, QStringLiteral("Удельный расход ВВ, кг/м3"), input, "UDRBB");
    AddOlderEdit(form, QStringLiteral("Объем взрываемого блока, тыс.т"), input, "VTBB");
    AddOlderEdit(form, QStringLiteral("Объем взрываемых за год блоков, тыс.т"), input, "VTGBB");
    AddOlderEdit(form, QStringLiteral("Удельный вес породы, т/м3"), input, "UDPBB");
    layout->addWidget(TonnesGroup);
    CubicGroup = newGroup(this, "CubicGroup", form);
    // The specific consumption appears in both groups on the same field UDRBB, so a value entered
    // under one unit stays when the other is chosen.
    AddOlderEdit(form, QStringLiteral("Удельный расход ВВ, кг/м3"), input, "UDRBB");
    AddOlderEdit(form, QStringLiteral("Объем взрываемого блока, тыс.м3"), input, "VMBB");
    AddOlderEdit(form, QStringLiteral("Объем взрываемых за год блоков, тыс.м3"), input, "VMGBB");
    layout->addWidget(CubicGroup);
    auto* back = new QPushButton(QStringLiteral("Назад"), this);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(back);
    // Comes last because it sets the visibility of groups that have to exist. The unit passed is
    // the one already in the row, so this call changes no data.
    UnitClick(input->DataSet()->FieldByName(QStringLiteral("IDSPBB"))->AsInteger());
}

void TBlastChargeForm::UnitClick(int unit)
{
    TDataSet* row = input_->DataSet();
    // The row is touched only when the unit differs, so merely opening the dialog does not put it
    // into editing.
    if (row->FieldByName(QStringLiteral("IDSPBB"))->AsInteger() != unit) {
        if (!IsEditing(row))
            row->Edit();
        row->FieldByName(QStringLiteral("IDSPBB"))->SetAsInteger(unit);
    }
    // Unit 1 shows the tonnes inputs and unit 2 the cubic ones; any other value hides both groups.
    TonnesGroup->setVisible(unit == 1);
    CubicGroup->setVisible(unit == 2);
}

}   // namespace methodbook

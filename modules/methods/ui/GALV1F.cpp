/*
 * Runs the input window for pollutant emissions from electroplating, and opens that window and the
 * summary print for callers. One input row of TABGAL1 is edited: text fields are bound to it
 * through InputSource, while combos and the check box write their codes through handlers. A
 * different operation type, operation or solution makes the stored results stale, so its handler
 * posts the row and deletes them. Calculate posts the input and lets TGalvanicCalc work on the
 * database, and PrintReport calculates before it reads anything. The members type_ and operation_
 * mirror the row and must be set before the solution list is opened.
 */
#include "modules/methods/ui/GALV1F.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/GalvanicCalc.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/GalvanicBooks.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/SummaryPrints.h"

#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

// Gives the items the keys 1, 2, 3 in their order, and these keys are what the handlers store. Of
// the three kinds of process, degreasing is 1, electrochemistry 2 and the rest 3. Reordering the
// texts would therefore change the meaning of saved rows.
QComboBox* fixedCombo(QWidget* parent, const char* name, const QStringList& items, std::function<void(int)> chosen)
{
    QComboBox* combo = NewOlderCombo(parent, name, std::move(chosen));
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(items[i], i + 1);
    return combo;
}

// An empty field leaves the combo without a choice. So does a key the combo does not hold, because
// findData then returns -1.
void showKey(QComboBox* combo, const TField* field)
{
    combo->setCurrentIndex(field->IsNull() ? -1 : combo->findData(field->AsInteger()));
}

// The background role is changed along with the state, so an editor that does not apply takes the
// colour of a button instead of an input field.
void setEnabledColoured(QWidget* editor, bool enabled)
{
    editor->setEnabled(enabled);
    editor->setBackgroundRole(enabled ? QPalette::Base : QPalette::Button);
}

}   // namespace

// The window is made without an owner and is not shown here; both are left to the caller.
QDialog* OpenGalvanicWindow(int sourceNumber, int calculationNumber)
{
    return new TGALV1F(nullptr, sourceNumber, calculationNumber);
}

void PrintGalvanicSummary()
{
    PrintMarkedSummary({GalvanicMethod, QStringLiteral("TABGAL3"), QStringLiteral("b.NAMEZV,b.MOS,b.MOG"),
                        QStringLiteral("GALV_ZV.dbr"), QStringLiteral("GALV_ZV1.dbr")});
}

TGALV1F::TGALV1F(QWidget* owner, int sourceNumber, int calculationNumber)
    : TOlderInputForm(owner, GalvanicMethod, sourceNumber, calculationNumber, QStringLiteral("galv"),
                      QStringLiteral("TABGAL1"), QStringLiteral("TABGAL3"), QString())
{
    setObjectName(QStringLiteral("GALV1F"));
    setWindowTitle(QStringLiteral("Расчет выбросов ЗВ в атмосферу при производстве металлопокрытий гальваническим способом "));
    kvDataSet->ForcedRefresh = true;
    // Adds up the emissions of the whole calculation by pollutant. UDKL1 and UDKL2 are part of the
    // grouping, so one pollutant with two different values of UDKL1 gives two lines and not one
    // sum.
    Totals.PEC_IT.SelectSQL().SetText(
        QStringLiteral("select KDZV,NAMEZV,UDKL1,UDKL2,sum(MOS) MOS,sum(MOG) MOG  from TABGAL3 where ID=:ID "
                       "group by KDZV,NAMEZV,UDKL1,UDKL2 order by KDZV"));
    Totals.LeftOut = QStringList{QStringLiteral("UDKL1"), QStringLiteral("UDKL2")};
    AddReferenceItem(this, QStringLiteral("Удельные выбросы"), [] { ShowGalvanicEmissionFactors(); });
    AddReferenceItem(this, QStringLiteral("Значения коэффициента К6"), [] { ShowGalvanicK6Table(); });
    AddReferenceItem(this, QStringLiteral("Значения коэффициента К7"), [] { ShowGalvanicK7Table(); });

    // The solutions known for one operation of one type. The operation is called IDTO in this
    // table but IDTT in the input row. The set stays closed until openSolutions gives it both
    // parameters.
    TAB_MA = NewBookDataSet(QStringLiteral("select * from METGAL_MAT where IDTP=:IDTP and IDTO=:IDTO order by ID"));
    MaSource = new TDataSource(TAB_MA.get());

    auto* choice = new QFormLayout;
    TypeCombo = NewOlderCombo(this, "TypeCombo", [this](int v) { TypeClick(v); });
    OperationCombo = NewOlderCombo(this, "OperationCombo", [this](int v) { OperationClick(v); });
    choice->addRow(QStringLiteral("Тип технологической операции "), TypeCombo);
    choice->addRow(QStringLiteral("Технологическая операция "), OperationCombo);
    auto* solution = new QHBoxLayout;
    SolutionMemo = new TDBMemo(this);
    SolutionMemo->setObjectName(QStringLiteral("SolutionMemo"));
    SolutionMemo->SetDataSource(InputSource);
    SolutionMemo->SetDataField(QStringLiteral("NAMEMA"));
    SolutionMemo->setMaximumHeight(60);
    solution->addWidget(SolutionMemo, 1);
    SolutionButton = new QPushButton(QStringLiteral("..."), this);
    SolutionButton->setObjectName(QStringLiteral("SolutionButton"));
    SolutionButton->setToolTip(QStringLiteral("Материалы по данной технологической операции"));
    connect(SolutionButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { Action9Execute(); }));
    solution->addWidget(SolutionButton);
    choice->addRow(QStringLiteral("Состав\nраствора"), solution);
    Content->addLayout(choice);

    auto* columns = new QHBoxLayout;
    auto* bath = new QFormLayout;
    PlEdit = AddOlderEdit(bath, QStringLiteral("Площадь зеркала ванны, м2"), InputSource, "PL");
    PrfEdit = AddOlderEdit(bath, QStringLiteral("Фактический процент заполнения ванны,%"), InputSource, "PRF");
    SpeedCombo = NewOlderCombo(this, "SpeedCombo", [this](int v) { SetInput("IDSK", v); });
    TemperatureCombo = NewOlderCombo(this, "TemperatureCombo", [this](int v) { SetInput("IDTE", v); });
    bath->addRow(QStringLiteral("Скорость воздушного потока, м/c"), SpeedCombo);
    bath->addRow(QStringLiteral("Температура воздуха в помещении, °С"), TemperatureCombo);
    SurfactantBox = new QCheckBox(QStringLiteral("Наличие поверхностно-активных веществ (ПАВ)"), this);
    SurfactantBox->setObjectName(QStringLiteral("SurfactantBox"));
    // The clicked signal comes only from the user. Setting the box from the stored row further
    // down does not raise it, so opening the window leaves K11 and K1 as they were saved.
    connect(SurfactantBox, &QCheckBox::clicked, this, [this](bool on) { SurfactantClick(on); });
    bath->addRow(SurfactantBox);
    VrsEdit = AddOlderEdit(bath, QStringLiteral("Продолжительность работы ванны за смену,ч"), InputSource, "VRS");
    SmenEdit = AddOlderEdit(bath, QStringLiteral("Число смен работы ванны за год"), InputSource, "SMEN");
    StepEdit = AddOlderEdit(bath, QStringLiteral("Степень очистки газа\nпылегазоочистной\nустановки, %"), InputSource,
                            "STEP");
    DlEdit = AddOlderEdit(bath, QStringLiteral("Длина воздуховода, м"), InputSource, "DL");
    columns->addLayout(bath, 1);

    auto* process = new QFormLayout;
    ProcessCombo = fixedCombo(this, "ProcessCombo",
                              {QStringLiteral("Обезжиривание органическими растворителями"),
                               QStringLiteral("Процессы электрохимии"), QStringLiteral("Прочие")},
                              [this](int v) { ProcessClick(v); });
    process->addRow(QStringLiteral("Вид процесса"), ProcessCombo);
    auto* electro = new QGroupBox(QStringLiteral("Процесс электрохимии"), this);
    auto* electroForm = new QFormLayout(electro);
    FdetEdit = AddOlderEdit(electroForm, QStringLiteral("Суммарная площадь поверхности\nобрабатываемых деталей за 1 час, м2"),
                            InputSource, "FDET");
    Fdet2Edit = AddOlderEdit(electroForm,
                             QStringLiteral("Фактическая  площадь поверхности деталей,\nобрабатываемых за 1 час, м2 "),
                             InputSource, "FDET2");
    process->addRow(electro);
    Kf5Combo = fixedCombo(this, "Kf5Combo",
                          {QStringLiteral("Хромирование в (полу)автоматических линиях"), QStringLiteral("Иные операции")},
                          [this](int v) { SetInput("KF5", v); });
    process->addRow(QStringLiteral("Операция"), Kf5Combo);
    Kf4Combo = fixedCombo(this, "Kf4Combo",
                          {QStringLiteral("Отсутствует"), QStringLiteral("Погружные (перекидные) колокола и барабаны"),
                           QStringLiteral("Колокола,требующие заливки электролита после каждой партии деталей")},
                          [this](int v) { SetInput("KF4", v); });
    process->addRow(QStringLiteral("Нанесение покрытий на мелкие детали насыпью "), Kf4Combo);
    columns->addLayout(process, 1);
    Content->addLayout(columns, 1);

    // The row is opened after the editors exist, and its codes are read before the combos are
    // filled, because the fills need them: type_ limits the list of operations, and the stored
    // codes decide which items are selected.
    OpenInput();
    type_ = inputInt("IDTP");
    // Both start from the stored operation, so picking the same one again does not count as a
    // change and keeps the results.
    operation_ = previousOperation_ = inputInt("IDTT");
    SurfactantBox->setChecked(inputInt("K11") == 1);
    FillOlderCombo(TypeCombo, QStringLiteral("select ID, NAME from METGAL_TEX order by ID"), {}, type_);
    FillOlderCombo(OperationCombo, QStringLiteral("select ID, NAME from METGAL_TO where IDTP=:IDTP order by IDTP, ID"),
                   {{QStringLiteral("IDTP"), type_}}, operation_);
    // METGAL_SK holds two lists in one table: IDT 1 is the air speeds and IDT 2 the room
    // temperatures.
    FillOlderCombo(SpeedCombo, QStringLiteral("select ID, NAME from METGAL_SK where IDT=1 order by ID"), {},
                   inputInt("IDSK"));
    FillOlderCombo(TemperatureCombo, QStringLiteral("select ID, NAME from METGAL_SK where IDT=2 order by ID"), {},
                   inputInt("IDTE"));
    for (auto [combo, field] : {std::pair{ProcessCombo, "K21"}, std::pair{Kf5Combo, "KF5"}, std::pair{Kf4Combo, "KF4"}})
        showKey(combo, Input(field));
    openSolutions();
    // Process codes start at 1, so 0 means none has been chosen yet, and the editors then stay in
    // the state they were built in.
    if (inputInt("K21") > 0)
        enableByProcess(inputInt("K21"));
    TypeCombo->setFocus();
    resize(900, 560);
}

// The source points to TAB_MA and is a bare pointer, so it is deleted here, while the data set
// still exists. TAB_MA itself is freed after this body, with the members.
TGALV1F::~TGALV1F()
{
    TAB_MA->Close();
    delete MaSource;
}

int TGALV1F::inputInt(const char* name) const
{
    return Input(name)->AsInteger();
}

// Works from the mirrored members and not from the row, so a handler must update them before
// calling it.
void TGALV1F::openSolutions()
{
    OpenWithParams(TAB_MA.get(), {{QStringLiteral("IDTP"), type_}, {QStringLiteral("IDTO"), operation_}});
}

// Supplies starting values for fields that are still empty; a row that already has them is not
// changed. K11 at 0 means no surfactants, the same code SurfactantClick stores for a cleared box.
void TGALV1F::FillInputRow(TDataSet* row)
{
    SetIfNull(row, "IDTP", type_);
    SetIfNull(row, "IDTT", operation_);
    SetIfNull(row, "IDMA", 1);
    SetIfNull(row, "K11", 0);
}

void TGALV1F::TypeClick(int type)
{
    SetInput("IDTP", type);
    type_ = type;
    // Operations belong to a type, so a new type voids the operation, the solution and the
    // results. The operation list is refilled without a choice, and the solution list is closed
    // because it still shows the old operation. Choosing an operation, or asking for the
    // solutions, opens it again.
    if (type != previousType_) {
        FillOlderCombo(OperationCombo,
                       QStringLiteral("select ID, NAME from METGAL_TO where IDTP=:IDTP order by IDTP, ID"),
                       {{QStringLiteral("IDTP"), type}}, 0);
        SetInput("IDMA", 0);
        SetInput("IDTT", 0);
        PostInput();
        operation_ = 0;
        TAB_MA->Close();
        DeleteResults();
    }
    previousType_ = type;
}

void TGALV1F::OperationClick(int operation)
{
    SetInput("IDTT", operation);
    operation_ = operation;
    // Reopened on every choice, changed or not, and only after operation_ has the new value.
    openSolutions();
    // Only a different, real operation drops the solution and the results. Going from operation 4
    // to 4 keeps them, as does a call with 0.
    if (operation != previousOperation_ && operation > 0) {
        SetInput("IDMA", 0);
        PostInput();
        DeleteResults();
    }
    previousOperation_ = operation;
}

void TGALV1F::Action9Execute()
{
    // TypeClick closes the list, so it may have to be opened before the user can choose from it.
    if (!TAB_MA->Active())
        openSolutions();
    const int chosen = ChooseGalvanicSolution(MaSource);
    // Zero or less means that no solution was taken; the input and the results then stay as they
    // are.
    if (chosen > 0) {
        SetInput("IDMA", chosen);
        Input("NAMEMA")->Clear();   // the composition of the new solution is the database's
        PostInput();
        DeleteResults();
    }
}

// Process 1 uses the air speed and temperature, process 2 the two areas of the parts, and process
// 3 none of the four, so all of them are disabled for it.
void TGALV1F::enableByProcess(int process)
{
    for (QWidget* editor : {static_cast<QWidget*>(SpeedCombo), static_cast<QWidget*>(TemperatureCombo)})
        setEnabledColoured(editor, process == 1);
    for (QWidget* editor : {static_cast<QWidget*>(FdetEdit), static_cast<QWidget*>(Fdet2Edit)})
        setEnabledColoured(editor, process == 2);
}

void TGALV1F::ProcessClick(int process)
{
    SetInput("K21", process);
    enableByProcess(process);
    // Values that do not belong to the chosen process are emptied and not merely disabled, so that
    // they do not stay in the row. Process 2 clears speed and temperature, process 1 clears the
    // areas, and process 3 clears all four.
    if (process == 2 || process == 3)
        for (const char* name : {"IDSK", "IDTE"})
            Input(name)->Clear();
    if (process == 1 || process == 3)
        for (const char* name : {"FDET", "FDET2"})
            Input(name)->Clear();
    // The combos are not bound to the row and would go on showing the old choice after their
    // fields are cleared. The area editors are bound through InputSource and need no such step.
    if (process != 1) {
        SpeedCombo->setCurrentIndex(-1);
        TemperatureCombo->setCurrentIndex(-1);
    }
}

// The flag K11 and the factor K1 are written together so that they agree: a checked box gives 1
// and 0.5, a cleared one 0 and 1.0. The report prints the flag as words.
void TGALV1F::SurfactantClick(bool checked)
{
    SetInput("K11", checked ? 1 : 0);
    SetInput("K1", checked ? 0.5 : 1.0);
}

bool TGALV1F::OpActUpdate()
{
    // The check gets the type and a way to read input columns by name, so it needs to know nothing
    // of the window. Its answer also switches the print command.
    const bool ready = GalvanicReportReady(type_, [this](const char* column) { return Input(column)->AsFloat(); });
    PrintAct->setEnabled(ready);
    return ready;
}


bool TGALV1F::Calculate()
{
    // The calculation gets only the database, the transaction and the keys, so edits not yet
    // posted would be missed. A row without an operation type is not posted.
    if (!Input("IDTP")->IsNull())
        PostInput();
    TGalvanicCalc(&DM->MainDB, &DM->MainTR, Ids()).Run();
    StoreCalculated();
    return true;
}

void TGALV1F::PrintReport()
{
    // The formulas below print K2, K3 and K8 from the input row, so the calculation has to succeed
    // first; otherwise nothing is printed.
    if (!CalculateForReport())
        return;
    const int process = inputInt("K21");
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    // The left join keeps the input line in the report even when it has no results. With results
    // there is one line for each pollutant, the input values being repeated on it.
    rows.SelectSQL().SetText(QStringLiteral(
        "select a.idtp,a.idtt,a.namto,a.namtex,a.namema,A.TEM2,A.PL,A.TEM,A.STEP,A.PRF,A.VRS,A.SMEN,A.DL,"
        "A.K1,A.K2,A.K3,A.K4,A.K5,A.K6,A.K7,A.K8, A.SKR, A.FDET,A.FDET2, A.IDSK,A.POKR,"
        "A.K11,A.K21,A.KF4,A.KF5, A.NAMEFG, A.NAMEFM, b.KDZV,b.NAMEZV,b.MOS,b.MOG,b.udkl1,b.udkl2 "
        "from TABGAL1 a left join TABGAL3 b ON a.ids=b.ids where a.id=:id ORDER BY a.idtp,a.namto,b.kdzv"));
    // Prints a dash for zero, so that a value which does not apply does not look like a measured
    // nought.
    auto dash = [](TField* field, QString& text, bool) {
        text = field->AsFloat() == 0 ? QStringLiteral("-") : field->AsString();
    };
    const QString k3 = FloatToStr(Input("K3")->AsFloat());
    PrintCalculation(
        [&](TMethodReport& report) {
            // Only text is put together here: the quotient is the stored K3, not a division made
            // on the spot. A filling of 140 % with K3 at 2 prints as 140 / 70 = 2.
            report.Var(QStringLiteral("XX"), QStringLiteral("K3в = ") + FloatToStr(Input("PRF")->AsFloat()) +
                                                 QStringLiteral(" / 70 = ") + k3);
            report.Var(QStringLiteral("KF3"), QStringLiteral("K3в =  X / 70 = ") + k3);
            const QString k8 = QStringLiteral("K8 = 0,65 / ( ") + FloatToStr(Input("DL")->AsFloat()) +
                               QStringLiteral("^2/3 + 1,8) = ") + FloatToStr(Input("K8")->AsFloat());
            // K2 is the actual area over the total one, for instance 5 / 10 = 0.5. It is given for
            // electrochemistry only, since the other processes have these two fields cleared.
            if (process == 2)
                report.Var(QStringLiteral("XX2"), QStringLiteral("K2 = ") + FloatToStr(Input("FDET2")->AsFloat()) +
                                                      QStringLiteral(" / ") + FloatToStr(Input("FDET")->AsFloat()) +
                                                      QStringLiteral(" = ") + FloatToStr(Input("K2")->AsFloat()));
            // Degreasing, process 1, gets no line for K8.
            if (process == 2 || process == 3)
                report.Var(QStringLiteral("XX3"), k8);
            // The fields are looked up only after the query has been opened, and the text handlers
            // are then hung on them.
            OpenWithParams(&rows, KeyParams());
            for (const char* name : {"STEP", "UDKL1", "UDKL2"})
                rows.FieldByName(QLatin1String(name))->OnGetText = dash;
            rows.FieldByName(QStringLiteral("K11"))->OnGetText = [](TField* field, QString& text, bool) {
                text = field->AsInteger() == 1 ? QStringLiteral("Присутствуют") : QStringLiteral("Отсутствуют");
            };
            rows.FieldByName(QStringLiteral("TEM2"))->OnGetText = [](TField* field, QString& text, bool) {
                text = field->AsString().isEmpty() ? QStringLiteral("-") : field->AsString();
            };
            report.AddDataSet(&rows, 1);
            report.Template(GalvanicReportTemplate(process));
            // The totals are opened later than this function runs, so their fields cannot be
            // reached yet and the dashes are set when the set opens. The handler outlives this
            // call, hence dash is captured by value.
            Totals.PEC_IT.AfterOpen = [dash](TDataSet* totals) {
                for (const char* name : {"UDKL1", "UDKL2"})
                    totals->FieldByName(QLatin1String(name))->OnGetText = dash;
            };
        },
        QStringLiteral("GALV_ITN.dbr"));
    // The totals set is a member and lives on after printing, so the report's handler is taken off
    // again.
    Totals.PEC_IT.AfterOpen = nullptr;
}

}   // namespace methodbook

/*
 * Calculates the mass of oil spilled either from a tank or through a ruptured pipeline. CL01 in
 * the method row selects the case, and SetCalcVMethod shows the input lines and the body page that
 * belong to it. The lengths of the pipeline sections are not in the method row but in
 * HELDRA_ADDONS, where the user edits them in a grid and ComputeRow sums them with SQL. A section
 * still being edited must therefore be posted before the calculation, which CalcActExecute does
 * first. The mass ends up in K3, from which the result line is made.
 */
#include "modules/hazard/ui/releases/P500R01Wnd.h"

#include "modules/hazard/core/DM.h"
#include "shared/data/AccidentCalc.h"
#include "modules/hazard/core/releases/SpilledOilFormulas.h"
#include "modules/hazard/ui/releases/DetailTable.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace heldra {

TP500R01Wnd::TP500R01Wnd()
    : TReleaseWnd(QStringLiteral("P500R01Wnd"), QStringLiteral("Расчет количества разлившейся нефти"))
{
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("Масса нефти (нефтепродукта), поступившей в окружающее пространство при разгерметизации резервуара"),
                        QStringLiteral("Масса нефти (нефтепродукта), поступившей самотеком при полном разрушении наземного или надземного "
                                       "трубопровода, выходящего из резервуара")});
    connect(ComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(ComboBox->currentIndex()); }));
    FormulaPanel()->addWidget(ComboBox);

    AddInput(QStringLiteral("RhoEdit"), QStringLiteral("ρL - плотность нефти (нефтепродукта), кг/м3:"), QStringLiteral("K2"));
    AddInput(QStringLiteral("VEdit"), QStringLiteral("VR - объем нефти в резервуаре, м3:"), QStringLiteral("K1"));
    AddInput(QStringLiteral("HEdit"), QStringLiteral("hL - высота столба жидкости до уровня разрушения, м:"), QStringLiteral("H"));
    AddInput(QStringLiteral("MuEdit"), QStringLiteral("μ - коэффициент истечения:"), QStringLiteral("K4"));
    AddInput(QStringLiteral("DEdit"), QStringLiteral("DN - внутренний диаметр трубопроводов, м:"), QStringLiteral("D"));
    AddInput(QStringLiteral("TauEdit"), QStringLiteral("τ - расчетное время отключения трубопроводов, с:"), QStringLiteral("T"));
    AddConstant(QStringLiteral("g - ускорение свободного падения, м/с2:"), QStringLiteral("9.81"));
    AddInput(QStringLiteral("PEdit"), QStringLiteral("ΔPR - напор столба жидкости, Па:"), QStringLiteral("P"), true);
    AddInput(QStringLiteral("GEdit"), QStringLiteral("GL - начальный расход через трубопровод, кг/с:"), QStringLiteral("G"), true);
    AddInput(QStringLiteral("MassEdit"), QStringLiteral("m - масса нефти (нефтепродукта), кг:"), QStringLiteral("K3"), true);

    // The sections of the ruptured pipelines, entered by the user.
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The tank case needs no body, but an empty page takes index 0 so that the page index equals
    // the index of the combo box.
    PageControl->addWidget(new QWidget(PageControl));
    auto* sectionsPage = new QWidget(PageControl);
    auto* sectionsLayout = new QVBoxLayout(sectionsPage);
    // This grid is left editable because its rows are inputs. VAR1 is the column that ComputeRow
    // adds up.
    sections_ = std::make_unique<TDetailTable>(
        sectionsPage, QStringLiteral("HELDRA_ADDONS"), QString(),
        std::initializer_list<TGridColumnSpec>{{"VAR1", "Li, м", "Li - длина участка трубопровода", 120}});
    sections_->Grid->setObjectName(QStringLiteral("KVGrid"));
    auto* buttons = new QHBoxLayout;
    AddButton = new QPushButton(QStringLiteral("Ввод"), sectionsPage);
    AddButton->setObjectName(QStringLiteral("AddAct"));
    DelButton = new QPushButton(QStringLiteral("Удалить"), sectionsPage);
    DelButton->setObjectName(QStringLiteral("DelAct"));
    connect(AddButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DelActExecute(); }));
    buttons->addWidget(AddButton);
    buttons->addWidget(DelButton);
    buttons->addStretch(1);
    sectionsLayout->addLayout(buttons);
    sectionsLayout->addWidget(sections_->Grid, 1);
    PageControl->addWidget(sectionsPage);
    SetBody(PageControl);
}

// The header knows TDetailTable by name only, so the unique_ptr member has to be destroyed here,
// where the type is complete.
TP500R01Wnd::~TP500R01Wnd() = default;

// New rows start with the tank case, stored as 1.
void TP500R01Wnd::NewRowDefaults(TDataSet* row)
{
    row->FieldByName(QStringLiteral("CL01"))->SetAsFloat(1);
}

void TP500R01Wnd::ApplyConfiguration()
{
    SetFormat({QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"), QStringLiteral("H"),
               QStringLiteral("P"), QStringLiteral("G")},
              QStringLiteral("#0.000"));
    sections_->Open(Accident().RowId());
    SetCalcVMethod();
}

// Fits the window to CL01, where 2 is the pipeline and any other value the tank. For 2 it opens
// the sections page, enables its buttons, hides the tank volume and shows the six pipeline lines.
// Density and mass are in neither list because both cases use them.
void TP500R01Wnd::SetCalcVMethod()
{
    const bool pipeline = Value(QStringLiteral("CL01")) == 2;
    ComboBox->setCurrentIndex(pipeline ? 1 : 0);
    PageControl->setCurrentIndex(pipeline ? 1 : 0);
    AddButton->setEnabled(pipeline);
    DelButton->setEnabled(pipeline);
    for (const char* name : {"VEdit"})
        if (auto* edit = findChild<QWidget*>(QLatin1String(name)))
            SetLineShown(edit, !pipeline);
    for (const char* name : {"HEdit", "MuEdit", "DEdit", "TauEdit", "PEdit", "GEdit"})
        if (auto* edit = findChild<QWidget*>(QLatin1String(name)))
            SetLineShown(edit, pipeline);
}

// The value goes into the row first, because SetCalcVMethod reads the case back from CL01 and not
// from the index.
void TP500R01Wnd::ComboBoxChange(int index)
{
    SetValue(QStringLiteral("CL01"), index + 1);
    SetCalcVMethod();
    PostRow();
}

void TP500R01Wnd::AddActExecute()
{
    if (Value(QStringLiteral("CL01")) != 2)
        return;
    // Append only opens a new record. It stays pending until it is posted, at the latest by
    // CalcActExecute, and the focus moves to the grid so that the length can be typed at once.
    sections_->Data()->Append();
    sections_->Grid->setFocus();
}

void TP500R01Wnd::DelActExecute()
{
    if (Value(QStringLiteral("CL01")) != 2 || sections_->Data()->IsEmpty() || !sections_->Grid->hasFocus())
        return;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую запись?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // Only Yes deletes. No and Cancel keep the section, and closing the box counts as Cancel.
    if (question.exec() == QMessageBox::Yes)
        sections_->Data()->Delete();
}

void TP500R01Wnd::CalcActExecute()
{
    // The sum in ComputeRow is taken by the database and sees posted records only. With 100 m and
    // 50 m stored and 30 m still in the editor, it would return 150 instead of 180.
    if (sections_->Data()->State() == dsEdit || sections_->Data()->State() == dsInsert)
        sections_->Data()->Post();
    SaveAll();
    Compute();
    PostRow();
    AddDescriptor();
}

// Adds up the sections of this row and hands the total to the formulas together with the row. The
// query runs in both cases, and the choice between them is left to ComputeSpilledOil. Over no
// records SQL's sum gives NULL and not 0, and that is what reaches ParseNumberText.
void TP500R01Wnd::ComputeRow(TMethodRow& row)
{
    const double length = ParseNumberText(DM->GetSqlValue(QStringLiteral("select sum(VAR1) from HELDRA_ADDONS where IDM=?"), {Accident().RowId()}), ENumberSigns::Kept);
    ComputeSpilledOil(row, static_cast<double>(length));
}

// Takes the mass from K3 in the row without computing anything, so it is current only after
// Compute has run.
QList<TResultLine> TP500R01Wnd::ResultLines() const
{
    return {{1, QStringLiteral("Масса нефти (нефтепродукта), поступившей в окружающее пространство при разгерметизации резервуара:"),
             QStringLiteral("кг"), -16777211, FixedResultText(Value(QStringLiteral("K3")))}};
}

// Follows the same rule as SetCalcVMethod, so the printed form matches the case on the screen.
QString TP500R01Wnd::TemplateName() const
{
    return Value(QStringLiteral("CL01")) == 2 ? QStringLiteral("P500R01_02.jdbr") : QStringLiteral("P500R01_01.jdbr");
}

// The row id goes out as PIDM, and the method code goes along as TTYPE.
QStringList TP500R01Wnd::PrintVariables() const
{
    return {QStringLiteral("PID=") + AccidentId, QStringLiteral("PIDM=") + Accident().RowId(),
            QStringLiteral("TTYPE=") + QString::number(MethodCode)};
}

}   // namespace heldra

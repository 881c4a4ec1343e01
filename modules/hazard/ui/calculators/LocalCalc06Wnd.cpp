#include "modules/hazard/ui/calculators/LocalCalc06Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

namespace heldra {

namespace {

constexpr int RoomMassRowCode = 8005;
constexpr double MultiSourceTag = 777777;

}   // namespace

TLocalCalc06Wnd::TLocalCalc06Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc06Wnd"),
                     QStringLiteral("Масса горючего вещества, поступившего в помещение, окружающее пространство"))
{
    CancelValue = 0.0;
    AddSubstanceLine(QStringLiteral("Вещество:"), false);
    AddFormula(QStringLiteral("Formula"), QStringLiteral("m \\ = \\ ( V _a \\ + \\ V _т ) \\cdot \\rho _г"));
    AddEdit(QStringLiteral("KVDBEdit1"), QStringLiteral("ρг - плотность газа"), QStringLiteral("K4"), QStringLiteral("кг/м3"));
    AddLineButton(QStringLiteral("RhoAct"), QStringLiteral("..."), [this] { RhoActExecute(); });
    VaCheckBox = new QCheckBox(QStringLiteral("расчет"), this);
    VaCheckBox->setObjectName(QStringLiteral("CheckBox1"));
    InputGrid()->addWidget(VaCheckBox, InputGrid()->rowCount(), 1);
    vaInputs_ << AddEdit(QStringLiteral("KVDBEdit3"), QStringLiteral("p1 - давление в аппарате"), QStringLiteral("K6"), QStringLiteral("кПа"))
              << AddEdit(QStringLiteral("KVDBEdit4"), QStringLiteral("V - объем аппарата"), QStringLiteral("HISP"), QStringLiteral("м3"));
    vaEdit_ = AddEdit(QStringLiteral("KVDBEdit2"), QStringLiteral("Va = 0,01·p1·V - объем газа, вышедшего из аппарата"),
                      QStringLiteral("K5"), QStringLiteral("м3"));
    VtCheckBox = new QCheckBox(QStringLiteral("расчет"), this);
    VtCheckBox->setObjectName(QStringLiteral("CheckBox2"));
    InputGrid()->addWidget(VtCheckBox, InputGrid()->rowCount(), 1);
    vtInputs_ << AddEdit(QStringLiteral("KVDBEdit6"), QStringLiteral("q - расход газа"), QStringLiteral("K1"), QStringLiteral("м3/с"))
              << AddEdit(QStringLiteral("KVDBEdit7"), QStringLiteral("T - время истечения до отключения"), QStringLiteral("T"), QStringLiteral("с"))
              << AddEdit(QStringLiteral("KVDBEdit8"), QStringLiteral("p2 - максимальное давление в трубопроводе по технологическому регламенту"),
                         QStringLiteral("K8"), QStringLiteral("кПа"));
    InputGrid()->addWidget(new QLabel(QStringLiteral("Опорожняющиеся участки трубопровода:"), this), InputGrid()->rowCount(), 0, 1, 3);
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    InputGrid()->addWidget(KVGrid, InputGrid()->rowCount(), 0, 1, 3);
    vtEdit_ = AddEdit(QStringLiteral("KVDBEdit5"), QStringLiteral("Vт = q·T + 0,01·π·p2·Σri²·Li - объем газа, вышедшего из трубопроводов"),
                      QStringLiteral("K7"), QStringLiteral("м3"));
    VentilationCheckBox = new QCheckBox(QStringLiteral("Учесть работу аварийной вентиляции:"), this);
    VentilationCheckBox->setObjectName(QStringLiteral("CheckBox3"));
    InputGrid()->addWidget(VentilationCheckBox, InputGrid()->rowCount(), 0, 1, 3);
    AddEdit(QStringLiteral("KVDBEdit9"), QStringLiteral("A - кратность воздухообмена аварийной вентиляции"), QStringLiteral("K9"), QStringLiteral("1/с"));
    AddEdit(QStringLiteral("KVDBEdit10"), QStringLiteral("T - продолжительность поступления горючих газов и паров в помещение"),
            QStringLiteral("CL05"), QStringLiteral("с"));
    AddEdit(QStringLiteral("KVDBEdit11"), QStringLiteral("K = A·T + 1 - коэффициент"), QStringLiteral("K10"), QString(), true);
    AddEdit(QStringLiteral("KVDBEdit12"), QStringLiteral("m - масса горючего вещества"), QStringLiteral("K3"), QStringLiteral("кг"), true);

    AddButton_ = AddButton(QStringLiteral("AddAct"), QStringLiteral("Добавить"), [this] { AddActExecute(); });
    AddButton_->setToolTip(QStringLiteral("Добавить отрезок трубопровода"));
    DelButton = AddButton(QStringLiteral("DelAct"), QStringLiteral("Удалить"), [this] { DelActExecute(); });
    DelButton->setToolTip(QStringLiteral("Удалить отрезок трубопровода"));
    DelButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    AddButton(QStringLiteral("HelpAct"), QStringLiteral("Помощь"), [] { OpenHelpTopic(QStringLiteral("heldra_um.chm")); });

    sections_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    sectionSource_ = std::make_unique<TDataSource>(sections_.get());
    sections_->SetTablename(QStringLiteral("HELDRA_ADDONS"));
    sections_->AutoGen = true;
    sections_->AfterPost = [this](TDataSet* data) {
        DM->MainTR.CommitRetaining();
        if (data->RecordCount() == 2)
            resizeColumns();
        updateSectionActions();
    };
    sections_->AfterDelete = [this](TDataSet* data) {
        DM->MainTR.CommitRetaining();
        if (data->RecordCount() == 1)
            resizeColumns();
        updateSectionActions();
    };
    sections_->BeforePost = [this](TDataSet* data) {
        TField* id = data->FieldByName(QStringLiteral("ID"));
        if (id->AsString().isEmpty())
            id->SetAsString(DM->NewId());
        data->FieldByName(QStringLiteral("IDM"))->SetAsString(OwnerId);
    };
    const struct { const char* Field; const char* Title; const char* FullName; int Width; } columns[] = {
        {"VAR1", "Li, м", "Длина i-го участка", 80}, {"VAR8", "Ri, м", "Внутрений радиус трубопровода, м.", 70}};
    for (const auto& column : columns) {
        auto* added = static_cast<TkvColumn*>(KVGrid->Columns().Add(QString::fromLatin1(column.Field)));
        added->SetTitle(QString::fromUtf8(column.Title));
        added->FullName = QString::fromUtf8(column.FullName);
        added->SetWidth(column.Width);
    }

    connect(VaCheckBox, &QCheckBox::clicked, this, [this] { SetEdited(); });
    connect(VtCheckBox, &QCheckBox::clicked, this, [this] { SetEdited(); });
    connect(VentilationCheckBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
                if (!HasRow())
                    return;
                SetValue(QStringLiteral("CL01"), VentilationCheckBox->isChecked() ? 1 : 0);
                PostRow();
            }));
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(VentilationCheckBox->isChecked() ? QStringLiteral("heldra_calc40436.jdbr")
                                                                  : QStringLiteral("heldra_calc40422.jdbr"),
                                 PrintVariables(RoomMassRowCode, Text(QStringLiteral("ID")), Text(QStringLiteral("IDM"))));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] {
        OpenHelp(Heldra.TaskNumber == 5012 ? QStringLiteral("GOST047_12.htm#p04") : QStringLiteral("182.htm#sub_3014"));
    });
}

TLocalCalc06Wnd::~TLocalCalc06Wnd()
{
    KVGrid->SetDataSource(nullptr);
    sections_->Close();
}

void TLocalCalc06Wnd::Open(TDataSource* source, int methodCode)
{
    Result = 0;
    MethodCode = methodCode;
    const TSourceOwner owner = OwnerOfSource(source);
    OwnerId = owner.OwnerId;
    StandAlone = owner.StandAlone;
    if (OwnerId.isEmpty()) {
        BindSource(nullptr);
    } else {
        BindOwnRow(QStringLiteral("select * from HELDRA_INFO where PKIND=8005 and IDM=:IDM"), {OwnerId});
        // Evaporation sources kept under the same owner are no pipeline sections.
        sections_->SelectSQL().SetText(
            QStringLiteral("select * from HELDRA_ADDONS where IDM=:IDM and (VAR8 is null or VAR8<>%1)").arg(MultiSourceTag, 0, 'f', 0));
        sections_->Params().ParamByName(QStringLiteral("IDM")).SetAsString(OwnerId);
        sections_->Open();
        KVGrid->SetDataSource(sectionSource_.get());
        SetFormat({QStringLiteral("K4"), QStringLiteral("K5"), QStringLiteral("K6"), QStringLiteral("HISP"), QStringLiteral("K7"),
                   QStringLiteral("K10"), QStringLiteral("K3")},
                  QStringLiteral("#0.000"));
        SetFormat({QStringLiteral("K9")}, QStringLiteral("#0.0"));
        ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {OwnerId}));
        VentilationCheckBox->setChecked(Value(QStringLiteral("CL01")) == 1);
        resizeColumns();
    }
    VaCheckBox->setChecked(true);
    VtCheckBox->setChecked(true);
    SetEdited();
}

void TLocalCalc06Wnd::NewRowDefaults(TDataSet* data)
{
    data->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(RoomMassRowCode);
}

void TLocalCalc06Wnd::SetEdited()
{
    const auto apply = [this](bool computed, TKVDBEdit* result, const QList<TKVDBEdit*>& inputs) {
        result->setReadOnly(computed);
        result->setBackgroundRole(computed ? QPalette::Button : QPalette::Base);
        for (TKVDBEdit* input : inputs)
            input->setEnabled(computed && HasRow());
    };
    apply(VaCheckBox->isChecked(), vaEdit_, vaInputs_);
    apply(VtCheckBox->isChecked(), vtEdit_, vtInputs_);
    KVGrid->setEnabled(VtCheckBox->isChecked());
    updateSectionActions();
}

void TLocalCalc06Wnd::updateSectionActions()
{
    const bool sectionsOn = VtCheckBox->isChecked();
    AddButton_->setEnabled(sectionsOn && HasRow() && !Text(QStringLiteral("ID")).isEmpty());
    DelButton->setEnabled(sectionsOn && sections_->Active() && !sections_->IsEmpty());
}

void TLocalCalc06Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    PostRow();
    EditRow();
    if (VaCheckBox->isChecked())
        SetValue(QStringLiteral("K5"), ApparatusGasVolume(Value(QStringLiteral("K6")), Value(QStringLiteral("HISP"))));
    if (VtCheckBox->isChecked()) {
        if (sections_->State() == dsEdit || sections_->State() == dsInsert)
            sections_->Post();
        double sum = 0;
        sections_->DisableControls();
        const auto bookmark = sections_->GetBookmark();
        for (sections_->First(); !sections_->Eof(); sections_->Next()) {
            const double radius = sections_->FieldByName(QStringLiteral("VAR8"))->AsFloat();
            sum += radius * radius * sections_->FieldByName(QStringLiteral("VAR1"))->AsFloat();
        }
        if (!sections_->IsEmpty())
            sections_->GotoBookmark(bookmark);
        sections_->EnableControls();
        SetValue(QStringLiteral("K7"), PipelineGasVolume(Value(QStringLiteral("K1")), Value(QStringLiteral("T")),
                                                         Value(QStringLiteral("K8")), sum));
    }
    const TRoomMass mass = RoomSubstanceMass(Value(QStringLiteral("K5")), Value(QStringLiteral("K7")), Value(QStringLiteral("K4")),
                                             VentilationCheckBox->isChecked(), Value(QStringLiteral("K9")),
                                             Value(QStringLiteral("CL05")));
    if (VentilationCheckBox->isChecked())
        SetValue(QStringLiteral("K10"), mass.VentilationFactor);
    SetValue(QStringLiteral("K3"), mass.Mass);
    PostRow();
}

void TLocalCalc06Wnd::OkExecute()
{
    Result = Value(QStringLiteral("K3"));
    if (sections_->Active() && (sections_->State() == dsEdit || sections_->State() == dsInsert))
        sections_->Post();
    PostRow();
    if (StandAlone && HasRow())
        WriteDescriptor(OwnerId, {QStringLiteral("Масса горючего вещества, поступившего в помещение:"), QStringLiteral("кг"),
                                  Result, 2, MethodCode});
    TCalculatorWnd::OkExecute();
}

void TLocalCalc06Wnd::AddActExecute()
{
    if (!HasRow() || Text(QStringLiteral("ID")).isEmpty())
        return;
    sections_->Append();
    KVGrid->setFocus();
}

void TLocalCalc06Wnd::DelActExecute()
{
    if (!sections_->Active() || sections_->IsEmpty())
        return;
    if (sections_->State() == dsInsert) {
        sections_->Cancel();
        return;
    }
    if (sections_->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
        return;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить выбранный участок?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (question.exec() == QMessageBox::Yes)
        sections_->Delete();
}

void TLocalCalc06Wnd::RhoActExecute()
{
    if (!HasRow())
        return;
    const double density = ShowGasDensityCalc(Source(), 0);
    if (density > 0) {
        SetValue(QStringLiteral("K4"), density);
        PostRow();
    }
}

void TLocalCalc06Wnd::SubstanceInfoExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    if (!accident.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(accident));
}

void TLocalCalc06Wnd::ReferenceFillExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    if (accident.isEmpty())
        return;
    if (const auto density = ReferenceNumber(DM->GetAccidentSubstanceCode(accident), QString(), 312, 107)) {
        SetValue(QStringLiteral("K4"), *density);
        PostRow();
    }
}

void TLocalCalc06Wnd::resizeColumns()
{
    if (KVGrid->Columns().Count() == 2)
        KVGrid->Column(1)->SetWidth(std::max(40, KVGrid->viewport()->width() - KVGrid->Column(0)->Width() - 14));
}

void TLocalCalc06Wnd::resizeEvent(QResizeEvent* event)
{
    TCalculatorWnd::resizeEvent(event);
    resizeColumns();
}

}   // namespace heldra

#include "modules/hazard/ui/categories/ZCalcWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"
#include "modules/hazard/ui/register/ArchivePicker.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/WaitWindow.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace heldra {

namespace {

// A help button at a formula or a page: its own section of the normative document.
QToolButton* ZHelpButton(TZClcFormWnd* window, const QString& name, const QString& topic)
{
    auto* button = new QToolButton(window);
    button->setObjectName(name);
    button->setText(QStringLiteral("?"));
    QObject::connect(button, &QToolButton::clicked, window, [window, topic] { window->OpenHelp(topic); });
    return button;
}

}   // namespace

TZClcFormWnd::TZClcFormWnd()
    : TCalculatorWnd(QStringLiteral("ZClcFormWnd"), QStringLiteral("Расчетное определение коэффициента Z..."))
{
    MethodCode = ZCoefficientMethod;
    AddSubstanceLine(QStringLiteral("Вещество:"), false);
    findChild<QAction*>(QStringLiteral("ZVInfoItem"))->setText(QStringLiteral("Информация о веществе"));
    // Which parameters the reference could bring is not settled: no fill is offered.
    findChild<QAction*>(QStringLiteral("ZVFillItem"))->setVisible(false);
    FormulaBox()->addWidget(new QLabel(QStringLiteral("Расчетное определение коэффициента Z участия в горении горючих газов "
                                                      "и паров ненагретых легковоспламеняющихся жидкостей"),
                                       this));
    FormulaBox()->addWidget(new QLabel(QStringLiteral("Расчетные формулы применяются для случая : "), this));
    AddFormula(QStringLiteral("ApplicabilityFormula"),
               QStringLiteral("100 \\cdot m / ( \\rho _г,п \\cdot V _св ) \\ < \\ 0.5 \\cdot C _нкпр"));
    FormulaBox()->addWidget(ZHelpButton(this, QStringLiteral("Local01NMDAct"), QStringLiteral("182.htm#sub_5001")));

    auto* header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Подвижность воздушной среды:"), this), 0, 0);
    MobilityBox = new QComboBox(this);
    MobilityBox->setObjectName(QStringLiteral("MobilityBox"));
    MobilityBox->addItems({QStringLiteral("отсутствует"), QStringLiteral("присутствует")});
    header->addWidget(MobilityBox, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("Состояние:"), this), 1, 0);
    StateBox = new QComboBox(this);
    StateBox->setObjectName(QStringLiteral("StateBox"));
    StateBox->addItems({QStringLiteral("горючий газ"), QStringLiteral("ЛВЖ")});
    header->addWidget(StateBox, 1, 1);
    InputGrid()->addLayout(header, 0, 0, 1, 4);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("PageControl"));
    InputGrid()->addWidget(Pages, 1, 0, 1, 4);

    coGrid_ = AddInputPage(Pages, QStringLiteral("Расчет Co"));
    CoFormula = new TMathLabel(this);
    CoFormula->setObjectName(QStringLiteral("CoFormula"));
    coGrid_->addWidget(CoFormula, 0, 0, 1, 3);
    coGrid_->addWidget(ZHelpButton(this, QStringLiteral("Local03NMDAct"), QStringLiteral("182.htm#sub_5018")), 0, 3);
    AddEdit(QStringLiteral("K3Edit"), QStringLiteral("m - масса газа или паров ЛВЖ:"), QStringLiteral("K3"), QStringLiteral("кг"), false, coGrid_);
    AddEdit(QStringLiteral("DEdit"), QStringLiteral("ρг - плотность газа:"), QStringLiteral("D"), QStringLiteral("кг/м3"), false, coGrid_);
    densityLabel_ = CaptionOf(edit(QStringLiteral("D")));
    AddLineButton(QStringLiteral("Local04Clc"), QStringLiteral("..."), [this] {
        if (!HasRow())
            return;
        ShowGasDensityCalc(Source(), 3);
    }, coGrid_);
    AddEdit(QStringLiteral("CPEdit"), QStringLiteral("Vсв - свободный объем помещения:"), QStringLiteral("CP"), QStringLiteral("м3"), false, coGrid_);
    AddEdit(QStringLiteral("METEO_PPAEdit"), QStringLiteral("P0 - атмосферное давление:"), QStringLiteral("METEO_PPA"), QStringLiteral("кПа"), false, coGrid_);
    AddEdit(QStringLiteral("TGEdit"), QStringLiteral("Pн - давление насыщенных паров при расчетной температуре:"), QStringLiteral("TG"),
            QStringLiteral("кПа"), false, coGrid_);
    AddLineButton(QStringLiteral("Local03Clc"), QStringLiteral("..."), [this] {
        if (!HasRow())
            return;
        const double pressure = AskVapourPressure(Text(QStringLiteral("ID")), ZV_Edit->text());
        if (pressure >= 0) {
            SetValue(QStringLiteral("TG"), pressure);
            PostRow();
        }
    }, coGrid_);
    AddEdit(QStringLiteral("WIND_SPEEDEdit"), QStringLiteral("U - подвижность воздушной среды:"), QStringLiteral("WIND_SPEED"),
            QStringLiteral("м/с"), false, coGrid_);
    AddEdit(QStringLiteral("MAP_STEPEdit"), QStringLiteral("Cн - концентрация насыщенных паров:"), QStringLiteral("MAP_STEP"),
            QStringLiteral("% (об.)"), true, coGrid_);
    AddEdit(QStringLiteral("NEdit"), QStringLiteral("Co - предэкспоненциальный множитель:"), QStringLiteral("N"), QStringLiteral("% (об.)"),
            true, coGrid_);
    AddLineButton(QStringLiteral("Local01Clc"), QStringLiteral("="), [this] { MakeClc(1); }, coGrid_);

    distanceGrid_ = AddInputPage(Pages, QStringLiteral("Расчет Xнкпр, Yнкпр, Zнкпр"));
    auto* distanceFormula = new TMathLabel(this);
    distanceFormula->setText(QStringLiteral("X _нкпр \\ = \\ K _1 \\cdot L \\cdot ( K _2 \\cdot ln ( \\delta \\cdot C _o / C _нкпр ) ) ^ 0.5"));
    distanceGrid_->addWidget(distanceFormula, 0, 0, 1, 3);
    distanceGrid_->addWidget(ZHelpButton(this, QStringLiteral("Local02NMDAct"), QStringLiteral("182.htm#sub_5012")), 0, 3);
    AddEdit(QStringLiteral("N2Edit"), QStringLiteral("Co - предэкспоненциальный множитель:"), QStringLiteral("N"), QStringLiteral("% (об.)"),
            true, distanceGrid_);
    AddEdit(QStringLiteral("K1Edit"), QStringLiteral("K1:"), QStringLiteral("K1"), QString(), false, distanceGrid_);
    AddEdit(QStringLiteral("K2Edit"), QStringLiteral("K2:"), QStringLiteral("K2"), QString(), false, distanceGrid_);
    AddEdit(QStringLiteral("K5Edit"), QStringLiteral("K3:"), QStringLiteral("K5"), QString(), false, distanceGrid_);
    AddEdit(QStringLiteral("ANGLE_DELTAEdit"), QStringLiteral("H - высота помещения:"), QStringLiteral("ANGLE_DELTA"), QStringLiteral("м"),
            false, distanceGrid_);
    AddEdit(QStringLiteral("METEO_PMMEdit"), QStringLiteral("L - длина помещения:"), QStringLiteral("METEO_PMM"), QStringLiteral("м"),
            false, distanceGrid_);
    AddEdit(QStringLiteral("TEdit"), QStringLiteral("S - ширина помещения:"), QStringLiteral("T"), QStringLiteral("м"), false, distanceGrid_);
    AddEdit(QStringLiteral("G2_1Edit"), QStringLiteral("Cнкпр - нижний концентрационный предел распространения пламени:"),
            QStringLiteral("G2_1"), QStringLiteral("% (об.)"), false, distanceGrid_);
    AddLineButton(QStringLiteral("CNAct"), QStringLiteral("..."), [this] {
        if (Text(QStringLiteral("ID")).isEmpty()) {
            QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), QStringLiteral("Сначала необходимо расчитать Со"),
                        QMessageBox::Ok, this)
                .exec();
            return;
        }
        QMenu menu(this);
        menu.addAction(QStringLiteral("Для газов и паров"), this, [this] { CNActExecute(36); });
        menu.addAction(QStringLiteral("Для смесей"), this, [this] { CNActExecute(35); });
        auto* button = findChild<QToolButton*>(QStringLiteral("CNAct"));
        menu.exec(button->mapToGlobal(QPoint(0, button->height())));
    }, distanceGrid_);
    AddEdit(QStringLiteral("VEdit"), QStringLiteral("δ - допустимое отклонение концентрации:"), QStringLiteral("V"), QString(), false,
            distanceGrid_);
    AddEdit(QStringLiteral("G1Edit"), QStringLiteral("T - продолжительность поступления паров:"), QStringLiteral("G1"), QStringLiteral("с"),
            false, distanceGrid_);
    AddEdit(QStringLiteral("QE1Edit"), QStringLiteral("Xнкпр:"), QStringLiteral("QE1"), QStringLiteral("м"), true, distanceGrid_);
    AddEdit(QStringLiteral("Q0Edit"), QStringLiteral("Yнкпр:"), QStringLiteral("Q0"), QStringLiteral("м"), true, distanceGrid_);
    AddEdit(QStringLiteral("QE2Edit"), QStringLiteral("Zнкпр:"), QStringLiteral("QE2"), QStringLiteral("м"), true, distanceGrid_);
    AddLineButton(QStringLiteral("Local02Clc"), QStringLiteral("="), [this] { MakeClc(2); }, distanceGrid_);

    zGrid_ = AddInputPage(Pages, QStringLiteral("Расчет Z"));
    ZFormula = new TMathLabel(this);
    ZFormula->setObjectName(QStringLiteral("ZFormula"));
    zGrid_->addWidget(ZFormula, 0, 0, 1, 3);
    zGrid_->addWidget(ZHelpButton(this, QStringLiteral("Local04NMDAct"), QStringLiteral("182.htm#sub_5001")), 0, 3);
    AddEdit(QStringLiteral("XEdit"), QStringLiteral("где: F - площадь пола помещения, м2: "), QStringLiteral("X"), QString(), false, zGrid_);
    floorLabel_ = CaptionOf(edit(QStringLiteral("X")));
    AddEdit(QStringLiteral("TOXEdit"), QStringLiteral("Z:"), QStringLiteral("TOX"), QString(), true, zGrid_);

    OkButton->setText(QStringLiteral("Сохранить"));
    OkButton->setObjectName(QStringLiteral("SaveAct"));
    CancelButton->setText(QStringLiteral("Выход"));
    CancelButton->setObjectName(QStringLiteral("CloseAct"));
    PrintButton->setEnabled(false);
    CancelValue.reset();
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QStringLiteral("182.htm#sub_5000")); });
    connect(MobilityBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(); }));
    connect(StateBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(); }));
    connect(Pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 2)
            SetZcount();
    });
}

TKVDBEdit* TZClcFormWnd::edit(const QString& column) const
{
    return findChild<TKVDBEdit*>(column + QStringLiteral("Edit"));
}

void TZClcFormWnd::UpdateData(const QString& ownerId, const QString& accidentId)
{
    OwnerId = ownerId;
    AccidentId = accidentId;
    const QString select = QStringLiteral("select * from HELDRA_INFO where IDM=? and PKIND=?");
    BindOwnRow(select, {OwnerId, MethodCode}, false);
    if (!HasRow()) {
        // The caller's inputs come along; any mobility code from 2 up reads as present-or-absent 1.
        int mobility = DM->GetSqlValue(QStringLiteral("select first 1 CONDITION from FAILURE_CLCPARAMS where IDM=?"), {AccidentId}).toInt();
        if (mobility >= 2)
            mobility = 1;
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID,IDM,K3,D,CP,METEO_PPA,CL01,CL02,PKIND) select cast(? as varchar(40)), "
                                   "cast(? as varchar(40)), K3, D, CP, METEO_PPA, cast(? as integer), 0, cast(? as integer) "
                                   "from HELDRA_INFO where ID=?"),
                    {DM->NewId(), OwnerId, mobility, MethodCode, OwnerId});
        DM->MainTR.CommitRetaining();
        OwnData()->Close();
        OwnData()->Open();
        if (!HasRow()) {   // no calling row to copy from: an empty row of its own
            OwnData()->Append();
            PostRow();
        }
    }
    SetFormat({QStringLiteral("G1")}, QStringLiteral("#0.00"));
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {AccidentId}));
    MobilityBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL01"))) - 1);
    StateBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL02"))) - 1);
    setCoView();
}

TZInputs TZClcFormWnd::inputs() const
{
    TZInputs in;
    in.State = static_cast<TFuelState>(static_cast<int>(Value(QStringLiteral("CL02"))));
    in.Mobility = static_cast<TAirMobility>(static_cast<int>(Value(QStringLiteral("CL01"))));
    in.Mass = Value(QStringLiteral("K3"));
    in.Density = Value(QStringLiteral("D"));
    in.FreeVolume = Value(QStringLiteral("CP"));
    in.AtmosphericPressure = Value(QStringLiteral("METEO_PPA"));
    in.VapourPressure = Value(QStringLiteral("TG"));
    in.AirSpeed = Value(QStringLiteral("WIND_SPEED"));
    in.Height = Value(QStringLiteral("ANGLE_DELTA"));
    in.Length = Value(QStringLiteral("METEO_PMM"));
    in.Width = Value(QStringLiteral("T"));
    in.LowerLimit = Value(QStringLiteral("G2_1"));
    in.Deviation = Value(QStringLiteral("V"));
    in.EntryTime = Value(QStringLiteral("G1"));
    in.K1 = Value(QStringLiteral("K1"));
    in.K2 = Value(QStringLiteral("K2"));
    in.K3 = Value(QStringLiteral("K5"));
    return in;
}

void TZClcFormWnd::ComboBoxChange()
{
    if (!HasRow())
        return;
    EditRow();
    if (MobilityBox->currentIndex() >= 0)
        SetValue(QStringLiteral("CL01"), MobilityBox->currentIndex() + 1);
    if (StateBox->currentIndex() >= 0)
        SetValue(QStringLiteral("CL02"), StateBox->currentIndex() + 1);
    PostRow();
    setCoView();
}

void TZClcFormWnd::setCoView()
{
    const TZInputs in = inputs();
    if (in.State == TFuelState::None || in.Mobility == TAirMobility::None)
        return;
    const bool gas = in.State == TFuelState::Gas;
    const bool moving = in.Mobility == TAirMobility::Present;
    if (gas)
        CoFormula->setText(moving ? QStringLiteral("C _o \\ = \\ 3 \\cdot 10 ^2 \\cdot ( m / \\rho _г \\cdot V _св \\cdot U )")
                                  : QStringLiteral("C _o \\ = \\ 3.77 \\cdot 10 ^3 \\cdot ( m / \\rho _г \\cdot V _св)"));
    else
        CoFormula->setText(moving ? QStringLiteral("C _o \\ = \\ C _н \\cdot ( m \\cdot 100 / C _н \\cdot \\rho _г \\cdot V _св ) ^ 0.46")
                                  : QStringLiteral("C _o \\ = \\ C _н \\cdot ( m \\cdot 100 / C _н \\cdot \\rho _г \\cdot V _св ) ^ 0.41"));
    densityLabel_->setText(gas ? QStringLiteral("ρг - плотность газа:") : QStringLiteral("ρп - плотность пара:"));
    SetLineVisible(coGrid_, edit(QStringLiteral("WIND_SPEED")), gas && moving);
    SetLineVisible(distanceGrid_, edit(QStringLiteral("G1")), !gas);
}

void TZClcFormWnd::MakeClc(int step)
{
    if (!HasRow())
        return;
    EditRow();
    const TZInputs in = inputs();
    if (step == 1) {
        const QStringList missing = CheckPreExponentialInputs(in);
        if (missing.isEmpty()) {
            const TPreExponential co = PreExponentialFactor(in);
            if (co.NeedsAirSpeed)
                QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                            QStringLiteral("Необходимо указать подвижность воздушной среды"), QMessageBox::Ok, this)
                    .exec();
            SetValue(QStringLiteral("MAP_STEP"), co.Saturation);
            SetValue(QStringLiteral("N"), co.Factor);
        }
        PostRow();
        WarnMissing(missing);
    } else if (step == 2) {
        const QStringList missing = CheckDistanceInputs(in);
        if (missing.isEmpty()) {
            const TLimitDistances distances = LimitDistances(in, Value(QStringLiteral("N")));
            SetValue(QStringLiteral("X"), distances.FloorArea);
            SetValue(QStringLiteral("K1"), distances.Coefficients.K1);
            SetValue(QStringLiteral("K2"), distances.Coefficients.K2);
            SetValue(QStringLiteral("K5"), distances.Coefficients.K3);
            SetValue(QStringLiteral("QE1"), distances.X);
            SetValue(QStringLiteral("Q0"), distances.Y);
            SetValue(QStringLiteral("QE2"), distances.Z);
        }
        PostRow();
        WarnMissing(missing);
    } else {
        const QStringList missing = CheckParticipationInputs(in);
        if (missing.isEmpty()) {
            TLimitDistances distances;
            distances.FloorArea = Value(QStringLiteral("X"));
            distances.X = Value(QStringLiteral("QE1"));
            distances.Y = Value(QStringLiteral("Q0"));
            distances.Z = Value(QStringLiteral("QE2"));
            SetValue(QStringLiteral("TOX"), ParticipationCoefficient(in, Value(QStringLiteral("N")), distances));
        }
        PostRow();
        WarnMissing(missing);
        SetZcount();
    }
}

void TZClcFormWnd::CalcActExecute()
{
    for (int step : {1, 2, 3})
        MakeClc(step);
}

void TZClcFormWnd::SetZcount()
{
    TLimitDistances distances;
    distances.X = Value(QStringLiteral("QE1"));
    distances.Y = Value(QStringLiteral("Q0"));
    const bool within = CloudWithinRoom(inputs(), distances);
    ZFormula->setText(within ? QStringLiteral("X _нкпр \\ \\le \\ 1/2 \\cdot L \\ \\ \\ и \\ \\ \\  Y _нкпр  \\  \\le \\ 1/2 \\cdot S : \\ \\ "
                                              "Z \\ = \\ 5 \\cdot 10 ^-3 \\cdot \\pi \\cdot \\rho / m \\cdot ( C _нкпр / \\delta + C _o ) "
                                              "\\cdot X _нкпр \\cdot Y _нкпр \\cdot Z _нкпр")
                             : QStringLiteral("X _нкпр \\ > \\ 1/2 \\cdot L \\ \\ \\ и \\ \\ \\  Y _нкпр  \\  > \\ 1/2 \\cdot S : \\ \\ "
                                              "Z \\ = \\ 5 \\cdot 10 ^-3 \\cdot \\rho / m \\cdot ( C _нкпр / \\delta + C _o ) "
                                              "\\cdot F \\cdot Z _нкпр"));
    SetLineVisible(zGrid_, edit(QStringLiteral("X")), !within);
}

void TZClcFormWnd::CNActExecute(int tag)
{
    const double value = PickValueFromArchive(Text(QStringLiteral("ID")), AccidentId, tag, QString(), QString());
    EditRow();
    SetValue(QStringLiteral("G2_1"), value);
    PostRow();
}

void TZClcFormWnd::OkExecute()
{
    PostRow();
    ResultId = Text(QStringLiteral("ID"));
    accept();
}

void TZClcFormWnd::CancelExecute()
{
    if (ExitDroppingRows())
        ResultId.clear();
}

void TZClcFormWnd::SubstanceInfoExecute()
{
    if (AccidentId.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select KOD, ZV_SIGN from HELDRA_FAILURE where ID=?"), {AccidentId});
    if (rows.empty())
        return;
    const QString sign = rows.front().value(1).toString() == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" ");
    ShowSubstanceInfo(sign + rows.front().value(0).toString());
}

QString ShowZCoefficientCalc(QPointer<QWidget> waitForm, const QString& ownerId, const QString& accidentId)
{
    if (ownerId.isEmpty() || accidentId.isEmpty()) {
        FreeWaitForm(waitForm);
        return QString();
    }
    TZClcFormWnd window;
    window.UpdateData(ownerId, accidentId);
    window.Pages->setCurrentIndex(0);
    FreeWaitForm(waitForm);
    window.ExecMaximised();
    return window.ResultId;
}

}   // namespace heldra

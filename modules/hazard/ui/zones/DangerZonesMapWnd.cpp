#include "modules/hazard/ui/zones/DangerZonesMapWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/zones/DangerZoneReport.h"
#include "modules/hazard/core/zones/DangerZones.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/explosion/MassMenu.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace heldra {

namespace {

int BaseOf(int kind)
{
    return kind > 1000 ? kind - 1000 : kind;
}

TMapWindowSettings DangerZonesSettings()
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("DangerZonesMapWnd");
    settings.Caption = QStringLiteral("Максимальные размеры взрывоопасных зон");
    settings.HelpTopic = QStringLiteral("vzrivoopas.zoni.htm");
    settings.PrintTemplate = QString::fromLatin1(DangerZoneTemplate);
    settings.ProjectNumber = true;
    settings.ArchiveAction = true;
    settings.HeaderPickers = true;
    return settings;
}

// "Нормативная документация" of the kind.
QString StandardsTopic(int base)
{
    switch (base) {
    case 8: case 11:
        return QStringLiteral("P404.htm#sub_13300");
    case 26:
        return QStringLiteral("182.htm#sub_3200");
    case 27:
        return QStringLiteral("GOST047_12.htm#p07");
    case 79: case 105:
        return Heldra.TaskNumber == 1055 || Heldra.TaskNumber == 6055 || Heldra.TaskNumber == 8062
                   ? QStringLiteral("GOST047_12.htm#p07")
                   : QStringLiteral("p649.htm#sub_13010");
    case 217:
        return QStringLiteral("p533.htm#Par1092");
    default:
        return {};
    }
}

QString CaptionOf(int base)
{
    switch (base) {
    case 8: case 79: case 217:
        return QStringLiteral("Максимальные размеры взрывоопасных зон");
    case 11: case 105:
        return QStringLiteral("Определение радиуса воздействия продуктов сгорания паровоздушного облака в случае пожара-вспышки");
    case 26:
        return QStringLiteral("Расчет горизонтальных размеров зон, ограничивающих газо- и паровоздушные смеси с концентрацией "
                              "горючего выше НКПР");
    case 27:
        return QStringLiteral("Метод расчета зон, ограниченных НКПР газов и паров, при аварийном поступлении");
    default:
        return {};
    }
}

struct TCaptions
{
    QString R, Z;
};

TCaptions FormulaCaptions(int base, bool gas)
{
    const TCaptions gasFlash{
        QStringLiteral("R _нкпр \\ = \\ 7.8 \\ \\cdot \\ ( m _г / \\rho _г \\ \\cdot \\ C _нкпр ) ^0.33 "),
        QStringLiteral("Z _нкпр \\ = \\ 0.26 \\ \\cdot \\ ( m _г / \\rho _г \\ \\cdot \\ C _нкпр ) ^0.33 ")};
    switch (base) {
    case 8: case 11:
        if (gas)
            return gasFlash;
        return {QStringLiteral("R _нкпр \\ = \\ 3.2 \\ \\cdot \\ ( T / 3600 ) ^0.5 \\ \\cdot \\ ( P _н / C _нкпр ) ^0.8 \\ \\cdot \\ "
                               "( m _п / \\rho _п \\cdot P _н) ^0.33 "),
                QStringLiteral("Z _нкпр \\ = \\ 0.12 \\ \\cdot \\ ( T / 3600 ) ^0.5 \\ \\cdot \\ ( P _н / C _нкпр ) ^0.8 \\ \\cdot \\ "
                               "( m _п / \\rho _п \\cdot P _н) ^0.33 ")};
    case 26:
        if (gas)
            return {QStringLiteral("R _нкпр \\ = \\ 7.8 \\ \\cdot \\ ( m _г / \\rho _г \\ \\cdot \\ C _нкпр ) ^0.333 "), {}};
        return {QStringLiteral("R _нкпр \\ = \\ 3.1501 \\ \\cdot \\ \\sqrt K \\  ( P _н / C _нкпр ) ^0.813 \\ \\cdot \\ "
                               "( m _п / \\rho _п \\cdot P _н ) ^0.333 "),
                {}};
    case 27:
        if (gas)
            return {QStringLiteral("X _нкпр \\ = \\ Y _нкпр \\ = \\ 14.6 \\ \\cdot \\ ( m _г / \\rho _г \\ \\cdot \\ C _нкпр ) ^0.33 "),
                    QStringLiteral("Z _нкпр \\ = \\ 0.33 \\ \\cdot \\ ( m _г / \\rho _г \\ \\cdot \\ C _нкпр ) ^0.33 ")};
        return {QStringLiteral("X _нкпр \\ = \\ Y _нкпр \\ = \\ 3.2 \\ \\cdot \\ \\sqrt K \\  ( P _н / C _нкпр ) ^0.8 \\ \\cdot \\ "
                               "( m _п / \\rho _п \\cdot P _н ) ^0.33 "),
                QStringLiteral("Z _нкпр \\ = \\ 0.12 \\ \\cdot \\ \\sqrt K \\  ( P _н / C _нкпр ) ^0.8 \\ \\cdot \\ "
                               "( m _п / \\rho _п \\cdot P _н ) ^0.33 ")};
    case 79: case 105: case 217:
        if (gas)
            return gasFlash;
        return {QStringLiteral("R _нкпр \\ = \\ 7.8 \\ \\cdot \\ ( m _п / ( \\rho _п \\ \\cdot \\ C _нкпр )) ^0.33 "),
                QStringLiteral("Z _нкпр \\ = \\ 0.26 \\ \\cdot \\ ( m _п / ( \\rho _п \\ \\cdot \\ C _нкпр )) ^0.33 ")};
    default:
        return {};
    }
}

}   // namespace

TDangerZonesMapWnd::TDangerZonesMapWnd() : TMapCalcWnd(DangerZonesSettings(), std::make_unique<TDangerZonesMethod>(0)) {}

int TDangerZonesMapWnd::baseKind() const
{
    return BaseOf(MethodCode);
}

void TDangerZonesMapWnd::showRow(QWidget* field, bool shown)
{
    if (!field)
        return;
    auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    if (form)
        form->setRowVisible(field, shown);
    else
        field->setVisible(shown);
}

void TDangerZonesMapWnd::BuildPages()
{
    if (ClcPageControl)
        return;
    ClcPageControl = AddInputSide(QStringLiteral("ClcPageControl"));
    auto page = [this](const QString& name, const QString& title) {
        QWidget* sheet = AddInputPage(ClcPageControl, title);
        sheet->setObjectName(name);
        return sheet;
    };

    QWidget* sizes = page(QStringLiteral("TabSheet1"), QStringLiteral("Размеры опасных зон"));
    TypeComboBox = new QComboBox(sizes);
    TypeComboBox->setObjectName(QStringLiteral("ComboBox"));
    TypeComboBox->addItems({QStringLiteral("горючие газы"), QStringLiteral("пары легковоспламеняющихся жидкостей")});
    connect(TypeComboBox, &QComboBox::activated, this, [this] { ComboBoxChange(); });
    static_cast<QFormLayout*>(sizes->layout())->addRow(QStringLiteral("Расчет для:"), TypeComboBox);
    FormulaCaption = new QLabel(sizes);
    FormulaCaption->setObjectName(QStringLiteral("FormulaCaption"));
    static_cast<QFormLayout*>(sizes->layout())->addRow(FormulaCaption);
    RFormula = AddFormula(sizes, QStringLiteral("RFormula"), QString());
    ZFormula = AddFormula(sizes, QStringLiteral("ZFormula"), QString());
    AddEdit(sizes, QStringLiteral("G1_1Edit"), QStringLiteral("m:"), QStringLiteral("G1_1"));
    AddMenuButton(sizes, QStringLiteral("MassButton"), MassMenuItems({4, 2, 3, 5, 6, 7, 8, 9, -1}),
                  [this](int tag) { MassItemClick(tag); });
    AddEdit(sizes, QStringLiteral("G1_2Edit"), QStringLiteral("ρ:"), QStringLiteral("G1_2"));
    AddMenuButton(sizes, QStringLiteral("LocalCalc01Act"), {{QStringLiteral("Плотность газа, пара при расчетной температуре"), 0}},
                  [this](int) {
                      const double density = ShowGasDensityCalc(DataSource.get(), 0);
                      if (density > 0)
                          SetValue(QStringLiteral("G1_2"), density);
                  });
    AddEdit(sizes, QStringLiteral("G2_1Edit"), QStringLiteral("C:"), QStringLiteral("G2_1"));
    AddMenuButton(sizes, QStringLiteral("GetKPRAct"),
                  {{QStringLiteral("Информация о веществе"), 0}, {QStringLiteral("Заполнить параметры"), 1},
                   {QStringLiteral("Нормативная документация"), 2}, {QStringLiteral("Для газов и паров"), 36},
                   {QStringLiteral("Для смесей"), 35}},
                  [this](int tag) { LowerLimitItemClick(tag); });
    AddEdit(sizes, QStringLiteral("G2_2Edit"), QStringLiteral("- давление насыщенных паров при расчетной температуре, кПа:"),
            QStringLiteral("G2_2"));
    AddMenuButton(sizes, QStringLiteral("LocalCalc03Act"), {{QStringLiteral("Давление насыщенных паров"), 0}}, [this](int) {
        const double pressure =
            ShowSaturatedVapourPressureCalc(BuildWaitWindow(QStringLiteral("Подождите, идет расчет...")),
                                            HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), SubstanceLabel->text());
        if (pressure >= 0)
            SetValue(QStringLiteral("G2_2"), pressure);
    });
    AddEdit(sizes, QStringLiteral("G1Edit"), QStringLiteral("T - продолжительность поступления паров в открытое пространство, с:"),
            QStringLiteral("G1"));
    auto* coefficient = new QLabel(QStringLiteral("K - коэффициент, принимаемый равным T/3600"), sizes);
    coefficient->setObjectName(QStringLiteral("KLabel"));
    static_cast<QFormLayout*>(sizes->layout())->addRow(coefficient);
    AddEdit(sizes, QStringLiteral("QE1Edit"), QStringLiteral("Rнкпр, м:"), QStringLiteral("QE1"), true);
    AddEdit(sizes, QStringLiteral("QE2Edit"), QStringLiteral("Zнкпр, м:"), QStringLiteral("QE2"), true);
    AddHelpButton(sizes, 0);

    FlashPage = page(QStringLiteral("TabSheet2"), QStringLiteral("Радиус воздействия"));
    static_cast<QFormLayout*>(FlashPage->layout())
        ->addRow(new QLabel(QStringLiteral("Радиус воздействия продуктов сгорания паровоздушного облака в случае пожара-вспышки:"),
                            FlashPage));
    AddFormula(FlashPage, QStringLiteral("RfFormula"), QStringLiteral("R _f \\ = \\ 1.2 \\ \\cdot \\ R _нкпр"));
    AddEdit(FlashPage, QStringLiteral("Q0Edit"), QStringLiteral("Rf, м:"), QStringLiteral("Q0"), true);
    AddHelpButton(FlashPage, 1);

    CylinderPage = page(QStringLiteral("TabSheet3"), QStringLiteral("Радиус воздействия"));
    static_cast<QFormLayout*>(CylinderPage->layout())
        ->addRow(new QLabel(QStringLiteral("Радиус Rб и высоту Zб зоны, ограниченной НКПР газов и паров, вычисляют исходя из "
                                           "значений Xнкпр , Yнкпр и Zнкпр"),
                            CylinderPage));
    auto* condition = new QLabel(CylinderPage);
    condition->setObjectName(QStringLiteral("ConditionLabel"));
    static_cast<QFormLayout*>(CylinderPage->layout())->addRow(condition);
    auto* cylinder = new QLabel(CylinderPage);
    cylinder->setObjectName(QStringLiteral("CylinderLabel"));
    static_cast<QFormLayout*>(CylinderPage->layout())->addRow(cylinder);
    AddEdit(CylinderPage, QStringLiteral("HEdit"), QStringLiteral("где: h - высота источника поступления газа от уровня земли, м"),
            QStringLiteral("H"));
    AddEdit(CylinderPage, QStringLiteral("Q0Edit2"), QStringLiteral("Rб, м:"), QStringLiteral("Q0"), true);
    AddEdit(CylinderPage, QStringLiteral("K8Edit"), QStringLiteral("hб, м:"), QStringLiteral("K8"), true);
    AddHelpButton(CylinderPage, 2);

    // The legend of the two circles.
    auto legendRow = [this](QWidget*& panel, const QString& name, const QString& text, QColor& colour) {
        panel = new QWidget(LegendPanel);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        AddColourButton(panel, row, name, QStringLiteral("  "), colour);
        if (auto* button = panel->findChild<QWidget*>(name))
            button->setStyleSheet(QStringLiteral("background: %1").arg(colour.name()));
        row->addWidget(new QLabel(text, panel));
        row->addStretch();
        static_cast<QVBoxLayout*>(LegendPanel->layout())->addWidget(panel);
    };
    legendRow(ZonePanel, QStringLiteral("ZP01"),
              QStringLiteral("Область концентраций, превышающих нижний концентрационный предел распространения пламени "),
              ZoneColour);
    legendRow(FlashPanel, QStringLiteral("ZP02"),
              QStringLiteral("Радиус воздействия продуктов сгорания паровоздушного облака в случае пожара-вспышки:"), FlashColour);

    KVGrid->hide();
    Chart->hide();
    ZoneComboBox->hide();
    SaveChartAct->setEnabled(false);
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
}

QString TDangerZonesMapWnd::PageHelpTopic(int tag) const
{
    const int base = baseKind();
    const bool byOrder404 = base == 8 || base == 11;
    if (tag == 1 && byOrder404)
        return QStringLiteral("P404.htm#sub_13700");
    if (tag == 2 && base == 27)
        return QStringLiteral("GOST047_12.htm#p08");
    if (tag == 2 && (byOrder404 || base == 26))
        return QString();
    return StandardsTopic(base);
}

void TDangerZonesMapWnd::SetScreenMode()
{
    const int base = baseKind();
    static_cast<TDangerZonesMethod&>(MutableMethod()).SetKind(MethodCode);
    if (const QString caption = CaptionOf(base); !caption.isEmpty())
        setWindowTitle(caption);
    MutableSettings().StandardsTopic = StandardsTopic(base);
    const bool flash = base == 11 || base == 105;
    ClcPageControl->setTabVisible(ClcPageControl->indexOf(FlashPage), flash);
    ClcPageControl->setTabVisible(ClcPageControl->indexOf(CylinderPage), base == 27);
    FlashPanel->setVisible(DangerZoneDrawsSecondCircle(MethodCode));
    ZonePanel->setVisible(base != 27);
    FormulaCaption->setText(base == 27 ? QStringLiteral("Расстояния Xнкпр, Yнкпр (м) и высота Zнкпр (м) зоны, ограничивающие")
                                       : QStringLiteral("Радиус Rнкпр (м) и высота Zнкпр (м) зоны, ограничивающие"));
    ClcPageControl->setCurrentIndex(0);
}

void TDangerZonesMapWnd::SetCalcMethod()
{
    const int base = baseKind();
    const bool gas = Value(QStringLiteral("CL01")) != LiquidVapour;
    const TCaptions captions = FormulaCaptions(base, gas);
    RFormula->setText(captions.R);
    ZFormula->setText(captions.Z);
    showRow(ZFormula, !captions.Z.isEmpty());
    auto label = [this](const char* edit, const QString& text) {
        if (auto* field = findChild<QWidget*>(QLatin1String(edit)))
            if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
                if (auto* caption = qobject_cast<QLabel*>(form->labelForField(field)))
                    caption->setText(text);
    };
    label("G1_1Edit", gas ? QStringLiteral("mг - масса горючего газа, поступившего в открытое пространство при пожароопасной "
                                           "ситуации, кг:")
                          : QStringLiteral("mп - масса паров ЛВЖ, поступивших в открытое пространство за время испарения, кг:"));
    label("G1_2Edit", gas ? QStringLiteral("ρг - плотность горючего газа при расчетной температуре и атмосферном давлении, кг/м3:")
                          : QStringLiteral("ρп - плотность паров ЛВЖ при расчетной температуре, кг/м3:"));
    label("G2_1Edit", gas ? QStringLiteral("Cнкпр - нижний концентрационный предел распространения пламени горючего газа, % об.:")
                          : QStringLiteral("Cнкпр - нижний концентрационный предел распространения пламени паров, % об.:"));
    label("QE1Edit", base == 27 ? QStringLiteral("Xнкпр, Yнкпр, м:") : QStringLiteral("Rнкпр, м:"));
    const bool pressure = !gas && (base == 8 || base == 11 || base == 26 || base == 27);
    showRow(findChild<QWidget*>(QStringLiteral("G2_2Edit")), pressure);
    showRow(findChild<QWidget*>(QStringLiteral("G1Edit")), pressure);
    showRow(findChild<QWidget*>(QStringLiteral("KLabel")), !gas && (base == 26 || base == 27));
    showRow(findChild<QWidget*>(QStringLiteral("QE2Edit")), base != 26);
    showRow(findChild<QWidget*>(QStringLiteral("HEdit")), gas);
    findChild<QLabel*>(QStringLiteral("ConditionLabel"))
        ->setText(gas ? QStringLiteral("Rб > Хнкпр, Rб > Yнкпр,  Zб > h + Rб")
                      : QStringLiteral("Rб > Хнкпр, Rб > Yнкпр,  Zб > Zнкпр "));
    findChild<QLabel*>(QStringLiteral("CylinderLabel"))
        ->setText(QStringLiteral("Зона, ограниченная НКПР, будет представлять цилиндр с\r\nоснованием радиусом Rб и высотой ")
                  + (gas ? QStringLiteral("hб ") : QStringLiteral("Zб ")));
    label("K8Edit", gas ? QStringLiteral("hб, м:") : QStringLiteral("Zб, м:"));
    TypeComboBox->setCurrentIndex(gas ? 0 : 1);
}

void TDangerZonesMapWnd::ComboBoxChange()
{
    SetValue(QStringLiteral("CL01"), TypeComboBox->currentIndex() + 1);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Очистить результаты расчета и исходные данные?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes) {
        TMethodRow row = CurrentRow();
        for (const char* column : {"G1_1", "G1_2", "G2_1", "G2_2", "G1", "QE1", "QE2", "Q0", "H", "K8"})
            row.Clear(QLatin1String(column));
        StoreRow(row);
    }
    SetCalcMethod();
}

void TDangerZonesMapWnd::MassItemClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const int project = MethodCode >= 1000 ? 1000 : 0;
    const double mass = tag == -1 ? PickFromArchive(9)
                                  : CalculateMassOfItem(tag, DataSource.get(), HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                                                        AccidentId, 37 + project);
    if (mass <= 0)
        return;
    TMethodRow row = CurrentRow();
    row.Set(QStringLiteral("G1_1"), mass);
    // The vapour calculators' own rows also give the density, the pressure and the duration.
    auto take = [&](int kind, const char* from, const char* to) {
        const auto rows = DM->GetRows(QStringLiteral("select %1 from HELDRA_INFO where IDM=? and PKIND=?").arg(QLatin1String(from)),
                                      {AccidentId, kind + project});
        if (!rows.empty() && rows.front().value(0).toDouble() != 0)
            row.Set(QLatin1String(to), rows.front().value(0).toDouble());
    };
    if (tag == 2) {
        take(36, "K4", "G1_2");
        take(36, "K6", "G2_2");
    } else if (tag == 3) {
        take(37, "N", "G1");
    }
    StoreRow(row);
}

void TDangerZonesMapWnd::LowerLimitItemClick(int tag)
{
    switch (tag) {
    case 0:
        InfotemClick(0);
        break;
    case 1: {
        if (AccidentId.isEmpty() || HELDRA_INFO->IsEmpty())
            return;
        SetClassifierFactory(CurKODP);
        const double limit =
            SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId), ReferenceConditionsCold, 445, 6).value_or(0);
        CloseClassifier();
        SetValue(QStringLiteral("G2_1"), limit);
        break;
    }
    case 2:
        OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("p159.htm#sub_27"));
        break;
    default:
        if (const double limit = PickFromArchive(tag); limit != 0)
            SetValue(QStringLiteral("G2_1"), limit);
        break;
    }
}

void TDangerZonesMapWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsFloat(CombustibleGas);
}

void TDangerZonesMapWnd::FormatColumns()
{
    for (const char* column : {"G1_1", "G1_2", "G2_1", "G2_2", "G1"})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.000");
    if (auto* field = HELDRA_INFO->FindField(QStringLiteral("H")))
        field->DisplayFormat = QStringLiteral("#0.00");
}

void TDangerZonesMapWnd::CalcActExecute()
{
    SaveAll();
    const QStringList failed = Method().CheckAllParam(CurrentRow());
    if (failed.isEmpty()) {
        TMethodRow row = CurrentRow();
        CalculateDangerZones(row, MethodCode, AccidentDate(AccidentId));
        StoreRow(row);
    } else {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), DangerZoneCheckText(failed), QMessageBox::Ok, this)
            .exec();
    }
    DrowZones(true);
    AddDescriptor();
}

QList<TMapZone> TDangerZonesMapWnd::Zones(int) const
{
    QList<TMapZone> zones;
    auto circle = [&](double metres, const QColor& colour) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(metres);
        zone.Colour = colour;
        zone.Filled = false;
        zones << zone;
    };
    if (const double radius = Value(QStringLiteral("QE1")); radius != 0)
        circle(radius, ZoneColour);
    if (const double flash = Value(QStringLiteral("Q0")); flash != 0 && DangerZoneDrawsSecondCircle(MethodCode))
        circle(flash, FlashColour);
    return zones;
}

QImage TDangerZonesMapWnd::DescriptorPicture() const
{
    const double largest = std::max(Value(QStringLiteral("QE1")), Value(QStringLiteral("Q0")));
    return PictureAround(largest != 0 ? largest : 200);
}

void TDangerZonesMapWnd::PrintActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    TDangerZoneReportInput input;
    input.Kind = MethodCode;
    input.AccidentId = AccidentId;
    input.SubstanceName = SubstanceLabel->text();
    input.SubstanceType = TypeComboBox->currentIndex() + 1;
    input.AccidentDate = AccidentDate(AccidentId);
    PrintTemplate(Settings().PrintTemplate, DangerZoneReportVariables(input, CurrentRow()));
}

QString ShowDangerZonesMapWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    return RunMapWindow<TDangerZonesMapWnd>(waitForm, methodCode, accidentId, fourth, false, [&](TDangerZonesMapWnd& w) {
        w.SetScreenMode();
        w.SetCalcMethod();
        w.CloseAct->setText(accidentId.isEmpty() ? QStringLiteral("Выход") : QStringLiteral("Назад"));
        w.DrowZones(false);
    });
}

int CalcDangerZonesRiskFieldEntry(QWidget* waitForm, const QString& accidentId, const QString& objectId)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return CalcDangerZonesRiskField(accidentId, objectId, message);
    });
}

void RegisterDangerZoneEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowDangerZonesMapWindow"), MapShowEntry<ShowDangerZonesMapWindow>());
}

}   // namespace heldra

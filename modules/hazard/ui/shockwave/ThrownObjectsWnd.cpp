#include "modules/hazard/ui/shockwave/ThrownObjectsWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>

namespace heldra {

namespace {

TMapWindowSettings thrownSettings()
{
    TMapWindowSettings settings = ShockWaveMethodSettings(QStringLiteral("RGB05039Form04Wnd"),
                                                    QStringLiteral("Кинематические параметры летящих предметов при взрывах"));
    settings.StandardsTopic = QStringLiteral("0503996.htm#i731083");
    settings.ZoneItems.clear();
    return settings;
}

QString abscissaText(double value)
{
    return QLocale(QLocale::Russian).toString(value, 'f', 3);
}

}   // namespace

TRGB05039Form04Wnd::TRGB05039Form04Wnd()
    : TShockWaveWnd(thrownSettings(), std::make_unique<TThrownObjectsMethod>())
{
    LegendPanel->hide();
    HelpAct->setEnabled(false);
    auto* calcMenu = new QMenu(this);
    FullCalcItem = calcMenu->addAction(QStringLiteral("Полный расчет"), this, [this] { CalcItemsClick(1); });
    RangeCalcItem = calcMenu->addAction(QStringLiteral("Расчет дальности разлета осколков"), this, [this] { CalcItemsClick(2); });
    CalcAct->setMenu(calcMenu);
    PrintAct->disconnect(this);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
}

void TRGB05039Form04Wnd::BuildPages()
{
    buildSpeedPage1();
    buildSpeedPage2();
    buildRangePage();
    auto* methods = new QWidget(InputPages->parentWidget());
    auto* form = new QFormLayout(methods);
    ComboBoxSpeed = new QComboBox(methods);
    ComboBoxSpeed->setObjectName(QStringLiteral("ComboBoxSpeed"));
    ComboBoxSpeed->addItems({QStringLiteral("Осколки разрушающегося сосуда"), QStringLiteral("Незакрепленный вторичный осколок")});
    connect(ComboBoxSpeed, &QComboBox::activated, this, [this](int item) { ComboBoxChange(item); });
    form->addRow(QStringLiteral("Метод:"), ComboBoxSpeed);
    InputPages->setCornerWidget(methods, Qt::TopRightCorner);
}

void TRGB05039Form04Wnd::buildSpeedPage1()
{
    SpeedPage1 = AddInputPanel(QStringLiteral("Расчет скорости осколка"));
    QWidget* page = SpeedPage1;
    AddFormula(page, QStringLiteral("P \\ = \\ ( P \\ - \\ P_o ) \\cdot V _o / M _c a _1 ^2 "), QStringLiteral("1. Приведенное давление:"));
    AddEdit(page, QStringLiteral("METEO_PPAEdit1"), QStringLiteral("Где: Po - атмосферное давление, кПа:"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("PEdit1"), QStringLiteral("P - внутреннее давление в сосуде, кПа:"), QStringLiteral("P"));
    AddFormula(page, QStringLiteral("a _1 "), QStringLiteral("- скорость звука в газе, определяемая по  формуле"));
    AddFormula(page, QStringLiteral("a _1 \\ = \\ 91.18 \\  \\sqrt \\gamma _1 T _1 / \\mu _1"));
    AddFormula(page, QStringLiteral("при \\ Т _1 = Т _о"));
    AddFormulaEdit(page, QStringLiteral("K2Edit1"), QStringLiteral("\\mu _1 - молекулярный \\ вес \\ газа \\ в \\ сосуде:"),
                   QStringLiteral("K2"));
    AddMenuButton(page, QStringLiteral("SelGasButton"), {{QStringLiteral("Выбор из справочника"), 1}}, [this](int tag) { SelActExecute(tag); });
    AddFormulaEdit(page, QStringLiteral("K3Edit1"), QStringLiteral("\\gamma _l  "), QStringLiteral("K3"), false,
                   QStringLiteral("- показатель адиабаты "));
    AddMenuButton(page, QStringLiteral("CalcKButton"),
                  {{QStringLiteral("Определение коэффициента адиабаты по ГОСТ 30319.3-2015"), 45},
                   {QStringLiteral("Определение коэффициента адиабаты по формуле Кобза ГОСТ 30319.2-2015"), 46}},
                  [this](int tag) { AdiabadClick(tag); });
    AddEdit(page, QStringLiteral("VEdit"), QStringLiteral("Vo - объем сосуда , м3:"), QStringLiteral("V"));
    AddEdit(page, QStringLiteral("MEdit1"), QStringLiteral("Mo - масса оболочки , кг:"), QStringLiteral("M"));
    AddEdit(page, QStringLiteral("TEdit"), QStringLiteral("To - абсолютная температура газа в начальный момент времени, К:"),
            QStringLiteral("T"));
    AddEdit(page, QStringLiteral("KATMEdit1"), QStringLiteral("Планируемое число осколков:"), QStringLiteral("KATM"));
    ShapeComboBox = new QComboBox(page);
    ShapeComboBox->setObjectName(QStringLiteral("ComboBox"));
    ShapeComboBox->addItems({QStringLiteral("Цилиндр"), QStringLiteral("Сфера")});
    connect(ShapeComboBox, &QComboBox::activated, this, [this](int item) { StoreInput(QStringLiteral("CL01"), item + 1); });
    static_cast<QFormLayout*>(page->layout())->addRow(QStringLiteral("Форма сосуда"), ShapeComboBox);
    AddFormulaEdit(page, QStringLiteral("K1Edit"), QStringLiteral("a _1 \\ м/с :"), QStringLiteral("K1"), true);
    AddEdit(page, QStringLiteral("QE1Edit"), QStringLiteral("P:"), QStringLiteral("QE1"), true);
    auto* note = new QLabel(QStringLiteral("Значение скорости определяется автоматически при расчете приведенного давления, но может быть "
                                           "выбрано при помощи номограммы"),
                            page);
    note->setWordWrap(true);
    static_cast<QFormLayout*>(page->layout())->addRow(note);
    AddEdit(page, QStringLiteral("K4Edit1"), QStringLiteral("2. Определение приведенной скорости U"), QStringLiteral("K4"), true);
    AddMenuButton(page, QStringLiteral("SelU1Button"), {{QStringLiteral("Номограмма (рис.7.1)"), 2}}, [this](int tag) { SelActExecute(tag); });
    AddFormula(page, QStringLiteral("U \\ = \\ U / a _1"));
    AddEdit(page, QStringLiteral("QE2Edit1"), QStringLiteral("Отсюда Uo - скорость осколка, м/с:"), QStringLiteral("QE2"), true);
}

void TRGB05039Form04Wnd::buildSpeedPage2()
{
    SpeedPage2 = new QWidget(InputPages);
    SpeedPage2->setObjectName(QStringLiteral("SpeedPage2"));
    new QFormLayout(SpeedPage2);
    QWidget* page = SpeedPage2;
    AddFormula(page, QStringLiteral("i \\ = \\ C _D * i * a _o / [ \\Delta P _ф * (K*H \\ + \\ X) ]"), QStringLiteral("Приведенный импульс ВУВ:"));
    AddEdit(page, QStringLiteral("K2Edit2"), QStringLiteral("CD - коэффициент лобового сопротивления тела:"), QStringLiteral("K2"));
    AddMenuButton(page, QStringLiteral("SelCDButton"), {{QStringLiteral("Выбор"), 3}}, [this](int tag) { SelActExecute(tag); });
    AddEdit(page, QStringLiteral("HEdit"), QStringLiteral("H - минимальный поперечный размер тела в среднем сечении, м:"), QStringLiteral("H"));
    AddEdit(page, QStringLiteral("XEdit"),
            QStringLiteral("Х - расстояние от фронтальной точки на поверхности тела до наибольшего по площади его поперечного сечения, м:"),
            QStringLiteral("X"));
    AddEdit(page, QStringLiteral("KATMEdit2"), QStringLiteral("К - постоянная"), QStringLiteral("KATM"));
    AddMenuButton(page, QStringLiteral("SelKButton"),
                  {{QStringLiteral("К = 4 для вторичного осколка, находящегося на поверхности земли"), 4},
                   {QStringLiteral("К = 2 для вторичного осколка, находящегося в воздухе"), 2}},
                  [this](int k) { KItemClick(k); });
    AddEdit(page, QStringLiteral("PEdit2"), QStringLiteral("ΔPф - амплитуда падающей на тело ВУВ, кПа:"), QStringLiteral("P"));
    AddEdit(page, QStringLiteral("K3Edit2"), QStringLiteral("i - импульс падающей на тело ВУВ, кПа*с:"), QStringLiteral("K3"));
    AddEdit(page, QStringLiteral("K5Edit"), QStringLiteral("ao - скорость звука в воздухе, м/с:"), QStringLiteral("K5"));
    AddEdit(page, QStringLiteral("MEdit2"), QStringLiteral("М - масса осколка, кг:"), QStringLiteral("M"));
    AddEdit(page, QStringLiteral("S1Edit"), QStringLiteral("А - площадь поперечного сечения тела, м2:"), QStringLiteral("S1"));
    AddEdit(page, QStringLiteral("G1_1Edit"), QStringLiteral("i - приведенный импульс ВУВ:"), QStringLiteral("G1_1"), true);
    AddFormula(page, QStringLiteral("P \\ = \\ \\Delta P _ф  / P _o"), QStringLiteral("Безразмерное давление:"));
    AddEdit(page, QStringLiteral("METEO_PPAEdit2"), QStringLiteral("где, Po - атмосферное давление, кПа:"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("G1_2Edit"), QStringLiteral("P - безразмерное давление:"), QStringLiteral("G1_2"), true);
    auto* checkNote = new QLabel(QStringLiteral("Значение скорости определяется автоматически при расчете приведенного давления, но может "
                                                "быть проверено при помощи номограммы"),
                                 page);
    checkNote->setWordWrap(true);
    static_cast<QFormLayout*>(page->layout())->addRow(checkNote);
    AddEdit(page, QStringLiteral("K4Edit2"), QStringLiteral("Определение приведенной скорости U"), QStringLiteral("K4"), true);
    AddMenuButton(page, QStringLiteral("SelU2Button"), {{QStringLiteral("Номограмма (рис.7.3)"), 5}}, [this](int tag) { SelActExecute(tag); });
    AddFormula(page, QStringLiteral("U \\ = \\ (M*U*a _o) / (P _o * A * (K*H + X))"));
    AddEdit(page, QStringLiteral("QE2Edit2"), QStringLiteral("Отсюда Uo - скорость осколка, м/с:"), QStringLiteral("QE2"), true);
    InputPages->addTab(SpeedPage2, QStringLiteral("Расчет скорости осколка"));
}

void TRGB05039Form04Wnd::buildRangePage()
{
    RangePage = new QWidget(InputPages);
    RangePage->setObjectName(QStringLiteral("RangePage"));
    new QFormLayout(RangePage);
    QWidget* page = RangePage;
    AddFormula(page, QStringLiteral("C _LD \\ = \\  ( C _L1 * A _1 \\ + \\ C _L2 * A _2  ) / ( C _D1 * A _1 \\ + \\ C _D2 * A _2 )"),
               QStringLiteral("Отношение подъемной силы к силе сопротивления:"));
    static_cast<QFormLayout*>(page->layout())->addRow(new QLabel(QStringLiteral("где:"), page));
    AddFormulaEdit(page, QStringLiteral("K6Edit"), QStringLiteral("\\alpha _1"), QStringLiteral("K6"), false,
                   QStringLiteral("- угол атаки:"));
    AddFormulaEdit(page, QStringLiteral("Z1Edit"), QStringLiteral("A _1"), QStringLiteral("Z1"), false,
                   QStringLiteral("- площадь наибольшей несущей поверхности, м2:"));
    AddFormulaEdit(page, QStringLiteral("Z2Edit"), QStringLiteral("A _2"), QStringLiteral("Z2"), false,
                   QStringLiteral("- площадь наименьшей несущей поверхности, м2:"));
    AddEdit(page, QStringLiteral("ZIEdit"), QStringLiteral("CL1 - коэфф. подъемной силы наибольшей несущей поверхности:"), QStringLiteral("ZI"));
    AddMenuButton(page, QStringLiteral("SelCLButton"), {{QStringLiteral("Выбор из справочника"), 6}}, [this](int tag) { SelActExecute(tag); });
    AddEdit(page, QStringLiteral("XIEdit"), QStringLiteral("CD1 - коэфф. лобового сопротивления наибольшей несущей поверхности:"),
            QStringLiteral("XI"));
    AddEdit(page, QStringLiteral("ZJEdit"), QStringLiteral("CL2 - коэфф. подъемной силы наименьшей несущей поверхности:"), QStringLiteral("ZJ"));
    AddEdit(page, QStringLiteral("XJEdit"), QStringLiteral("CD2 - коэфф. лобового сопротивления наименьшей несущей поверхности:"),
            QStringLiteral("XJ"));
    AddEdit(page, QStringLiteral("K7Edit"), QStringLiteral("CLD ="), QStringLiteral("K7"), true);
    AddFormula(page, QStringLiteral("U \\ = \\ \\rho _o * ( C _D1 * A _1 \\ + \\ C _D2 * A _2 ) * U _o ^2 / M*g"),
               QStringLiteral("Приведенная скорость осколка:"));
    AddEdit(page, QStringLiteral("K8Edit"), QStringLiteral("ρo - плотность потока, кг/м3:"), QStringLiteral("K8"));
    AddEdit(page, QStringLiteral("NEdit"), QStringLiteral("М - масса осколка, кг:"), QStringLiteral("N"));
    AddEdit(page, QStringLiteral("QE2Edit3"), QStringLiteral("Uo - начальная скорость осколка, м/с"), QStringLiteral("QE2"), true);
    auto* gravity = new QLabel(QStringLiteral("9.81"), page);
    gravity->setObjectName(QStringLiteral("GravityLabel"));
    static_cast<QFormLayout*>(page->layout())->addRow(QStringLiteral("g - ускорение силы тяжести, м/с2:"), gravity);
    AddEdit(page, QStringLiteral("K9Edit"), QStringLiteral("Приведенная скорость осколка U:"), QStringLiteral("K9"), true);
    AddFormula(page, QStringLiteral("R \\ = \\ \\rho _o * ( C _D1 * A _1 \\ + \\ C _D2 * A _2 ) * R / M"),
               QStringLiteral("Безразмерная дальность разлета R"));
    AddEdit(page, QStringLiteral("K10Edit"), QString(), QStringLiteral("K10"), true);
    AddMenuButton(page, QStringLiteral("SelRButton"), {{QStringLiteral("Номограмма (рис.7.6)"), 7}}, [this](int tag) { SelActExecute(tag); });
    AddEdit(page, QStringLiteral("GNEdit"), QStringLiteral("откуда радиус разлета осколков R, м:"), QStringLiteral("GN"), true);
    InputPages->addTab(RangePage, QStringLiteral("Расчет макс. дальности разлета осколков"));
}

void TRGB05039Form04Wnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101.325);
    HELDRA_INFO->FieldByName(QStringLiteral("KATM"))->SetAsFloat(2);
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsFloat(1);
    HELDRA_INFO->FieldByName(QStringLiteral("CL02"))->SetAsFloat(1);
    HELDRA_INFO->FieldByName(QStringLiteral("K5"))->SetAsFloat(340);
}

void TRGB05039Form04Wnd::FormatColumns()
{
    QStringList columns{QStringLiteral("P"),   QStringLiteral("H"),   QStringLiteral("G2"),   QStringLiteral("G1"),
                        QStringLiteral("G"),   QStringLiteral("GN"),  QStringLiteral("Q0"),   QStringLiteral("QE1"),
                        QStringLiteral("QE2"), QStringLiteral("G1_1"), QStringLiteral("G1_2"), QStringLiteral("METEO_PPA")};
    for (int k = 1; k <= 10; ++k)
        if (k != 6)
            columns << QStringLiteral("K%1").arg(k);
    FormatFields(HELDRA_INFO.get(), columns, QStringLiteral("#0.000"));
    FormatFields(HELDRA_INFO.get(), {QStringLiteral("K6")}, QStringLiteral("#0.00"));
}

void TRGB05039Form04Wnd::SetCalcVMethod()
{
    const int method = static_cast<int>(Value(QStringLiteral("CL02")));
    InputPages->setTabVisible(InputPages->indexOf(SpeedPage1), method != 2);
    InputPages->setTabVisible(InputPages->indexOf(SpeedPage2), method == 2);
    InputPages->setCurrentWidget(method == 2 ? SpeedPage2 : SpeedPage1);
    ComboBoxSpeed->setCurrentIndex(method == 2 ? 1 : 0);
    ShapeComboBox->setCurrentIndex(Value(QStringLiteral("CL01")) == 2 ? 1 : 0);
}

void TRGB05039Form04Wnd::ComboBoxChange(int item)
{
    const int method = item + 1;
    if (HELDRA_INFO->IsEmpty() || method == static_cast<int>(Value(QStringLiteral("CL02"))))
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Изменить метод расчета? Исходные данные и результаты текущего расчета будут удалены."),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes) {
        TMethodRow row = CurrentRow();
        ClearSpeedInputs(row);
        row.Set(QStringLiteral("CL02"), method);
        StoreRow(row);
    }
    SetCalcVMethod();
}

double TRGB05039Form04Wnd::readNomogram(const QString& curve, int mode, const QString& argument, const QString& figure)
{
    if (!Libraries.CatShowKl)
        return 0;
    const QString answer = PickWithShowKl(Libraries.CatShowKl, curve, static_cast<std::uint8_t>(mode), 1, argument, figure);
    CloseClassifier();
    return static_cast<double>(ParseNumberText(answer.trimmed(), ENumberSigns::Kept));
}

TNomogramReader TRGB05039Form04Wnd::reader()
{
    return [this](const QString& curve, double abscissa, const QString& figure) {
        return readNomogram(curve, 1, abscissaText(abscissa), figure);
    };
}

void TRGB05039Form04Wnd::CalcItemsClick(int tag)
{
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        HELDRA_INFO->Post();
    if (HELDRA_INFO->IsEmpty() || !CheckAllParam())
        return;
    {
        const std::unique_ptr<QWidget> wait(BuildWaitWindow(QStringLiteral("Подождите, идет расчет...")));
        TMethodRow row = CurrentRow();
        ComputeFragmentSpeed(row, tag == 1, reader());
        ComputeFragmentRange(row, reader());
        StoreRow(row);
    }
    DrowZones(true);
    AddDescriptor();
    raise();
    activateWindow();
}

void TRGB05039Form04Wnd::SelActExecute(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    switch (tag) {
    case 1:
        PickReference(QStringLiteral("KLTVS02"), {{QStringLiteral("PARAM6"), QStringLiteral("K2")}, {QStringLiteral("PARAM3"), QStringLiteral("K3")}});
        break;
    case 2: {
        const int curve = FragmentSpeedCurve(static_cast<int>(Value(QStringLiteral("CL01"))),
                                             static_cast<int>(Value(QStringLiteral("KATM"))));
        StoreInput(QStringLiteral("K4"), readNomogram(NomogramCurveName(curve), 0, abscissaText(Value(QStringLiteral("QE1"))),
                                                      QStringLiteral("рис.7.1")));
        break;
    }
    case 3:
        PickReference(QStringLiteral("KLCD"), {{QStringLiteral("CD"), QStringLiteral("K2")}});
        break;
    case 5:
        readNomogram(QStringLiteral("GRAPH_30"), 0,
                     abscissaText(Value(QStringLiteral("G1_1"))) + QLatin1Char(';') + abscissaText(Value(QStringLiteral("G1_2"))),
                     QStringLiteral("рис.7.3"));
        break;
    case 6: {
        SetClassifierFactory(CurKODP);
        const QString angle = Libraries.CatShowKl ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLPSLS"), 0, 1, QString(),
                                                                   QString::number(static_cast<int>(Value(QStringLiteral("K6")))))
                                                        .trimmed()
                                                  : QString();
        CloseClassifier();
        if (angle.isEmpty())
            break;
        HELDRA_INFO->Edit();
        for (const auto& [column, input] : {std::pair{"CL1", "ZI"}, {"CD1", "XI"}, {"CL2", "ZJ"}, {"CD2", "XJ"}})
            HELDRA_INFO->FieldByName(QLatin1String(input))
                ->SetAsFloat(static_cast<double>(ParseNumberText(DM->GetSqlValue(QStringLiteral("select %1 from KLPSLS where ALPHA=?").arg(QLatin1String(column)), {angle}), ENumberSigns::Kept)));
        HELDRA_INFO->Post();
        break;
    }
    case 7:
        StoreInput(QStringLiteral("K10"), readNomogram(NomogramCurveName(RangeCurve(Value(QStringLiteral("K7")))), 0,
                                                       abscissaText(Value(QStringLiteral("K9"))), QStringLiteral("рис.7.6")));
        break;
    default:
        break;
    }
}

void TRGB05039Form04Wnd::KItemClick(int k)
{
    StoreInput(QStringLiteral("KATM"), k);
}

void TRGB05039Form04Wnd::AdiabadClick(int tag)
{
    // The gas temperature To goes to the adiabatic-index calculation with the pressure.
    if (Libraries.VuraSetParam) {
        Libraries.VuraSetParam("T", ToWin1251(QString::number(Value(QStringLiteral("T"))) + QStringLiteral(";27")).constData());
        Libraries.VuraSetParam("P", ToWin1251(QString::number(Value(QStringLiteral("P"))) + QStringLiteral(";22")).constData());
    }
    StoreInput(QStringLiteral("K3"), PickFromArchive(tag));
}

void TRGB05039Form04Wnd::PrintActExecute()
{
    PrintReport(Value(QStringLiteral("CL02")) == 2 ? QStringLiteral("RGB05039_041.jdbr") : QStringLiteral("RGB05039_040.jdbr"));
}

QList<TMapZone> TRGB05039Form04Wnd::Zones(int) const
{
    TMapZone range;
    range.A = range.B = MetresToMapPixels(Value(QStringLiteral("GN")));
    range.Colour = Qt::red;
    range.Filled = false;
    return {range};
}

QImage TRGB05039Form04Wnd::DescriptorPicture() const
{
    return PictureAround(Value(QStringLiteral("GN")) + 20);
}

QString ShowThrownObjectsCalc(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return ShowShockWaveWindow<TRGB05039Form04Wnd>(waitForm, methodCode, accidentId, copyFromId);
}

}   // namespace heldra

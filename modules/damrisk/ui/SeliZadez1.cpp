/*
 * Runs the interactive mudflow calculation for one accident, fed either by a lake breakthrough or
 * by rain. Inputs and results are controls tagged with a parameter number: a changed control
 * stores its value in info_ and starts the calculations that number feeds, and a changed result
 * does the same for the next ones, so one edit runs down the chain. The constructor only builds
 * the controls; SetInit() then opens the accident's data and loads the saved values with
 * calculation held back. Closing writes the main results to the accident's description rows and
 * commits them.
 */
#include "modules/damrisk/ui/SeliZadez1.h"

#include "modules/damrisk/core/CheckedMath.h"
#include "modules/damrisk/core/MetodicUnit.h"
#include "modules/damrisk/core/SeliCalc.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/formula/ui/MLabel.h"

#include "platform/ui/ControlTag.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace damrisk {

namespace {

const QString BreakthroughCaption = QStringLiteral("Расчет параметров прорывного селя");
const QString RainCaption = QStringLiteral("Расчет параметров дождевого селя");
const QString ReportTemplate = QStringLiteral("heldra_calc40109.jdbr");
const QColor ResultColour(227, 227, 227);   // the grey of read-only result fields

// The calculations each parameter number starts when its control changes.
enum TCalc { cQb, cQc, cWb, cWc, cVc, cTob, cLc, cLpc, cL0c, cPc, cPg, cPs, cN, cDt, cForecast, cCrash };
// Lists only the direct users of a parameter. Indirect ones are reached when a result's own edit
// changes and brings its number back here: number 20 (Qb) gives cQc, number 23 (Wb) gives cWc, and
// 22 (Wc) gives cLc and cLpc. A new link therefore belongs under the number of the value that is
// read, and it must not close a loop.
std::vector<TCalc> CalculationsOf(int num)
{
    switch (num) {
    case 1: return {cQc, cWc};
    case 2: case 7: return {cVc};
    // The slope alpha enters Qc, Wc and Vc directly. Vc comes last because WcCalc() may fill in a
    // zero depth h, which VcCalc() reads.
    case 3: return {cQc, cWc, cVc};
    // Numbers 4, 5 and 6 mean S, t and Sm for a breakthrough but kc, lambda and F for rain. The
    // list covers both meanings, and QbCalc() and WbCalc() pick the formula by the method.
    case 4: case 5: case 6: case 10: case 17: return {cQb, cWb};
    case 8: case 9: case 22: return {cLc, cLpc};
    case 11: return {cQb};
    // A new LD first recomputes L0c with the old Lpc. If Lpc then changes, its edit comes back
    // with number 26 and L0c is computed again from the new value.
    case 13: return {cL0c, cLpc};
    case 14: return {cN};
    case 15: return {cLc};
    case 16: return {cLpc};
    case 18: return {cPc};
    case 19: return {cPg};
    case 20: return {cQc};
    case 23: return {cWc};
    case 24: case 31: return {cTob};
    case 25: case 26: return {cL0c};
    // A new Pc or Pg changes the total pressure, the force and the damage class. The three
    // calculations read Pc and Pg themselves, so their order among each other does not matter.
    case 28: case 29: return {cPs, cN, cCrash};
    case 34: case 35: case 36: return {cDt};
    case 40: case 41: case 42: case 43: case 44: case 45: return {cForecast};
    case 47: return {cCrash};
    // Results at the end of a chain, such as 21 (Qc), 27 (L0c) and 30 (N), start nothing, which is
    // what ends the recursion of DataChange().
    default: return {};
    }
}

// The reference values of the diameter menu by source type: Caucasus, Pamir and Tien Shan,
// Carpathians, Eastern Siberia.
const char* const DiameterValues[4][4] = {{"0,6", "0,8", "0,5", "0,5"},
                                          {"0,3", "0,4", "0,3", "0,3"},
                                          {"0,2", "0,3", "0,2", "0,1"},
                                          {"0,1", "0,2", "0,1", "0,1"}};

// A cross-section of a dammed mountain lake: the lake, the dam with its height and the distance
// from the water's edge.
QPixmap DamScheme()
{
    // The picture is drawn in fixed pixel coordinates with y growing downwards, so the crest at y
    // 60 lies above the foot at y 132. Changing the size means changing the points below as well.
    QPixmap picture(260, 150);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    ground.moveTo(0, 40);
    ground.lineTo(60, 120);
    ground.lineTo(260, 135);
    ground.lineTo(260, 150);
    ground.lineTo(0, 150);
    ground.closeSubpath();
    p.fillPath(ground, QColor(170, 140, 100));
    QPainterPath lake;
    lake.moveTo(30, 80);
    lake.lineTo(60, 120);
    lake.lineTo(150, 127);
    lake.lineTo(150, 80);
    lake.closeSubpath();
    p.fillPath(lake, QColor(120, 170, 220));
    // The dam is painted after the lake so that its sloping face covers the lower right corner of
    // the water. Its face passes x 150, where the lake ends, at about y 100.
    QPainterPath dam;
    dam.moveTo(140, 126);
    dam.lineTo(165, 60);
    dam.lineTo(185, 60);
    dam.lineTo(230, 132);
    dam.closeSubpath();
    p.fillPath(dam, QColor(130, 120, 110));
    p.setPen(QPen(Qt::black, 1));
    // The height mark runs from the crest level (y 60) to the outer foot of the dam (y 132).
    p.drawLine(236, 60, 236, 132);
    p.drawText(226, 52, QStringLiteral("Hпл"));
    // The distance mark runs from the water's edge at x 150 to the middle of the crest, which
    // spans x 165 to 185.
    p.drawLine(150, 40, 175, 40);
    p.drawText(145, 35, QStringLiteral("Lпл"));
    p.drawText(70, 100, QStringLiteral("Sпр"));
    return picture;
}

QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}   // namespace

// AddField() already asks Rain() while the controls are made, so the accident and the task must be
// set before BuildWindow(). No data is read here: until SetInit() has created info_, a change of a
// control has no effect.
TSeliZadez1::TSeliZadez1(const QString& accidentId, int taskCode) : AccidentId(accidentId), TaskCode(taskCode)
{
    setObjectName(QStringLiteral("SeliZadez1"));
    setWindowTitle(QStringLiteral("Расчет параметров селевого потока"));
    resize(1200, 760);
    BuildWindow();
}

TSeliZadez1::~TSeliZadez1() = default;

// Builds the controls of both methods in either mode, and the panels that do not apply are hidden
// later by SetInit() and RefreshDisplay(). The order inside matters at the end: the sections are
// sorted once all are made, and the signals are connected after the last control exists.
void TSeliZadez1::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(this);
    auto* service = new QToolButton(toolBar);
    service->setText(QStringLiteral("Сервис"));
    auto* help = new QToolButton(toolBar);
    help->setText(QStringLiteral("Помощь"));
    help->setEnabled(false);
    // Every change recomputes at once: the calculate button of the toolbar stays hidden.
    auto* calculate = new QToolButton(toolBar);
    calculate->setText(QStringLiteral("Расчет"));
    ToolButton2 = new QToolButton(toolBar);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton2->setText(QStringLiteral("Печать"));
    ToolButton3 = new QToolButton(toolBar);
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    ToolButton3->setText(QStringLiteral("Выход"));
    // A toolbar shows and hides an added widget through the action that addWidget() returns, so
    // the visibility is set on that action and not on the button itself.
    for (QToolButton* button : {service, help, calculate, ToolButton2, ToolButton3})
        toolBar->addWidget(button)->setVisible(button != calculate);
    layout->addWidget(toolBar);
    connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    // The left column: the dam.
    leftColumn_ = new QWidget(this);
    leftColumn_->setObjectName(QStringLiteral("LeftPanel"));
    auto* left = new QVBoxLayout(leftColumn_);
    left->addWidget(Caption(QStringLiteral("Параметры плотины"), leftColumn_));
    auto* scheme = new QLabel(leftColumn_);
    scheme->setObjectName(QStringLiteral("SchemeImage"));
    scheme->setPixmap(DamScheme());
    left->addWidget(scheme);
    left->addWidget(new QLabel(QStringLiteral("Тип селевого очага"), leftColumn_));
    OchagType = new QComboBox(leftColumn_);
    OchagType->setObjectName(QStringLiteral("OchagType"));
    OchagType->addItems({QStringLiteral("Врез"), QStringLiteral("Рытвина"), QStringLiteral("Скальный очаг"),
                         QStringLiteral("Селеформирование")});
    // The tag is the number under which the control's value is kept in info_. A tag above zero is
    // also what makes ConnectControls() and LoadValues() take up the control, so an input without
    // one would neither be loaded nor compute.
    SetControlTag(OchagType, 32);
    left->addWidget(OchagType);
    DamPanel = new QFrame(leftColumn_);
    DamPanel->setObjectName(QStringLiteral("DamPanel"));
    auto* dam = new QGridLayout(DamPanel);
    // Rows 0 and 1 hold the lake type. AddField() continues from the grid's row count, so the
    // dam's fields follow from row 2.
    dam->addWidget(new QLabel(QStringLiteral("Тип озера"), DamPanel), 0, 0, 1, 4);
    TypeBox = new QComboBox(DamPanel);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->addItems({QStringLiteral("подпружененное ледником"), QStringLiteral("моренно западинное"),
                       QStringLiteral("моренно термокастовое")});
    SetControlTag(TypeBox, 12);
    dam->addWidget(TypeBox, 1, 0, 1, 4);
    AddField(dam, QStringLiteral("H_пл"), QStringLiteral("- высота плотины (ледника), м"), QStringLiteral("Hpl"), 10, {});
    AddField(dam, QStringLiteral("S_пр"), QStringLiteral("- площадь водной поверхности озера на уровне 80% высоты плотины"),
             QStringLiteral("S"), 4, QStringLiteral("м^2"));
    AddField(dam, QStringLiteral("L_пл"),
             QStringLiteral("- наименьшее расстояние между основными плотинами и урезом озера"), QStringLiteral("Lpl"),
             11, QStringLiteral("м"));
    left->addWidget(DamPanel);
    left->addStretch();
    // The fixed width gives all extra width of the window to the method column, which is also the
    // one that scrolls.
    leftColumn_->setFixedWidth(330);
    body->addWidget(leftColumn_);

    // The right column: the sections of the method.
    auto* right = new QVBoxLayout;
    right->addWidget(Caption(QStringLiteral("Методика расчета"), this));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setWidgetResizable(true);
    rightColumn_ = new QWidget(scroll);
    sectionLayout_ = new QVBoxLayout(rightColumn_);
    scroll->setWidget(rightColumn_);
    right->addWidget(scroll, 1);
    body->addLayout(right, 1);

    // The cast holds because AddSection() gives each section a QGridLayout. A frame made in
    // another way must not be passed here.
    auto grid = [](QFrame* section) { return static_cast<QGridLayout*>(section->layout()); };

    QFrame* s1 = AddSection(1, QStringLiteral("Максимальный расход селевого потока"));
    AddField(grid(s1), QStringLiteral("Q_с"), QString(), QStringLiteral("Qc"), 21, QStringLiteral("м^3//c"), true);
    AddFormula(grid(s1), QStringLiteral("Q_с=(1+K_1*.l_с*.sin^2*(alpha))*.Q_В"));
    grid(s1)->addWidget(new QLabel(QStringLiteral("- коэффициент  0.1"), s1), grid(s1)->rowCount(), 1);
    AddField(grid(s1), QStringLiteral("l_c"), QStringLiteral("- длина селевого потока"), QStringLiteral("l"), 1, QStringLiteral("м"));
    AddField(grid(s1), QStringLiteral("alpha"), QStringLiteral("- уклон селевого очага"), QStringLiteral("alpha"), 3,
             QStringLiteral("String(°)"));

    QFrame* s5 = AddSection(5, QString());
    // The formula label goes into row 0, which AddField() leaves free. It gets its text in
    // RefreshDisplay(), as the formula for Qb depends on the method.
    QbLabel = new TMLabel(s5);
    QbLabel->setObjectName(QStringLiteral("QbLabel"));
    grid(s5)->addWidget(QbLabel, 0, 0, 1, 3);
    AddField(grid(s5), QStringLiteral("Q_В"), QString(), QStringLiteral("Qb"), 20, QStringLiteral("м^3//c"), true);

    // The panels for K and t and for rain share section number 10 because they take the same place
    // on the page. Only one of them is visible, depending on Rain().
    KtPanel = AddSection(10, QString());
    KtPanel->setObjectName(QStringLiteral("KtPanel"));
    AddFormula(grid(KtPanel), QStringLiteral("K*string(        - коэффициент)=6.25*.10^(-3)*(sqrt(м)/(c*.String(°)*С))"));
    AddField(grid(KtPanel), QStringLiteral("t"), QStringLiteral("- температура воды в озере"), QStringLiteral("t"), 5,
             QStringLiteral("String(°)С"));

    RainPanel = AddSection(10, QString());
    RainPanel->setObjectName(QStringLiteral("RainPanel"));
    // The edits of kc, lambda and, further down, d are kept in locals because AddMenuButton() puts
    // the reference menus beside them at the end.
    QLineEdit* kc = AddField(grid(RainPanel), QStringLiteral("k_с"), QStringLiteral("- коэффициент дождевого стока "),
                             QStringLiteral("kc"), 4, QStringLiteral("1//c"));
    AddField(grid(RainPanel), QStringLiteral("H_(1*String(%))"),
             QStringLiteral("- максимальный суточный слой осадков 1% вероятности"), QStringLiteral("H1"), 17,
             QStringLiteral("мм"));
    QLineEdit* lambda = AddField(grid(RainPanel), QStringLiteral("lambda_(p*String(%))"),
                                 QStringLiteral("- переходный коэффициент к слоям стока другой вероятности"),
                                 QStringLiteral("lambda"), 5, QString());
    AddField(grid(RainPanel), QStringLiteral("F"), QStringLiteral("- площадь водосбора"), QStringLiteral("F"), 6,
             QStringLiteral("км^2"));

    QFrame* s20 = AddSection(20, QStringLiteral("Объем селевого потока"));
    AddField(grid(s20), QStringLiteral("W_c"), QString(), QStringLiteral("Wc"), 22, QStringLiteral("м^3"), true);
    AddFormula(grid(s20), QStringLiteral("W_c=(1+K_2*.l_c*.sin^2*(alpha))*.W_B"));
    grid(s20)->addWidget(new QLabel(QStringLiteral("- коэффициент  0.12"), s20), grid(s20)->rowCount(), 1);

    // Three sections carry number 25. The stable sort keeps them in the order they are made here:
    // the lake area, the water volume, then the power class.
    SmPanel = AddSection(25, QString());
    SmPanel->setObjectName(QStringLiteral("SmPanel"));
    AddField(grid(SmPanel), QStringLiteral("S_пв"), QStringLiteral("- площадь водной поверхности озера при максимальном наполнении"),
             QStringLiteral("Sm"), 6, QStringLiteral("м^2"));

    QFrame* s25 = AddSection(25, QString());
    WbLabel = new TMLabel(s25);
    WbLabel->setObjectName(QStringLiteral("WbLabel"));
    grid(s25)->addWidget(WbLabel, 0, 0, 1, 3);
    AddField(grid(s25), QStringLiteral("W_В"), QString(), QStringLiteral("Wb"), 23, QStringLiteral("м^3"), true);

    QFrame* classSection = AddSection(25, QString());
    SelTypeLabel = new QLabel(QStringLiteral("Тип селевого потока по мощности - "), classSection);
    SelTypeLabel->setObjectName(QStringLiteral("SelTypeLabel"));
    grid(classSection)->addWidget(SelTypeLabel, 0, 0, 1, 4);

    QFrame* s30 = AddSection(30, QStringLiteral("Скорость движения селевой массы"));
    AddField(grid(s30), QStringLiteral("V_c"), QString(), QStringLiteral("Vc"), 24, QStringLiteral("м//c"), true);
    AddFormula(grid(s30), QStringLiteral("V_c=11.4*sqrt(h_cp)*root(3,(V_от*.sin(alpha)))"));
    AddField(grid(s30), QStringLiteral("h_ср"), QStringLiteral(" - средняя глубина потока"), QStringLiteral("h"), 2,
             QStringLiteral("м"));
    // AddField() names the description label after the parameter plus "Label", which is how it is
    // found here. RefreshDisplay() rewrites its text with the depth hint of the power class, so
    // renaming the parameter h means changing this lookup too.
    DepthLabel = s30->findChild<QLabel*>(QStringLiteral("hLabel"));
    AddField(grid(s30), QStringLiteral("V_от"),
             QStringLiteral("- относительная гидравлическая крупность каменного материала (0,7 - 1,0)"),
             QStringLiteral("u0"), 7, QStringLiteral("м//c"));

    QFrame* s40 = AddSection(40, QStringLiteral("Дальность продвижения селевого потока в долине реки"));
    AddField(grid(s40), QStringLiteral("L_1"), QString(), QStringLiteral("Lc"), 25, QStringLiteral("м"), true);
    AddFormula(grid(s40), QStringLiteral("L_1=12.1*W_c*.i_д//!(d*.B)"));
    AddField(grid(s40), QStringLiteral("i_д"), QStringLiteral("- средний уклон долины"), QStringLiteral("i"), 15,
             QStringLiteral("String(°)"));
    QLineEdit* d = AddField(grid(s40), QStringLiteral("d"), QStringLiteral("- средний диаметр анкирующих обломков"),
                            QStringLiteral("d"), 8, QStringLiteral("м"));
    AddField(grid(s40), QStringLiteral("B"), QStringLiteral("- среднее расстояние между селевыми береговыми валами"),
             QStringLiteral("B"), 9, QStringLiteral("м"));

    QFrame* s50 = AddSection(50, QStringLiteral("Дальность продвижения селевого потока на конусе выноса"));
    AddField(grid(s50), QStringLiteral("L_д"),
             QStringLiteral("- расстояние от конца селевого потока до вершины конуса выноса, м"), QStringLiteral("LD"), 13, {});
    AddFormula(grid(s50), QStringLiteral("L_1>L_д"));
    L0cLabel = new TMLabel(s50);
    L0cLabel->setObjectName(QStringLiteral("L0cLabel"));
    grid(s50)->addWidget(L0cLabel, grid(s50)->rowCount(), 0, 1, 3);
    AddField(grid(s50), QStringLiteral("L_(0*c)"), QString(), QStringLiteral("L0c"), 27, QStringLiteral("м"), true);

    // A section of its own, so that RefreshDisplay() can hide the cone distance without hiding LD
    // and L0c. Number 51 keeps it directly below section 50.
    LpcPanel = AddSection(51, QString());
    LpcPanel->setObjectName(QStringLiteral("LpcPanel"));
    AddField(grid(LpcPanel), QStringLiteral("L_пс"), QString(), QStringLiteral("Lpc"), 26, QStringLiteral("м"), true);
    AddFormula(grid(LpcPanel), QStringLiteral("L_пс=SQRT(36.6*.(W_c-L_д*.B*.d)*.i_k//d)"));
    AddField(grid(LpcPanel), QStringLiteral("i_k"), QStringLiteral("- средний уклон конуса выноса"), QStringLiteral("ik"), 16,
             QStringLiteral("String(°)"));

    QFrame* s55 = AddSection(55, QStringLiteral("Время добегания до объекта защиты"));
    AddField(grid(s55), QStringLiteral("t_об"), QString(), QStringLiteral("tob"), 46, QStringLiteral("мин"), true);
    AddFormula(grid(s55), QStringLiteral("t_об=l_об//V_c"));
    AddField(grid(s55), QStringLiteral("l_об"), QStringLiteral("- расстояние от сигнального створа до защищаемого объекта"),
             QStringLiteral("lob"), 31, QStringLiteral("м"));

    QFrame* s60 = AddSection(60, QStringLiteral("Смещающая сила действующая на объект"));
    AddField(grid(s60), QStringLiteral("P_String(c.cp)"), QString(), QStringLiteral("Pc"), 28, QStringLiteral("МПа"), true);
    AddFormula(grid(s60), QStringLiteral("P_String(c.cp)=0.5*g*.rho*.h*String(  )"));
    AddField(grid(s60), QStringLiteral("P_String(g)"), QString(), QStringLiteral("Pg"), 29, QStringLiteral("МПа"), true);
    AddFormula(grid(s60), QStringLiteral("P_String(g)=0.5*.sin(beta)^2*.rho*.V_c^2"));
    AddField(grid(s60), QStringLiteral("rho"), QStringLiteral("- плотность потока"), QStringLiteral("rho"), 18,
             QStringLiteral("кг//м^3"));
    AddField(grid(s60), QStringLiteral("beta"), QStringLiteral("- угол воздействия селя на расчетный объект"),
             QStringLiteral("beta"), 19, QStringLiteral("String(°)"));
    AddField(grid(s60), QStringLiteral("P_s"), QStringLiteral("- суммарное давление селевого потока"),
                             QStringLiteral("Ps"), 38, QStringLiteral("МПа"), true);
    AddFormula(grid(s60), QStringLiteral("P_s=P_String(c.cp)+P_g"));
    AddField(grid(s60), QStringLiteral("N"), QString(), QStringLiteral("N"), 30, QStringLiteral("т"), true);
    AddFormula(grid(s60), QStringLiteral("N=F_o*(P_String(c.cp)+P_g)"));
    AddField(grid(s60), QStringLiteral("F_o"), QStringLiteral("- площадь проекции объекта на плоскость, перпендикулярную потоку"),
             QStringLiteral("Fo"), 14, QStringLiteral("м^2"));
    // The row is taken once because the caption and the list must share it. After the first
    // addWidget() the row count would already point to the next row.
    const int typeRow = grid(s60)->rowCount();
    grid(s60)->addWidget(new QLabel(QStringLiteral("Тип объекта"), s60), typeRow, 1);
    ComboBox1 = new QComboBox(s60);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The list gets its items in LoadValues(), from the table KLSELICRASH. A choice arrives in
    // DataChange() as number 47 and runs CrashCalc().
    SetControlTag(ComboBox1, 47);
    grid(s60)->addWidget(ComboBox1, typeRow, 2, 1, 2);
    CrashLabel = new QLabel(s60);
    CrashLabel->setObjectName(QStringLiteral("CrashLabel"));
    CrashLabel->setWordWrap(true);
    grid(s60)->addWidget(CrashLabel, typeRow + 1, 0, 1, 4);

    // This panel and the moraine panel share number 70. RefreshDisplay() shows this one for lake
    // type 0, the moraine one for the other types, and neither for rain.
    DtPanel = AddSection(70, QStringLiteral("Прогнозирование времени до начала прорыва озера, подпруженного ледником"));
    DtPanel->setObjectName(QStringLiteral("DtPanel"));
    AddField(grid(DtPanel), QStringLiteral("Delta*t"), QString(), QStringLiteral("dt"), 37, QStringLiteral("сут"), true);
    AddFormula(grid(DtPanel), QStringLiteral("Delta*t=0.5*.!(1+S/S_H)*.((Delta*H)/(Delta*h))"));
    AddField(grid(DtPanel), QStringLiteral("S_H"), QStringLiteral("- площадь зеркала озера к началу прогноза"),
             QStringLiteral("sh"), 35, QStringLiteral("м^2"));
    AddField(grid(DtPanel), QStringLiteral("Delta*H"), QStringLiteral("- разность высотных отметок 4 и 3, м"),
             QStringLiteral("DHpl"), 34, {});
    AddField(grid(DtPanel), QStringLiteral("Delta*h"), QStringLiteral("- суточный подъем воды в озере"), QStringLiteral("dh"),
             36, QStringLiteral("м"));

    MorainePanel = AddSection(70, QStringLiteral("Прогнозирование возможности прорыва моренного озера"));
    MorainePanel->setObjectName(QStringLiteral("MorainePanel"));
    // The entries hold formula, text, parameter name, number and unit. PrognozCalc() reads the six
    // values by these names, and numbers 40 to 45 lead to cForecast, so both must be kept in step
    // with an entry changed here.
    const std::vector<std::tuple<QString, QString, QString, int, QString>> forecastFields = {
        {QStringLiteral("T_N=summa(t_i,i=1,N)"), QStringLiteral("- сумма среднесуточных температур с 1 мая по дату прогноза"),
         QStringLiteral("TN"), 40, QStringLiteral("String(°)С")},
        {QStringLiteral("Line(T_N)=(1/N)*.Summa(T_N_j,j=1,M)"), QStringLiteral("- та же сумма по многолетним данным"),
         QStringLiteral("TN1"), 41, QStringLiteral("String(°)С")},
        {QStringLiteral("T_N^String(*)=Summa(t_i,i=N-10,N)"),
         QStringLiteral("- сумма среднесуточных температур за 10 дней до даты прогноза"), QStringLiteral("TN2"), 42,
         QStringLiteral("String(°)С")},
        {QStringLiteral("Line(T_N)^String(*)=(1/V)*.Summa((T_N_j)^string(*),j=1,V)"),
         QStringLiteral("- та же сумма за 10 дней по многолетним данным"), QStringLiteral("TN3"), 43,
         QStringLiteral("String(°)С")},
        {QStringLiteral("H_N"), QStringLiteral("- Высота нулевой изотермы в день выдачи прогноза"), QStringLiteral("HN"), 44,
         QStringLiteral("м")},
        {QStringLiteral("Line(H_N)=(1/M)*.Summa(H_N_j,j=1,M)"),
         QStringLiteral("- средняя многолетняя высота нулевой изотермы на день прогноза"), QStringLiteral("HN1"), 45,
         QStringLiteral("м")}};
    for (const auto& [formula, text, name, num, unit] : forecastFields)
        AddField(grid(MorainePanel), formula, text, name, num, unit);
    // The caption, the three inequalities and the verdict are placed relative to this row: the
    // inequalities at +1 to +3 and the verdict at +4.
    const int checkRow = grid(MorainePanel)->rowCount();
    grid(MorainePanel)->addWidget(Caption(QStringLiteral("Проверочные неравенства"), MorainePanel), checkRow, 0, 1, 4);
    // Pointers to the label members, so that the loop can fill the members themselves.
    // PrognozCalc() later writes to the labels through those members.
    QLabel** results[] = {&Inequality1Result, &Inequality2Result, &Inequality3Result};
    // These texts are only shown; the comparison is made by Forecast(). By the first one, a
    // long-term sum of 100 gives the limit 1.08 * 100 = 108, so a current sum of 110 fulfils it
    // and 105 does not.
    const QStringList inequalities = {QStringLiteral("1.08*.Line(T_N)<T_N"),
                                      QStringLiteral("1.1*.Line(T_N)^String(*)<T_N^String(*)"),
                                      QStringLiteral("1.15*.Line(H_N)<H_N")};
    for (int k = 0; k < 3; ++k) {
        auto* formula = new TMLabel(MorainePanel);
        formula->setText(inequalities[k]);
        grid(MorainePanel)->addWidget(formula, checkRow + 1 + k, 0, 1, 2);
        *results[k] = new QLabel(MorainePanel);
        (*results[k])->setObjectName(QStringLiteral("Inequality%1Result").arg(k + 1));
        grid(MorainePanel)->addWidget(*results[k], checkRow + 1 + k, 2, 1, 2);
    }
    VerdictLabel = new QLabel(MorainePanel);
    VerdictLabel->setObjectName(QStringLiteral("VerdictLabel"));
    grid(MorainePanel)->addWidget(VerdictLabel, checkRow + 4, 0, 1, 4);

    // The sections stacked by number, equal numbers in the order made.
    std::stable_sort(sections_.begin(), sections_.end(),
                     [](const QFrame* a, const QFrame* b) { return ControlTag(a) < ControlTag(b); });
    // The sections enter the layout only now, after the sort. Until then they are just children of
    // rightColumn_ and have no place in the column.
    for (QFrame* section : sections_)
        sectionLayout_->addWidget(section);
    sectionLayout_->addStretch();

    BuildMenus();
    AddMenuButton(kc, QStringLiteral("SpeedButton1"), &TSeliZadez1::SpeedButton1Click);
    AddMenuButton(lambda, QStringLiteral("SpeedButton2"), &TSeliZadez1::SpeedButton2Click);
    AddMenuButton(d, QStringLiteral("SpeedButton3"), &TSeliZadez1::SpeedButton3Click);
    // Comes last because the controls are searched for at this moment: an edit or list created
    // later would not be connected.
    ConnectControls();
}

// The number decides the place of the section in the column, as BuildWindow() sorts by it. Calling
// this after the sort would leave the section out of the layout.
QFrame* TSeliZadez1::AddSection(int number, const QString& caption)
{
    auto* section = new QFrame(rightColumn_);
    section->setFrameShape(QFrame::StyledPanel);
    // Section numbers use the same tag as parameter numbers but are no parameters. They do no harm
    // in LoadValues() and ConnectControls(), because those act on line edits and combo boxes only.
    SetControlTag(section, number);
    auto* grid = new QGridLayout(section);
    grid->setColumnStretch(1, 1);
    // Row 0 is kept for the caption. An empty Qt grid already reports one row, so the first
    // AddField() or AddFormula() lands in row 1 with or without a caption.
    if (!caption.isEmpty())
        grid->addWidget(Caption(caption, section), 0, 0, 1, 4);
    sections_.push_back(section);
    return section;
}

// Appends one row of symbol, text, edit and unit, and registers the edit under its name for
// Field(). Result edits get a tag as well: setting their text also fires textChanged, and this
// carries a calculation on to the next one.
QLineEdit* TSeliZadez1::AddField(QGridLayout* grid, const QString& symbol, const QString& text, const QString& name, int num,
                                 const QString& unit, bool result)
{
    QWidget* parent = grid->parentWidget();
    // Taken before the first widget is added, since each added row raises the count and the parts
    // of the field must stay on one line.
    const int row = grid->rowCount();
    auto* symbolLabel = new TMLabel(parent);
    symbolLabel->setText(symbol);
    grid->addWidget(symbolLabel, row, 0);
    auto* textLabel = new QLabel(text, parent);
    textLabel->setObjectName(name + QStringLiteral("Label"));
    textLabel->setWordWrap(true);
    grid->addWidget(textLabel, row, 1);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name + QStringLiteral("Edit"));
    edit->setFixedWidth(120);
    SetControlTag(edit, num);
    // Read-only stops typing but not setText(), so ShowResult() can still fill the edit and its
    // change signal still fires.
    if (result) {
        edit->setReadOnly(true);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, ResultColour);
        edit->setPalette(palette);
    }
    grid->addWidget(edit, row, 2);
    if (!unit.isEmpty()) {
        auto* unitLabel = new TMLabel(parent);
        unitLabel->setText(unit);
        grid->addWidget(unitLabel, row, 3);
    }
    // Numbers 4 to 6 and the dam's fields belong to one method: the other method's stay unnamed.
    static const QStringList breakthroughOnly = {QStringLiteral("s"), QStringLiteral("t"), QStringLiteral("sm"),
                                                 QStringLiteral("hpl"), QStringLiteral("lpl"), QStringLiteral("dhpl"),
                                                 QStringLiteral("sh"), QStringLiteral("dh"), QStringLiteral("dt"),
                                                 QStringLiteral("tn"), QStringLiteral("tn1"), QStringLiteral("tn2"),
                                                 QStringLiteral("tn3"), QStringLiteral("hn"), QStringLiteral("hn1")};
    static const QStringList rainOnly = {QStringLiteral("kc"), QStringLiteral("lambda"), QStringLiteral("f"),
                                         QStringLiteral("h1")};
    // Names are registered in lower case, so "DHpl" is kept as "dhpl". Two parameters whose names
    // differ only in case would overwrite each other here.
    const QString key = name.toLower();
    // Both edits of a shared number, such as S and kc with number 4, exist and carry the tag in
    // either mode; only the entry in fields_ is chosen by the method. For rain, "kc" is registered
    // and "s" is not.
    if (!(Rain() ? breakthroughOnly : rainOnly).contains(key))
        fields_.insert(key, edit);
    return edit;
}

// The label spans the columns of symbol, text and edit, so a long formula does not widen the
// symbol column of the fields.
void TSeliZadez1::AddFormula(QGridLayout* grid, const QString& formula)
{
    auto* label = new TMLabel(grid->parentWidget());
    label->setText(formula);
    grid->addWidget(label, grid->rowCount(), 0, 1, 3);
}

// Looks up the row of the edit in its own grid and puts the button into column 4, to the right of
// the unit. The edit must already lie in a grid layout, as AddField() leaves it.
QToolButton* TSeliZadez1::AddMenuButton(QLineEdit* edit, const QString& name, void (TSeliZadez1::*click)())
{
    auto* grid = static_cast<QGridLayout*>(edit->parentWidget()->layout());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(edit), &row, &column, &rowSpan, &columnSpan);
    auto* button = new QToolButton(edit->parentWidget());
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    grid->addWidget(button, row, 4);
    connect(button, &QToolButton::clicked, this, click);
    return button;
}

// Each item carries the target field's name and the value as text in its data, so one handler
// serves all the menus. The value uses the decimal comma, like the text shown in the menu.
void TSeliZadez1::BuildMenus()
{
    KcMenu = new QMenu(this);
    KcMenu->setObjectName(QStringLiteral("KcMenu"));
    const std::pair<const char*, const char*> coefficients[] = {
        {"Для районов Карпат - 3,12*10-3", "0,00312"}, {"Для районов Кавказа - 4,2*10-3", "0,0042"},
        {"Для районов Средней Азии - 2,20*10-3", "0,00220"}, {"Для районов восточной Сибири - 2,52*10-3", "0,00252"}};
    for (const auto& [text, value] : coefficients) {
        QAction* item = KcMenu->addAction(QString::fromUtf8(text));
        item->setData(QStringList{QStringLiteral("kc"), QString::fromUtf8(value)});
    }
    LambdaMenu = new QMenu(this);
    LambdaMenu->setObjectName(QStringLiteral("LambdaMenu"));
    const char* const probabilities[] = {"0,1", "1,0", "5,0", "10,0"};
    const char* const regions[] = {"Карпат", "Кавказа", "Средней Азии", "Восточной Сибири"};
    const char* const lambdas[4][4] = {{"1,6", "1,4", "1,35", "1,5"},
                                       {"1,0", "1,0", "1,0", "1,0"},
                                       {"0,62", "0,75", "0,76", "0,70"},
                                       {"0,46", "0,60", "0,66", "0,56"}};
    // The first index of the table is the exceedance probability, the second the region. For p = 2
    // and r = 1 the submenu is that of 5,0 % and the item for the Caucasus sets lambda to 0,75.
    for (int p = 0; p < 4; ++p) {
        QMenu* sub = LambdaMenu->addMenu(QStringLiteral("Вероятность превышения Р(%) = ") + QString::fromUtf8(probabilities[p]));
        for (int r = 0; r < 4; ++r) {
            QAction* item = sub->addAction(QStringLiteral("для районов %1 - %2")
                                               .arg(QString::fromUtf8(regions[r]), QString::fromUtf8(lambdas[p][r])));
            item->setData(QStringList{QStringLiteral("lambda"), QString::fromUtf8(lambdas[p][r])});
        }
    }
    connect(KcMenu, &QMenu::triggered, this, [this](QAction* item) { N22Click(item); });
    // Qt also reports a submenu's chosen action through the menu it was opened from, so this one
    // connection covers the four submenus.
    connect(LambdaMenu, &QMenu::triggered, this, [this](QAction* item) { N22Click(item); });
    // The menu stays empty here: its values depend on the chosen source type, so
    // SpeedButton3Click() fills it each time it is opened.
    DiameterMenu = new QMenu(this);
    DiameterMenu->setObjectName(QStringLiteral("DiameterMenu"));
    connect(DiameterMenu, &QMenu::triggered, this, [this](QAction* item) { N2Click(item); });
}

// Rebuilds the menu for the current source type. The row of DiameterValues is the index in
// OchagType and the column is the region: for source 1 and region 1 the item sets d to 0,4. The
// order of the list, the table and the region names must stay the same.
void TSeliZadez1::FillDiameterMenu()
{
    DiameterMenu->clear();
    const int source = OchagType->currentIndex();
    // With no source type chosen the index is -1. The menu then stays empty, and the caller does
    // not open it.
    if (source < 0 || source > 3)
        return;
    const char* const regions[] = {"для горных районов Кавказа", "для горных районов Памира, Тянь-Шань",
                                   "для горных районов Карпаты", "для горных районов Восточная Сибирь"};
    for (int r = 0; r < 4; ++r) {
        const QString value = QString::fromUtf8(DiameterValues[source][r]);
        QAction* item = DiameterMenu->addAction(QString::fromUtf8(regions[r]) + QStringLiteral(" - ") + value);
        item->setData(QStringList{QStringLiteral("d"), value});
    }
}

// Writes the value into the field as if it had been typed, so the change signal stores it and
// starts its calculations. Choosing a diameter, for example, arrives as number 8 and recomputes Lc
// and Lpc.
void TSeliZadez1::N22Click(QAction* item)
{
    const QStringList target = item->data().toStringList();
    if (QLineEdit* edit = Field(target.value(0)))
        edit->setText(target.value(1));
}

void TSeliZadez1::N2Click(QAction* item)
{
    N22Click(item);
}

// Opens the menu at the lower left corner of its button. exec() returns when the menu closes; the
// choice itself is handled by the triggered connection made in BuildMenus().
void TSeliZadez1::SpeedButton1Click()
{
    QWidget* button = findChild<QWidget*>(QStringLiteral("SpeedButton1"));
    KcMenu->exec(button->mapToGlobal(QPoint(0, button->height())));
}

void TSeliZadez1::SpeedButton2Click()
{
    QWidget* button = findChild<QWidget*>(QStringLiteral("SpeedButton2"));
    LambdaMenu->exec(button->mapToGlobal(QPoint(0, button->height())));
}

void TSeliZadez1::SpeedButton3Click()
{
    FillDiameterMenu();
    if (DiameterMenu->isEmpty())
        return;
    QWidget* button = findChild<QWidget*>(QStringLiteral("SpeedButton3"));
    DiameterMenu->exec(button->mapToGlobal(QPoint(0, button->height())));
}

// Connects inputs and results alike, which is what links the calculations into a chain. The
// control itself is passed on, so DataChange() can read both its number and its value.
void TSeliZadez1::ConnectControls()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (ControlTag(edit) > 0)
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { DataChange(edit); });
    for (QComboBox* list : findChildren<QComboBox*>())
        if (ControlTag(list) > 0)
            connect(list, &QComboBox::currentIndexChanged, this, [this, list] { DataChange(list); });
}

// The centre of the window: stores the changed value, then runs its direct calculations. A
// calculation that changes a result edit re-enters this method before it returns, so the chain is
// followed depth first.
void TSeliZadez1::DataChange(QObject* control)
{
    // Before SetInit() there is no parameter store, so changes made while the window is being
    // built are ignored.
    if (!info_)
        return;
    const int num = ControlTag(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        info_->SetTextByNum(num, edit->text());
    else if (auto* list = qobject_cast<QComboBox*>(control))
        info_->SetIntByNum(num, list->currentIndex());
    // The value is stored before this test on purpose: during loading the parameters are still
    // written, but nothing is computed from a half-loaded set.
    if (loading_)
        return;
    // Typing a new S for a breakthrough gives number 4 and runs QbCalc(). A changed Qb returns
    // here as 20 and runs QcCalc(), and only then WbCalc() starts, whose Wb leads on to Wc, Lc,
    // Lpc and L0c.
    for (TCalc calc : CalculationsOf(num)) {
        switch (calc) {
        case cQb: QbCalc(); break;
        case cQc: QcCalc(); break;
        case cWb: WbCalc(); break;
        case cWc: WcCalc(); break;
        case cVc: VcCalc(); break;
        case cTob: tobCalc(); break;
        case cLc: LcCalc(); break;
        case cLpc: LpcCalc(); break;
        case cL0c: L0cCalc(); break;
        case cPc: PcCalc(); break;
        case cPg: PgCalc(); break;
        case cPs: PsCalc(); break;
        case cN: NCalc(); break;
        case cDt: dtCalc(); break;
        case cForecast: PrognozCalc(); break;
        case cCrash: CrashCalc(); break;
        }
    }
    // Needed even when no calculation was started, as values like the lake type change which
    // panels and formulas are shown.
    RefreshDisplay();
}

// Runs one calculation and reports a math error under its title. The result is stored only after
// the formula has returned, so on an error the previous value stays. Calculations started from
// inside body catch their own errors, so a failure lower in the chain does not stop the ones
// beside it. Other exceptions pass through.
void TSeliZadez1::Calculate(const QString& title, const std::function<void()>& body)
{
    try {
        body();
    } catch (const EMathError& error) {
        ShowError(QStringLiteral("Расчет \"%1\" остановлен: %2").arg(title, error.Message), this);
    }
}

// Reads from info_ without a check, so it may be used only after SetInit() has created the store.
double TSeliZadez1::Value(const QString& name)
{
    return info_->GetFloat(name);
}

// Stores a result and shows it in the store's own format. Setting the edit is also what passes the
// result on, through textChanged and DataChange(). Without a registered edit the value is only
// stored.
void TSeliZadez1::ShowResult(const QString& name, double value)
{
    info_->SetFloat(name, value);
    QLineEdit* edit = Field(name);
    const QString text = info_->GetText(name);
    // A result that formats to the text already shown does not touch the edit, so the calculations
    // depending on it are not run again.
    if (edit && edit->text() != text)
        edit->setText(text);
}

// The source of the water decides the formula and its inputs: rain uses kc, H1, lambda and F, a
// breakthrough uses S, Hpl, t and Lpl. A changed Qb goes on to QcCalc() as number 20.
void TSeliZadez1::QbCalc()
{
    Calculate(QStringLiteral("Расход воды источника"), [this] {
        ShowResult(QStringLiteral("Qb"), Rain() ? QbRain(Value(QStringLiteral("kc")), Value(QStringLiteral("H1")),
                                                         Value(QStringLiteral("lambda")), Value(QStringLiteral("F")))
                                                : QbBreakthrough(Value(QStringLiteral("S")), Value(QStringLiteral("Hpl")),
                                                                 Value(QStringLiteral("t")), Value(QStringLiteral("Lpl"))));
    });
}

// The prefix damrisk:: is needed here and in the similar methods below: inside the class the plain
// name means this method, and the formula function of the same name would be hidden.
void TSeliZadez1::QcCalc()
{
    Calculate(QStringLiteral("Максимальный расход селевого потока"), [this] {
        ShowResult(QStringLiteral("Qc"), damrisk::QcCalc(Value(QStringLiteral("l")), Value(QStringLiteral("alpha")),
                                                         Value(QStringLiteral("Qb"))));
    });
}

// Computes the water volume by the method and, for a breakthrough, by the lake type OT. The
// formula labels in RefreshDisplay() follow the same choice, so a new lake type has to be added
// there too.
void TSeliZadez1::WbCalc()
{
    Calculate(QStringLiteral("Объем воды источника"), [this] {
        if (Rain()) {
            ShowResult(QStringLiteral("Wb"), WbRain(Value(QStringLiteral("H1")), Value(QStringLiteral("lambda")),
                                                    Value(QStringLiteral("F"))));
            return;
        }
        const std::optional<double> wb = WbBreakthrough(info_->GetInt(QStringLiteral("OT")), Value(QStringLiteral("S")),
                                                        Value(QStringLiteral("Hpl")), Value(QStringLiteral("Sm")));
        // The breakthrough formula may give no value. The stored Wb is then kept and the edit
        // shows it again, so Wc is not recomputed from an undefined volume.
        if (wb)
            ShowResult(QStringLiteral("Wb"), *wb);
        else if (QLineEdit* edit = Field(QStringLiteral("Wb")))
            edit->setText(info_->GetText(QStringLiteral("Wb")));
    });
}

// Besides the volume this sets the power class M and, if needed, a depth for that class. Storing
// Wc comes first, so Lc, Lpc and L0c have already been updated when the class is found.
void TSeliZadez1::WcCalc()
{
    Calculate(QStringLiteral("Объем селевого потока"), [this] {
        ShowResult(QStringLiteral("Wc"), damrisk::WcCalc(Value(QStringLiteral("l")), Value(QStringLiteral("alpha")),
                                                         Value(QStringLiteral("Wb"))));
        // Read back from the store, so the class belongs to the volume as it is kept there.
        const double wc = Value(QStringLiteral("Wc"));
        const int powerClass = PowerClass(wc);
        info_->SetInt(QStringLiteral("M"), powerClass);
        // Only a zero depth is replaced by the one of the class, so a depth the user has entered
        // survives later changes of the volume. Setting it back to 0 asks for the class value at
        // the next run.
        if (Value(QStringLiteral("h")) == 0)
            info_->SetFloat(QStringLiteral("h"), DepthOfClass(powerClass, wc));
        RefreshDisplay();
        // Set after the class has been stored. If the text changes, it comes back as number 2 and
        // runs VcCalc() and, through Vc, tobCalc().
        if (QLineEdit* edit = Field(QStringLiteral("h")))
            edit->setText(info_->GetText(QStringLiteral("h")));
    });
}

// Reads the depth h, which may come from the user or from WcCalc(). A changed Vc goes on as number
// 24 to the travel time.
void TSeliZadez1::VcCalc()
{
    Calculate(QStringLiteral("Скорость движения селевой массы"), [this] {
        ShowResult(QStringLiteral("Vc"), damrisk::VcCalc(Value(QStringLiteral("u0")), Value(QStringLiteral("alpha")),
                                                         Value(QStringLiteral("h"))));
    });
}

void TSeliZadez1::tobCalc()
{
    Calculate(QStringLiteral("Время добегания до объекта защиты"), [this] {
        ShowResult(QStringLiteral("tob"), TobCalc(Value(QStringLiteral("lob")), Value(QStringLiteral("Vc"))));
    });
}

// Needs the mudflow volume Wc, so it also runs whenever Wc changes. A changed Lc leads on to
// L0cCalc() as number 25.
void TSeliZadez1::LcCalc()
{
    Calculate(QStringLiteral("Дальность продвижения селевого потока в долине"), [this] {
        ShowResult(QStringLiteral("Lc"), damrisk::LcCalc(Value(QStringLiteral("Wc")), Value(QStringLiteral("i")),
                                                         Value(QStringLiteral("B")), Value(QStringLiteral("d"))));
    });
}

void TSeliZadez1::LpcCalc()
{
    Calculate(QStringLiteral("Дальность продвижения селевого потока на конусе выноса"), [this] {
        ShowResult(QStringLiteral("Lpc"),
                   damrisk::LpcCalc(Value(QStringLiteral("Wc")), Value(QStringLiteral("B")), Value(QStringLiteral("d")),
                                    Value(QStringLiteral("LD")), Value(QStringLiteral("ik"))));
    });
}

// Joins the distance in the valley with the one on the cone. It runs for a new LD, Lc or Lpc, and
// may therefore run twice in one chain; the last run sees the final values.
void TSeliZadez1::L0cCalc()
{
    Calculate(QStringLiteral("Общая дальность продвижения селевого потока"), [this] {
        ShowResult(QStringLiteral("L0c"), damrisk::L0cCalc(Value(QStringLiteral("LD")), Value(QStringLiteral("Lc")),
                                                           Value(QStringLiteral("Lpc"))));
    });
}

// A changed Pc returns as number 28 and from there updates Ps, N and the damage class. Pg does the
// same with number 29.
void TSeliZadez1::PcCalc()
{
    Calculate(QStringLiteral("Статическое давление"), [this] {
        ShowResult(QStringLiteral("Pc"), damrisk::PcCalc(Value(QStringLiteral("rho")), Value(QStringLiteral("h"))));
    });
}

void TSeliZadez1::PgCalc()
{
    Calculate(QStringLiteral("Динамическое давление"), [this] {
        ShowResult(QStringLiteral("Pg"), damrisk::PgCalc(Value(QStringLiteral("beta")), Value(QStringLiteral("rho")),
                                                         Value(QStringLiteral("Vc"))));
    });
}

// A plain sum of two stored values cannot raise a math error, so it runs without Calculate().
void TSeliZadez1::PsCalc()
{
    ShowResult(QStringLiteral("Ps"), Value(QStringLiteral("Pc")) + Value(QStringLiteral("Pg")));
}

void TSeliZadez1::NCalc()
{
    Calculate(QStringLiteral("Смещающая сила"), [this] {
        ShowResult(QStringLiteral("N"), damrisk::NCalc(Value(QStringLiteral("Pc")), Value(QStringLiteral("Pg")),
                                                       Value(QStringLiteral("Fo"))));
    });
}

// The result dt is registered only for the breakthrough method, whose panel is shown for a lake
// dammed by a glacier.
void TSeliZadez1::dtCalc()
{
    Calculate(QStringLiteral("Время до начала прорыва озера"), [this] {
        ShowResult(QStringLiteral("dt"), DtCalc(Value(QStringLiteral("S")), Value(QStringLiteral("sh")),
                                                Value(QStringLiteral("DHpl")), Value(QStringLiteral("dh"))));
    });
}

// Red marks a condition that holds, because here a fulfilled condition speaks for a breach of the
// lake; green marks one that does not.
void TSeliZadez1::ShowForecastResult(QLabel* label, bool holds, const QString& yes, const QString& no)
{
    label->setText(holds ? yes : no);
    label->setStyleSheet(holds ? QStringLiteral("color: red") : QStringLiteral("color: green"));
}

// Writes to labels only and stores nothing, so RefreshDisplay() can call it at any time, also
// while its panel is hidden.
void TSeliZadez1::PrognozCalc()
{
    const TForecast forecast =
        Forecast(Value(QStringLiteral("TN")), Value(QStringLiteral("TN1")), Value(QStringLiteral("TN2")),
                 Value(QStringLiteral("TN3")), Value(QStringLiteral("HN")), Value(QStringLiteral("HN1")));
    const QString yes = QStringLiteral("Выполняется");
    const QString no = QStringLiteral("Не выполняется");
    ShowForecastResult(Inequality1Result, forecast.Temperature, yes, no);
    ShowForecastResult(Inequality2Result, forecast.TenDays, yes, no);
    ShowForecastResult(Inequality3Result, forecast.ZeroIsotherm, yes, no);
    ShowForecastResult(VerdictLabel, forecast.Possible(), QStringLiteral("Прорыв озера возможен"),
                       QStringLiteral("Прорыв озера невозможен"));
}

// The column name is built from the threshold number, 1 to 4 giving P1 to P4. The row is the
// object type's list index plus one: index 0 reads ID 1. This relies on the IDs of KLSELICRASH
// running from 1 without gaps, in the order LoadValues() lists them.
double TSeliZadez1::CrashThreshold(int threshold)
{
    return mdm::DM->GetFSQL(QStringLiteral("select P%1 from KLSELICRASH where ID = ?").arg(threshold),
                            {info_->GetInt(QStringLiteral("ObjT")) + 1});
}

void TSeliZadez1::CrashCalc()
{
    // The type is stored before the class is determined, because CrashThreshold() reads ObjT from
    // the store and not from the list.
    info_->SetInt(QStringLiteral("ObjT"), ComboBox1->currentIndex());
    // The thresholds are compared with ten times the total pressure: Pc 0.02 and Pg 0.03 give P =
    // 0.5. ShowDamageText() uses the same factor, and the two must stay equal for the text to
    // match the class.
    const double P = (Value(QStringLiteral("Pc")) + Value(QStringLiteral("Pg"))) * 10;
    info_->SetInt(QStringLiteral("Crash"), DamageClass(P, [this](int threshold) { return CrashThreshold(threshold); }));
    ShowDamageText();
}

// Shows the class already stored by CrashCalc() and does not determine it anew. It reads the four
// thresholds of the object type from the database on each call.
void TSeliZadez1::ShowDamageText()
{
    const int crash = info_->GetInt(QStringLiteral("Crash"));
    // A stored class outside 0 to 4 has no text, so the label keeps what it shows.
    if (crash < 0 || crash > 4)
        return;
    const double P = (Value(QStringLiteral("Pc")) + Value(QStringLiteral("Pg"))) * 10;
    double thresholds[4];
    for (int k = 0; k < 4; ++k)
        thresholds[k] = CrashThreshold(k + 1);
    CrashLabel->setText(DamageText(crash, P, thresholds));
}

// Brings panels, formula labels and texts in line with the stored values. It changes no parameter
// and no tagged control, so it starts no calculation and may be called from within a chain, as
// WcCalc() does.
void TSeliZadez1::RefreshDisplay()
{
    const int lakeType = info_->GetInt(QStringLiteral("OT"));
    if (Rain()) {
        DtPanel->hide();
        MorainePanel->hide();
        QbLabel->setText(QStringLiteral("Q_В^ос=K_c*.H_(1*String(%))*.lambda_(p*String(%))*.F"));
        WbLabel->setText(QStringLiteral("W_В^ос=9.5*.10^(-2)*.H_(1*String(%))*.lambda_(P*String(%))*.F"));
    } else {
        // Type 0, the lake dammed by a glacier, gets the forecast of the time until the breach;
        // the moraine types get the forecast by temperatures.
        DtPanel->setVisible(lakeType == 0);
        MorainePanel->setVisible(lakeType != 0);
        QbLabel->setText(QStringLiteral("Q_В^пр=K*.S_пр*.H_пл^(3//2)*.t*String(°)//L_пл"));
        switch (lakeType) {
        case 0: WbLabel->setText(QStringLiteral("(W^В)_л=0.2*.S_пр*.H_пл")); break;
        case 1: WbLabel->setText(QStringLiteral("(W^В)_мз=5.5*.10^(-2)*.S_пв^(3//2)")); break;
        case 2: WbLabel->setText(QStringLiteral("(W^В)_мт=0.1*.S_пв^(3//2)")); break;
        default: break;
        }
    }
    // With LD 500 and Lc 300 the flow stops before the cone: the total is Lc alone and the cone
    // section is hidden. With LD 200 the cone distance is added. Equal values count as reaching
    // the cone.
    const bool beyondValley = Value(QStringLiteral("LD")) > Value(QStringLiteral("Lc"));
    L0cLabel->setText(beyondValley ? QStringLiteral("L_(0*c)=L_c") : QStringLiteral("L_(0*c)=L_c+L_пс"));
    LpcPanel->setVisible(!beyondValley);
    RainPanel->setVisible(Rain());
    KtPanel->setVisible(!Rain());
    SmPanel->setVisible(!Rain());
    // The class is taken from the store, where WcCalc() puts it, so after loading the saved class
    // is shown without a calculation.
    const int powerClass = info_->GetInt(QStringLiteral("M"));
    DepthLabel->setText(QStringLiteral(" - средняя глубина потока") + DepthHint(powerClass));
    SelTypeLabel->setText(QStringLiteral("Тип селевого потока по мощности - ") + PowerClassText(powerClass));
    ShowDamageText();
    PrognozCalc();
}

// Prepares the accident's rows and loads the window. The accident is checked first, before
// anything is written, and a missing one ends in an exception. Then come its method kind and its
// parameter row, and only after that the parameter store is opened.
void TSeliZadez1::SetInit()
{
    loading_ = false;
    MethodKind = Rain() ? QStringLiteral("1109") : QStringLiteral("1108");
    setWindowTitle(Rain() ? RainCaption : BreakthroughCaption);
    if (AccidentId.trimmed().isEmpty() ||
        mdm::DM->GetSQL(QStringLiteral("select ID from HELDRA_FAILURE where ID = ?"), {AccidentId}).isEmpty())
        throw Exception(QStringLiteral("Не найдена авария № %1 в реестре").arg(AccidentId));
    mdm::DM->ExecSQL(QStringLiteral("update HELDRA_FAILURE set KIND = ? where ID = ?"), {MethodKind.toInt(), AccidentId});
    const QString info = mdm::DM->GetSQL(QStringLiteral("select ID from HELDRA_INFO where IDM = ?"), {AccidentId}).trimmed();
    // An empty answer and "0" both mean that the accident has no parameter row yet, so one is
    // inserted. An existing row is kept with its values.
    if (info.isEmpty() || info == QLatin1String("0"))
        mdm::DM->ExecSQL(QStringLiteral("insert into HELDRA_INFO (IDM, PKIND) values (?, ?)"), {AccidentId, MethodKind.toInt()});
    // From here on a changed control is stored, so the resets below have to block the signals of
    // the lists.
    info_ = std::make_unique<TMetodicInfo>(AccidentId);
    RainPanel->setVisible(Rain());
    KtPanel->setVisible(!Rain());
    SmPanel->setVisible(!Rain());
    DamPanel->setVisible(!Rain());
    for (QComboBox* list : {TypeBox, OchagType}) {
        // Without the blocker the index -1 would be written over the saved lake and source types
        // before LoadValues() has read them.
        const QSignalBlocker block(list);
        list->setCurrentIndex(-1);
    }
    LoadValues();
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("ScrollBox")))
        scroll->horizontalScrollBar()->setValue(0);
    update();
}

// Puts the stored values into the controls while loading_ holds the calculations back. Result
// fields are loaded like inputs, so the window opens with the results as they were saved.
void TSeliZadez1::LoadValues()
{
    loading_ = true;
    QString names;
    mdm::DM->GetMSQL(QStringLiteral("select NAME from KLSELICRASH order by ID"), {QStringLiteral("\n"), QString()}, names);
    {
        // Filling an empty combo box selects its first item. DataChange() stores values even while
        // loading, so without the blocker that index would replace the saved object type before it
        // is read below.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        if (!names.isEmpty())
            ComboBox1->addItems(names.split(QLatin1Char('\n')));
        ComboBox1->setCurrentIndex(-1);
    }
    for (QWidget* column : {rightColumn_, leftColumn_}) {
        for (QWidget* control : column->findChildren<QWidget*>()) {
            // Plain labels have no number, and tagged section frames match neither of the casts
            // below, so only edits and lists are filled.
            const int num = ControlTag(control);
            if (num <= 0)
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                edit->setText(info_->GetTextByNum(num));
            } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                // A list without a stored value starts at its first item. The 0 is stored first,
                // so the store and the list agree from the beginning.
                if (info_->GetTextByNum(num).isEmpty())
                    info_->SetIntByNum(num, 0);
                list->setCurrentIndex(info_->GetIntByNum(num));
            }
        }
    }
    RefreshDisplay();
    // Released only after the display has been refreshed; from now on a change also computes.
    loading_ = false;
}

// Hands the report its data as name=value pairs: the method kind, every stored parameter and the
// texts that exist only on the screen. The indices of GetPairByIndex() run from 1 to Count().
void TSeliZadez1::ToolButton2Click()
{
    QList<mdm::TReportDataSet> items;
    items.append({QStringLiteral("skod=") + MethodKind, nullptr});
    for (int index = 1; index <= info_->Count(); ++index) {
        const QString pair = info_->GetPairByIndex(index);
        TraceLog(pair);
        items.append({pair, nullptr});
    }
    QString damage = CrashLabel->text();
    // The report takes markup where the label uses plain signs: "10^5*a" becomes
    // "10<sup>5</sup>·a". Only the exponent 5 is converted.
    damage.replace(QStringLiteral("^5"), QStringLiteral("<sup>5</sup>")).replace(QLatin1Char('*'), QChar(0x00B7));
    items.append({QStringLiteral("crashlabel=") + damage, nullptr});
    items.append({QStringLiteral("objtype=") + ComboBox1->currentText(), nullptr});
    items.append({QStringLiteral("seltype=") + SelTypeLabel->text(), nullptr});
    mdm::JReportShowList(ProgramPath + TemplatesFolderName + ReportTemplate, items);
}

void TSeliZadez1::ToolButton3Click()
{
    close();
}

// Writes five fixed rows per accident, numbered 1 to 5. The statement matches on accident and row
// number, so closing the window again replaces the rows instead of adding new ones. The values
// come from the store, so this has to run before it is released.
void TSeliZadez1::WriteResults()
{
    const QString sql = QStringLiteral("update or insert into HELDRA_DESCR (IDM, ID, NAME, VAL) values (?, ?, ?, ?) "
                                       "matching (IDM, ID)");
    const QString sqlWithUnit = QStringLiteral("update or insert into HELDRA_DESCR (IDM, ID, NAME, VAL, EINAME) "
                                               "values (?, ?, ?, ?, ?) matching (IDM, ID)");
    mdm::DM->ExecSQL(sql, {AccidentId, 1, QStringLiteral("Тип селевого потока по мощности"),
                           PowerClassText(info_->GetInt(QStringLiteral("M")))});
    mdm::DM->ExecSQL(sqlWithUnit, {AccidentId, 2, QStringLiteral("Дальность продвижения селевого потока"),
                                   info_->GetText(QStringLiteral("Lc")), QStringLiteral("м")});
    mdm::DM->ExecSQL(sqlWithUnit, {AccidentId, 3, QStringLiteral("Время добегания до объекта защиты"),
                                   info_->GetText(QStringLiteral("tob")), QStringLiteral("мин")});
    mdm::DM->ExecSQL(sqlWithUnit, {AccidentId, 4, QStringLiteral("Суммарное давление селевого потока на объект защиты"),
                                   info_->GetText(QStringLiteral("Ps")), QStringLiteral("МПа")});
    mdm::DM->ExecSQL(sql, {AccidentId, 5, QStringLiteral("Прогнозируемы разрушения объекта защиты"),
                           DamageWord(info_->GetInt(QStringLiteral("Crash")))});
}

// Runs once, even if the window is ended more than once, and does nothing when SetInit() failed
// before the store was opened. The results are written first, then committed, and the store is
// released last.
void TSeliZadez1::FormClose()
{
    if (closed_ || !info_)
        return;
    closed_ = true;
    WriteResults();
    info_->CommitRetaining();
    info_->Release();
}

// The result code is not looked at: the results are saved however the window ends. Saving comes
// before the base class finishes the dialog.
void TSeliZadez1::done(int result)
{
    FormClose();
    TVestraForm::done(result);
}

// SetInit() must run before the window is shown. If the accident does not exist it throws, and the
// window never appears.
void ShowMudflowWindow(const QString& accidentId, int taskCode)
{
    TSeliZadez1 window(accidentId, taskCode);
    window.SetInit();
    window.ShowModal();
}

void RegisterMudflowWindow(TShellOpeners& openers)
{
    // The arguments are the accident and the task code. A missing one is read as an empty string,
    // which gives the task code 0, and an empty accident is refused by SetInit().
    openers.Register(QStringLiteral("ShowMudflowWindow"), [](const QStringList& args) {
        ShowMudflowWindow(args.value(0), args.value(1).toInt());
        return true;
    });
}

}   // namespace damrisk

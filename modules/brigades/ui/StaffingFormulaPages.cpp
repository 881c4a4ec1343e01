/*
 * Builds the pages of equations and inputs of the staffing calculation and fills them from the
 * database. The build methods register the value edits by column name in one of two edit sets, the
 * calculation's or the agent's, whichever target_ points to at that moment. Typed values and
 * choices leave through that set's Store callback; no equation is computed here. Show and
 * ShowAgent read one row of FDEPO_LIST or FDEPO_OV into the registered edits, so the pages must be
 * built first. Show goes before ShowAgent, which depends on the scheme that Show remembers.
 */
#include "modules/brigades/ui/StaffingFormulaPages.h"

#include "modules/brigades/core/StaffingFormulas.h"
#include "modules/brigades/ui/StaffingFormulaPanel.h"

#include "shared/data/MDM.h"
#include "shared/formula/ui/MLabel.h"

#include <QComboBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace brigadeplan {

namespace {

// Giving the widget to the layout's constructor installs the layout on it, so
// layout->parentWidget() in the builders below returns this widget. A widget holds one layout, so
// call this once per widget.
QVBoxLayout* Column(QWidget* widget)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    return layout;
}

// Needs a layout already installed on a widget, as Column leaves it, because the label and the
// list take that widget as their parent. What a pick stores is up to the caller, which connects
// the signal itself.
QComboBox* Choice(QVBoxLayout* layout, const QString& caption, const QStringList& items, const char* name)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, layout->parentWidget()));
    auto* choice = new QComboBox(layout->parentWidget());
    choice->setObjectName(QLatin1String(name));
    choice->addItems(items);
    row->addWidget(choice, 1);
    layout->addLayout(row);
    return choice;
}

// A null gives a blank and a zero gives "0", so an unset value can be told from a zero. Ten
// significant digits hide binary rounding: 0.1 + 0.2 is shown as 0.3, and one third as
// 0.3333333333.
QString Shown(const QVariant& value)
{
    return value.isNull() ? QString() : QString::number(value.toDouble(), 'g', 10);
}

// The unit a meaning ends with (", м2") in the formula notation of its label; empty for a meaning
// that ends in no unit.
QString UnitFormula(const QString& meaning)
{
    // The keys must match the unit texts in the meanings exactly. A unit absent from this table is
    // not split off: entered then leaves it in the description as ordinary text.
    static const QHash<QString, QString> units = {
        {QStringLiteral("м"), QStringLiteral("м")},
        {QStringLiteral("м2"), QStringLiteral("м^2")},
        {QStringLiteral("км"), QStringLiteral("км")},
        {QStringLiteral("мин"), QStringLiteral("мин")},
        {QStringLiteral("ч"), QStringLiteral("ч")},
        {QStringLiteral("кВт"), QStringLiteral("кВт")},
        {QStringLiteral("чел."), QStringLiteral("чел.")},
        {QStringLiteral("1/м"), QStringLiteral("1//м")},
        {QStringLiteral("км/ч"), QStringLiteral("км//ч")},
        {QStringLiteral("м/мин"), QStringLiteral("м//мин")},
        {QStringLiteral("л/с"), QStringLiteral("л//с")},
        {QStringLiteral("кг/с"), QStringLiteral("кг//с")},
        {QStringLiteral("кг/м3"), QStringLiteral("кг//м^3")},
        {QStringLiteral("кДж/кг"), QStringLiteral("кДж//кг")},
        {QStringLiteral("м3/с"), QStringLiteral("м^3//с")},
        {QStringLiteral("м3/мин"), QStringLiteral("м^3//мин")},
        {QStringLiteral("м3/ч"), QStringLiteral("м^3//ч")},
        {QStringLiteral("кг/(м2·мин)"), QStringLiteral("кг//!(м^2*мин)")},
        {QStringLiteral("л/(м2·с)"), QStringLiteral("л//!(м^2*с)")},
        {QStringLiteral("кг/(с·кВт)"), QStringLiteral("кг//!(с*.кВт)")},
    };
    // Only the last comma followed by a space counts. "среднее время, затрачиваемое на прохождение
    // 1 м, мин" gives "мин", while the decimal comma in "(1,15)" has no space after it, so that
    // meaning yields no unit.
    const qsizetype comma = meaning.lastIndexOf(QStringLiteral(", "));
    return comma < 0 ? QString() : units.value(meaning.mid(comma + 2));
}

}   // namespace

// The owner deletes this object as its QObject child. Both edit sets start empty, and target_
// starts at the calculation's set, so only the agent pages have to switch it.
TStaffingFormulaPages::TStaffingFormulaPages(QObject* owner, TStore store, TStore storeAgent)
    : QObject(owner), calc_{std::move(store), {}}, agent_{std::move(storeAgent), {}}
{
}

// The edit is read-only because AddFormulaPanel's last argument keeps its default, so no signal is
// connected. The set is a multi-hash since one column may have several edits: S_POJ gets one from
// each of equations (25) to (28), and Show fills all four.
void TStaffingFormulaPages::equation(QVBoxLayout* layout, int number, const char* column)
{
    QLineEdit* edit = nullptr;
    AddFormulaPanel(layout, StaffingFormulaCaption(number), edit, column);
    target_->Edits.insert(QLatin1String(column), edit);
}

// Registers the edit as equation does, but also connects it to Store. The column name serves three
// purposes: object name, column in the select of Show or ShowAgent, and argument of Store. It must
// therefore be a real column of the table behind the current target_.
void TStaffingFormulaPages::entered(QVBoxLayout* layout, const QString& symbol, const QString& meaning, const char* column)
{
    auto* panel = new QWidget(layout->parentWidget());
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(24, 0, 4, 0);
    auto* formula = new TMLabel(panel);
    formula->setText(symbol);
    row->addWidget(formula);
    // The unit stands at the right, after the value, drawn as a formula.
    const QString unit = UnitFormula(meaning);
    // Cuts at the same last comma that UnitFormula used, so inner commas survive: "расход
    // жидкости, вытекающей из поврежденного аппарата, м3/мин" loses just ", м3/мин", which returns
    // as the unit label.
    const QString description = unit.isEmpty() ? meaning : meaning.left(meaning.lastIndexOf(QStringLiteral(", ")));
    row->addWidget(new QLabel(QStringLiteral("— ") + description, panel), 1);
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QLatin1String(column));
    edit->setFixedWidth(120);
    row->addWidget(edit);
    if (!unit.isEmpty()) {
        auto* unitLabel = new TMLabel(panel);
        unitLabel->setObjectName(QLatin1String(column) + QStringLiteral("Unit"));
        unitLabel->setText(unit);
        row->addWidget(unitLabel);
    }
    layout->addWidget(panel);
    target_->Edits.insert(QLatin1String(column), edit);
    const QString name = QLatin1String(column);
    // Captured now because target_ moves between the sets while pages are built; reading it when
    // the signal arrives would send an agent's value to the calculation's Store. The pointer stays
    // valid because both sets are members of this object, which is also the connection's context.
    TEditSet* set = target_;
    connect(edit, &QLineEdit::editingFinished, this, [set, edit, name] {
        // Tested at each signal and not at connection, because ShowAgent switches the agent's ψ
        // edit to read-only and back. While it is read-only its text is not the user's and must
        // not be stored.
        if (!edit->isReadOnly())
            set->Store(name, TypedNumber(edit->text()));
    });
}

// The order of the calls is the order on the screen, since each one appends to the same column.
// Edits inside ShiftPanel or DailyPanel are registered like the others, so Show fills them even
// while their panel is hidden.
QWidget* TStaffingFormulaPages::BuildPreventionPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("PreventionFormulas"));
    QVBoxLayout* layout = Column(page);
    equation(layout, 1, "S_POM");
    equation(layout, 2, "S_TERR");
    entered(layout, QStringLiteral("S_пред"), QStringLiteral("площадь территории предприятия, м2"), "S_PRED");
    entered(layout, QStringLiteral("S_String(н.тер)"), QStringLiteral("площадь территории, не обслуживаемая при пожарно-профилактической работе, м2"),
            "S_NONCHK_TERR");
    equation(layout, 3, "T_POM");
    equation(layout, 4, "T_TERR");
    entered(layout, QStringLiteral("t_м"), QStringLiteral("среднее время, затрачиваемое на прохождение 1 м, мин"), "T_M");
    entered(layout, QStringLiteral("S_1"), QStringLiteral("площадь участка, осматриваемого визуально в помещении, м2"), "S_1");
    entered(layout, QStringLiteral("S_2"), QStringLiteral("площадь участка, осматриваемого визуально на открытой местности, м2"), "S_2");
    // (5) is a value per type: its list stands in for the value.
    QLineEdit* none = nullptr;
    // The hidden edit is deliberately kept out of Edits: "TypeAreaFormula" is just an object name,
    // and each registered name becomes a column in the select of Show.
    AddFormulaPanel(layout, StaffingFormulaCaption(5), none, "TypeAreaFormula");
    none->hide();
    // The name carries the number of the equation above the list: index 0 is TypeListPanel5 and
    // index 3 is TypeListPanel8. Column gives each panel an empty layout at once, ready for the
    // window to add its list.
    const auto listPanel = [&](int i) {
        TypeListPanels[i] = new QWidget(page);
        TypeListPanels[i]->setObjectName(QStringLiteral("TypeListPanel%1").arg(i + 5));
        Column(TypeListPanels[i]);
        layout->addWidget(TypeListPanels[i]);
    };
    listPanel(0);
    equation(layout, 6, "V_PB");
    listPanel(1);
    equation(layout, 7, "V_OP");
    listPanel(2);
    equation(layout, 8, "V_A");
    listPanel(3);
    equation(layout, 9, "V_T");
    entered(layout, QStringLiteral("q_тер"), QStringLiteral("число контролируемых признаков территории"), "Q_TER");
    entered(layout, QStringLiteral("P_тер"), QStringLiteral("периодичность контроля территории в смену"), "P_TER");
    equation(layout, 10, "M_PB");
    equation(layout, 11, "V_MINPB");
    equation(layout, 12, "M_OP");
    equation(layout, 13, "V_MINOP");
    equation(layout, 14, "M_A");
    equation(layout, 15, "V_MINA");
    equation(layout, 16, "K_POM");
    equation(layout, 17, "K_TER");
    entered(layout, QStringLiteral("V_minТ"), QStringLiteral("минимальный объем информации по территории (допускается 34)"), "V_MINT");
    // The index of the item is the stored WORK_MODE, and Show opens ShiftPanel for 0 and
    // DailyPanel for 1. Reordering these texts would change the meaning of stored rows.
    ScheduleChoice = Choice(layout, QStringLiteral("График работы"),
                            {QStringLiteral("Совпадает с графиком работы предприятия"), QStringLiteral("Суточный график")},
                            "ScheduleChoice");
    // The activated signal comes only from the user's pick, so the setCurrentIndex calls in Show
    // do not write values back. The handler does not switch the panels; they change at the next
    // Show.
    connect(ScheduleChoice, &QComboBox::activated, this, [this](int item) { calc_.Store(QStringLiteral("WORK_MODE"), item); });
    equation(layout, 18, "T_PPR");
    entered(layout, QStringLiteral("K_док"), QStringLiteral("коэффициент работы с документацией и непроизводительного времени (1,15)"), "K_DOK");

    ShiftPanel = new QWidget(page);
    ShiftPanel->setObjectName(QStringLiteral("ShiftPanel"));
    QVBoxLayout* shifts = Column(ShiftPanel);
    // Equations (19) and (20) appear here as formulas alone, so their edits are hidden and not
    // registered. Equation (19) stands again in DailyPanel with its value N_K; the two panels are
    // never visible together.
    for (int number : {19, 20}) {
        QLineEdit* none = nullptr;
        AddFormulaPanel(shifts, StaffingFormulaCaption(number), none, "ShiftFormula");
        none->hide();
    }
    layout->addWidget(ShiftPanel);
    DailyPanel = new QWidget(page);
    DailyPanel->setObjectName(QStringLiteral("DailyPanel"));
    QVBoxLayout* daily = Column(DailyPanel);
    equation(daily, 19, "N_K");
    entered(daily, QStringLiteral("t_смk"), QStringLiteral("продолжительность рабочей смены, мин"), "T_CMK");
    equation(daily, 21, "N_CM");
    entered(daily, QStringLiteral("T_раб"), QStringLiteral("время работы личного состава, ч"), "T_RAB");
    entered(daily, QStringLiteral("T_отд"), QStringLiteral("время отдыха между сменами, ч"), "T_OTD");
    layout->addWidget(DailyPanel);
    equation(layout, 22, "N_LC");
    entered(layout, QStringLiteral("K_рез"), QStringLiteral("коэффициент резерва (1,1; 1,3 в районах Крайнего Севера)"), "K_REZ");
    layout->addStretch(1);
    return page;
}

QWidget* TStaffingFormulaPages::BuildFightingFormulas(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("FightingFormulas"));
    QVBoxLayout* layout = Column(page);
    equation(layout, 23, "T_CL");
    PathChoice = Choice(layout, QStringLiteral("Тип дорожного покрытия на пути следования"), {}, "PathChoice");
    // The data of the item is stored, not its index, and Show finds the item again by that data.
    // The list is created empty, so it must be filled before Show, or no surface can be selected.
    connect(PathChoice, &QComboBox::activated, this,
            [this](int item) { calc_.Store(QStringLiteral("PATH_TYPE"), PathChoice->itemData(item)); });
    entered(layout, QStringLiteral("l"), QStringLiteral("расстояние по дорогам от места дислокации подразделения до объекта, км"), "L");
    entered(layout, QStringLiteral("nu_сл"), QStringLiteral("скорость следования пожарных автомобилей, км/ч"), "NU_CL");
    equation(layout, 24, "T_NA");
    entered(layout, QStringLiteral("t_об"), QStringLiteral("время от начала пожара до его обнаружения, мин"), "T_OB");
    entered(layout, QStringLiteral("t_с"), QStringLiteral("время от обнаружения до сообщения в пожарную охрану, мин"), "T_C");
    entered(layout, QStringLiteral("t_сб"), QStringLiteral("время сбора личного состава по тревоге, мин"), "T_CB");
    entered(layout, QStringLiteral("t_р"), QStringLiteral("время от прибытия до подачи первого ствола, мин"), "T_P");
    SchemeChoice = Choice(layout, QStringLiteral("Схема развития пожара"),
                          {QStringLiteral("а) Круговое распространение пламени по поверхности твердых веществ и материалов"),
                           QStringLiteral("б) Горение твердых веществ и материалво в виде полосы с постоянной шириной"),
                           QStringLiteral("в) Горение свободно растекающихся ЛВЖ и ГЖ, а также расплавов твердых горючих материалов"),
                           QStringLiteral("г) Горение растекающихся ЛВЖ и ГЖ из магистральной линии насоса на неограниченную поверхность"),
                           QStringLiteral("д) Горение по всей доступной площади ограниченной ограждающими конструкциями или обвалованием")},
                          "SchemeChoice");
    // The index is the stored FIRE_SHEMA. It picks the panel in Show, and index 2 also makes the
    // agent's ψ read-only in ShowAgent, so the order of the five items is fixed.
    connect(SchemeChoice, &QComboBox::activated, this, [this](int item) { calc_.Store(QStringLiteral("FIRE_SHEMA"), item); });
    // Five schemes share four panels: indexes 0 to 3 match the items of SchemeChoice, and for
    // index 4 no panel matches in Show, so all four are hidden. The panels get their layouts
    // below.
    for (int scheme = 0; scheme < 4; ++scheme) {
        SchemePanels[scheme] = new QWidget(page);
        SchemePanels[scheme]->setObjectName(QStringLiteral("SchemePanel%1").arg(scheme));
        layout->addWidget(SchemePanels[scheme]);
    }
    QVBoxLayout* circle = Column(SchemePanels[0]);
    equation(circle, 25, "S_POJ");
    entered(circle, QStringLiteral("(nu_л)"), QStringLiteral("линейная скорость распространения пламени, м/мин"), "NU_LV");
    QVBoxLayout* strip = Column(SchemePanels[1]);
    equation(strip, 26, "S_POJ");
    entered(strip, QStringLiteral("a"), QStringLiteral("ширина полосы горения, м"), "A");
    entered(strip, QStringLiteral("n"), QStringLiteral("число направлений распространения пламени"), "N");
    QVBoxLayout* spill = Column(SchemePanels[2]);
    equation(spill, 27, "S_POJ");
    entered(spill, QStringLiteral("(rho)"), QStringLiteral("плотность жидкости, кг/м3"), "RHO_L");
    entered(spill, QStringLiteral("g"), QStringLiteral("расход жидкости, вытекающей из поврежденного аппарата, м3/мин"), "G_A");
    // This PSI is the calculation's, in FDEPO_LIST. The agent pages register a PSI of their own in
    // agent_, so the equal names never meet in one set.
    entered(spill, QStringLiteral("(psi)"), QStringLiteral("массовая скорость выгорания жидкости, кг/(м2·мин)"), "PSI");
    entered(spill, QStringLiteral("h"), QStringLiteral("толщина слоя растекающейся жидкости, м"), "H");
    QVBoxLayout* pipeline = Column(SchemePanels[3]);
    equation(pipeline, 28, "S_POJ");
    entered(pipeline, QStringLiteral("f_p"), QStringLiteral("коэффициент разлития (20 на грунт, 150 на бетон или асфальт), 1/м"), "F_P");
    equation(pipeline, 29, "V");
    entered(pipeline, QStringLiteral("G_H"), QStringLiteral("расход насоса, м3/ч"), "G_N");
    entered(pipeline, QStringLiteral("t_зак"), QStringLiteral("расчетное время закрытия трубопровода, мин"), "T_ZAK");
    return page;
}

QWidget* TStaffingFormulaPages::BuildFightingTotal(QWidget* parent)
{
    auto* page = new QWidget(parent);
    QVBoxLayout* layout = Column(page);
    equation(layout, 39, "N_LCO");
    // The symbol is the same as on the prevention page, but the column is K_REZO, not K_REZ. With
    // a shared name, Show would put one value into both edits.
    entered(layout, QStringLiteral("K_рез"), QStringLiteral("коэффициент резерва (1,1; 1,3 в районах Крайнего Севера)"), "K_REZO");
    entered(layout, QStringLiteral("N_СМ"), QStringLiteral("число смен пожарной охраны предприятия"), "N_CM0");
    entered(layout, QStringLiteral("N_ст"), QStringLiteral("водители пожарных автомобилей и личный состав, работающий на технике, чел."), "N_CT");
    return page;
}

// The stretch at the end keeps the two rows at the top when the page is taller than they need.
QWidget* TStaffingFormulaPages::BuildTotalPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    QVBoxLayout* layout = Column(page);
    equation(layout, 40, "N_LCP");
    entered(layout, QStringLiteral("N_од"), QStringLiteral("численность группы обеспечения, установленная руководством предприятия, чел."), "N_OD");
    layout->addStretch(1);
    return page;
}

// Uses the three choices and the panels without checking them, so the prevention page and the
// fighting formulas must exist by now. An empty id, or one that has no row, blanks the edits and
// falls back to schedule 0 and scheme 0.
void TStaffingFormulaPages::Show(const QString& calcId)
{
    // A column with several edits is selected once. The hash order is arbitrary, but the select
    // and the loop below use this same list, so value i belongs to columns[i]. The three choices
    // are appended last and read from the end: size - 3 is PATH_TYPE, size - 2 is WORK_MODE and
    // size - 1 is FIRE_SHEMA. Another appended column would shift these offsets.
    QStringList columns = calc_.Edits.uniqueKeys();
    columns << QStringLiteral("PATH_TYPE") << QStringLiteral("WORK_MODE") << QStringLiteral("FIRE_SHEMA");
    // The columns are this page's fixed names.
    const auto rows = calcId.isEmpty() ? std::vector<QVariantList>{}
                                       : mdm::DM->QueryRows(QStringLiteral("select %1 from FDEPO_LIST where ID = ?")
                                                                .arg(columns.join(QStringLiteral(", "))),
                                                            {calcId});
    // Without a row, a list of null values of the same length takes its place, so nothing below
    // needs a separate branch: Shown turns a null into a blank and toInt turns it into 0.
    const QVariantList row = rows.empty() ? QVariantList(columns.size()) : rows.front();
    for (int i = 0; i < columns.size() - 3; ++i)
        for (QLineEdit* edit : calc_.Edits.values(columns[i]))   // the fire area stands in each scheme's panel
            edit->setText(Shown(row.value(i)));
    PathChoice->setCurrentIndex(PathChoice->findData(row.value(columns.size() - 3)));
    const int mode = row.value(columns.size() - 2).toInt();
    const int scheme = row.value(columns.size() - 1).toInt();
    ScheduleChoice->setCurrentIndex(mode);
    ShiftPanel->setVisible(mode == 0);
    DailyPanel->setVisible(mode == 1);
    SchemeChoice->setCurrentIndex(scheme);
    // Remembered for ShowAgent, which compares it with 2. After a change of scheme ShowAgent must
    // run again, or the ψ edit keeps its former state.
    scheme_ = scheme;
    for (int i = 0; i < 4; ++i)
        SchemePanels[i]->setVisible(i == scheme);
}

// Fills pages that the caller made; they must not have a layout yet, because Column installs one
// on each.
void TStaffingFormulaPages::BuildAgentPages(QWidget* waterPage, QWidget* powderPage)
{
    // From here on equation and entered register in agent_ and connect to the agent's Store. The
    // last line of the method must set target_ back, or pages built later would read and write the
    // agent's row.
    target_ = &agent_;
    QVBoxLayout* water = Column(waterPage);
    equation(water, 30, "Q_TP");
    entered(water, QStringLiteral("J_тр"), QStringLiteral("требуемая интенсивность подачи огнетушащего вещества, л/(м2·с)"), "J_TP");
    equation(water, 31, "N_CT");
    entered(water, QStringLiteral("Q_з"), QStringLiteral("расход на защиту смежных объектов, л/с"), "Q_Z");
    entered(water, QStringLiteral("q_ст"), QStringLiteral("расход одного ствола, л/с"), "Q_CT");
    equation(water, 32, "N_LCT");
    entered(water, QStringLiteral("k"), QStringLiteral("число пожарных на один ствол"), "K1");
    equation(water, 34, "N_PA");
    entered(water, QStringLiteral("Q_П"), QStringLiteral("производительность насоса пожарного автомобиля, л/с"), "Q_P");
    water->addStretch(1);

    QVBoxLayout* powder = Column(powderPage);
    ClassChoice = Choice(powder, QStringLiteral("Класс пожара"),
                         {QStringLiteral("класс А"), QStringLiteral("класс В"), QStringLiteral("класс С")}, "ClassChoice");
    connect(ClassChoice, &QComboBox::activated, this, [this](int item) { agent_.Store(QStringLiteral("KLASS_POJ"), item); });
    // The first panel serves classes А and В, the second class С. W, Q_H and ETA stand in both, so
    // each has two edits in agent_, and ShowAgent fills the hidden one as well.
    for (int i = 0; i < 2; ++i) {
        HeatPanels[i] = new QWidget(powderPage);
        powder->addWidget(HeatPanels[i]);
    }
    QVBoxLayout* solid = Column(HeatPanels[0]);
    equation(solid, 35, "W");
    entered(solid, QStringLiteral("Q_H"), QStringLiteral("низшая рабочая теплота сгорания материала, кДж/кг"), "Q_H");
    entered(solid, QStringLiteral("(psi)"), QStringLiteral("массовая скорость выгорания, кг/(м2·мин)"), "PSI");
    entered(solid, QStringLiteral("(eta)"), QStringLiteral("коэффициент полноты сгорания"), "ETA");
    QVBoxLayout* gas = Column(HeatPanels[1]);
    equation(gas, 36, "W");
    entered(gas, QStringLiteral("Q_H"), QStringLiteral("низшая рабочая теплота сгорания газа, кДж/кг"), "Q_H");
    entered(gas, QStringLiteral("V_г"), QStringLiteral("объемный расход газа, м3/с"), "V_R");
    entered(gas, QStringLiteral("(rho_г)"), QStringLiteral("плотность газа, кг/м3"), "RO_R");
    entered(gas, QStringLiteral("(eta)"), QStringLiteral("коэффициент полноты сгорания"), "ETA");
    equation(powder, 37, "L_NORM");
    entered(powder, QStringLiteral("k"), QStringLiteral("коэффициент увеличения расхода порошка при турбулентном горении"), "K2");
    entered(powder, QStringLiteral("(epsilon_i)"), QStringLiteral("огнетушащая эффективность порошка, кг/(с·кВт)"), "EPSILON");
    // N_PA is registered a second time: equation (34) on the water page shows the same column of
    // the agent's row.
    equation(powder, 38, "N_PA");
    entered(powder, QStringLiteral("l_ПА"), QStringLiteral("наибольший расход порошка от одного автомобиля, кг/с"), "L_PA");
    powder->addStretch(1);
    target_ = &calc_;
}

// Works like Show, with one choice column at the end instead of three. It needs BuildAgentPages to
// have run, and a Show before it for the current scheme.
void TStaffingFormulaPages::ShowAgent(const QString& agentId)
{
    QStringList columns = agent_.Edits.uniqueKeys();
    columns << QStringLiteral("KLASS_POJ");
    // The columns are these pages' fixed names.
    const auto rows = agentId.isEmpty() ? std::vector<QVariantList>{}
                                        : mdm::DM->QueryRows(QStringLiteral("select %1 from FDEPO_OV where ID = ?")
                                                                 .arg(columns.join(QStringLiteral(", "))),
                                                             {agentId});
    const QVariantList row = rows.empty() ? QVariantList(columns.size()) : rows.front();
    for (int i = 0; i < columns.size() - 1; ++i)
        for (QLineEdit* edit : agent_.Edits.values(columns[i]))
            edit->setText(Shown(row.value(i)));
    const QVariant fireClass = row.value(columns.size() - 1);
    // An unset class leaves the list without a selection, yet toInt below makes it 0, so the panel
    // of equation (35) is the one shown.
    ClassChoice->setCurrentIndex(fireClass.isNull() ? -1 : fireClass.toInt());
    HeatPanels[0]->setVisible(fireClass.toInt() != 2);
    HeatPanels[1]->setVisible(fireClass.toInt() == 2);
    // Under scheme в the burn-out rate is the spill's.
    QLineEdit* psi = agent_.Edits.value(QStringLiteral("PSI"));
    // Only the panel of equation (35) puts a PSI edit into agent_, so value finds exactly that
    // one. Both the flag and the background are set in either case, because the same edit serves
    // every scheme and must turn white again when scheme в is left.
    psi->setReadOnly(scheme_ == 2);
    QPalette look = psi->palette();
    look.setColor(QPalette::Base, scheme_ == 2 ? DerivedBackground() : QColor(Qt::white));
    psi->setPalette(look);
}

}   // namespace brigadeplan

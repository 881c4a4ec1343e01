/*
 * Turns a spill's volume and one of five site situations into the polluted area, the zone's radius
 * or ellipse axes and the bund length, all kept in the parameter row. A click on a radio button
 * swaps formula and sheet, empties the old results and stores the situation. A choice in a list of
 * the tank sheet stores its coefficient and may recalculate at once. The calculation checks the
 * input, writes the results to the row and then adds the result lines. Opening a record reuses the
 * click's path with loading_ set, so that stored results survive.
 */
#include "modules/pipes/ui/VuraCalck01.h"

#include "modules/pipes/core/PrintTextParts.h"
#include "modules/pipes/core/SpillResponse.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

// Texts of one situation. The strings are narrow UTF-8 literals, so whoever reads the Cyrillic
// ones has to go through QString::fromUtf8. Topic is the help page with the anchor of the
// situation's paragraph.
struct TSituation
{
    const char* Caption;
    const char* Formula;
    const char* Line1;
    const char* Line2;
    const char* Topic;
};

// The order is a contract: the index here is also the radio button's tag, the sheet's index in
// PageControl, the value stored in KATM and the Situation handed to the calculation. Reordering
// the entries would give saved records another meaning. An empty Line2 simply leaves the second
// description label blank.
const TSituation Situations[5] = {
    {"- разлив до 60.0 м3 на поверхность с уклоном менее 3% и твердым покрытием (металлическая или деревянная палуба, "
     "площадки с асфальтовым или бетонным покрытием)",
     "F _зр = Q \\cdot К _зр ", "Q - объем разлившихся продуктов, м3", "Кэр - эмпирический коэффициент", "Metoda070.htm#p01"},
    {"- разлив на поверхности без твердого покрытия", "F _зр = \\pi \\cdot R ^2 ", "R - радиус зоны разлива, м", "",
     "Metoda070.htm#p03"},
    {"- разлив в результате полного разрушения вертикальных резервуаров", "F _зр = f _з \\cdot Q ",
     "Q - объем разлившихся продуктов, м3",
     "fз - коэффициент разлива, определяется исходя из расположения источника разлива на местности, 1/м", "Metoda070.htm#p04"},
    {"- разлив в результате аварии на трубопроводах с выходом на дневную поверхность без твердого покрытия за пределами "
     "селитебных территорий и особо важных объектов",
     "F _зр = 53.3 \\cdot ( Q ^0.89 ) ", "Q - объем разлившихся продуктов, м3", "", "Metoda070.htm#p05"},
    {"- приближенная оценка площади загрязненной водной поверхности", "F _зр = Q / 0.003 ", "Q - объем разлившихся продуктов, м3",
     "", "Metoda070.htm#p06"},
};

// The circle and ellipse variants are swapped at run time: SetAdv sets the caption, ComboBoxChange
// the bund formula. The caption is printed too, because PrintLines reads it back from ShapeLabel.
const QString CircleCaption = QStringLiteral("Форма зоны разлива - круг:");
const QString EllipseCaption = QStringLiteral("Форма зоны разлива - эллипс:");
const QString CircleBund = QStringLiteral("L _зр = 2 \\pi R_зр ");
const QString EllipseBund = QStringLiteral("L _зр = \\pi ( R_зр \\ + \\ а _зр ) ");
const QString RadiusFormula = QStringLiteral("R _зр = \\sqrt (F _зр / \\pi ) ");

// The tags go round the text before Html receives it, so the text may carry markup of its own,
// such as the sub tags of the bund line.
QString HtmlBold(const QString& text)
{
    return Html(QStringLiteral("<b>") + text + QStringLiteral("</b>"));
}

}   // namespace

TVuraCalck01Wnd::TVuraCalck01Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : TSpillResponseWnd(QStringLiteral("VuraCalck01Wnd"), QStringLiteral("Площадь загрязнения"), methodCode, recordId, paramRowId,
                        QStringLiteral("Нормативные документы"), parent)
{
    CalcAct->setObjectName(QStringLiteral("CalckAct"));
    // 0 is the first situation, the same one that Opened falls back to when the stored value is
    // unusable.
    SetNewRowValues({{QStringLiteral("KATM"), 0}});
    buildBody();
}

// Builds the radio buttons on the left and, on the right, the formula, a stack with one sheet per
// situation and the results the sheets share. The edits are bound to columns of the parameter row.
// Those created with true hold values that this class writes itself; Q0, created with false, is
// the user's input.
void TVuraCalck01Wnd::buildBody()
{
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    auto* sites = new QGroupBox(QStringLiteral("Характеристика места разлива"), body);
    auto* siteGrid = new QGridLayout(sites);
    group_ = new QButtonGroup(this);
    for (int tag = 0; tag < 5; ++tag) {
        RB[tag] = new QRadioButton(sites);
        RB[tag]->setObjectName(QStringLiteral("RB0%1").arg(tag + 1));
        // The explicit id makes checkedId return the situation's index; without it Qt would assign
        // negative ids of its own, which RBClick rejects.
        group_->addButton(RB[tag], tag);
        auto* caption = new QLabel(QString::fromUtf8(Situations[tag].Caption), sites);
        caption->setWordWrap(true);
        siteGrid->addWidget(RB[tag], tag, 0, Qt::AlignTop);
        siteGrid->addWidget(caption, tag, 1);
    }
    siteGrid->setColumnStretch(1, 1);
    // idClicked comes from the user's clicks and not from setChecked, which is why Opened has to
    // call RBClick itself after checking a button.
    connect(group_, &QButtonGroup::idClicked, this, ShowingErrors(this, [this] { RBClick(group_->checkedId()); }));
    row->addWidget(sites, 2);

    auto* right = new QVBoxLayout;
    HeadFormula = Formula(body, QString());
    HeadFormula->setObjectName(QStringLiteral("HeadFormula"));
    DescrLine1 = new QLabel(body);
    DescrLine2 = new QLabel(body);
    DescrLine2->setWordWrap(true);
    right->addWidget(HeadFormula);
    right->addWidget(DescrLine1);
    right->addWidget(DescrLine2);

    PageControl = new QStackedWidget(body);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // sheet 1
    auto* sheet1 = new QWidget(PageControl);
    auto* grid1 = new QGridLayout(sheet1);
    grid1->addWidget(new QLabel(QStringLiteral("Кэр:"), sheet1), 0, 0);
    // Plain text, repeated in PrintLines and not among the inputs that CalckActExecute fills, so
    // editing it here changes the display alone. By the formulas on this sheet, Q = 10 m3 gives F
    // = 150 * 10 = 1500 m2, R = sqrt(1500 / pi) = 21.85 m and a bund of 2 * pi * R = 137.3 m.
    grid1->addWidget(new QLabel(QStringLiteral("150"), sheet1), 0, 1);
    grid1->addWidget(Formula(sheet1, RadiusFormula), 1, 0, 1, 2);
    grid1->addWidget(Formula(sheet1, CircleBund), 2, 0, 1, 2);
    // sheet 2
    auto* sheet2 = new QWidget(PageControl);
    auto* grid2 = new QGridLayout(sheet2);
    grid2->addWidget(Formula(sheet2, QStringLiteral("R _зр = 0.5 \\sqrt ( 25.5 \\cdot Q ) ")), 0, 0, 1, 2);
    grid2->addWidget(new QLabel(QStringLiteral(", площадь зоны разлива:"), sheet2), 1, 0);
    grid2->addWidget(Formula(sheet2, QStringLiteral("F _зр = \\pi  \\cdot R_зр^2")), 1, 1);
    grid2->addWidget(Formula(sheet2, CircleBund), 2, 0, 1, 2);
    // sheet 3
    auto* sheet3 = new QWidget(PageControl);
    auto* grid3 = new QGridLayout(sheet3);
    ComboBox1 = new QComboBox(sheet3);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("источник разлива в низине или на ровной поверхности с уклоном до 1%"),
                         QStringLiteral("источник разлива расположен на возвышенности")});
    ComboBox2 = new QComboBox(sheet3);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("для площадки с уклоном 1-3%"), QStringLiteral("для площадки с уклоном >3%")});
    grid3->addWidget(new QLabel(QStringLiteral("fз"), sheet3), 0, 0);
    grid3->addWidget(DataEdit(sheet3, DataSourceTI.get(), QStringLiteral("ASTATE"), true), 0, 1);
    grid3->addWidget(ComboBox1, 0, 2);
    auto* slopeLabel = new QLabel(QStringLiteral("Kук"), sheet3);
    TKVDBEdit* slopeEdit = DataEdit(sheet3, DataSourceTI.get(), QStringLiteral("TOP_"), true);
    grid3->addWidget(slopeLabel, 1, 0);
    grid3->addWidget(slopeEdit, 1, 1);
    grid3->addWidget(ComboBox2, 1, 2);
    // Widgets that belong to the ellipse alone; the axis formula joins them below. The list must
    // not be empty, since showShared takes the hidden state of its first widget as the sign of a
    // circular zone.
    slopeRow_ = {slopeLabel, slopeEdit, ComboBox2};
    grid3->addWidget(new QLabel(QStringLiteral("Площадь разлива:"), sheet3), 2, 0, 1, 3);
    ShapeLabel = new QLabel(CircleCaption, sheet3);
    ShapeLabel->setObjectName(QStringLiteral("ShapeLabel"));
    grid3->addWidget(ShapeLabel, 3, 0, 1, 2);
    grid3->addWidget(Formula(sheet3, RadiusFormula), 3, 2);
    TMathLabel* axisFormula = Formula(sheet3, QStringLiteral("а _зр = ( 4 \\cdot F _зр ) / ( \\pi \\cdot b _зр ) "));
    grid3->addWidget(axisFormula, 4, 0, 1, 3);
    slopeRow_ << axisFormula;
    BundFormula = Formula(sheet3, CircleBund);
    BundFormula->setObjectName(QStringLiteral("BundFormula"));
    grid3->addWidget(BundFormula, 5, 0, 1, 3);
    for (QComboBox* box : {ComboBox1, ComboBox2}) {
        // Nothing is selected until AfterScroll has read the stored choice.
        box->setCurrentIndex(-1);
        const int tag = box == ComboBox1 ? 0 : 1;
        // activated reports the user's choice and stays silent on setCurrentIndex, so filling the
        // lists from the row in AfterScroll neither rewrites the coefficients nor starts a
        // calculation.
        connect(box, &QComboBox::activated, this, ShowingErrors(this, [this, tag] { ComboBoxChange(tag); }));
    }
    // The last two situations need no fields beyond the shared ones. Their empty sheets still have
    // to be there, in this order, to keep the stack's index equal to the situation's tag.
    for (QWidget* sheet : {sheet1, sheet2, sheet3, new QWidget(PageControl), new QWidget(PageControl)})
        PageControl->addWidget(sheet);
    right->addWidget(PageControl);

    // the inputs and results the sheets share
    shared_ = new QWidget(body);
    auto* results = new QGridLayout(shared_);
    results->addWidget(new QLabel(QStringLiteral("Q, м3:"), shared_), 0, 0);
    results->addWidget(DataEdit(shared_, DataSourceTI.get(), QStringLiteral("Q0"), false), 0, 1);
    // the active sheet's help page
    auto* help = new QToolButton(shared_);
    help->setObjectName(QStringLiteral("LockalHlpButton"));
    help->setText(QStringLiteral("?"));
    connect(help, &QToolButton::clicked, this, ShowingErrors(this, [this] { LockalHlpActExecute(); }));
    results->addWidget(help, 0, 2);
    results->addWidget(new QLabel(QStringLiteral("Fзр, м2:"), shared_), 1, 0);
    results->addWidget(DataEdit(shared_, DataSourceTI.get(), QStringLiteral("QE1"), true), 1, 1);
    auto* radiusLabel = new QLabel(QStringLiteral("Rзр, м:"), shared_);
    // For an elliptic zone the same column holds the axis b, and PrintLines labels it so; the
    // other axis is in K1.
    TKVDBEdit* radiusEdit = DataEdit(shared_, DataSourceTI.get(), QStringLiteral("QE2"), true);
    results->addWidget(radiusLabel, 2, 0);
    results->addWidget(radiusEdit, 2, 1);
    radiusRow_ = {radiusLabel, radiusEdit};
    auto* axisLabel = new QLabel(QStringLiteral("aзр, м:"), shared_);
    TKVDBEdit* axisEdit = DataEdit(shared_, DataSourceTI.get(), QStringLiteral("K1"), true);
    results->addWidget(axisLabel, 3, 0);
    results->addWidget(axisEdit, 3, 1);
    axisRow_ = {axisLabel, axisEdit};
    auto* bundLabel = new QLabel(QStringLiteral("Длина обвалования, м:"), shared_);
    TKVDBEdit* bundEdit = DataEdit(shared_, DataSourceTI.get(), QStringLiteral("G1_1"), true);
    results->addWidget(bundLabel, 4, 0);
    results->addWidget(bundEdit, 4, 1);
    bundRow_ = {bundLabel, bundEdit};
    right->addWidget(shared_);
    right->addStretch(1);
    row->addLayout(right, 3);
    SetBody(body);
}

// Restores the stored choice after the base class has opened the data. The lists come first,
// because SetAdv shows or hides the slope row, and showShared, called again from RBClick, depends
// on that state.
void TVuraCalck01Wnd::Opened()
{
    TSpillResponseWnd::Opened();
    Accident.SetFormat({QStringLiteral("Q0"), QStringLiteral("QE1"), QStringLiteral("QE2"), QStringLiteral("G1_1"),
                        QStringLiteral("G1_2"), QStringLiteral("G2_1"), QStringLiteral("G2_2")},
                       QStringLiteral("#.000"));
    AfterScroll();
    // While this is set ClearRes does nothing. Without it, merely opening a record would empty its
    // saved results through RBClick.
    loading_ = true;
    const int situation = static_cast<int>(Param(QStringLiteral("KATM")));
    // The comparison with the truncated number rejects fractions as well as values out of range: 3
    // selects tag 3, while 2.5 is cut to 2, differs from it and falls back to tag 0, as does 7.
    const int tag = situation >= 0 && situation < 5 && Param(QStringLiteral("KATM")) == situation ? situation : 0;
    RB[tag]->setChecked(true);
    RBClick(tag);
    loading_ = false;
}

// Brings the two lists in line with the row. The columns count from 1 and the lists from 0, so a
// stored 2 selects index 1, while a null or a stored 0 gives -1, no selection.
void TVuraCalck01Wnd::AfterScroll()
{
    const auto select = [this](QComboBox* box, const QString& column) {
        const TField* field = HELDRA_INFO->FindField(column);
        box->setCurrentIndex(field && !field->IsNull() ? field->AsInteger() - 1 : -1);
    };
    select(ComboBox1, QStringLiteral("CL01"));
    select(ComboBox2, QStringLiteral("CL02"));
    SetAdv();
}

// Tags outside 0 to 4 are ignored, which covers the -1 that checkedId returns when no button is
// checked. A click on the button already checked passes through here as well and clears the
// results again.
void TVuraCalck01Wnd::RBClick(int tag)
{
    if (tag < 0 || tag > 4)
        return;
    HeadFormula->setText(QString::fromUtf8(Situations[tag].Formula));
    DescrLine1->setText(QString::fromUtf8(Situations[tag].Line1));
    DescrLine2->setText(QString::fromUtf8(Situations[tag].Line2));
    // The tag is passed on because the stack still shows the previous sheet at this point; its
    // index changes at the end.
    showShared(tag);
    ClearRes(tag);
    PageControl->setCurrentIndex(tag);
}

// Situations 0 to 2 show a radius and a bund length, 3 and 4 the area alone. The axis row needs
// both the tank sheet (2) and an elliptic zone.
void TVuraCalck01Wnd::showShared(int sheet)
{
    for (QWidget* w : radiusRow_ + bundRow_)
        w->setVisible(sheet <= 2);
    // isHidden tells whether the widget itself was hidden. isVisible would not do, as it is also
    // false when the sheet is not the current one or the window has not been shown yet.
    const bool ellipse = sheet == 2 && !slopeRow_.first()->isHidden();
    for (QWidget* w : axisRow_)
        w->setVisible(ellipse);
}

// Results of one situation do not hold for another, so they are set to null in the same edit that
// stores the new situation in KATM. The volume and the coefficients are kept.
void TVuraCalck01Wnd::ClearRes(int tag)
{
    if (loading_)
        return;
    EditParams([&] {
        for (const char* column : {"QE1", "QE2", "K1", "G1_1"})
            SetParam(QString::fromLatin1(column), QVariant());
        SetParam(QStringLiteral("KATM"), tag);
    });
}

// Fits the tank sheet to the source's location in CL01: 1 gives a circle, 2 an ellipse with its
// slope row. A null counts as 0, and with a value other than 1 or 2 the sheet stays as it is.
void TVuraCalck01Wnd::SetAdv()
{
    const TField* field = HELDRA_INFO->FindField(QStringLiteral("CL01"));
    const int location = field && !field->IsNull() ? field->AsInteger() : 0;
    if (location != 1 && location != 2)
        return;
    ShapeLabel->setText(location == 1 ? CircleCaption : EllipseCaption);
    for (QWidget* w : slopeRow_)
        w->setVisible(location == 2);
    // Must follow the loop above, because showShared derives the axis row from the hidden state
    // just set.
    showShared(PageControl->currentIndex());
}

// Stores the choice, counted from 1, together with its coefficient. For the location, the first
// entry gives CL01 = 1 and ASTATE = 5, the second CL01 = 2 and ASTATE = 12.
void TVuraCalck01Wnd::ComboBoxChange(int tag)
{
    if (tag == 0) {
        const int index = ComboBox1->currentIndex();
        EditParams([&] {
            SetParam(QStringLiteral("CL01"), index + 1);
            SetParam(QStringLiteral("ASTATE"), index == 0 ? 5 : index == 1 ? 12 : 0);
        });
        BundFormula->setText(index == 1 ? EllipseBund : CircleBund);
        // SetAdv reads CL01 from the row and not from the list, so the edit above has to come
        // first.
        SetAdv();
    } else {
        const int index = ComboBox2->currentIndex();
        EditParams([&] {
            SetParam(QStringLiteral("CL02"), index + 1);
            // A slope of 1-3% stores CL02 = 1 and the coefficient 8, a steeper one CL02 = 2 and
            // 16.
            SetParam(QStringLiteral("TOP_"), index == 0 ? 8 : index == 1 ? 16 : 0);
        });
        // The slope list is shown for the elliptic zone, so its bund formula applies whichever
        // slope is chosen.
        BundFormula->setText(EllipseBund);
    }
    // The new coefficient makes the shown results out of date, so they are computed again at once.
    // With the action disabled just the choice is stored.
    if (CalcAct->isEnabled())
        CalckActExecute();
}

void TVuraCalck01Wnd::LockalHlpActExecute()
{
    // The bounds keep the index inside Situations, even for the -1 that an empty stack would
    // return.
    ShowHelp(HelpFile(), QString::fromUtf8(Situations[qBound(0, PageControl->currentIndex(), 4)].Topic));
}

// Computes the sheet now shown. SaveAll goes before the first Param, since the inputs are taken
// from the row and not from the edits. When the check finds an error the user is warned and the
// method returns with the earlier results untouched.
void TVuraCalck01Wnd::CalckActExecute()
{
    SaveAll();
    TPollutionInputs in;
    in.Situation = PageControl->currentIndex();
    in.Q = Param(QStringLiteral("Q0"));
    in.SpillFactor = Param(QStringLiteral("ASTATE"));
    in.Location = static_cast<int>(Param(QStringLiteral("CL01")));
    in.SlopeFactor = Param(QStringLiteral("TOP_"));
    if (const QString error = PollutionInputError(in); !error.isEmpty()) {
        Warn(error);
        return;
    }
    const TPollutionArea area = PollutionArea(in);
    EditParams([&] {
        SetParam(QStringLiteral("QE1"), area.F);
        SetParam(QStringLiteral("QE2"), area.R);
        SetOptional(QStringLiteral("K1"), area.A);
        // The bund length is optional. When it is absent the column is left alone, and ClearRes
        // has already emptied it on the switch to the situation.
        if (area.L)
            SetParam(QStringLiteral("G1_1"), *area.L);
    });
    // Comes after the edit, because DescriptorLines reads the results back from the row.
    AddDescriptor();
}

QList<TResultLine> TVuraCalck01Wnd::DescriptorLines() const
{
    return {{1, QStringLiteral("Площадь разлива"), QStringLiteral("м2"), 255, FixedResultText(Param(QStringLiteral("QE1")), 6)},
            {2, QStringLiteral("Радиус разлива"), QStringLiteral("м"), 255, FixedResultText(Param(QStringLiteral("QE2")), 6)}};
}

// Every branch returns twelve lines, padded with empty strings where a situation has less to say;
// keep that count when changing one. The branch follows the sheet now shown, while the numbers
// come from the row.
QStringList TVuraCalck01Wnd::PrintLines() const
{
    const QString f = HtmlBold(QStringLiteral("Fэр=") + Text(QStringLiteral("QE1")) + QStringLiteral(" м2"));
    const QString r = HtmlBold(QStringLiteral("Rэр=") + Text(QStringLiteral("QE2")) + QStringLiteral(" м"));
    const QString l = HtmlBold(QStringLiteral("Длина обвалования: L<sub>эр</sub> =2 &#960;R<sub>зр</sub> = ") + Text(QStringLiteral("G1_1"))
                               + QStringLiteral(" м"));
    const QString q = QStringLiteral("Q=") + Text(QStringLiteral("Q0")) + QStringLiteral(" м3");
    const QString radius = Html(QStringLiteral("R<small><sub>зр</small></sub> = &#8730;F<small><sub>зр</small></sub> / &#960;"));
    const QString where = QStringLiteral("где: Q - объем разлившихся продуктов, м3");
    switch (PageControl->currentIndex()) {
    case 0:
        return {QStringLiteral("Разлив до 60.0 м3 на поверхность с уклоном менее 3% и твердым покрытием (металлическая или деревянная "
                               "палуба, площадки с асфальтовым или бетонным покрытием)"),
                Html(QStringLiteral("F<small><sub>зр</sub></small> = Q * К<small><sub>зр</sub></small>")), where,
                QStringLiteral("     Кэр - эмпирический коэффициент, 1/м"),
                QStringLiteral("Форму зоны разлива на ровной поверхности принимают в виде круга с радиусом Rзр"), radius, q,
                QStringLiteral("Кэр=150 1/м"), f, r, l, QString()};
    case 1:
        return {QStringLiteral("Разлив на поверхности без твердого покрытия"),
                Html(QStringLiteral("F<small><sub>зр</small></sub> = &#960; * R<small><sup>2</small></sup>")),
                QStringLiteral("где: R - радиус зоны разлива, м"),
                QStringLiteral("Радиус зоны разлива (Rзр, м) свободного растекания продуктов на поверхности без твердого покрытия:"),
                Html(QStringLiteral("R<small><sub>зр</small></sub> = 0.5 &#8730;(25.5*Q)")), QString(), q, r, f, l, QString(), QString()};
    case 2: {
        // Any location other than 1 is worded as an ellipse, with the slope coefficient and both
        // axes. The circle leaves the slope line empty, so the lines after it keep their
        // positions.
        const bool circle = static_cast<int>(Param(QStringLiteral("CL01"))) == 1;
        const QString shape = ShapeLabel->text();
        return {QStringLiteral("Разлив в результате полного разрушения вертикальных резервуаров"),
                Html(QStringLiteral("F<small><sub>зр</small></sub> = f<small><sub>з</small></sub> * Q")), where,
                QStringLiteral("     fз - коэффициент разлива, определяется исходя из расположения источника разлива на местности, 1/м"),
                ComboBox1->currentText() + QStringLiteral(", fз=") + Text(QStringLiteral("ASTATE")),
                circle ? QString()
                       : QStringLiteral("коэффициент, характеризующий уклон местности (Kук) ") + ComboBox2->currentText()
                             + QStringLiteral(", Кук=") + Text(QStringLiteral("TOP_")),
                shape + (circle ? QStringLiteral(", радиус (Rзр, м) определяют по формуле:")
                                : QStringLiteral(", значения большой оси (bзр, м) и малой оси эллипса (aзр, м) определяют по формулам:")),
                circle ? radius
                       : Html(QStringLiteral("b<small><sub>зр</small></sub> = &#8730;K<small><sub>ук</small></sub> * F<small><sub>зр</small></sub> / &#960;, "
                                             "a<small><sub>зр</small></sub> = (4 * F<small><sub>зр</small></sub>) / (&#960; * b<small><sub>зр</small></sub>)")),
                q, f,
                circle ? HtmlBold(QStringLiteral("Rзр=") + Text(QStringLiteral("QE2")) + QStringLiteral(" м"))
                       : HtmlBold(QStringLiteral("bзр=") + Text(QStringLiteral("QE2")) + QStringLiteral(" м, aзр=") + Text(QStringLiteral("K1"))
                                  + QStringLiteral(" м")),
                circle ? l
                       : HtmlBold(QStringLiteral("Длина обвалования: L<sub>эр</sub> = &#960;(R<sub>зр</sub> + а<sub>зр</sub>) = ")
                                  + Text(QStringLiteral("G1_1")) + QStringLiteral(" м"))};
    }
    // Sheets 3 and 4 share a layout with just the volume and the area, matching the rows that
    // showShared leaves visible for them.
    default: {
        const bool water = PageControl->currentIndex() == 4;
        return {water ? QStringLiteral("Приближенная оценка площади загрязненной водной поверхности")
                      : QStringLiteral("Разлив в результате аварии на трубопроводах с выходом на дневную поверхность без твердого покрытия "
                                       "за пределами селитебных территорий и особо важных объектов"),
                water ? Html(QStringLiteral("F<small><sub>зр</small></sub> = Q/0.003"))
                      : Html(QStringLiteral("F<small><sub>зр</small></sub> = 53.3 * ( Q<small><sup>0.89</small></sup>)")),
                where, QString(), q, QString(), f, QString(), QString(), QString(), QString(), QString()};
    }
    }
}

void RegisterVuraCalck01Entry()
{
    RegisterPipeCalcEntry<TVuraCalck01Wnd>(QStringLiteral("ShowVuraCalck01Wnd"));
}

}   // namespace pipes

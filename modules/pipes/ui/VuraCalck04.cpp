/*
 * Works out how a floating boom is set across a current and how much boom the usual layouts need.
 * The constructor builds one long column of captions, formulas and parameter lines beside a scheme
 * of the boom lines. CalckActExecute saves, gathers the inputs from the parameter row, checks
 * them, and stores the sine, the angle and five lengths in the same row. The descriptor and the
 * printout read those columns back, so they agree with the last accepted calculation.
 */
#include "modules/pipes/ui/VuraCalck04.h"

#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/core/PrintTextParts.h"
#include "modules/pipes/core/SpillResponse.h"
#include "modules/pipes/ui/HolePictures.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

TVuraCalck04Wnd::TVuraCalck04Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : TSpillResponseWnd(QStringLiteral("VuraCalck04Wnd"), QStringLiteral("Расчет количества боновых заграждений"), methodCode, recordId,
                        paramRowId, QStringLiteral("Нормативная документация"), parent)
{
    CalcAct->setObjectName(QStringLiteral("CalckAct"));
    // A new parameter row starts with a wanted slick speed of 0.25 m/s; WIND_DEGREE holds that
    // speed in this window, while WIND_SPEED holds the speed of the current.
    SetNewRowValues({{QStringLiteral("WIND_DEGREE"), 0.25}});
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    auto* left = new QWidget(body);
    auto* grid = new QGridLayout(left);
    const auto caption = [&](const QString& text) {
        auto* label = new QLabel(text, left);
        label->setWordWrap(true);
        // The row count is read anew for each caption, so the text lands below whatever was added
        // last, and it spans three columns so that it does not widen the column of the names.
        grid->addWidget(label, grid->rowCount(), 0, 1, 3);
    };
    const auto formula = [&](const QString& text) { grid->addWidget(Formula(left, text), grid->rowCount(), 0, 1, 3); };
    caption(QStringLiteral("Угол установки бонового заграждения a:"));
    formula(QStringLiteral("sin \\ \\alpha = V _н / V _т.p"));
    caption(QStringLiteral("где: Vн - желаемая скорость перемещения нефтяного пятна, м/с"));
    caption(QStringLiteral("V т.р. - скорость течения, м/с"));
    AddParamLine(grid, QStringLiteral("Vн, м/с:"), QStringLiteral("WIND_DEGREE"), false);
    AddParamLine(grid, QStringLiteral("Vт.р., м/с:"), QStringLiteral("WIND_SPEED"), false);
    AddParamLine(grid, QStringLiteral("sin a:"), QStringLiteral("QE1"), true);
    AddParamLine(grid, QStringLiteral("а:"), QStringLiteral("QE2"), true);
    // The button belongs to the last row present at this moment, the angle line, so the call
    // cannot be moved below the next caption without moving the button as well.
    grid->addWidget(HelpButton(left, QStringLiteral("ShowLockalMetButton"), MethodPage()), grid->rowCount() - 1, 2);
    caption(QStringLiteral("Длина боновых заграждений (Lбз) на рубежах направления, удержания и дозачистки "));
    formula(QStringLiteral("L _бз1-3 = Н / sin \\ \\alpha"));
    caption(QStringLiteral("где: H – ширина водотока, м"));
    AddParamLine(grid, QStringLiteral("H, м:"), QStringLiteral("N"), false);
    AddParamLine(grid, QStringLiteral("Lбз1-3, м:"), QStringLiteral("Q0"), true);
    caption(QStringLiteral("Длина берегозащитных бонов рассчитывается по формуле  "));
    formula(QStringLiteral("L _бз = H \\cdot cos \\alpha "));
    AddParamLine(grid, QStringLiteral("Lбз4, м:"), QStringLiteral("K1"), true);
    caption(QStringLiteral("Длина боновых заграждений определяемая из условий ожидаемых размеров (радиуса) разлива нефтепродукта"));
    formula(QStringLiteral("L _бз = 2 \\pi \\cdot R _t \\cdot 1.1"));
    caption(QStringLiteral("где: Rt – радиус растекания, м"));
    AddParamLine(grid, QStringLiteral("Rt, м:"), QStringLiteral("K2"), false);
    AddParamLine(grid, QStringLiteral("Lбз, м:"), QStringLiteral("K3"), true);
    caption(QStringLiteral("Длина боновых заграждений для причалов отстоящих от берега:"));
    formula(QStringLiteral("L _бз = ( L _т + 2 \\cdot B _т + 2 \\cdot Н_п + 5) \\cdot 1.1 "));
    caption(QStringLiteral("где: Lт - длина танкера, м"));
    caption(QStringLiteral("Bт – ширина танкера, м"));
    caption(QStringLiteral("Hп – удаленность причала от береговой черты, м"));
    // The tanker's length and width serve two results, the pier away from the shore (K4) and the
    // pier adjoining it (K5); the distance in MAP_STEP enters the first formula alone.
    AddParamLine(grid, QStringLiteral("Lт, м:"), QStringLiteral("T"), false);
    AddParamLine(grid, QStringLiteral("Вт, м:"), QStringLiteral("V"), false);
    AddParamLine(grid, QStringLiteral("Нп, м:"), QStringLiteral("MAP_STEP"), false);
    AddParamLine(grid, QStringLiteral("Lбз, м:"), QStringLiteral("K4"), true);
    caption(QStringLiteral("Длина боновых заграждений для причалов, примыкающих к береговой черте:"));
    formula(QStringLiteral("L _бз = ( L _т + 2 \\cdot B _т ) \\cdot 1.2 "));
    AddParamLine(grid, QStringLiteral("Lбз, м:"), QStringLiteral("K5"), true);
    row->addWidget(left, 3);

    auto* right = new QVBoxLayout;
    auto* scheme = new QLabel(body);
    scheme->setObjectName(QStringLiteral("BoomScheme"));
    scheme->setPixmap(NamedPicture(QStringLiteral("BoomLines")));
    right->addWidget(scheme);
    for (const QString& line : {QStringLiteral("1 – направляющие боновые заграждения (БЗ) "), QStringLiteral("2 – удерживающие БЗ"),
                                QStringLiteral("3 – сорбирующие рубежи БЗ"), QStringLiteral("4 – береговые БЗ")})
        right->addWidget(new QLabel(line, body));
    right->addStretch(1);
    row->addLayout(right, 2);
    SetBody(body);
}

void TVuraCalck04Wnd::Sel01ActExecute()
{
    // The replacement is written to CurRegion itself, so it stays in force after the choice is
    // made; a region that is already set is left as it is.
    if (CurRegion.isEmpty())
        CurRegion = QStringLiteral("0");
    TSpillResponseWnd::Sel01ActExecute();
}

void TVuraCalck04Wnd::CalckActExecute()
{
    // The inputs below are read from the parameter row, so what is typed has to be saved before
    // them.
    SaveAll();
    TBoomInputs in;
    in.SlickSpeed = Param(QStringLiteral("WIND_DEGREE"));
    in.CurrentSpeed = Param(QStringLiteral("WIND_SPEED"));
    in.Width = Param(QStringLiteral("N"));
    in.Radius = Param(QStringLiteral("K2"));
    in.TankerLength = Param(QStringLiteral("T"));
    in.TankerWidth = Param(QStringLiteral("V"));
    in.PierDistance = Param(QStringLiteral("MAP_STEP"));
    // Rejected input ends the calculation here: the typed values are already saved, but the result
    // columns and the descriptor stay as they were, so they may belong to earlier inputs.
    if (const QString error = BoomInputError(in); !error.isEmpty()) {
        Warn(error);
        return;
    }
    // By the formulas in the window, 0.25 m/s against a current of 0.5 m/s gives a sine of 0.5 and
    // an angle of 30 degrees. With a width of 100 m the boom lines take 100 / 0.5 = 200 m and the
    // shore booms 100 * cos 30 = 86.6 m. A tanker of 100 by 20 m, 10 m from the shore, needs (100
    // + 40 + 20 + 5) * 1.1 = 181.5 m.
    const TBoomLengths booms = BoomLengths(in);
    EditParams([&] {
        SetParam(QStringLiteral("QE1"), booms.Sine);
        SetParam(QStringLiteral("QE2"), booms.Angle);
        // This length is the width divided by the sine, a quotient with no value at a sine of
        // zero; it is stored through SetOptional, unlike the other results.
        SetOptional(QStringLiteral("Q0"), booms.Lines);
        SetParam(QStringLiteral("K1"), booms.Shore);
        SetParam(QStringLiteral("K3"), booms.Ring);
        SetParam(QStringLiteral("K4"), booms.PierOff);
        SetParam(QStringLiteral("K5"), booms.PierAdjoining);
    });
    // Comes after the edit because DescriptorLines takes the angle and the boom length from QE2
    // and Q0.
    AddDescriptor();
}

// Of the seven stored results two go into the descriptor, the angle and the length of the boom
// lines; the others appear in the window and in the printout.
QList<TResultLine> TVuraCalck04Wnd::DescriptorLines() const
{
    return {{1, QStringLiteral("Угол установки боновых заграждений"), QStringLiteral("град"), 255,
             FixedResultText(Param(QStringLiteral("QE2")), 6)},
            {2, QStringLiteral("Длина боновых заграждений (Lбз) на рубежах направления, удержания и дозачистки "), QStringLiteral("м"), 255,
             FixedResultText(Param(QStringLiteral("Q0")), 6)}};
}

QStringList TVuraCalck04Wnd::PrintLines() const
{
    // Builds one printed length with its index set as a subscript; the markup is why the line
    // passes through Html while the plain lines below are given as they are.
    const auto boom = [this](const QString& index, const QString& column) {
        return Html(QStringLiteral("L<small><sub>") + index + QStringLiteral("</sub></small>=") + Text(column) + QStringLiteral(" м"));
    };
    return {QStringLiteral("Vн=") + Text(QStringLiteral("WIND_DEGREE")) + QStringLiteral(" м/с"),
            QStringLiteral("Vт.р.=") + Text(QStringLiteral("WIND_SPEED")) + QStringLiteral(" м/с"),
            QStringLiteral("sin a=") + Text(QStringLiteral("QE1")),
            QStringLiteral("a=") + Text(QStringLiteral("QE2")) + QStringLiteral(" градусов"),
            QStringLiteral("H=") + Text(QStringLiteral("N")) + QStringLiteral(" м"),
            boom(QStringLiteral("бз1-3"), QStringLiteral("Q0")),
            boom(QStringLiteral("бз4"), QStringLiteral("K1")),
            QStringLiteral("Rt=") + Text(QStringLiteral("K2")) + QStringLiteral(" м"),
            boom(QStringLiteral("бз1-3"), QStringLiteral("K3")),
            QStringLiteral("Lт=") + Text(QStringLiteral("T")) + QStringLiteral(" м"),
            QStringLiteral("Вт=") + Text(QStringLiteral("V")) + QStringLiteral(" м"),
            Html(QStringLiteral("H<small><sub>п</sub></small>=") + Text(QStringLiteral("MAP_STEP")) + QStringLiteral(" м")),
            QStringLiteral("Lбз=") + Text(QStringLiteral("K4")) + QStringLiteral(" м"),
            QStringLiteral("Lбз=") + Text(QStringLiteral("K5")) + QStringLiteral(" м")};
}

void RegisterVuraCalck04Entry()
{
    RegisterPipeCalcEntry<TVuraCalck04Wnd>(QStringLiteral("ShowVuraCalck04Wnd"));
}

}   // namespace pipes

#include "modules/landuse/core/Reclamation2tpReport.h"

#include "modules/landuse/core/LanduseDM.h"

#include "platform/text/TextRoutines.h"

namespace landuse {

namespace {

constexpr int LabelSize = 100;
constexpr int FigureSize = 20;

// The printed form breaks three long line names where the window shows them on one line.
QStringList Section1Labels(int year)
{
    QStringList labels = Section1LineNames(year);
    labels[2] = QStringLiteral("За отчетный ") + QString::number(year) + QStringLiteral(" г.") + LineBreak +
                QStringLiteral("Нарушено земель - всего");
    labels[5] = QStringLiteral("     в том числе под") + LineBreak + QStringLiteral("- пашню");
    return labels;
}

QStringList Section2Labels(int year)
{
    QStringList labels = Section2LineNames(year);
    labels[1] = QStringLiteral("За отчетный ") + QString::number(year) + QStringLiteral(" г.") + LineBreak +
                QStringLiteral("Снято плодородного слоя почвы") + LineBreak + QStringLiteral("     площадь");
    labels[4] = QStringLiteral("     в том числе на") + LineBreak + QStringLiteral("- рекультивацию");
    return labels;
}

}   // namespace

T2tpFigures FiguresOfCells(const TCellTexts& section1, const TCellTexts& section2, int column2)
{
    T2tpFigures figures;
    for (int column = 0; column < Section1Columns; ++column)
        for (int row = 0; row < Section1Rows; ++row)
            figures.Section1[column][row] = section1.Value(column, row);
    for (int row = 0; row < Section2Rows; ++row)
        figures.Section2[row] = section2.Value(column2, row);
    return figures;
}

QStringList EnterpriseCardVariables(TDM& dm, const QString& kodp, int year)
{
    static const char* const names[][2] = {{"_NAMP", "PNAZ"}, {"_ADR", "ADRI"},   {"_OKPO", "OKPO"},
                                           {"_OKVED", "OKOH1"}, {"_OKATO", "OKCM"}, {"_OKOPF", "KOPF"},
                                           {"_OKFS", "KFS"},   {"_FIOR", "FIOR"}};
    const std::vector<QVariantList> card =
        dm.QueryRows(QStringLiteral("select PNAZ, ADRI, OKPO, OKOH1, OKCM, KOPF, KFS, FIOR from B0002 where KOD = ?"), {kodp});
    QStringList variables{QStringLiteral("_ГОД=") + QString::number(year)};
    for (int i = 0; i < 8; ++i)
        variables << QString::fromUtf8(names[i][0]) + QLatin1Char('=') + (card.empty() ? QString() : card.front().value(i).toString());
    return variables;
}

TLandReport Reclamation2tpReport(TDM& dm, const QString& kodp, int year, const T2tpFigures& figures)
{
    TLandReport report;
    report.Sizes = FieldSizes(Section1Columns + 2, FigureSize, {{{1}, LabelSize}});
    report.Variables = EnterpriseCardVariables(dm, kodp, year);
    const QStringList labels1 = Section1Labels(year);
    for (int row = 0; row < Section1Rows; ++row) {
        QStringList& line = report.NewRow();
        line[0] = labels1[row];
        line[1] = RightAlignText(QString::number(row + 1), 2, QLatin1Char('0'));
        for (int column = 0; column < Section1Columns; ++column)
            line[2 + column] = F3(double(figures.Section1[column][row]));
    }
    TLandReport& section2 = report.Linked.emplace_back();
    section2.Sizes = FieldSizes(4, FigureSize, {{{1}, LabelSize}});
    const QStringList labels2 = Section2Labels(year);
    const QStringList units = Section2Units();
    for (int row = 0; row < Section2Rows; ++row) {
        QStringList& line = section2.NewRow();
        line[0] = labels2[row];
        line[1] = QString::number(Section1Rows + 1 + row);
        line[2] = F3(double(figures.Section2[row]));
        line[3] = units[row];
    }
    return report;
}

}   // namespace landuse

#include "modules/landuse/core/Landuse2tpForm.h"

#include "modules/landuse/core/LanduseRoutines.h"

#include "platform/text/Format.h"

namespace landuse {

namespace {

constexpr int ReclaimedRow = 4;              // line 05
constexpr int FirstPurposeRow = 5;           // line 06, "под пашню"
constexpr int OtherPurpose = 3;              // "водоемы и другие цели"

}   // namespace

const QStringList& DisturbanceCauses()
{
    static const QStringList causes = {
        QStringLiteral("при разработке месторождений полезных ископаемых (включая общераспространенные полезные ископаемые)"),
        QStringLiteral("вследствие утечки при транзите нефти, газа, продуктов переработки нефти"),
        QStringLiteral("при строительных работах"),
        QStringLiteral("при мелиоративных работах"),
        QStringLiteral("при лесозаготовительных работах"),
        QStringLiteral("при изыскательских работах"),
        QStringLiteral("при размещении промышленных ( в том числе строительных) и твердых бытовых отходов"),
        QStringLiteral("при иных работах")};
    return causes;
}

const QStringList& DisturbanceCauseHeaders()
{
    static const QStringList headers = {
        QStringLiteral("при разра-\r\nботке\r\nместо-\r\nрождений"), QStringLiteral("вследствие\r\nутечки\r\nнефти,\r\nгаза"),
        QStringLiteral("при\r\nстрои-\r\nтельных\r\nработах"), QStringLiteral("при\r\nмелио-\r\nративных\r\nработах"),
        QStringLiteral("при\r\nлесо-\r\nзаготови-\r\nтельных\r\nработах"),
        QStringLiteral("при\r\nизыска-\r\nтельских\r\nработах"), QStringLiteral("при\r\nразмеще-\r\nнии\r\nотходов"),
        QStringLiteral("при\r\nиных\r\nработах")};
    return headers;
}

QStringList Section1LineNames(int year)
{
    const QString y = QString::number(year);
    return {QStringLiteral("Наличие нарушенных земель (гектаров) на 01.01.") + y + QStringLiteral(" г. - всего"),
            QStringLiteral("     в том числе отработано"),
            QStringLiteral("За отчетный ") + y + QStringLiteral(" г. нарушено земель - всего"),
            QStringLiteral("Отработано из общей площади нарушенных земель"),
            QStringLiteral("Рекультивировано земель - всего"),
            QStringLiteral("     в том числе под - пашню"),
            QStringLiteral("- другие сельскохозяйственные угодья"),
            QStringLiteral("- лесные насаждения"),
            QStringLiteral("- водоемы и другие цели"),
            QStringLiteral("Наличие нарушенных земель на 01.01.") + QString::number(year + 1) +
                QStringLiteral(" г. всего (строки 01+03-05)"),
            QStringLiteral("     в том числе отработано")};
}

QStringList Section2LineNames(int year)
{
    const QString y = QString::number(year);
    return {QStringLiteral("Наличие заскладированного плодородного слоя почвы на 01.01.") + y + QStringLiteral(" г. - всего"),
            QStringLiteral("За отчетный ") + y + QStringLiteral(" г. снято плодородного слоя почвы - площадь"),
            QStringLiteral("     объем"),
            QStringLiteral("Использовано плодородного слоя почвы"),
            QStringLiteral("в том числе - на рекультивацию"),
            QStringLiteral("- улучшение малопродуктивных угодий"),
            QStringLiteral("- другие цели"),
            QStringLiteral("Улучшено малопродуктивных угодий снятым плодородным слоем почвы"),
            QStringLiteral("Наличие заскладированного плодородного слоя почвы на 31.12.") + y + QStringLiteral(" г. всего")};
}

QStringList Section2Units()
{
    QStringList units;
    for (int row = 0; row < Section2Rows; ++row)
        units << (row == 1 || row == 7 ? QStringLiteral("га") : QStringLiteral("тыс м3"));
    return units;
}

T2tpFigures Compute2tpFigures(const QList<T2tpPlot>& plots, int year)
{
    T2tpFigures figures;
    for (const T2tpPlot& plot : plots) {
        const TReclamationPlot& inventory = plot.Inventory;
        if (inventory.Yearnar == 0)
            continue;
        const int cause = DisturbanceCauses().indexOf(plot.Prichnar);
        long double reclaimedBefore = 0, disturbedBefore = 0, workedBefore = 0;
        const TReclamationYear* current = nullptr;
        for (const TReclamationYear& row : plot.Rows) {
            if (row.Year >= inventory.Yearnar && row.Year < year) {
                reclaimedBefore += row.Plosh;
                disturbedBefore += row.Ploshnar;
                workedBefore += row.Ploshot;
            }
            if (row.Year == year)
                current = &row;
        }
        std::array<long double, Section1Rows> q{};
        if (inventory.Yearnar != year) {
            q[0] = inventory.Plosh + disturbedBefore - reclaimedBefore;
            q[1] = inventory.Ploshot + workedBefore - reclaimedBefore;
        }
        if (current) {
            q[2] = current->Ploshnar;
            q[3] = current->Ploshot;
            q[4] = current->Plosh;
        }
        // a purpose outside the four lines counts as the last of them, so line 05 stays their sum
        const int purpose = plot.Celi >= 0 && plot.Celi < OtherPurpose ? plot.Celi : OtherPurpose;
        q[FirstPurposeRow + purpose] = q[ReclaimedRow];
        q[9] = q[0] + q[2] - q[4];
        q[10] = q[1] + q[3] - q[4];
        for (int row = 0; row < Section1Rows; ++row) {
            figures.Section1[0][row] += q[row];
            if (cause >= 0)
                figures.Section1[cause + 1][row] += q[row];
        }
    }
    std::array<long double, Section2Rows>& s = figures.Section2;
    for (const T2tpPlot& plot : plots) {
        const TReclamationPlot& inventory = plot.Inventory;
        if (inventory.Yearsklad == 0)
            continue;
        for (const TReclamationYear& row : plot.Rows)
            if (row.Year >= inventory.Yearsklad && row.Year < year)
                s[0] += static_cast<long double>(row.Snatv) - row.Recv - row.Plodv - row.Drv;
        s[0] += inventory.Sklad;
        if (year < inventory.Yearsklad)
            continue;
        for (const TReclamationYear& row : plot.Rows)
            if (row.Year == year) {
                s[1] += row.Snats;
                s[2] += row.Snatv;
                s[4] += row.Recv;
                s[5] += row.Plodv;
                s[6] += row.Drv;
                s[7] += row.Uluch;
                break;
            }
    }
    s[3] = s[4] + s[5] + s[6];
    s[8] = s[0] + s[2] - s[3];
    return figures;
}

double TCellTexts::Value(int column, int row) const
{
    return StrToFloatDefPointOrComma((*this)(column, row), 0);
}

void TCellTexts::SetValue(int column, int row, double value)
{
    (*this)(column, row) = FigureText(value);
}

QString FigureText(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 3);
}

namespace {

void SumCauses(TCellTexts& s, int row)
{
    long double sum = 0;
    for (int column = 1; column < Section1Columns; ++column)
        sum += s.Value(column, row);
    s.SetValue(0, row, double(sum));
}

void Balances(TCellTexts& s, int column)
{
    s.SetValue(column, 9, double(static_cast<long double>(s.Value(column, 0)) + s.Value(column, 2) - s.Value(column, 4)));
    s.SetValue(column, 10, double(static_cast<long double>(s.Value(column, 1)) + s.Value(column, 3) - s.Value(column, 4)));
}

}   // namespace

void RecalcSection1Cell(TCellTexts& s, int column, int row)
{
    SumCauses(s, row);
    if (row >= FirstPurposeRow && row <= FirstPurposeRow + OtherPurpose) {
        long double sum = 0;
        for (int purpose = FirstPurposeRow; purpose <= FirstPurposeRow + OtherPurpose; ++purpose)
            sum += s.Value(column, purpose);
        s.SetValue(column, ReclaimedRow, double(sum));
        SumCauses(s, ReclaimedRow);
    }
    Balances(s, column);
    if (column != 0)
        Balances(s, 0);
}

void RecalcSection1(TCellTexts& s)
{
    for (int column = 0; column < Section1Columns; ++column)
        for (int row = 0; row < Section1Rows; ++row)
            RecalcSection1Cell(s, column, row);
}

void RecalcSection2Column(TCellTexts& s, int column)
{
    s.SetValue(column, 3, double(static_cast<long double>(s.Value(column, 4)) + s.Value(column, 5) + s.Value(column, 6)));
    s.SetValue(column, 8, double(static_cast<long double>(s.Value(column, 0)) + s.Value(column, 2) - s.Value(column, 3)));
}

}   // namespace landuse

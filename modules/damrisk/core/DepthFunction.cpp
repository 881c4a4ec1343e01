#include "modules/damrisk/core/DepthFunction.h"

#include <array>
#include <cmath>

namespace damrisk {

namespace {

constexpr int ColumnCount = 10;

// The rows the norms print are taken as printed: near η = 1 they differ from the integral by up
// to about 0.012, and users compare with the printed table.
struct TPrintedRow
{
    double Eta;
    std::array<double, ColumnCount> Values;
};
const std::array<TPrintedRow, 4> PrintedRows = {{
    {0.5, {0.549, 0.527, 0.517, 0.513, 0.510, 0.508, 0.507, 0.504, 0.502, 0.501}},
    {0.995, {3.000, 2.544, 2.250, 2.137, 2.043, 1.965, 1.889, 1.770, 1.680, 1.605}},
    {1.005, {2.997, 2.139, 1.647, 1.477, 1.329, 1.218, 1.107, 0.954, 0.826, 0.730}},
    {10.0, {0.100, 0.021, 0.005, 0.002, 0.001, 0.001, 0.001, 0, 0, 0}},
}};

// ∫ dη / (1 − η^X) from 0 to η below 1, ∫ dη / (η^X − 1) from η to infinity above 1, each as the
// series of its powers (above 1 over t = 1/η: ∫ t^(X−2) / (1 − t^X) dt from 0 to 1/η).
double BakhmeteffIntegral(double eta, double x)
{
    const double t = eta < 1 ? eta : 1 / eta;
    const double first = eta < 1 ? 1 : x - 1;
    double sum = 0;
    for (int k = 0; k < 1000000; ++k) {
        const double exponent = k * x + first;
        const double term = std::pow(t, exponent) / exponent;
        sum += term;
        if (term < 1e-9)
            break;
    }
    return sum;
}

struct TTable
{
    std::vector<double> Exponents{2.0, 2.5, 3.0, 3.25, 3.5, 3.75, 4.0, 4.5, 5.0, 5.5};
    std::vector<double> Depths;
    std::vector<std::array<double, ColumnCount>> Values;

    TTable()
    {
        // Depths in thousandths, so that every row is the double nearest its printed value.
        auto range = [this](int from, int to, int step) {
            for (int m = from; m <= to; m += step)
                Depths.push_back(m / 1000.0);
        };
        range(0, 600, 50);
        range(610, 900, 10);
        range(905, 995, 5);
        range(1005, 1050, 5);
        range(1060, 1500, 10);
        range(1550, 2000, 50);
        range(2100, 3000, 100);
        for (int m : {3500, 4000, 4500, 5000, 6000, 8000, 10000})
            Depths.push_back(m / 1000.0);
        for (double eta : Depths) {
            std::array<double, ColumnCount> row{};
            for (int c = 0; c < ColumnCount; ++c)
                row[c] = std::round(BakhmeteffIntegral(eta, Exponents[c]) * 1000) / 1000;
            for (const TPrintedRow& printed : PrintedRows)
                if (printed.Eta == eta)
                    row = printed.Values;
            Values.push_back(row);
        }
    }
};

const TTable& Table()
{
    static const TTable table;
    return table;
}

// The first position whose value is not below the given one; the last when none.
int FirstNotBelow(const std::vector<double>& values, double value)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] >= value)
            return int(i);
    return int(values.size()) - 1;
}

}   // namespace

const std::vector<double>& DepthFunctionExponents()
{
    return Table().Exponents;
}

const std::vector<double>& DepthFunctionDepths()
{
    return Table().Depths;
}

double DepthFunctionValue(int row, int column)
{
    return Table().Values.at(std::size_t(row)).at(std::size_t(column));
}

double LookupDepthFunction(double eta, double x)
{
    const TTable& table = Table();
    return table.Values[std::size_t(FirstNotBelow(table.Depths, eta))][std::size_t(FirstNotBelow(table.Exponents, x))];
}

}   // namespace damrisk

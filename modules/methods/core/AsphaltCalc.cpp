#include "modules/methods/core/AsphaltCalc.h"

#include "shared/data/ObFunc.h"

#include <cmath>

namespace methodbook {

namespace {

constexpr int InorganicDust70 = 2907;

void requireDust(const TInputRow& row, const QString& message)
{
    if (row.Int(QStringLiteral("KDZV")) == 0)
        throw ECalcInput(message, QStringLiteral("KDZV"));
}

// The seconds of work a year from whole days and whole hours a day.
double secondsOfWork(const TInputRow& row)
{
    if (row.Int(QStringLiteral("DAYYEAR")) <= 0)
        throw ECalcInput(QStringLiteral("Не задано число дней работы в году."), QStringLiteral("DAYYEAR"));
    if (row.Int(QStringLiteral("HOURDAY")) <= 0)
        throw ECalcInput(QStringLiteral("Не задано число часов работы в сутки."), QStringLiteral("HOURDAY"));
    return static_cast<double>(row.Int(QStringLiteral("DAYYEAR")) * 3600 * row.Int(QStringLiteral("HOURDAY")));
}

void addFromYear(const TInputRow& row, TAsphaltResult& out, int code, double tonnes)
{
    out.Accumulate(code, tonnes * 1e6 / secondsOfWork(row), tonnes);
}

void burnFuel(const TInputRow& row, const TAsphaltReference& ref, TAsphaltResult& out)
{
    if (ref.QR <= 0)
        throw ECalcInput(QStringLiteral("Не определена теплота сгорания Qr в справочнике топлив."), QStringLiteral("TOPL"));
    const bool gas = row.Int(QStringLiteral("TYPETOPL")) == 2;
    const double b = gas ? row(QStringLiteral("RASTG")) * row(QStringLiteral("PL")) : row(QStringLiteral("RASTG"));
    const double r = gas ? 0.5 : 0.65;
    if (!gas) {
        addFromYear(row, out, 328, ref.AR * b * 0.01 * (1 - row(QStringLiteral("NUTV")) / 100));
        const double n2 = row.Flag(QStringLiteral("ISMOKRZV")) ? row(QStringLiteral("N2")) : 0;
        addFromYear(row, out, 330, ref.SR * b * 0.02 * 0.98 * (1 - n2));
        out.Gv = RoundDigits(ref.AR * 4000 / 1.8, 3);
        addFromYear(row, out, 2904, (1 - row(QStringLiteral("NOC"))) * out.Gv * b / 1e6);
    }
    addFromYear(row, out, 301, ref.QR * b * 0.001 * row(QStringLiteral("KNO2")) * (1 - row(QStringLiteral("KFB"))));
    out.Cco = RoundDigits(ref.QR * r * 0.5, 3);
    addFromYear(row, out, 337, b * out.Cco * 0.001);
}

}   // namespace

void CalculateAsphalt(const TInputRow& row, const TAsphaltReference& ref, TAsphaltResult& out)
{
    const int dust = row.Int(QStringLiteral("KDZV"));
    const double hours = row(QStringLiteral("VR"));
    switch (row.Int(QStringLiteral("TEHOP"))) {
    case AsphaltMixing:
        if (ref.HasPlant) {
            const double g = ref.Ob * RoundDigits(ref.Konc * (100 - ref.Effect) / 100, 2);
            out.Accumulate(InorganicDust70, g, row.Int(QStringLiteral("VR")) * 0.0036 * g);
        }
        break;
    case AsphaltConveying: {
        requireDust(row, QStringLiteral("Не выбран вид пыли."));
        const double g = row(QStringLiteral("SHTR")) * 3e-5 * 0.1 * 1000 * row(QStringLiteral("DLTR"));
        out.Accumulate(dust, g, hours * 0.0036 * g);
        break;
    }
    case AsphaltLoading:
    case AsphaltUnloading:
    case AsphaltStorage: {
        requireDust(row, QStringLiteral("Не выбран вид пыли."));
        const int operation = row.Int(QStringLiteral("TEHOP"));
        out.Norm = operation == AsphaltLoading ? ref.NormP : operation == AsphaltUnloading ? ref.NormR : ref.NormHr;
        const double k = dust == InorganicDust70 ? 0.05 : 0.03;
        const double tonnes = row.Int(QStringLiteral("MMAT")) * k * out.Norm * row(QStringLiteral("VL")) *
                              row(QStringLiteral("MUSL")) / 100;
        addFromYear(row, out, dust, tonnes);
        break;
    }
    case AsphaltFuel:
        burnFuel(row, ref, out);
        break;
    case AsphaltExcavation: {
        requireDust(row, QStringLiteral("Не выбран вид пыли."));
        const double g = row(QStringLiteral("P2")) * 50000 * row(QStringLiteral("VL")) * row(QStringLiteral("MUSL")) *
                         row(QStringLiteral("PORHOUR")) / 3600;
        out.Accumulate(dust, g, hours * g * 3600 / 1e6);
        break;
    }
    case AsphaltDrilling: {
        requireDust(row, QStringLiteral("Не выбран вид пыли."));
        const double g = row.Int(QStringLiteral("COUNTBUR")) * row(QStringLiteral("COUNTP")) *
                         (1 - row(QStringLiteral("NPO"))) / 3600;
        out.Accumulate(dust, g, row.Int(QStringLiteral("DAYYEAR")) * 3600 * row(QStringLiteral("HOURDAY")) * g / 1e6);
        break;
    }
    case AsphaltCrushing: {
        requireDust(row, QStringLiteral("Не выбран вид пыли"));
        const double c = row.Int(QStringLiteral("PORODA")) != 0 ? ref.Konc2 : ref.Konc1;
        const double v = std::trunc(ref.V);
        out.Accumulate(dust, v * c / 3600, hours * v * c / 1e6);
        break;
    }
    default:
        break;
    }
}

QStringList AsphaltProductivities()
{
    return {QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")};
}

int AsphaltProductivityOf(double kno2)
{
    return kno2 < 0.08 ? 0 : kno2 < 0.085 ? 1 : 2;
}

double AsphaltNitrogenFactor(int productivity)
{
    return productivity == 2 ? 0.085 : productivity == 1 ? 0.08 : 0.075;
}

QStringList AsphaltCleanings()
{
    return {QStringLiteral("Нет"), QStringLiteral("Циклоны"), QStringLiteral("Мокрый пылеуловитель"),
            QStringLiteral("Рукавный фильтр")};
}

int AsphaltCleaningOf(double npo)
{
    return npo < 0.75 ? 0 : npo < 0.85 ? 1 : npo < 0.95 ? 2 : 3;
}

double AsphaltCleaningEfficiency(int cleaning)
{
    static const double efficiencies[] = {0, 0.75, 0.85, 0.95};
    return cleaning >= 0 && cleaning < 4 ? efficiencies[cleaning] : 0;
}

int AsphaltDustOfMaterial(int material, int current)
{
    switch (material) {
    case 2:
    case 5:
        return 2907;
    case 3:
        return 2908;
    case 0:
    case 1:
    case 4:
        return 2909;
    default:
        return current;
    }
}

}   // namespace methodbook

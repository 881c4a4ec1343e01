#include "modules/hazard/core/fire/PoolFire.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

constexpr double G = 9.81;
const QString SuspiciousInputText = QStringLiteral("Проверьте корректность исходных данных");

int baseCode(int code)
{
    return code > 1000 ? code - 1000 : code;
}

// The colour with its red and blue bytes exchanged.
int swapRedBlue(int colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// A flux of 0 has no probit; its row gets 0.
double probitOf(double r, double q)
{
    return q > 0 ? HeatExposureProbit(EscapeExposure(r), q) : 0;
}

// The stored number as the level rows keep it: rounded to Decimals through its text.
double roundedText(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

}   // namespace

bool IsPoolWindCode(int methodCode)
{
    const int base = baseCode(methodCode);
    return base == 72 || base == 220;
}

bool HasPoolLevels(int methodCode)
{
    const int base = baseCode(methodCode);
    return base == 9 || base == 28 || base == 72 || base == 220;
}

double PoolDiameter(double area)
{
    return std::sqrt(4 * area / std::numbers::pi);
}

TPoolWind PoolWind(double burningRate, double diameter, double vapourDensity, double windSpeed)
{
    TPoolWind wind;
    const double v = burningRate * G * diameter / vapourDensity;
    wind.UStar = v == 0 || !std::isfinite(v) ? 0 : windSpeed / std::cbrt(v);
    if (wind.UStar > 10'000'000) {
        wind.UStar = 0;
        wind.Suspicious = true;
    } else if (wind.UStar < 0 || std::isnan(wind.UStar)) {
        wind.UStar = 1;
    }
    wind.ThetaDeg = wind.UStar >= 1 ? std::acos(1 / std::sqrt(wind.UStar)) * 180 / std::numbers::pi : 0;
    return wind;
}

double StillFlameHeight(double diameter, double burningRate, double airDensity)
{
    const double base = airDensity * std::sqrt(G * diameter);
    return base == 0 ? 0 : 42 * diameter * std::pow(burningRate / base, 0.61);
}

double WindFlameLength(double diameter, double burningRate, double airDensity, double uStar)
{
    if (uStar < 1)
        return StillFlameHeight(diameter, burningRate, airDensity);
    return 55 * diameter * std::pow(burningRate / (airDensity * std::sqrt(G * diameter)), 0.67) * std::pow(uStar, 0.21);
}

QString PoolLevelName(double level, int methodCode)
{
    static const std::array<const char*, 12> names{
        "Без негативных последствий в течение длительного времени",
        "Безопасно для человека в брезентовой одежде",
        "Непереносимая боль через 20-30 с, ожог 1 степени через 15-20 с, ожог 2 степени через 30-40 с",
        "Непереносимая боль через 3-5 с, ожог 1 степени через 6-8 с, ожог 2 степени через 12-16 с",
        "Воспламенение древесины с шероховатой поверхностью (влажность 12 %) при длительности облучения 15 мин",
        "Воспламенение древесины, окрашенной масляной краской по строганой поверхности; воспламенение фанеры",
        "Сталь: деформация элементов конструкции",
        "Сталь: разрушение элементов конструкции",
        "Полипропилен: воспламенение",
        "Полиэтилен: воспламенение",
        "Экструдированный полиметилметакрилат: воспламенение",
        "Экструдированный поливинилхлорид: воспламенение"};
    if (!HasPoolLevels(methodCode))
        return {};
    for (size_t i = 0; i < PoolLevels.size(); ++i)
        if (std::fabs(level - PoolLevels[i]) < 0.1)
            return QString::fromUtf8(names[i]);
    return {};
}

QStringList TPoolFire::Columns() const
{
    QStringList columns;
    for (const char* column : {"TG", "S1", "ANGLE_DELTA", "D", "HISP", "WIND_SPEED", "TVE", "C0", "S2", "V", "X", "K1",
                               "K2", "K3", "K4", "K5", "TME", "TVO", "TMO", "Q0", "K6", "K7", "K8", "QE1", "GMIN", "TOX",
                               "G1", "G2", "CP", "G", "CL02", "SF", "K10", "WIND_TEMP", "Z2", "WIND_DEGREE"})
        columns << QLatin1String(column);
    return columns;
}

QStringList TPoolFire::CheckParams(const TMethodRow& row) const
{
    const bool wind = IsPoolWindCode(row.MethodCode);
    const double half = row.Value(QStringLiteral("S1")) / 2;
    QStringList lines;
    if (row.Value(QStringLiteral("D")) == 0)
        lines << QStringLiteral("Pa - плотность окружающего воздуха");
    if (row.Value(QStringLiteral("S1")) == 0)
        lines << QStringLiteral("d - эффективный диаметр пролива");
    if (row.Value(QStringLiteral("X")) < half)
        lines << (wind ? QStringLiteral("X") : QStringLiteral("r"))
                + QStringLiteral(" - расстояние от геометрического центра пролива до облучаемого объекта меньше 1/2 диаметра пролива");
    if (row.Value(QStringLiteral("WIND_TEMP")) < half || row.Value(QStringLiteral("Z2")) < half)
        lines << (lines.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("- границы расчета меньше 1/2 диаметра пролива");
    if (row.Value(QStringLiteral("G")) == 0)
        lines << QStringLiteral("u - скорость движения человека");
    if (!wind && row.Value(QStringLiteral("V")) == 0)
        lines << QStringLiteral("Ef - среднеповерхностная интенсивность теплового излучения пламени");
    if (wind && row.Value(QStringLiteral("HISP")) == 0)
        lines << QStringLiteral("pn - плотность насыщенных паров топлива при температуре кипения");
    return lines;
}

QString TPoolFire::CheckParamsText(const QStringList& lines)
{
    return QStringLiteral("Необходимо указать или откорректировать значения следующих параметров:\r\n")
        + lines.join(QStringLiteral("\r\n"));
}

void TPoolFire::LocalCalcDiameter(TMethodRow& row) const
{
    row.Set(QStringLiteral("S1"), PoolDiameter(row.Value(QStringLiteral("TG"))));
}

QList<TFireMessage> TPoolFire::LocalCalcWind(TMethodRow& row) const
{
    const TPoolWind wind = PoolWind(row.Value(QStringLiteral("ANGLE_DELTA")), row.Value(QStringLiteral("S1")),
                                    row.Value(QStringLiteral("HISP")), row.Value(QStringLiteral("WIND_SPEED")));
    row.Set(QStringLiteral("TVE"), wind.UStar);
    row.Set(QStringLiteral("C0"), wind.ThetaDeg);
    return wind.Suspicious ? QList<TFireMessage>{{SuspiciousInputText}} : QList<TFireMessage>{};
}

QList<TFireMessage> TPoolFire::CalcFlame(TMethodRow& row) const
{
    const double d = row.Value(QStringLiteral("S1"));
    const double burning = row.Value(QStringLiteral("ANGLE_DELTA"));
    const double air = row.Value(QStringLiteral("D"));
    if (!IsPoolWindCode(row.MethodCode)) {
        row.Set(QStringLiteral("S2"), StillFlameHeight(d, burning, air));
        row.Set(QStringLiteral("TVE"), 1);
        return {};
    }
    if (row.IsNull(QStringLiteral("WIND_SPEED")))
        row.Set(QStringLiteral("WIND_SPEED"), 0);
    QList<TFireMessage> messages = LocalCalcWind(row);
    double length = WindFlameLength(d, burning, air, row.Value(QStringLiteral("TVE")));
    if (length > 10'000'000) {
        length = 0;
        messages << TFireMessage{SuspiciousInputText};
    }
    row.Set(QStringLiteral("S2"), length);
    return messages;
}

TFlameRadiation TPoolFire::CalcForX(const TMethodRow& row, double x, double firstLength) const
{
    return TiltedFlameRadiation(firstLength != 0 ? firstLength : row.Value(QStringLiteral("S2")),
                                row.Value(QStringLiteral("S1")), row.Value(QStringLiteral("V")), x,
                                row.Value(QStringLiteral("C0")));
}

double TPoolFire::personPercent(double probit) const
{
    return probit == 0 ? 0 : ProbitToPercent(1, probit);
}

void TPoolFire::calcAtX(TMethodRow& row, QList<TFireMessage>& messages) const
{
    const double x = row.Value(QStringLiteral("X"));
    if (IsPoolWindCode(row.MethodCode)) {
        const TFlameRadiation r = CalcForX(row, x, 0);
        const std::pair<const char*, double> values[] = {
            {"K2", r.a}, {"K3", r.b}, {"K4", r.A},  {"K5", r.B},  {"TME", r.C}, {"TVO", r.D}, {"TMO", r.E},
            {"Q0", r.F}, {"K6", r.Fv}, {"K7", r.Fh}, {"K8", r.Fq}, {"K1", r.Tau}, {"QE1", r.Q}};
        for (const auto& [column, value] : values)
            row.Set(QLatin1String(column), NanToZero(value));
        row.Set(QStringLiteral("GMIN"), EscapeExposure(x));
        if (row.Value(QStringLiteral("QE1")) != 0)
            row.Set(QStringLiteral("TOX"), probitOf(x, row.Value(QStringLiteral("QE1"))));
        return;
    }
    const TCylinderFactors f =
        UprightFlameFactors(row.Value(QStringLiteral("S2")), row.Value(QStringLiteral("S1")), x);
    row.Set(QStringLiteral("K2"), f.h);
    row.Set(QStringLiteral("K3"), f.S);
    row.Set(QStringLiteral("K4"), f.A);
    row.Set(QStringLiteral("K5"), f.B);
    const double frequency = row.Value(QStringLiteral("CP"));
    if (!f.Valid) {
        for (const char* column : {"K6", "K7", "K8", "QE1"})
            row.Set(QLatin1String(column), 0);
        row.Set(QStringLiteral("G1"), 100);
        row.Set(QStringLiteral("G2"), frequency);
        messages << TFireMessage{QStringLiteral("Фактор облученности для данного расстояния не может быть определен."), true};
        return;
    }
    const double q = NanToZero(row.Value(QStringLiteral("V")) * f.Fq * row.Value(QStringLiteral("K1")));
    row.Set(QStringLiteral("K6"), NanToZero(f.Fv));
    row.Set(QStringLiteral("K7"), NanToZero(f.Fh));
    row.Set(QStringLiteral("K8"), NanToZero(f.Fq));
    row.Set(QStringLiteral("QE1"), q);
    row.Set(QStringLiteral("GMIN"), EscapeExposure(x));
    const double probit = probitOf(x, q);
    row.Set(QStringLiteral("TOX"), probit);
    const double percent = personPercent(probit);
    row.Set(QStringLiteral("G1"), percent);
    row.Set(QStringLiteral("G2"), frequency * percent / 100);
}

QList<TFireMessage> TPoolFire::Calculate(TMethodRow& row) const
{
    LocalCalcDiameter(row);
    QList<TFireMessage> messages = LocalCalcWind(row);
    if (row.Value(QStringLiteral("X")) == 0)
        row.Set(QStringLiteral("X"), row.Value(QStringLiteral("WIND_TEMP")));
    const QStringList failed = CheckParams(row);
    if (!failed.isEmpty()) {
        messages << TFireMessage{CheckParamsText(failed)};
        SaveMethodRow(row);
        return messages;
    }
    messages << CalcFlame(row);
    if (!IsPoolWindCode(row.MethodCode))
        row.Set(QStringLiteral("K1"), FlameTransmittance(row.Value(QStringLiteral("X")), row.Value(QStringLiteral("S1"))));
    if (row.Value(QStringLiteral("S1")) != 0 && row.Value(QStringLiteral("S2")) != 0)
        calcAtX(row, messages);
    SaveMethodRow(row);
    if (!CalcAdditional(row))
        messages << TFireMessage{NegativeStepText};
    else if (HasPoolLevels(row.MethodCode))
        GetLevels(row);
    return messages;
}

std::vector<TPoolTableRow> TPoolFire::DistanceTable(const TMethodRow& row) const
{
    std::vector<TPoolTableRow> rows;
    const double start = row.Value(QStringLiteral("WIND_TEMP"));
    const double step = row.Value(QStringLiteral("WIND_DEGREE"));
    const double end = row.Value(QStringLiteral("Z2"));
    const double ef = row.Value(QStringLiteral("V"));
    const double d = row.Value(QStringLiteral("S1"));
    const double height = row.Value(QStringLiteral("S2"));
    const double volume = row.Value(QStringLiteral("K10"));
    if (step <= 0 || end == 0 || ef == 0 || d == 0)
        return rows;
    const bool wind = IsPoolWindCode(row.MethodCode);
    const double still = StillFlameHeight(d, row.Value(QStringLiteral("ANGLE_DELTA")), row.Value(QStringLiteral("D")));
    const auto uprightFlux = [&](double h, double r) {
        return h == 0 ? 0 : ef * UprightFlameFactors(h, d, r).Fq * FlameTransmittance(r, d);
    };
    const int increment = ColourIncrement((end - start) / step);
    int colour = TableRed;
    for (double r = start; r <= end; r += step) {
        TPoolTableRow line;
        line.R = r;
        if (wind) {
            const TFlameRadiation radiation = CalcForX(row, r, 0);
            line.Tau = radiation.Tau;
            line.Q = radiation.Q;
            line.QStill = CalcForX(row, r, still).Q;
        } else {
            line.Tau = FlameTransmittance(r, d);
            line.Q = uprightFlux(height, r);
            line.QStill = uprightFlux(still, r);
        }
        if (still == 0)
            line.QStill = line.Q;
        if (line.Q >= 0 || line.QStill != 0) {
            line.Probit = probitOf(r, line.Q);
            line.ProbitStill = line.QStill != 0 ? probitOf(r, line.QStill) : 0;
            line.Percent = personPercent(line.Probit);
            line.PercentStill = personPercent(line.ProbitStill);
            line.Equipment = volume != 0;
            if (line.Equipment && line.Q > 0) {
                line.EquipmentProbit = EquipmentFailureProbit(Equipment, line.Q, volume);
                line.EquipmentPercent = personPercent(line.EquipmentProbit);
            }
            line.Colour = r <= step ? TableRed : (step < end - r ? colour : TableGreen);
            rows.push_back(line);
            colour = NextColour(colour, increment);
        }
    }
    return rows;
}

bool TPoolFire::CalcAdditional(const TMethodRow& row) const
{
    if (row.Value(QStringLiteral("WIND_DEGREE")) < 0)
        return false;
    DeleteAddonsRows(row.Id);
    for (const TPoolTableRow& line : DistanceTable(row)) {
        TAddonsValues values{{QStringLiteral("VAR1"), line.R},           {QStringLiteral("VAR2"), line.Colour},
                             {QStringLiteral("VAR3"), line.Percent},     {QStringLiteral("VAR4"), line.Tau},
                             {QStringLiteral("VAR5"), line.Q},           {QStringLiteral("VAR8"), line.Probit},
                             {QStringLiteral("VAR9"), line.ProbitStill}, {QStringLiteral("VAR10"), line.QStill},
                             {QStringLiteral("VAR12"), line.PercentStill}};
        if (line.Equipment)
            values << std::pair{QStringLiteral("VAR13"), QVariant(line.EquipmentProbit)}
                   << std::pair{QStringLiteral("VAR14"), QVariant(line.EquipmentPercent)};
        InsertAddonsRow(row.Id, values);
    }
    return true;
}

std::vector<TPoolLevelRow> TPoolFire::Levels(const std::vector<std::pair<double, double>>& distanceAndQ,
                                             int methodCode) const
{
    // Legend panel of each level by its index: DPnn as nn / 10, or a fixed colour below 0.
    constexpr std::array<int, 12> mainPanels{1, -65535, 9, -255, 7, 8, 9, 10, 3, 5, 4, 6};
    constexpr std::array<int, 12> gostPanels{1, 3, 5, 7, 7, 8, 9, 10, 3, 5, 4, 6};
    const auto& panels = baseCode(methodCode) == 28 ? gostPanels : mainPanels;
    std::vector<TPoolLevelRow> levels;
    for (size_t i = 0; i < PoolLevels.size(); ++i) {
        double best = 0, bestDifference = 999'999;
        for (const auto& [distance, q] : distanceAndQ) {
            const double difference = std::fabs(q - PoolLevels[i]);
            if (difference < bestDifference) {
                bestDifference = difference;
                best = distance;
            }
        }
        const int panel = panels[i];
        const int colour = panel < 0 ? -panel : Legend.DP[size_t(panel)];
        levels.push_back({PoolLevels[i], best, int(i), swapRedBlue(colour)});
    }
    return levels;
}

void TPoolFire::GetLevels(const TMethodRow& row) const
{
    if (!HasPoolLevels(row.MethodCode))
        return;
    std::vector<std::pair<double, double>> table;
    for (const QVariantList& line :
         DM->GetRows(QStringLiteral("select VAR1, VAR5 from HELDRA_ADDONS where IDM=? order by VAR1"), {row.Id}))
        table.emplace_back(line.value(0).toDouble(), line.value(1).toDouble());
    DM->ExecSql(QStringLiteral("delete from HELDRA_ANIMATION where IDM=?"), {row.Id});
    for (const TPoolLevelRow& level : Levels(table, row.MethodCode))
        DM->ExecSql(QStringLiteral("insert into HELDRA_ANIMATION (ID, IDM, G, SF, FTIME, SCOLOR) values (?, ?, ?, ?, ?, ?)"),
                    {DM->NewId(), row.Id, roundedText(level.Level, 2), roundedText(level.Distance, 3),
                     QString::number(level.Index), level.SColour});
}

}   // namespace heldra

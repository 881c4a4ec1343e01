#include "modules/waste/core/standards/WasteMethods.h"

namespace waste {

namespace {

const char* const MethodItems[MethodCount] = {
    ("Справочные материалы удельных нормативов образования отходов по продукции,технике,транспорту,"
     "оборудованию,стоков и т.д."),
    "Справочные материалы удельных нормативов образования отходов по сырью",
    "Расчетно-аналитический метод на единицу производимой продукции",
    "Расчетно-аналитический метод на единицу используемого сырья",
    "Экспериментальный метод",
    "Статистический метод на единицу используемой продукции",
    "Статистический метод на единицу используемого сырья",
    "Расчет объемов образования отхода на основании методик",
    "Образование бытовых отходов",
    "Расчет количества отходов статистическим методом",
    "Материально сырьевой баланс. Расчет по сырью и материалам",
    "Материально сырьевой баланс. Расчет по количеству выпускаемой продукции",
    "Расчет по износу материалов и изделий",
    "Расчет по количеству отходов от выпускаемой пордукции",
};

const QString ZeroConsumptionNorm = QStringLiteral("Норма расхода сырья (N) не может быть равна 0");

}   // namespace

QString MethodName(int method)
{
    return method >= 1 && method <= MethodCount ? QString::fromUtf8(MethodItems[method - 1]) : QString();
}

QStringList MethodNames()
{
    QStringList names;
    for (int method = 1; method <= MethodCount; ++method)
        names.append(MethodName(method));
    return names;
}

TCalcOutcome RunMethod(int method, TCalcValues& values)
{
    auto& n = values.N;
    TCalcOutcome outcome;
    double r = 0;
    // Every method but the household one derives NT from its amount, also after a warning.
    outcome.TonnesReady = method == HouseholdMethod || method < 1 || method > MethodCount || method == OutsideMethod;
    switch (method) {
    case 1:
    case 2: {
        const double divisor = values.KEI2 == PercentStandardUnit ? 100 : 1;
        r = n[2] * n[1] / divisor;
        n[3] = r;
        break;
    }
    case 3:
        n[3] = 0;
        if (n[2] == 0) {
            outcome.Warning = ZeroConsumptionNorm;
            break;
        }
        n[6] = n[5] / n[2];
        n[7] = n[2] * (1 - n[6]) - n[4];
        r = n[1] * n[7];
        n[3] = r;
        break;
    case 4:
        n[3] = 0;
        if (n[2] == 0) {
            outcome.Warning = ZeroConsumptionNorm;
            break;
        }
        n[6] = n[5] / n[2];
        n[7] = n[4] / n[2];
        n[8] = n[2] * (1 - n[6]) - n[4];
        n[9] = ((1 - n[7]) - n[6]) * 100;
        r = n[1] * n[9] / 100;
        n[3] = r;
        break;
    case 5:
        n[3] = 0;
        if (n[2] == 0 || n[1] == 0) {
            outcome.Warning = QStringLiteral("Масса сырья, материалов и объем продукции для расчета норматива (Qпр) не "
                                             "могут быть равны 0");
            break;
        }
        n[5] = n[4] * 100 / n[2];
        n[6] = n[5] != 0 ? n[4] * (100 - n[5]) / n[5] : 0;
        n[7] = n[6] / n[1];
        r = n[8] * n[7];
        n[3] = r;
        break;
    case 6:
        n[3] = 0;
        if (n[4] == 0 || n[5] == 0) {
            outcome.Warning = QStringLiteral("Nп и Kм не могут быть равны 0");
            break;
        }
        n[6] = n[2] / (n[4] * n[5]);
        r = n[1] * n[6];
        n[3] = r;
        break;
    case 7:
        n[3] = 0;
        if (n[1] == 0) {
            outcome.Warning = QStringLiteral("Масса перерабатываемого сырья и материалов при производстве продукции "
                                             "(Qc) не может быть равна 0");
            break;
        }
        n[4] = n[2] / n[1];
        r = n[5] * n[4];
        n[3] = r;
        break;
    case HouseholdMethod:
        r = values.NT;
        break;
    case StatisticalYearsMethod:
        r = (n[1] + n[4] + n[6]) / 3;
        n[3] = r;
        break;
    case 11:
    case 12:
        r = n[1] - n[2] - n[4] - n[5] - n[6];
        n[3] = r;
        break;
    case 13:
    case 14:
        r = n[4] != 0 ? n[1] / n[4] : 0;
        n[3] = r;
        break;
    default:
        break;
    }
    outcome.Amount = r;
    return outcome;
}

double TonnesOf(double amount, int unit, double density, double pieceWeight)
{
    if (unit == CubicMetreUnit)
        return density * amount;
    if (unit == PieceUnit)
        return pieceWeight * amount;
    return amount;
}

TOutsideOutcome OutsideMethodOutcome(int wasteUnit, const TOutsideMethodRow& row)
{
    TOutsideOutcome outcome;
    outcome.Amount = row.KOLOT;
    double tonnes = row.VESOT;
    if (wasteUnit == TonneUnit) {
        outcome.Amount = tonnes;
    } else if (row.KOD == 1 || row.KOD == 3 || row.KOD == 4 || row.KOD == 45) {
        if (outcome.Amount != 0) {
            outcome.Factor = tonnes / outcome.Amount;
            outcome.TonnesReady = true;
        }
    } else {
        tonnes = 0;
    }
    outcome.Tonnes = tonnes;
    return outcome;
}

QString MethodRefusal(int method, bool hasProduct, bool hasRawMaterial)
{
    const bool needsProduct = method == 1 || method == 3 || method == 6;
    const bool needsRawMaterial = method == 2 || method == 4 || method == 7;
    if (needsProduct && !hasProduct) {
        const QString name = method == 1 ? QStringLiteral("Справочные материалы удельных нормативов образования "
                                                          "отходов\r\nпо продукции,технике,транспорту,оборудованию,"
                                                          "стоков и т.д.")
                                         : MethodName(method);
        return name + QStringLiteral("\r\nне могут быть использованы, т.к. продукция не выбрана");
    }
    if (needsRawMaterial && !hasRawMaterial)
        return MethodName(method) + QStringLiteral("\r\nне могут быть использованы, т.к. сырье не выбрано");
    return {};
}

TGroupStandard CalcGroupStandard(const QList<TGroupSource>& sources)
{
    double standards = 0;   // the sum of N x q
    double net = 0;         // the sum of (P + Hп) x q
    double amount = 0;      // the sum of q
    TGroupStandard group;
    for (const TGroupSource& source : sources) {
        standards += source.Q * source.N;
        net += (source.P + source.Losses) * source.Q;
        amount += source.Q;
        group.Unit = source.StandardUnit;
    }
    if (amount == 0)
        return group;
    group.Norm = (standards - net) / amount;
    for (const TGroupSource& source : sources)
        group.Fact += source.Q * group.Norm;
    return group;
}

bool GroupStandardOffered(const QList<TMethodUnits>& rows)
{
    QList<TMethodUnits> distinct;
    for (const TMethodUnits& row : rows)
        if (!distinct.contains(row))
            distinct.append(row);
    return distinct.size() == 1 && distinct.first().Method == 3;
}

}   // namespace waste

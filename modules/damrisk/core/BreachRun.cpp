/*
 * Checks the input row, converts it and runs the three stages of the dam-breach calculation in
 * order. Each later stage starts from the results of the one before, so a stage that throws or
 * yields unusable numbers ends the run. The reason then goes into run.Stop as a message for the
 * user, while the results of the earlier stages stay in run.
 */
#include "modules/damrisk/core/BreachRun.h"

#include "platform/text/Exception.h"

namespace damrisk {

namespace {

const QString MessageCaption = QStringLiteral("Сообщение");

// For a stage that threw. The argument is the ordinal in the form that fits the sentence, such as
// "первом".
TRunMessage StageFailed(const char* stage)
{
    return {QStringLiteral("Неизвестная ошибка в расчетах на %1 этапе\nПроверьте исходные данные").arg(QString::fromUtf8(stage)),
            MessageCaption};
}

// For a stage that ran to its end but whose results cannot start the next one.
TRunMessage BadDataAfter(const char* stage)
{
    return {QStringLiteral("Некорректные данные после расчета на %1 этапе\nПроверьте исходные данные").arg(QString::fromUtf8(stage)),
            MessageCaption};
}

// Not negative and a number (NaN compares false).
bool Sound(double value)
{
    return value >= 0;
}

}   // namespace

// Collects all the problems in the order of the table instead of stopping at the first. Zero
// passes; a missing, negative or NaN value is reported.
QStringList BreachInputProblems(const TBreachRow& row, bool hasAreaRows, bool hasSections)
{
    struct TCheck
    {
        const std::optional<double>& Value;
        const char* Empty;
        const char* Negative;
    };
    const TCheck checks[] = {
        {row.HMAX, "Не задан максимальный уровень вытеакния отходов", "Некорректно задан максимальный уровень вытеакния отходов"},
        {row.L0, "Не задана ширина гребня дамбы", "Некорректно задана ширина гребня дамбы"},
        {row.MOTK, "Не задано заложение внутреннего откоса дамбы", "Некорректно задано заложение внутреннего откоса дамбы"},
        {row.NOTK, "Не задано заложение внешнего откоса дамбы", "Некорректно задано заложение внешнего откоса дамбы"},
        {row.LD0, "Не задана длина внешнего откоса дамбы", "Некорректно задана длина внешнего откоса дамбы"},
        {row.RO_S, "Не задана плотность частиц грунта", "Некорректно задана плотность частиц грунта"},
        {row.RO_D, "Не задана средняя плотность сухого грунта", "Некорректно задана средняя плотность сухого грунта"},
        {row.RO_J, "Не задана плотность жидких отходов", "Некорректно задана плотность жидких отходов"},
        {row.NU, "Не задан кинематический коэффициент вязкости жидких отходов",
         "Некорректно задан кинематический коэффициент вязкости жидких отходов"},
        {row.D, "Не задан средневзвешенный размер частиц грунта", "Некорректно задан средневзвешенный размер частиц грунта"},
        {row.GT, "Не задан тип грунта", "Некорректно задан тип грунта"},
        {row.CH, "Не задано нормативное удельное сцеплдение грунта", "Некорректно задано нормативное удельное сцеплдение грунта"},
        {row.MAXF, "Не задана площадь хранилища при максимальном заполнении",
         "Некорректно задана площадь хранилища при максимальном заполнении"},
        {row.MINF, "Не задана площадь хранилища при максимальной глубине вытекания",
         "Некорректно задана площадь хранилища при максимальной глубине вытекания"},
        {row.MAXV, "Не задан объем хранилища при максимальном заполнении",
         "Некорректно задан объем хранилища при максимальном заполнении"},
    };
    QStringList problems;
    for (const TCheck& check : checks) {
        // The test for a missing value must come first, since an empty optional may not be
        // dereferenced.
        if (!check.Value)
            problems << QString::fromUtf8(check.Empty);
        else if (!Sound(*check.Value))
            problems << QString::fromUtf8(check.Negative);
    }
    if (!hasAreaRows)
        problems << QStringLiteral("Не задано распределение площади от глубины");
    if (!hasSections)
        problems << QStringLiteral("Не заданы створы растекания по трассе");
    return problems;
}

TBreachInput BreachInputOf(const TBreachRow& row, const TBreachParams& params, int mode, std::vector<TAreaRow> area)
{
    TBreachInput in;
    // A missing value becomes 0 and can no longer be told from an entered 0, which is why
    // BreachInputProblems looks at the row and not at this result.
    const auto value = [](const std::optional<double>& v) { return v.value_or(0); };
    in.HMAX = value(row.HMAX);
    in.L0 = value(row.L0);
    in.MOTK = value(row.MOTK);
    in.NOTK = value(row.NOTK);
    in.RO_S = value(row.RO_S);
    in.RO_D = value(row.RO_D);
    in.RO_J = value(row.RO_J);
    in.NU = value(row.NU);
    in.D = value(row.D);
    // The fraction is cut off, so 1.9 becomes soil type 1.
    in.GT = int(value(row.GT));
    in.CH = value(row.CH);
    in.MAXF = value(row.MAXF);
    in.MAXV = value(row.MAXV);
    in.Y0 = value(row.Y0);
    in.B0 = value(row.B0);
    in.H0 = value(row.H0);
    in.DY0 = value(row.DY0);
    in.F = params;
    in.Mode = mode;
    // LD0 and MINF have no field in the input; RunBreachStages takes the slope length as its
    // separate argument ld0.
    in.Area = std::move(area);
    return in;
}

void RunBreachStages(const TBreachInput& input, double ld0, const std::vector<TSectionRow>& sections,
                     const TAskStop& askStop, TBreachRun& run)
{
    run.Steps.clear();
    // Only the flags of the later stages are cleared here; their other fields keep earlier values
    // until they are overwritten.
    run.Stage2.Done = false;
    run.Stage3.Done = false;
    run.Stop.reset();
    try {
        CalcBreachFormation(input, run.Steps, askStop);
    } catch (const Exception&) {
        run.Stop = StageFailed("первом");
        return;
    }
    // Without a step past the initial one there is no maximum to start stage 2 from.
    if (run.Steps.size() < 2)
        return;
    try {
        // Has to come before CalcToeFlow, which goes on working with the same Stage2.
        if (!SelectMaximumSteps(run.Steps, run.Stage2)) {
            run.Stop = BadDataAfter("первом");
            return;
        }
        CalcToeFlow(run.Stage2, input.NOTK, ld0);
    } catch (const Exception&) {
        run.Stop = StageFailed("втором");
        return;
    }
    TStep3& stage = run.Stage3;
    // The valley flow starts from the maxima of stage 2, and its discharge from the variant that
    // carries the full outflow.
    stage.h0 = run.Stage2.hMax;
    stage.u0 = run.Stage2.uMax;
    stage.b0 = run.Stage2.bEnd;
    stage.QP = run.Stage2.Calc[0].Q;
    // Catches results that raised no exception, such as a NaN velocity or a negative depth; zero
    // passes.
    if (!(Sound(stage.h0) && Sound(stage.u0) && Sound(stage.b0) && Sound(stage.QP))) {
        run.Stop = BadDataAfter("втором");
        return;
    }
    try {
        stage.rho = ValleyDensity(input.F.F7, input.RO_S, input.RO_J);
        // Missing sections stop the run only here, so the results of the first two stages remain
        // available. This message has an empty caption, unlike the others.
        if (sections.empty()) {
            run.Stop = TRunMessage{QStringLiteral("Нет описания участков лога расстекания"), QString()};
            return;
        }
        LoadValleySections(stage, sections);
        CalcValleyFlow(stage, input.F.F5, input.F.F6);
    } catch (const Exception&) {
        run.Stop = StageFailed("третьем");
    }
}

}   // namespace damrisk

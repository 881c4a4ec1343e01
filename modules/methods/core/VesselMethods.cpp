// The vessel methods: gas separators and drain tanks with their lists of pollutants.

#include "modules/methods/core/TankMethods.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/core/VesselCalc.h"

namespace methodbook {

namespace {

// Shared by both lists, whose function-local statics take it at the first call of List(). It is
// initialised with this unit's other globals, so List() must not be called from the initialiser of
// a global in another unit.
const QString PollutantPickSql = QStringLiteral("select KDZV, NZV as NAME from METSPRSEPAR order by KDZV");

// An absent value becomes an invalid QVariant, distinct from a computed 0; this is how a leak too
// small to count empties its columns.
QVariant Optional(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant();
}

// Stops at the first column that is 0 or negative.
bool AllPositive(const TInputRow& row, std::initializer_list<const char*> columns)
{
    for (const char* column : columns)
        if (row(QLatin1String(column)) <= 0)
            return false;
    return true;
}

// ---- separators ----

class TSeparatorMethod final : public TTankMethod
{
public:
    int Number() const override { return 4; }
    QString Caption() const override { return QStringLiteral("Расчет сепараторов"); }
    QString Table() const override { return QStringLiteral("PARSEPAR"); }
    QString HelpFile() const override { return QStringLiteral("Separ"); }
    std::vector<std::pair<QString, double>> Defaults() const override
    {
        // VARZ 0 selects the equation of state in ListEdited; M starts above 0 because
        // CanCalculate asks for that.
        return {{QStringLiteral("VARZ"), 0}, {QStringLiteral("M"), 0.1}};
    }
    std::vector<TTankField> Fields() const override
    {
        // The order of the VARZ choices carries meaning: ListEdited takes 0 for the equation, the
        // first entry here.
        return {EditField("CIST", QStringLiteral("Количество")),
                EditField("OBAPP", QStringLiteral("Объем аппарата, м3")),
                EditField("OBJ", QStringLiteral("Объем жидкости в аппарате, м3")),
                EditField("ATD", QStringLiteral("Давление в аппарате, атм")),
                EditField("TE", QStringLiteral("Температура в сепараторе, °С")),
                EditField("VR", QStringLiteral("Время работы, ч/год")),
                ChoiceField("VARZ", QStringLiteral("Расчет коэффициента сжимаемости"),
                            {QStringLiteral("По уравнению Редлиха-Квонга "), QStringLiteral("По диаграмме")}),
                EditField("M", QStringLiteral("Коэффициент негерметичности"))};
    }
    const TTankList* List() const override
    {
        // Column names and captions are matched by position, eleven of each, so one cannot be
        // added without the other. The left joins keep a pollutant that the book lacks, with its
        // book columns null. TR and PR are rounded figures for display; ListEdited works from T
        // and P themselves, which is why the select returns them too. Calculate and Print run this
        // same select, so a column removed here is lost to them as well.
        static const TTankList list{
            QStringLiteral("Состав среды"),
            QStringLiteral("PARSEPARZV"),
            QStringLiteral("select Z.KDZV, Z.NZV, Z.OB, Z.ATD, Z.MOLM, S.MOLM as MLM, S.P, S.T, iif(S.T > 0, round((A.TE + 273) "
                           "/ S.T, 3), null) as TR, iif(S.P > 0, round(A.ATD / S.P, 3), null) as PR, Z.Z, Z.MD, Z.VBR, Z.MOS, "
                           "Z.MOG from PARSEPARZV Z left join METSPRSEPAR S on S.KDZV = Z.KDZV left join PARSEPAR A on A.ID = "
                           "Z.ID where Z.ID = :ID order by Z.KDZV"),
            {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("OB"), QStringLiteral("ATD"), QStringLiteral("MOLM"),
             QStringLiteral("MLM"), QStringLiteral("TR"), QStringLiteral("PR"), QStringLiteral("Z"), QStringLiteral("MOS"),
             QStringLiteral("MOG")},
            {QStringLiteral("Код"), QStringLiteral("Наименование"), QStringLiteral("Содержание, % об."),
             QStringLiteral("Парциальное давление, атм"), QStringLiteral("Молярная масса"), QStringLiteral("Молярная масса (справ.)"),
             QStringLiteral("Tr"), QStringLiteral("Pr"), QStringLiteral("Коэффициент сжимаемости"), QStringLiteral("Выброс, г/с"),
             QStringLiteral("Выброс, т/год")},
            {QStringLiteral("OB"), QStringLiteral("ATD"), QStringLiteral("MOLM"), QStringLiteral("Z")},
            PollutantPickSql,
            QStringLiteral("NZV"),
            {std::begin(VesselDefaultPollutants), std::end(VesselDefaultPollutants)},
            1,
            -1};
        return &list;
    }
    // The factor by Redlich–Kwong of every row (a row change), or of the typed row; by the diagram
    // only a typed row without a factor gets it.
    QHash<int, QHash<QString, QVariant>> ListEdited(const TInputRow& row, const std::vector<QVariantMap>& rows,
                                                    int kdzv) const override
    {
        QHash<int, QHash<QString, QVariant>> changes;
        const bool byEquation = row.Int(QStringLiteral("VARZ")) == 0;
        for (const QVariantMap& r : rows) {
            const int code = static_cast<int>(RowNumber(r, QStringLiteral("KDZV")));
            const bool typed = kdzv == code;
            // A kdzv of 0 stands for a change of the vessel's row, another value for the pollutant
            // just typed. With the equation, 0 lets every row through and 415 only row 415. With
            // the diagram, 415 passes only while its Z is null, so a factor read off the diagram
            // by the user is not overwritten.
            if (!(byEquation && (typed || kdzv == 0)) && !(typed && r.value(QStringLiteral("Z")).isNull()))
                continue;
            const double z = SeparatorZ(row(QStringLiteral("TE")), row(QStringLiteral("ATD")), RowNumber(r, QStringLiteral("T")),
                                        RowNumber(r, QStringLiteral("P")));
            // Only a factor that differs is reported, so an edit without effect leaves the hash
            // empty. Null is asked first because RowNumber gives a plain number, which cannot show
            // that the factor is absent.
            if (r.value(QStringLiteral("Z")).isNull() || RowNumber(r, QStringLiteral("Z")) != z)
                changes[code].insert(QStringLiteral("Z"), z);
        }
        return changes;
    }
    bool CanCalculate(const TInputRow& row, int) const override
    {
        // Volume and pressure are the values CalculateSeparator would stop at when 0, so the usual
        // gaps are caught before it runs. TE has to be above 0 °C as well.
        return AllPositive(row, {"OBAPP", "ATD", "M", "TE"}) && WholePositive(row(QStringLiteral("CIST"))) &&
               WholePositive(row(QStringLiteral("VR")));
    }
    TTankOutput Calculate(const TInputRow& row, const TReferenceReader& read, std::int64_t id) const override
    {
        std::vector<TSeparatorComponent> components;
        // Kept in step with components and, after the calculation, with result.Components: one
        // index means the same pollutant in all three.
        std::vector<int> codes;
        for (const QVariantMap& r : read(List()->Sql, {IdParam(id)})) {
            codes.push_back(static_cast<int>(RowNumber(r, QStringLiteral("KDZV"))));
            // The braces fill TSeparatorComponent by position. Its last five members are all
            // doubles, so a changed order there would still compile and swap values silently.
            components.push_back({codes.back(), r.value(QStringLiteral("NZV")).toString(), RowNumber(r, QStringLiteral("OB")),
                                  RowNumber(r, QStringLiteral("ATD")), RowNumber(r, QStringLiteral("MOLM")),
                                  RowNumber(r, QStringLiteral("MLM")), RowNumber(r, QStringLiteral("Z"))});
        }
        const TSeparatorResult result = CalculateSeparator(row, components);
        TTankOutput out;
        // Copies just the base part, the booked pollutants and the Print figures; the results of
        // single components do not fit in it and go through ListChanges below.
        static_cast<TCalcOutput&>(out) = result;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const TVesselComponentResult& r = result.Components[i];
            // The book's molar mass becomes the row's own when the row had none, and later runs
            // then prefer it to the book. This stands before the test of Calculated, so a
            // component skipped for its small Z still receives its mass.
            if (components[i].Ob > 0 && components[i].Molm <= 0)
                out.ListChanges[codes[i]].insert(QStringLiteral("MOLM"), r.Molm);
            // A component without content or without a usable Z keeps the pressure and emissions
            // it had.
            if (!r.Calculated)
                continue;
            auto& change = out.ListChanges[codes[i]];
            change.insert(QStringLiteral("ATD"), r.Atd);
            change.insert(QStringLiteral("MD"), r.Md);
            // The three emissions are empty together when the leak is below the smallest one, and
            // that clears the figures of an earlier run.
            change.insert(QStringLiteral("VBR"), Optional(r.Vbr));
            change.insert(QStringLiteral("MOS"), Optional(r.Mos));
            change.insert(QStringLiteral("MOG"), Optional(r.Mog));
        }
        return out;
    }
    TTankPrint Print(const TInputRow&, const TReferenceReader&, std::int64_t, const QMap<QString, double>& values) const override
    {
        TTankPrint print;
        print.Template = QStringLiteral("RastSepar.dbr");
        // The names have to match those CalculateSeparator puts in its Print; a name that is
        // absent from values prints as 0.
        print.Numbers = {{QStringLiteral("FI"), values.value(QStringLiteral("FI"))},
                         {QStringLiteral("Vpg"), values.value(QStringLiteral("Vpg"))}};
        print.Queries.push_back({3, List()->Sql, {}});
        return print;
    }
};

// ---- drain tanks ----

class TDrainTankMethod final : public TTankMethod
{
public:
    int Number() const override { return 8; }
    QString Caption() const override { return QStringLiteral("Расчет выбросов от дренажных емкостей"); }
    QString Table() const override { return QStringLiteral("DREMK"); }
    QString HelpFile() const override { return QStringLiteral("DrEmk"); }
    std::vector<std::pair<QString, double>> Defaults() const override
    {
        // TIP 0 is the horizontal tank, whose evaporating surface depends on DL.
        return {{QStringLiteral("TIP"), 0}, {QStringLiteral("CIST"), 1}};
    }
    QStringList ZeroAsEmpty() const override { return {QStringLiteral("CIST")}; }
    std::vector<TTankField> Fields() const override
    {
        // As with VARZ, the order of the TIP choices is part of the calculation:
        // CalculateDrainTank treats 0 as horizontal and any other value as vertical.
        return {EditField("CIST", QStringLiteral("Количество")),
                ChoiceField("TIP", QStringLiteral("Тип емкости"), {QStringLiteral("Горизонтальная"), QStringLiteral("Вертикальная")}),
                EditField("DL", QStringLiteral("Длина цилиндрической части емкости, м")),
                EditField("DI", QStringLiteral("Внутренний диаметр емкости, м")),
                EditField("OBAPP", QStringLiteral("Объем емкости, м3")),
                EditField("OBJ", QStringLiteral("Объем жидкости, м3")),
                EditField("ZTR", QStringLiteral("Длина дыхательной трубы, мм")),
                EditField("DTR", QStringLiteral("Диаметр дыхательной трубы, мм")),
                EditField("TE", QStringLiteral("Температура жидкости, °С")),
                EditField("VR", QStringLiteral("Время работы, ч/год"))};
    }
    const TTankList* List() const override
    {
        // Seven columns match seven captions by position. MLM and D0 are selected without being
        // shown, because Components needs them. Print edits this text by replacing " order by", so
        // it must keep a where clause followed by exactly one lower-case " order by".
        static const TTankList list{
            QStringLiteral("Загрязняющие вещества жидкости"),
            QStringLiteral("DREMKZV"),
            QStringLiteral("select Z.KDZV, Z.NZV, Z.PR, Z.ATD, Z.MOLM, S.MOLM as MLM, S.D0, Z.D0I, Z.DTI, Z.MOLD, Z.VI, Z.VBR, "
                           "Z.MOS, Z.MOG from DREMKZV Z left join METSPRSEPAR S on S.KDZV = Z.KDZV where Z.ID = :ID order by Z.KDZV"),
            {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("PR"), QStringLiteral("ATD"), QStringLiteral("MOLM"),
             QStringLiteral("MOS"), QStringLiteral("MOG")},
            {QStringLiteral("Код"), QStringLiteral("Наименование"), QStringLiteral("Содержание, %"),
             QStringLiteral("Давление насыщенных паров, мм рт.ст."), QStringLiteral("Молярная масса"), QStringLiteral("Выброс, г/с"),
             QStringLiteral("Выброс, т/год")},
            {QStringLiteral("PR"), QStringLiteral("ATD"), QStringLiteral("MOLM")},
            PollutantPickSql,
            QStringLiteral("NZV"),
            {std::begin(VesselDefaultPollutants), std::end(VesselDefaultPollutants)},
            1,
            -1};
        return &list;
    }
    bool CanCalculate(const TInputRow& row, int) const override
    {
        // DL and CIST are not asked for: the length matters to a horizontal tank alone, and a zero
        // count gives zero emissions without a stop. DI, OBAPP and DTR are the ones
        // CalculateDrainTank refuses at 0.
        return AllPositive(row, {"DI", "OBAPP", "OBJ", "TE", "ZTR", "DTR"}) && WholePositive(row(QStringLiteral("VR")));
    }
    TTankOutput Calculate(const TInputRow& row, const TReferenceReader& read, std::int64_t id) const override
    {
        std::vector<int> codes;
        // Components fills codes as it reads, so both vectors and the result share one index.
        std::vector<TDrainComponent> components = Components(read, id, codes);
        const TDrainResult result = CalculateDrainTank(row, components);
        TTankOutput out;
        static_cast<TCalcOutput&>(out) = result;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const TDrainComponentResult& r = result.Components[i];
            auto& change = out.ListChanges[codes[i]];
            // Unlike a separator's skipped component, one without content loses its two emission
            // columns, so no figures of an earlier run remain in them; its other columns are
            // untouched.
            if (components[i].Pr <= 0) {
                change.insert(QStringLiteral("MOS"), QVariant());
                change.insert(QStringLiteral("MOG"), QVariant());
                continue;
            }
            // MOLM is the mass actually used, so a value taken from the book is stored as the
            // row's own and goes before the book next time.
            const std::pair<const char*, double> values[] = {{"MOLM", r.Molm}, {"D0I", r.D0i}, {"DTI", r.Dti},
                                                             {"MOLD", r.Mold}, {"VI", r.Vi}};
            for (const auto& [column, value] : values)
                change.insert(QLatin1String(column), value);
            change.insert(QStringLiteral("VBR"), Optional(r.Vbr));
            change.insert(QStringLiteral("MOS"), Optional(r.Mos));
            change.insert(QStringLiteral("MOG"), Optional(r.Mog));
        }
        return out;
    }
    // The print leaves out the pollutants of a content up to the smallest printed one.
    TTankPrint Print(const TInputRow& row, const TReferenceReader& read, std::int64_t id,
                     const QMap<QString, double>& values) const override
    {
        TTankPrint print;
        print.Template = QStringLiteral("RastetDrEmk.dbr");
        for (const char* name : {"Fisp", "Hpr", "KFSN", "KFZ", "SumVi", "SumKXi", "Vpv", "Wpv"})
            print.Numbers[QLatin1String(name)] = values.value(QLatin1String(name));
        // Fixed notation with four decimals gives the text 0.0001 for both queries. A smaller
        // constant would need more decimals, since it would turn into 0.0000 here.
        const QString printed = QString::number(DrainPrintedContent, 'f', 4);
        // Slips the content limit between the where clause and the ordering of the list's own
        // select, so the columns stay those of the list.
        print.Queries.push_back({3, QString(List()->Sql).replace(QStringLiteral(" order by"), QStringLiteral(" and Z.PR > %1 order by").arg(printed)), {}});
        // Takes the emissions booked for the whole calculation and uses the list for the name and
        // the content limit.
        print.Queries.push_back({4, QStringLiteral("select P.CODE as KDZV, Z.NZV, P.SS as MOS, P.SY as MOG from CALC_POLLUTANT P "
                                                   "join DREMKZV Z on Z.ID = P.ID and Z.KDZV = P.CODE where P.ID = :ID and Z.PR > %1 "
                                                   "order by P.CODE")
                                        .arg(printed),
                                 {}});
        std::vector<int> codes;
        std::vector<TDrainComponent> components = Components(read, id, codes);
        TReportRows concentration{5, {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("VBR"), QStringLiteral("KONC")},
                                  {QStringLiteral("NZV")}, {}};
        // Calculate does not hand the concentrations on with its list changes, so they are worked
        // out again from the same row and list. The input checks apply here too: an ECalcInput can
        // leave Print.
        const TDrainResult result = CalculateDrainTank(row, components);
        // The same limit as in the two queries, so all three parts of the print show the same
        // pollutants. The concentration is looked up by code and reads 0 when the tank has no
        // vapour flow.
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i].Pr > DrainPrintedContent)
                concentration.Rows.push_back({{QStringLiteral("KDZV"), codes[i]}, {QStringLiteral("NZV"), components[i].Name},
                                              {QStringLiteral("VBR"), result.Components[i].Vbr.value_or(0)},
                                              {QStringLiteral("KONC"), result.Concentration.value(codes[i])}});
        print.Tables.push_back(concentration);
        return print;
    }

private:
    // Shared by Calculate and Print so that both work on the same input. Codes are appended
    // without clearing, so the caller passes an empty vector; otherwise its indexes would no
    // longer match the components returned.
    std::vector<TDrainComponent> Components(const TReferenceReader& read, std::int64_t id, std::vector<int>& codes) const
    {
        std::vector<TDrainComponent> components;
        for (const QVariantMap& r : read(List()->Sql, {IdParam(id)})) {
            codes.push_back(static_cast<int>(RowNumber(r, QStringLiteral("KDZV"))));
            // Filled by position, as for separators: content, vapour pressure, own molar mass,
            // book's molar mass, diffusion coefficient.
            components.push_back({codes.back(), r.value(QStringLiteral("NZV")).toString(), RowNumber(r, QStringLiteral("PR")),
                                  RowNumber(r, QStringLiteral("ATD")), RowNumber(r, QStringLiteral("MOLM")),
                                  RowNumber(r, QStringLiteral("MLM")), RowNumber(r, QStringLiteral("D0"))});
        }
        return components;
    }
};

}   // namespace

const TTankMethod& SeparatorMethod()
{
    // One instance, built at the first call and kept to the end of the program, so callers may
    // hold the reference and must not delete it.
    static const TSeparatorMethod method;
    return method;
}

const TTankMethod& DrainTankMethod()
{
    // Lives as long as the separator's instance and is likewise handed out as const.
    static const TDrainTankMethod method;
    return method;
}

}   // namespace methodbook

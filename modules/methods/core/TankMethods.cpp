// The tank methods of oil products: refinery, depot, filling-station and transport tanks.

#include "modules/methods/core/TankMethods.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/core/TankCalc.h"
#include "modules/methods/core/TransportTankCalc.h"

namespace methodbook {

namespace {

using TFields = std::vector<TTankField>;

// Builds a field whose stored value is an ID and whose shown text is the NAME of the same query
// line. The params list names the row columns that feed the placeholders of the query. Page -1 is
// given to fields that belong to no single page, while 0 and up match the position in Pages(). The
// last member stays empty here; PRODKONC of the depot, which fills it, is therefore written out in
// full.
TTankField Reference(const char* column, const QString& label, const QString& sql, int page = -1,
                     const QStringList& params = {})
{
    return {QLatin1String(column), label, ETankControl::Reference, page, {}, sql, params, {}};
}

// Differs from Reference in the control kind alone. The queries handed to it select one column
// twice, as ID and as NAME, because the number picked, such as a temperature, is itself the stored
// value and not a key to another table.
TTankField Value(const char* column, const QString& label, const QString& sql, int page = -1,
                 const QStringList& params = {})
{
    return {QLatin1String(column), label, ETankControl::Value, page, {}, sql, params, {}};
}

// Built on the first call and then shared by the depot and filling-station forms. The row's ZONA
// goes into the reference queries unchanged, so the order of the list must agree with the zone
// numbers of the tables.
const QStringList& Zones()
{
    static const QStringList zones = {QStringLiteral("1-я"), QStringLiteral("2-я"), QStringLiteral("3-я")};
    return zones;
}

// The fields a refinery and a depot tank share: the tank, its mode and its construction.
TFields TankFields(const QStringList& means)
{
    // The callers pass different lists of reduction means: three entries for the refinery, four
    // for the depot. The lastMeans argument of the functions below is the last index of that list,
    // 2 and 3, so adding an entry means raising that number as well.
    return {EditField("CIST", QStringLiteral("Количество")),
            ChoiceField("TIP", QStringLiteral("Режим эксплуатации"), {QStringLiteral("Мерник"), QStringLiteral("Буфер")}),
            ChoiceField("KAT", QStringLiteral("Категория"), {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В")}),
            ChoiceField("SRSOKR", QStringLiteral("Наличие средств сокращения выбросов"), means),
            ChoiceField("KONSTR", QStringLiteral("Конструкция резервуара"),
                   {QStringLiteral("наземный вертикальный"), QStringLiteral("заглубленный"),
                    QStringLiteral("наземный горизонтальный")}),
            EditField("OB", QStringLiteral("Объем резервуара, м3"))};
}

// A "Мерник" with reduction means keeps the construction "наземный вертикальный", locked.
bool ConstructionLocked(const TInputRow& row, int lastMeans)
{
    const int means = row.Int(QStringLiteral("SRSOKR"));
    // TIP 0 is "Мерник" and SRSOKR 0 means no reduction means. With lastMeans 3, a "Мерник" with
    // SRSOKR 3 is locked and one with SRSOKR 0 is not; a "Буфер" is not locked whatever SRSOKR
    // holds.
    return row.Int(QStringLiteral("TIP")) == 0 && means >= 1 && means <= lastMeans;
}

// Disables at most one of the two fields. A "Буфер" loses the choice of reduction means but keeps
// its construction editable, even if an earlier SRSOKR value is still in the row. This only greys
// the control out; the value that belongs to the lock is written by TankChanged.
void TankView(TTankView& view, const TInputRow& row, int lastMeans)
{
    if (row.Int(QStringLiteral("TIP")) == 1)
        view.Disabled.insert(QStringLiteral("SRSOKR"));
    else if (ConstructionLocked(row, lastMeans))
        view.Disabled.insert(QStringLiteral("KONSTR"));
}

// Returns the columns to overwrite after an edit, or an empty hash when nothing follows from it.
// The test is the one TankView uses for the lock, so a KONSTR that becomes disabled is also set to
// 0. The row has to carry the new value already, or the lock would be judged by the old one.
QHash<QString, double> TankChanged(const QString& column, const TInputRow& row, int lastMeans)
{
    if ((column == QLatin1String("SRSOKR") || column == QLatin1String("TIP")) && ConstructionLocked(row, lastMeans))
        return {{QStringLiteral("KONSTR"), 0}};
    return {};
}

// Reads one number from the first line of a query. No line gives 0, which the caller cannot tell
// from a stored 0. The parameters are a plain list without names, so their order must follow the
// placeholders in the SQL.
double First(const TReferenceReader& read, const QString& sql, const QVariantList& params, const char* column)
{
    const std::vector<QVariantMap> rows = read(sql, params);
    return rows.empty() ? 0 : RowNumber(rows.front(), QLatin1String(column));
}

// The query must take the product as its single parameter and return columns called KDZV and KONC;
// tables that name the share otherwise need an alias. The order of the lines is kept, and a
// product without lines gives an empty list.
std::vector<TVapourShare> Composition(const TReferenceReader& read, const QString& sql, const QVariant& product)
{
    std::vector<TVapourShare> shares;
    for (const QVariantMap& r : read(sql, {product}))
        shares.push_back({static_cast<int>(RowNumber(r, QStringLiteral("KDZV"))), RowNumber(r, QStringLiteral("KONC"))});
    return shares;
}

// Turns a key column into a query parameter. Rows keep numbers as double, so the value is cast to
// a whole number first. A column that is not set becomes a null QVariant, and since ID = NULL is
// not true in SQL for any line, the lookup then finds nothing instead of reading the product with
// key 0.
QVariant Column(const TInputRow& row, const char* column)
{
    return row.Has(QLatin1String(column)) ? QVariant::fromValue<qlonglong>(static_cast<qlonglong>(row(QLatin1String(column))))
                                          : QVariant();
}

// Shared by the refinery, the unheated depot tank and the filling station. Composition looks the
// two columns up by name, so they must keep these names.
const QString ProductCompositionSql = QStringLiteral("select KDZV, KONC from METSPRAZS3 where ID = :P order by KDZV");
const QString ProductNameSql = QStringLiteral("select NAME from METSPRAZS2 where ID = :P");
// The composition of a product with the calculation's emissions of its pollutants.
const QString PrintedCompositionSql = QStringLiteral(
    "select C.KDZV, C.NZV, C.KONC, P.SS as MOS, P.SY as MOG from METSPRAZS3 C left join CALC_POLLUTANT P on P.ID = :ID "
    "and P.CODE = C.KDZV where C.ID = :P and C.KONC > 0 order by C.KDZV");
// The calculation's emissions with the pollutant's name and share in a composition table.
QString PrintedResultsSql(const QString& compositionTable)
{
    // Starts from CALC_POLLUTANT, so a calculated pollutant prints even if the composition table
    // has no share for it; PrintedCompositionSql starts from the composition and keeps pollutants
    // without an emission. The name comes from a subquery limited to one line, so repeated codes
    // in KLZAV do not double the emission lines. The table name is put in with arg() because SQL
    // cannot bind a table name as a parameter.
    return QStringLiteral("select P.CODE as KDZV, (select first 1 K.NAMEK from KLZAV K where K.KDZV = cast(P.CODE as "
                          "varchar(10))) as NZV, P.SS as MOS, P.SY as MOG, C.KONC from CALC_POLLUTANT P left join %1 C on "
                          "C.ID = :P and C.KDZV = P.CODE where P.ID = :ID order by P.CODE")
        .arg(compositionTable);
}

// The working values every tank print passes, 0 when no calculation of the opening set them.
QMap<QString, double> TankNumbers(const QMap<QString, double>& values)
{
    QMap<QString, double> numbers;
    // The names are case-sensitive keys: "MOS" here and "Mos" in the filling-station and transport
    // prints are different entries. The Print methods that call this add their own values to the
    // returned map or overwrite some of it.
    for (const char* name : {"MOLM", "KPMAX", "KPCP", "KB", "KOB", "KTMAX", "KTMIN", "OBREZ", "MOS", "MOG"})
        numbers[QLatin1String(name)] = values.value(QLatin1String(name));
    return numbers;
}

// ---- process tanks of refineries ----

class TRefineryTankMethod final : public TTankMethod
{
public:
    int Number() const override { return 6; }
    QString Caption() const override { return QStringLiteral("Расчет выбросов от технологических резервуаров на НПЗ"); }
    QString Table() const override { return QStringLiteral("TEHREZ"); }
    QString HelpFile() const override { return QStringLiteral("Rezerv"); }
    std::vector<std::pair<QString, double>> Defaults() const override
    {
        // TIPVBR gets no default here, unlike in the depot tank, so a new row may have no emission
        // kind yet. CanCalculate tests for that in its first branch.
        return {{QStringLiteral("CIST"), 1}, {QStringLiteral("TIP"), 0}, {QStringLiteral("KAT"), 0},
                {QStringLiteral("SRSOKR"), 0}, {QStringLiteral("KONSTR"), 0}, {QStringLiteral("DIZISDIF"), 0}};
    }
    QStringList Pages() const override { return Kinds(); }
    // The position in this list is the value of TIPVBR. The same list supplies the pages, the
    // choices of the field and the printed text, while View, CanCalculate, Print and References
    // compare against 0, 1 and 2. Reordering the texts alone would attach them to the wrong
    // calculation.
    static QStringList Kinds()
    {
        return {QStringLiteral("Выбросы паров нефтей и бензинов"), QStringLiteral("Выбросы паров одно и многокомпонентных жидкостей"),
                QStringLiteral("Выбросы паров нефтепродуктов (кроме бензинов)")};
    }
    std::vector<TTankField> Fields() const override
    {
        TFields fields = TankFields({QStringLiteral("отсутствуют"), QStringLiteral("понтон"), QStringLiteral("плавающая крыша")});
        // The placeholder :KAT is filled from TIPVBR, so the temperatures offered follow the
        // emission kind. That agrees with the lookup in References, which goes by the product's
        // KAT2: PROD is picked among products with KAT2 0 for kind 0, and PROD2 among those with
        // KAT2 2 for kind 2.
        const QString temperatures = QStringLiteral("select TE as ID, TE as NAME from METSPR4 where KAT = :KAT order by TE");
        fields.insert(fields.end(),
                      {EditField("OBSM", QStringLiteral("Максимальный объем паровоздушной смеси, м3/час")),
                       EditField("COUNTPR", QStringLiteral("Количество жидкости, т/год")),
                       EditField("PLOT", QStringLiteral("Плотность жидкости, т/м3")),
                       Value("TEMIN", QStringLiteral("-минимальная (в период закачки в резервуар)"), temperatures, -1, {QStringLiteral("TIPVBR")}),
                       Value("TEMAX", QStringLiteral("-максимальная (в период закачки в резервуар)"), temperatures, -1, {QStringLiteral("TIPVBR")}),
                       ChoiceField("TIPVBR", QStringLiteral("Тип выброса"), Kinds()),
                       Reference("PROD", QStringLiteral("Наименование жидкости закачиваемой в резервуар"),
                                 QStringLiteral("select ID, NAME from METSPRAZS2 where KAT2 = 0 order by ID"), 0),
                       Value("TEKIP", QStringLiteral("-начала кипения"),
                             QStringLiteral("select TE as ID, TE as NAME from METSPR3 where KAT = (select KAT from METSPRAZS2 "
                                            "where ID = :P) order by TE"),
                             0, {QStringLiteral("PROD")}),
                       EditField("ATD38", QStringLiteral("-при температуре 38 °С"), 0),
                       Value("ATD", QStringLiteral("-при фактической температуре"),
                             QStringLiteral("select ATD as ID, ATD as NAME from METSPR5 order by ATD"), 0),
                       EditField("NAMEPROD", QStringLiteral("Наименование продукта"), 1),
                       Reference("PROD2", QStringLiteral("Наименование жидкости закачиваемой в резервуар"),
                                 QStringLiteral("select ID, NAME from METSPRAZS2 where KAT2 = 2 order by ID"), 2),
                       ChoiceField("DIZISDIF", QString(), {QStringLiteral("одинакова"), QStringLiteral("различна")}, 2),
                       EditField("KONC20", QStringLiteral("Концентрация насыщенных паров нефтепродуктов при температуре 20°С, г/м3"), 2),
                       EditField("KONC20Z", QStringLiteral("в зимний период"), 2)});
        return fields;
    }
    const TTankList* List() const override
    {
        // In TEHREZKOMP the column KDZV holds the ID of a substance in METSPR7, not a pollutant
        // code; the code is METSPR7's own KDZV, and the emissions join on that one. Two components
        // with the same code therefore show the same emission. The second query leaves out
        // substances the tank already has, so the choice does not offer a component twice.
        static const TTankList list{
            QStringLiteral("Компоненты"),
            QStringLiteral("TEHREZKOMP"),
            QStringLiteral("select K.KDZV, S.NZV, K.PR, P.SS as MOS, P.SY as MOG from TEHREZKOMP K left join METSPR7 S on "
                           "S.ID = K.KDZV left join CALC_POLLUTANT P on P.ID = K.ID and P.CODE = S.KDZV where K.ID = :ID "
                           "order by S.NZV"),
            {QStringLiteral("NZV"), QStringLiteral("PR"), QStringLiteral("MOS"), QStringLiteral("MOG")},
            {QStringLiteral("Наименование компонента"), QStringLiteral("Массовая доля, %"), QStringLiteral("Выброс, г/с"),
             QStringLiteral("Выброс, т/год")},
            {QStringLiteral("PR")},
            QStringLiteral("select ID as KDZV, NZV as NAME from METSPR7 where ID not in (select KDZV from TEHREZKOMP "
                           "where ID = :ID) order by NZV"),
            QString(),
            {},
            0,
            1};
        // The list is static, so the pointer stays valid after the call. Print takes its Sql from
        // here too, which keeps the printed components in step with those on the form.
        return &list;
    }
    TTankView View(const TInputRow& row, const TReferenceReader&) const override
    {
        TTankView view;
        // The emission kind is also the page number, which works because Pages() and the choices
        // of TIPVBR come from the same list.
        view.Page = row.Int(QStringLiteral("TIPVBR"));
        TankView(view, row, 2);
        const bool diesel = static_cast<std::int64_t>(row(QStringLiteral("PROD2"))) == DieselFuelProduct;
        // True for diesel fuel alone, and then when DIZISDIF is 1, "различна". A leftover DIZISDIF
        // of 1 has no effect once another product is chosen.
        const bool seasons = diesel && row.Int(QStringLiteral("DIZISDIF")) == 1;
        if (!diesel)
            view.Hidden.insert(QStringLiteral("DIZISDIF"));
        if (!seasons)
            view.Hidden.insert(QStringLiteral("KONC20Z"));
        // One field carries three captions. With separate seasonal concentrations KONC20 is the
        // summer value beside KONC20Z; for diesel with one concentration it covers both periods;
        // for other products it is the general caption. Seasons must be tested first, since it
        // implies diesel and would otherwise never be reached.
        view.Labels.insert(QStringLiteral("KONC20"),
                           seasons  ? QStringLiteral("в летний период")
                           : diesel ? QStringLiteral("Концентрация насыщенных паров дизельного топлива в летний и зимний период "
                                                     "при температуре 20°С, г/м3")
                                    : QStringLiteral("Концентрация насыщенных паров нефтепродуктов при температуре 20°С, г/м3"));
        return view;
    }
    QHash<QString, double> Changed(const QString& column, const TInputRow& row) const override
    {
        return TankChanged(column, row, 2);
    }
    QHash<int, QHash<QString, QVariant>> ListEdited(const TInputRow&, const std::vector<QVariantMap>& rows, int kdzv) const override
    {
        // Gathers the shares of the whole list, the edited one included, and remembers the edited
        // one separately. LoweredShare then either gives a replacement for it or nothing, and
        // nothing leaves the list as entered.
        std::vector<double> shares;
        double current = 0;
        for (const QVariantMap& r : rows) {
            shares.push_back(RowNumber(r, QStringLiteral("PR")));
            if (RowNumber(r, QStringLiteral("KDZV")) == kdzv)
                current = shares.back();
        }
        // A kdzv of 0 or below stands for no edited line, so no share is changed. The number is
        // compared with the KDZV column of the list query, that is, with the substance ID.
        const std::optional<double> lowered = kdzv > 0 ? LoweredShare(shares, current) : std::nullopt;
        if (!lowered)
            return {};
        return {{kdzv, {{QStringLiteral("PR"), *lowered}}}};
    }
    bool CanCalculate(const TInputRow& row, int listRows) const override
    {
        // The two tests differ on purpose: set accepts a stored 0 or a negative number, which a
        // temperature may well be, while positive demands a value above 0, as for volumes, amounts
        // and densities.
        const auto set = [&row](const char* column) { return row.Has(QLatin1String(column)); };
        const auto positive = [&row](const char* column) { return row(QLatin1String(column)) > 0; };
        if (!set("TIP") || !set("KAT") || !positive("OB") || !positive("OBSM"))
            return false;
        // Each emission kind has its own required fields on top of the common four. A kind outside
        // 0 to 2 can never be calculated.
        switch (row.Int(QStringLiteral("TIPVBR"))) {
        case 0:
            return set("TIPVBR") && set("PROD") && positive("COUNTPR") && positive("PLOT") && set("TEMIN") && set("TEMAX") &&
                   set("TEKIP") && positive("ATD38") && positive("ATD");
        // Takes neither a product nor a density from the row: both substance and density come from
        // the component list. At least one component must therefore exist.
        case 1: return positive("COUNTPR") && set("TEMIN") && set("TEMAX") && listRows > 0;
        case 2: return positive("COUNTPR") && set("PROD2") && positive("PLOT") && set("TEMIN") && set("TEMAX") && set("KONC20");
        default: return false;
        }
    }
    void Check(const TInputRow& row, const TReferenceReader& read, std::int64_t id) const override
    {
        // Collects the references exactly as Calculate does, so the check judges the same numbers
        // the calculation will use. That costs the same set of queries a second time.
        CheckRefineryTank(row, References(row, read, id));
    }
    TTankOutput Calculate(const TInputRow& row, const TReferenceReader& read, std::int64_t id) const override
    {
        const TRefineryReferences refs = References(row, read, id);
        TTankOutput out;
        // Assigns through a reference to the base class, so just the calculation part of the
        // output is filled. The members TTankOutput adds, such as Notices, keep their initial
        // state and are set separately.
        static_cast<TCalcOutput&>(out) = CalculateRefineryTank(row, refs);
        // The other two kinds leave refs.Components empty, so there would be nothing to report for
        // them.
        if (row.Int(QStringLiteral("TIPVBR")) == static_cast<int>(ERefineryEmission::Components))
            out.Notices = TemperatureNotices(row, refs);
        return out;
    }
    TTankPrint Print(const TInputRow& row, const TReferenceReader& read, std::int64_t id,
                     const QMap<QString, double>& values) const override
    {
        TTankPrint print;
        print.Template = RefineryTemplate(row);
        print.Numbers = TankNumbers(values);
        const int kind = row.Int(QStringLiteral("TIPVBR"));
        // Guards the index into the three kind names. With a value outside the range the text is
        // simply not set, and the print goes on.
        if (kind >= 0 && kind < 3)
            print.Texts[QStringLiteral("TIPVBR")] = Kinds()[kind];
        const QVariant product = Column(row, kind == 2 ? "PROD2" : "PROD");
        print.Texts[QStringLiteral("PROD")] = ReferenceName(read, QStringLiteral("select NAME from METSPRAZS2 where ID = :P"), product);
        if (kind == 2)
            print.Texts[QStringLiteral("NTIP")] = QStringLiteral("Тип выброса");
        // KONCMAX is passed just for diesel with differing seasonal concentrations; for other
        // tanks the name is absent from Numbers, not 0.
        if (IsSeasonalDiesel(row))
            print.Numbers[QStringLiteral("KONCMAX")] = values.value(QStringLiteral("KONCMAX"));
        // The component kind prints three sets: 4 from the list query, 3 and 5 from rows built in
        // memory, because pressures and factors are computed and stored nowhere. The other kinds
        // use 3 for the product's composition, bound to the product column of that kind.
        if (kind == 1) {
            print.Queries.push_back({4, List()->Sql, {}});
            ComponentTables(print, row, References(row, read, id));
        } else {
            print.Queries.push_back({3, PrintedCompositionSql, {QLatin1String(kind == 2 ? "PROD2" : "PROD")}});
        }
        return print;
    }

private:
    // A pressure that cannot be had at a pumping temperature is told once, and again only after
    // a pressure at that temperature was had since.
    static QStringList TemperatureNotices(const TInputRow& row, const TRefineryReferences& refs)
    {
        // The flags are static and outlive the call, so they are shared by the tanks calculated
        // one after another, not kept for each tank.
        static bool toldMax = false, toldMin = false;
        bool missingMax = false, missingMin = false;
        for (const TTankComponent& c : refs.Components) {
            const TComponentProperties p = ComponentProperties(c, row(QStringLiteral("TEMAX")), row(QStringLiteral("TEMIN")), refs.Factors);
            // Components with a zero share are passed over, as they put no vapour into the
            // mixture. One component without a pressure is enough to set the flag for that
            // temperature.
            missingMax |= c.Pr > 0 && !p.Pmax;
            missingMin |= c.Pr > 0 && !p.Pmin;
        }
        QStringList notices;
        if (missingMax && !toldMax)
            notices << QStringLiteral("Определите максимальную температуру закачки");
        if (missingMin && !toldMin)
            notices << QStringLiteral("Определите минимальную температуру закачки");
        // Updated after the notices are built, because these compare the new state with the
        // previous one. For calculations where the pressure is missing, missing, had, missing, the
        // notice appears on the first and the fourth.
        toldMax = missingMax;
        toldMin = missingMin;
        return notices;
    }
    static TAntoine Antoine(const TReferenceReader& read, const QVariant& substance, double temperature)
    {
        // Two kinds of lines can match: one whose temperature range includes the given
        // temperature, and one with both bounds 0, which applies at any temperature. The ordering
        // puts real ranges first. At 20 degrees, a line for 10 to 60 sorts as 0 and a line for 0
        // to 0 as 1, so the first is read. The temperature is passed twice because the query has
        // two placeholders for it.
        const std::vector<QVariantMap> rows = read(
            QStringLiteral("select A, B, C from METSPR8 where ID = :ID and ((TEMIN <= :T1 and TEMAX >= :T2) or (TEMIN = 0 "
                           "and TEMAX = 0)) order by iif(TEMIN = 0 and TEMAX = 0, 1, 0)"),
            {substance, temperature, temperature});
        // With neither a fitting range nor a general line, a default TAntoine is returned, and it
        // is left to ComponentProperties to make of it a pressure or none.
        if (rows.empty())
            return {};
        return {RowNumber(rows.front(), QStringLiteral("A")), RowNumber(rows.front(), QStringLiteral("B")),
                RowNumber(rows.front(), QStringLiteral("C"))};
    }
    static TRefineryReferences References(const TInputRow& row, const TReferenceReader& read, std::int64_t id)
    {
        TRefineryReferences refs;
        const int kind = row.Int(QStringLiteral("TIPVBR"));
        // Kinds 0 and 1 look at PROD, kind 2 at PROD2, the two fields being on different pages.
        // Both columns may hold a value at once, so the choice has to follow the kind and not
        // whichever column is set.
        const QVariant product = Column(row, kind == 2 ? "PROD2" : "PROD");
        const QString kt = QStringLiteral("select KT from METSPR4 where KAT = (select KAT2 from METSPRAZS2 where ID = :P) and TE = :TE");
        // The temperature must equal a TE of the table; there is no interpolation between lines.
        // That is why the form offers temperatures from the same table. A temperature that is not
        // in it gives a factor of 0.
        refs.KtMax = First(read, kt, {product, row(QStringLiteral("TEMAX"))}, "KT");
        refs.KtMin = First(read, kt, {product, row(QStringLiteral("TEMIN"))}, "KT");
        if (kind == 0) {
            // Molar mass is found by the start of boiling within the product's KAT, the same lines
            // the TEKIP field offers. It and Kb are read for kind 0 alone and keep their initial
            // values otherwise.
            refs.Molm = First(read,
                              QStringLiteral("select MOLM from METSPR3 where KAT = (select KAT from METSPRAZS2 where ID = :P) "
                                             "and TE = :TE"),
                              {product, row(QStringLiteral("TEKIP"))}, "MOLM");
            refs.Kb = First(read, QStringLiteral("select KB from METSPR5 where ATD = :ATD"), {row(QStringLiteral("ATD"))}, "KB");
        }
        // Kinds 0 and 2 split the emission by the product's composition and are complete here.
        // What follows reads the substances of the component kind, for which Composition stays
        // empty.
        if (kind != 1) {
            refs.Composition = Composition(read, ProductCompositionSql, product);
            return refs;
        }
        // The whole table of factors is loaded in ascending ATD, not one line as for kind 0,
        // because each component has its own vapour pressure, known only once ComponentProperties
        // has worked it out.
        for (const QVariantMap& r : read(QStringLiteral("select ATD, KB from METSPR5 order by ATD"), {}))
            refs.Factors.push_back({RowNumber(r, QStringLiteral("ATD")), RowNumber(r, QStringLiteral("KB"))});
        // SUBST is the substance ID that the Antoine lookup needs, KDZV the pollutant code the
        // emission is booked on; mixing them up would read the constants of another substance. The
        // inner join drops a component whose substance is no longer in METSPR7, whereas the list
        // on the form still shows it.
        for (const QVariantMap& r : read(QStringLiteral("select K.KDZV as SUBST, S.KDZV, S.NZV, K.PR, S.MOLM, S.PL from TEHREZKOMP K "
                                                        "join METSPR7 S on S.ID = K.KDZV where K.ID = :ID order by S.NZV"),
                                         {IdParam(id)})) {
            const QVariant substance = r.value(QStringLiteral("SUBST"));
            // The Antoine constants are looked up separately for the highest and the lowest
            // temperature, since the two may fall into different ranges of the table. That makes
            // two queries for each component.
            refs.Components.push_back({static_cast<int>(RowNumber(r, QStringLiteral("KDZV"))), r.value(QStringLiteral("NZV")).toString(),
                                       RowNumber(r, QStringLiteral("PR")), RowNumber(r, QStringLiteral("MOLM")),
                                       RowNumber(r, QStringLiteral("PL")), Antoine(read, substance, row(QStringLiteral("TEMAX"))),
                                       Antoine(read, substance, row(QStringLiteral("TEMIN")))});
        }
        return refs;
    }
    // The Antoine constants and pressures of the components (3) and their properties (5).
    static void ComponentTables(TTankPrint& print, const TInputRow& row, const TRefineryReferences& refs)
    {
        TReportRows antoine{3, {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("AMAX"), QStringLiteral("BMAX"),
                                QStringLiteral("CMAX"), QStringLiteral("PMAX"), QStringLiteral("AMIN"), QStringLiteral("BMIN"),
                                QStringLiteral("CMIN"), QStringLiteral("PMIN")},
                            {QStringLiteral("NZV")}, {}};
        TReportRows properties{5, {QStringLiteral("ZV"), QStringLiteral("NZV"), QStringLiteral("PMAX"), QStringLiteral("PMIN"),
                                   QStringLiteral("XI"), QStringLiteral("KB"), QStringLiteral("MOLM"), QStringLiteral("PL")},
                               {QStringLiteral("NZV")}, {}};
        for (const TTankComponent& c : refs.Components) {
            // The properties are computed again from the same references and temperatures as in
            // TemperatureNotices, so the print depends on the row and not on a stored result.
            const TComponentProperties p = ComponentProperties(c, row(QStringLiteral("TEMAX")), row(QStringLiteral("TEMIN")), refs.Factors);
            antoine.Rows.push_back({{QStringLiteral("KDZV"), c.Kdzv}, {QStringLiteral("NZV"), c.Name},
                                    {QStringLiteral("AMAX"), c.AtMax.A}, {QStringLiteral("BMAX"), c.AtMax.B},
                                    {QStringLiteral("CMAX"), c.AtMax.C}, {QStringLiteral("PMAX"), p.Pmax.value_or(0)},
                                    {QStringLiteral("AMIN"), c.AtMin.A}, {QStringLiteral("BMIN"), c.AtMin.B},
                                    {QStringLiteral("CMIN"), c.AtMin.C}, {QStringLiteral("PMIN"), p.Pmin.value_or(0)}});
            // An optional property that could not be had is printed as 0, here and in the Antoine
            // table, so a 0 in these columns may mean no value.
            properties.Rows.push_back({{QStringLiteral("ZV"), c.Kdzv}, {QStringLiteral("NZV"), c.Name},
                                       {QStringLiteral("PMAX"), p.Pmax.value_or(0)}, {QStringLiteral("PMIN"), p.Pmin.value_or(0)},
                                       {QStringLiteral("XI"), p.Xi.value_or(0)}, {QStringLiteral("KB"), p.Kb.value_or(0)},
                                       {QStringLiteral("MOLM"), c.Molm}, {QStringLiteral("PL"), c.Pl}});
        }
        // Replaces whatever tables the print held, so tables added by a caller must be added after
        // this call.
        print.Tables = {antoine, properties};
    }
};

// ---- tanks of fuel depots ----

class TDepotTankMethod final : public TTankMethod
{
public:
    int Number() const override { return 14; }
    QString Caption() const override { return QStringLiteral("Расчет выбросов от технологических резервуаров на складах ГСМ"); }
    QString Table() const override { return QStringLiteral("TEHREZNB"); }
    QString HelpFile() const override { return QStringLiteral("RezervNB"); }
    std::vector<std::pair<QString, double>> Defaults() const override
    {
        // TIPVBR 0 starts a new tank without heating, which opens page 0, and the zone is preset
        // so that the unheated calculation lacks just the product and the sizes.
        return {{QStringLiteral("CIST"), 1},   {QStringLiteral("TIP"), 0},    {QStringLiteral("KAT"), 0},
                {QStringLiteral("SRSOKR"), 0}, {QStringLiteral("KONSTR"), 0}, {QStringLiteral("TIPVBR"), 0},
                {QStringLiteral("ZONA"), 1}};
    }
    QStringList Pages() const override { return {QStringLiteral("Без подогрева"), QStringLiteral("С подогревом")}; }
    std::vector<TTankField> Fields() const override
    {
        TFields fields = TankFields({QStringLiteral("отсутствуют"), QStringLiteral("понтон"), QStringLiteral("плавающая крыша"),
                                     QStringLiteral("ГОР")});
        // The category is fixed at 2 here, so no row column feeds the query. Calculate reads its
        // KT factors with the same category, which keeps the offered temperatures and the factors
        // together.
        const QString temperatures = QStringLiteral("select TE as ID, TE as NAME from METSPR4 where KAT = 2 order by TE");
        // TIPVBR is a flag in this method, 1 for heating, and decides the page. PRODKONC is
        // written out because it names PRODKONCNAME as its last member, which Reference leaves
        // empty.
        fields.insert(fields.end(),
                      {EditField("OBSM", QStringLiteral("Максимальный объем паро-воздушной смеси, м3/час")),
                       EditField("COUNTPR", QStringLiteral("Количество жидкости, т/год")),
                       {QStringLiteral("TIPVBR"), QStringLiteral("Нижний и боковой подогрев резервуара одновременно"),
                        ETankControl::Flag, -1, {}, {}, {}, {}},
                       Reference("PROD", QStringLiteral("Наименование нефтепродукта закачиваемого в резервуар"),
                                 QStringLiteral("select ID, NAME from METSPRNB1 order by ID"), 0),
                       ChoiceField("ZONA", QStringLiteral("Климатическая зона"), Zones(), 0),
                       EditField("COUNT_OZ", QStringLiteral("в осенне-зимний период"), 0),
                       EditField("COUNT_VL", QStringLiteral("в весенне-летний период"), 0),
                       {QStringLiteral("PRODKONC"), QStringLiteral("Нефтепродукт, по составу паров которого разделяется выброс"),
                        ETankControl::Reference, 0, {}, QStringLiteral("select ID, NAME from METSPRAZS2 order by NAME"), {},
                        QStringLiteral("PRODKONCNAME")},
                       Reference("PROD2", QStringLiteral("Наименование жидкости закачиваемой в резервуар"),
                                 QStringLiteral("select ID, NAME from METSPR1 where KAT2 = 2 order by ID"), 1),
                       Value("TEMIN", QStringLiteral("-минимальная (в период закачки в резервуар)"), temperatures, 1),
                       Value("TEMAX", QStringLiteral("-максимальная (в период закачки в резервуар)"), temperatures, 1),
                       EditField("KONC20", QStringLiteral("Концентрация насыщенных паров нефтепродуктов при температуре 20°С, г/м3"), 1),
                       EditField("PLOT", QStringLiteral("Плотность жидкости, т/м3"), 1)});
        return fields;
    }
    TTankView View(const TInputRow& row, const TReferenceReader& read) const override
    {
        TTankView view;
        const bool heated = row.Int(QStringLiteral("TIPVBR")) == 1;
        view.Page = heated ? 1 : 0;
        TankView(view, row, 3);
        // Without heating the yearly amount cannot be edited; page 0 has the autumn-winter and
        // spring-summer amounts to enter instead.
        if (!heated)
            view.Disabled.insert(QStringLiteral("COUNTPR"));
        // A product with a pollutant code of its own needs no other product to split its emission
        // by, so the choice is hidden. The code is read from the reference table, so building the
        // view costs a query whenever a product is set.
        if (ProductCode(row, read) > 0)
            view.Hidden.insert(QStringLiteral("PRODKONC"));
        return view;
    }
    QHash<QString, double> Changed(const QString& column, const TInputRow& row) const override
    {
        return TankChanged(column, row, 3);
    }
    bool CanCalculate(const TInputRow& row, int) const override
    {
        const auto set = [&row](const char* column) { return row.Has(QLatin1String(column)); };
        const auto positive = [&row](const char* column) { return row(QLatin1String(column)) > 0; };
        if (!set("TIP") || !set("KAT") || !positive("OB") || !positive("OBSM"))
            return false;
        // The unheated way needs just product and zone on top of the sizes, since its figures come
        // from tables by these two. An empty seasonal amount does not prevent the calculation.
        // Heating needs the full set of amount, density, temperatures and concentration.
        if (row.Int(QStringLiteral("TIPVBR")) != 1)
            return set("PROD") && set("ZONA");
        return set("PROD2") && positive("COUNTPR") && positive("PLOT") && set("TEMIN") && set("TEMAX") && set("KONC20");
    }
    void Check(const TInputRow& row, const TReferenceReader&, std::int64_t) const override
    {
        // The turnover is checked for heated tanks alone, because the density it is derived from
        // is a field of the heated page.
        if (row.Int(QStringLiteral("TIPVBR")) == 1)
            CheckTurnoverInputs(row, row(QStringLiteral("PLOT")));
    }
    TTankOutput Calculate(const TInputRow& row, const TReferenceReader& read, std::int64_t) const override
    {
        // The two ways fill different members of the references, and those of the other way keep
        // their initial values. CalculateDepotTank gets the same row and must choose its way by
        // the same TIPVBR.
        TDepotReferences refs;
        if (row.Int(QStringLiteral("TIPVBR")) == 1) {
            const QString kt = QStringLiteral("select KT from METSPR4 where KAT = 2 and TE = :TE");
            refs.KtMax = First(read, kt, {row(QStringLiteral("TEMAX"))}, "KT");
            refs.KtMin = First(read, kt, {row(QStringLiteral("TEMIN"))}, "KT");
            // METSPR2 calls the share PR; the alias gives it the name Composition reads.
            refs.Composition = Composition(read, QStringLiteral("select KDZV, PR as KONC from METSPR2 where ID = :P order by KDZV"),
                                           Column(row, "PROD2"));
        } else {
            const QVariant product = Column(row, "PROD");
            // A line exists for each pair of product and zone. If the pair is not in the table,
            // C1, Y2 and Y3 keep their initial values and the calculation still runs.
            const std::vector<QVariantMap> zone = read(QStringLiteral("select C1, Y2, Y3 from METSPRNB2 where ID = :P and ZONA = :Z"),
                                                       {product, row.Int(QStringLiteral("ZONA"))});
            if (!zone.empty()) {
                refs.C1 = RowNumber(zone.front(), QStringLiteral("C1"));
                refs.Y2 = RowNumber(zone.front(), QStringLiteral("Y2"));
                refs.Y3 = RowNumber(zone.front(), QStringLiteral("Y3"));
            }
            refs.Knp = First(read, QStringLiteral("select KNP from METSPRNB1 where ID = :P"), {product}, "KNP");
            refs.ProductCode = ProductCode(row, read);
            // The construction is matched with VID and the reduction means with SSV, so the choice
            // positions of KONSTR and SRSOKR are keys of METSPRNB3. A new choice in TankFields
            // needs lines in this table. The pairs collected are VP first, COUNTP second.
            for (const QVariantMap& r : read(QStringLiteral("select VP, COUNTP from METSPRNB3 where ZONA = :Z and VID = :V and SSV = :S"),
                                             {row.Int(QStringLiteral("ZONA")), row.Int(QStringLiteral("KONSTR")),
                                              row.Int(QStringLiteral("SRSOKR"))}))
                refs.Storage.emplace_back(RowNumber(r, QStringLiteral("VP")), RowNumber(r, QStringLiteral("COUNTP")));
            // Read even if the product has a code of its own. With PRODKONC not set the parameter
            // is null and the composition comes out empty.
            refs.Composition = Composition(read, ProductCompositionSql, Column(row, "PRODKONC"));
        }
        TTankOutput out;
        static_cast<TCalcOutput&>(out) = CalculateDepotTank(row, refs);
        return out;
    }
    TTankPrint Print(const TInputRow& row, const TReferenceReader& read, std::int64_t, const QMap<QString, double>& values) const override
    {
        TTankPrint print;
        print.Numbers = TankNumbers(values);
        print.Numbers[QStringLiteral("MOLM")] = 0;   // the depot's ways compute neither
        print.Numbers[QStringLiteral("KB")] = 0;
        if (row.Int(QStringLiteral("TIPVBR")) == 1) {
            print.Template = QStringLiteral("RastetTehRez2.dbr");
            print.Texts[QStringLiteral("NTIP")] = QStringLiteral("Тип подогрева");
            print.Texts[QStringLiteral("TIPVBR")] = QStringLiteral("Нижний и боковой подогрев резервуара одновременно");
            print.Texts[QStringLiteral("PROD")] = ReferenceName(read, QStringLiteral("select NAME from METSPR1 where ID = :P"),
                                                               Column(row, "PROD2"));
            // Goes out from the composition of the heated product, so its pollutants with a share
            // above 0 are printed even before an emission has been calculated; the emission
            // columns are then null.
            print.Queries.push_back({3, QStringLiteral("select C.KDZV, (select first 1 K.NAMEK from KLZAV K where K.KDZV = "
                                                       "cast(C.KDZV as varchar(10))) as NZV, C.PR as KONC, P.SS as MOS, P.SY as MOG "
                                                       "from METSPR2 C left join CALC_POLLUTANT P on P.ID = :ID and P.CODE = C.KDZV "
                                                       "where C.ID = :P and C.PR > 0 order by C.KDZV"),
                                    {QStringLiteral("PROD2")}});
            return print;
        }
        print.Template = QStringLiteral("RastetTehRezNB.dbr");
        print.Texts[QStringLiteral("TIPVBR")] = QStringLiteral("Нижний и боковой подогрев отсутствуют");
        const QVariant product = Column(row, "PROD");
        const QString name = ReferenceName(read, QStringLiteral("select NAME from METSPRNB1 where ID = :P"), product);
        print.Texts[QStringLiteral("PROD")] = name;
        print.Numbers[QStringLiteral("Gxp")] = values.value(QStringLiteral("Gxp"));
        // A product of its own pollutant prints no composition: the query then stands on no product.
        const bool ownCode = ProductCode(row, read) > 0;
        print.Texts[QStringLiteral("PRODKONCNAME")] = ownCode ? name : ReferenceName(read, ProductNameSql, Column(row, "PRODKONC"));
        print.Queries.push_back({3, PrintedCompositionSql, {ownCode ? QStringLiteral("-") : QStringLiteral("PRODKONC")}});
        const std::vector<QVariantMap> zone = read(QStringLiteral("select C1, Y2, Y3 from METSPRNB2 where ID = :P and ZONA = :Z"),
                                                   {product, row.Int(QStringLiteral("ZONA"))});
        // Passed as text and not as numbers. QString::number writes a double with six significant
        // digits and turns to exponent form for very small or large values, so 0.000012 prints as
        // 1.2e-05. A product and zone without a line print 0.
        for (const char* column : {"Y2", "Y3", "C1"})
            print.Texts[QLatin1String(column)] =
                QString::number(zone.empty() ? 0 : RowNumber(zone.front(), QLatin1String(column)));
        print.Texts[QStringLiteral("KNP")] =
            QString::number(First(read, QStringLiteral("select KNP from METSPRNB1 where ID = :P"), {product}, "KNP"));
        return print;
    }

private:
    // Gives the product's own pollutant code, or 0 when no product is set or the product is not in
    // the table. Callers test for a value above 0, so these cases are treated alike as "no code of
    // its own".
    static int ProductCode(const TInputRow& row, const TReferenceReader& read)
    {
        if (!row.Has(QStringLiteral("PROD")))
            return 0;
        return static_cast<int>(First(read, QStringLiteral("select KDZV from METSPRNB1 where ID = :P"), {Column(row, "PROD")}, "KDZV"));
    }
};

// ---- tanks of filling stations ----

class TStationTankMethod final : public TTankMethod
{
public:
    int Number() const override { return 3; }
    QString Caption() const override { return QStringLiteral("Расчет выбросов от технологических резервуаров на АЗС"); }
    QString Table() const override { return QStringLiteral("TEHREZAZS"); }
    QString HelpFile() const override { return QStringLiteral("Azs"); }
    std::vector<std::pair<QString, double>> Defaults() const override
    {
        // The draining time is that of product 1, the product preset beside it. If the default
        // product changes, the argument must change too, because Changed runs on an edit and not
        // on the presets.
        return {{QStringLiteral("CIST"), 1}, {QStringLiteral("PROD"), 1}, {QStringLiteral("ZONA"), 1},
                {QStringLiteral("KONSTR"), 0}, {QStringLiteral("VRSLIV"), DefaultDrainingTime(1)}};
    }
    std::vector<TTankField> Fields() const override
    {
        return {EditField("CIST", QStringLiteral("Количество")),
                Reference("PROD", QStringLiteral("Вид нефтепродукта"), QStringLiteral("select ID, NAME from METSPRAZS1 order by ID")),
                ChoiceField("ZONA", QStringLiteral("Климатическая зона"), Zones()),
                ChoiceField("KONSTR", QStringLiteral("Конструкция резервуара"), {QStringLiteral("наземный"), QStringLiteral("заглубленный")}),
                EditField("COUNTPR", QStringLiteral("Объем слитого нефтепродукта в резервуар, м3")),
                EditField("VRSLIV", QStringLiteral("Среднее время слива, с")),
                EditField("COUNT_OZ", QStringLiteral("Осень-зима:")),
                EditField("COUNT_VL", QStringLiteral("Весна-лето:")),
                Reference("PRODID", QStringLiteral("Наименование нефтепродукта"),
                          QStringLiteral("select ID, NAME from METSPRAZS2 order by NAME"))};
    }
    QHash<QString, double> Changed(const QString& column, const TInputRow& row) const override
    {
        // Choosing another product overwrites the draining time, including one typed by hand; the
        // user can alter it again afterwards.
        if (column == QLatin1String("PROD"))
            return {{QStringLiteral("VRSLIV"), DefaultDrainingTime(row.Int(QStringLiteral("PROD")))}};
        return {};
    }
    bool CanCalculate(const TInputRow& row, int) const override
    {
        // One of the two seasonal amounts is enough, so a station working only in summer can be
        // calculated. The drained volume is required in any case. The draining time is left to
        // Check.
        return row.Has(QStringLiteral("PROD")) && row.Has(QStringLiteral("ZONA")) && row.Has(QStringLiteral("PRODID")) &&
               row(QStringLiteral("COUNTPR")) > 0 && (row(QStringLiteral("COUNT_VL")) > 0 || row(QStringLiteral("COUNT_OZ")) > 0);
    }
    void Check(const TInputRow& row, const TReferenceReader&, std::int64_t) const override
    {
        if (row.Int(QStringLiteral("VRSLIV")) <= 0)
            CalculateFillingStation(row, {}, {});   // refuses the draining time
    }
    TTankOutput Calculate(const TInputRow& row, const TReferenceReader& read, std::int64_t) const override
    {
        TTankOutput out;
        static_cast<TCalcOutput&>(out) = CalculateFillingStation(row, Concentrations(row, read),
                                                                 Composition(read, ProductCompositionSql, Column(row, "PRODID")));
        return out;
    }
    TTankPrint Print(const TInputRow& row, const TReferenceReader& read, std::int64_t, const QMap<QString, double>& values) const override
    {
        TTankPrint print;
        print.Template = QStringLiteral("RastetTehRezAzs.dbr");
        // Read with value(), so before a calculation these six are passed as 0 and not left out.
        for (const char* name : {"Mos", "Mog", "MogZr", "MogZba", "MogZ", "MogPr"})
            print.Numbers[QLatin1String(name)] = values.value(QLatin1String(name));
        // The concentrations are worked out again from the row and the table, not taken from the
        // calculated values. They are added last, so a key equal to one of the six names above
        // would replace it.
        const QMap<QString, double> concentrations = StationConcentrations(row, Concentrations(row, read));
        for (auto it = concentrations.begin(); it != concentrations.end(); ++it)
            print.Numbers[it.key()] = it.value();
        print.Texts[QStringLiteral("PROD")] =
            ReferenceName(read, QStringLiteral("select NAME from METSPRAZS1 where ID = :P"), row.Int(QStringLiteral("PROD")));
        print.Texts[QStringLiteral("PRODID")] = ReferenceName(read, ProductNameSql, Column(row, "PRODID"));
        print.Queries.push_back({3, PrintedResultsSql(QStringLiteral("METSPRAZS3")), {QStringLiteral("PRODID")}});
        return print;
    }

private:
    // Collects the lines for one product and zone, ordered by VID, each with its three
    // concentrations. StationConcentrations and CalculateFillingStation choose among them; a pair
    // without lines gives an empty list.
    static std::vector<TStationConcentration> Concentrations(const TInputRow& row, const TReferenceReader& read)
    {
        std::vector<TStationConcentration> rows;
        for (const QVariantMap& r : read(QStringLiteral("select VID, KONCNAZ, KONCZAGL, KONCBAK from METSPRAZS4 where ID = :P and "
                                                        "ZONA = :Z order by VID"),
                                         {row.Int(QStringLiteral("PROD")), row.Int(QStringLiteral("ZONA"))}))
            rows.push_back({static_cast<int>(RowNumber(r, QStringLiteral("VID"))), RowNumber(r, QStringLiteral("KONCNAZ")),
                            RowNumber(r, QStringLiteral("KONCZAGL")), RowNumber(r, QStringLiteral("KONCBAK"))});
        return rows;
    }
};

// ---- transport tanks ----

class TTransportTankMethod final : public TTankMethod
{
public:
    int Number() const override { return 32; }
    QString Caption() const override { return QStringLiteral("Расчет выбросов от транспортных емкостей с нефтепродуктами"); }
    QString Table() const override { return QStringLiteral("TREMK"); }
    QString HelpFile() const override { return QStringLiteral("TrEmk"); }
    std::vector<std::pair<QString, double>> Defaults() const override
    {
        return {{QStringLiteral("USLNAL"), 0}, {QStringLiteral("VARMOS"), 0}};
    }
    // The position is the value of USLNAL. Print checks that value against
    // TransportFillingConditions before indexing this list, so the constant must not exceed the
    // number of texts here.
    static QStringList Conditions()
    {
        return {QStringLiteral("Налив сверху открытой струей"), QStringLiteral("Налив сверху и снизу закрытой струей"),
                QStringLiteral("Налив сверху полуоткрытой струей")};
    }
    std::vector<TTankField> Fields() const override
    {
        return {Reference("PRODID", QStringLiteral("Наименование нефтепродукта"), QStringLiteral("select ID, NAME from TREMKSPR order by NAME")),
                EditField("COUNTPR", QStringLiteral("Объем наливаемого нефтепродукта, м3")),
                EditField("OBEMK", QStringLiteral("Объем емкости, м3")),
                EditField("PRU", QStringLiteral("Производительность наливного устройства, м3/ч")),
                EditField("TESR", QStringLiteral("Средняя температура наливаемого нефтепродукта, °С")),
                EditField("TEK", QStringLiteral("Температура начала кипения, °С")),
                EditField("PPR", QStringLiteral("Плотность паров нефтепродукта, кг/м3")),
                EditField("PN", QStringLiteral("Давление насыщенных паров, мм рт.ст.")),
                EditField("PIZ", QStringLiteral("Избыточное давление, мм рт.ст.")),
                EditField("VS", QStringLiteral("Высота емкости, м")),
                ChoiceField("USLNAL", QStringLiteral("Условия налива"), Conditions()),
                EditField("KN", QStringLiteral("Коэффициент Кн")),
                EditField("KP", QStringLiteral("Коэффициент Кp")),
                ChoiceField("VARMOS", QStringLiteral("Максимальный выброс"), {QStringLiteral("Расчетный"), QStringLiteral("По замерам")}),
                EditField("COUNTPR3", QStringLiteral("Объем наливаемого нефтепродукта в III квартале, м3")),
                EditField("PN3", QStringLiteral("Давление насыщенных паров в III квартале, мм рт.ст.")),
                EditField("TESR3", QStringLiteral("Средняя температура нефтепродукта в III квартале, °С")),
                EditField("KONC", QStringLiteral("Концентрация углеводородов в выбросах, г/м3"))};
    }
    TTankView View(const TInputRow& row, const TReferenceReader&) const override
    {
        TTankView view;
        // VARMOS 1, "По замерам", takes the measured concentration, so the third-quarter inputs of
        // the calculated way disappear; with any other value it is the reverse. Hidden fields keep
        // their values in the row.
        if (row.Int(QStringLiteral("VARMOS")) == 1)
            view.Hidden = {QStringLiteral("COUNTPR3"), QStringLiteral("PN3"), QStringLiteral("TESR3")};
        else
            view.Hidden = {QStringLiteral("KONC")};
        return view;
    }
    bool CanCalculate(const TInputRow& row, int) const override
    {
        // These five must be above 0, the mean temperature included, so a product filled at 0
        // degrees or below is not calculated. The other inputs, such as PN, KN or KP, are not
        // demanded here.
        for (const char* column : {"COUNTPR", "OBEMK", "PRU", "TESR", "PPR"})
            if (row(QLatin1String(column)) <= 0)
                return false;
        return row.Has(QStringLiteral("PRODID"));
    }
    TTankOutput Calculate(const TInputRow& row, const TReferenceReader& read, std::int64_t) const override
    {
        TTankOutput out;
        // The query has no ordering, unlike those of the other tanks, so the shares arrive in
        // whatever order the database returns them.
        static_cast<TCalcOutput&>(out) = CalculateTransportTank(
            row, Composition(read, QStringLiteral("select KDZV, KONC from TREMKSPRZV where ID = :P"), Column(row, "PRODID")));
        return out;
    }
    TTankPrint Print(const TInputRow& row, const TReferenceReader& read, std::int64_t, const QMap<QString, double>& values) const override
    {
        TTankPrint print;
        print.Template = QStringLiteral("TrEmk.dbr");
        print.Numbers = {{QStringLiteral("Mos"), values.value(QStringLiteral("Mos"))}, {QStringLiteral("Mog"), values.value(QStringLiteral("Mog"))}};
        print.Texts[QStringLiteral("PRODID")] =
            ReferenceName(read, QStringLiteral("select NAME from TREMKSPR where ID = :P"), Column(row, "PRODID"));
        const int condition = row.Int(QStringLiteral("USLNAL"));
        // Has is asked as well as the range, so that a filling condition never set prints no text
        // instead of being taken for the first one.
        if (row.Has(QStringLiteral("USLNAL")) && condition >= 0 && condition < TransportFillingConditions)
            print.Texts[QStringLiteral("USLNAL")] = Conditions()[condition];
        print.Queries.push_back({3, PrintedResultsSql(QStringLiteral("TREMKSPRZV")), {QStringLiteral("PRODID")}});
        return print;
    }
};

}   // namespace

const TTankMethod& RefineryTankMethod()
{
    // One object serves the whole program. The method holds no data members and its functions are
    // const, so callers can share the reference, which stays valid until the program ends. It is
    // created on the first call; the three functions below work alike.
    static const TRefineryTankMethod method;
    return method;
}

const TTankMethod& DepotTankMethod()
{
    static const TDepotTankMethod method;
    return method;
}

const TTankMethod& StationTankMethod()
{
    static const TStationTankMethod method;
    return method;
}

const TTankMethod& TransportTankMethod()
{
    static const TTransportTankMethod method;
    return method;
}

}   // namespace methodbook

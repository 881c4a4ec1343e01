/*
 * Calculates the peak and yearly emissions of a car park from its vehicle groups, reading and
 * writing the TABAVT tables by SQL. CalculateEmissions drives the run: PrepareGroups settles
 * months, periods and averages, calculateGroup turns each group into pollutant rows, and Totals
 * sums these for the result set. The steps pass data on mainly through the tables, so later steps
 * read again what earlier ones stored, and their order matters. USL (the storage kind) and IDSX
 * (the scheme) of the calculation choose the branches.
 */
#include "modules/methods/core/CarParkData.h"

#include "modules/methods/core/CalcResults.h"

#include "shared/data/TabUtil.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <algorithm>
#include <set>

namespace methodbook {

// A missing column, a null and text that is no number all give 0, so callers cannot tell these
// from a stored 0.
double Num(const QVariantMap& row, const char* column)
{
    return row.value(QLatin1String(column)).toDouble();
}

namespace {

int whole(const QVariantMap& row, const char* column)
{
    return static_cast<int>(WholeCount(Num(row, column)));
}

TRowCoefficients rowCoefficients(const QVariantMap& row)
{
    return {Num(row, "KF"), Num(row, "KFNT1"), Num(row, "KFNT2"), Num(row, "KPAND1"), Num(row, "KPAND2")};
}

std::vector<TCarParkMonth> monthValues(const std::vector<QVariantMap>& months)
{
    std::vector<TCarParkMonth> values;
    for (const QVariantMap& month : months)
        values.push_back({whole(month, "PER"), WholeCount(Num(month, "SRED")), WholeCount(Num(month, "SRED2"))});
    return values;
}

}   // namespace

TCarParkData::TCarParkData(TIBDatabase* database, TIBTransaction* transaction, std::int64_t calculationId)
    : database_(database), transaction_(transaction), calculationId_(calculationId)
{
}

// Copies the whole result into memory before returning, so callers can update the same tables
// while they loop over the rows. Keys are stored in upper case, and lookups have to use upper-case
// names.
std::vector<TCarParkData::TRow> TCarParkData::Select(const QString& sql, const QVariantList& params)
{
    transaction_->EnsureStarted();
    TIBSQL query(database_, transaction_);
    query.SetSQL(sql);
    BindStatementParams(query, params);
    query.ExecQuery();
    std::vector<TRow> rows;
    for (; !query.Eof(); query.Next()) {
        TRow row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row.insert(query.Fields(i).Name().toUpper(), query.Fields(i).AsVariant());
        rows.push_back(std::move(row));
    }
    return rows;
}

// Starts the transaction when needed but does not commit; CalculateEmissions does that at its end.
void TCarParkData::Exec(const QString& sql, const QVariantList& params)
{
    transaction_->EnsureStarted();
    TIBSQL statement(database_, transaction_);
    statement.SetSQL(sql);
    BindStatementParams(statement, params);
    statement.ExecQuery();
}

QString TCarParkData::NewId()
{
    return Select(QStringLiteral("select ID from GENID")).front().value(QStringLiteral("ID")).toString();
}

TCarParkData::TRow TCarParkData::Calculation()
{
    const auto rows = Select(QStringLiteral("select first 1 * from TABAVT1 where ID = :ID"),
                             {QVariant::fromValue<qlonglong>(calculationId_)});
    return rows.empty() ? TRow() : rows.front();
}

// The subquery goes from the calculation's ID to its IDS, which links the groups. An unknown ID
// yields no groups.
std::vector<TCarParkData::TRow> TCarParkData::Groups()
{
    return Select(QStringLiteral("select * from TABAVT2 where IDS = (select first 1 IDS from TABAVT1 where ID = :ID) "
                                 "order by IDK, MARA"),
                  {QVariant::fromValue<qlonglong>(calculationId_)});
}

TCarParkData::TRow TCarParkData::Group(const QVariant& idss)
{
    const auto rows = Select(QStringLiteral("select * from TABAVT2 where IDSS = :IDSS"), {idss});
    return rows.empty() ? TRow() : rows.front();
}

std::vector<TCarParkData::TRow> TCarParkData::Months(const QVariant& idss)
{
    return Select(QStringLiteral("select * from TABAVT4 where IDSS = :IDSS order by MES"), {idss});
}

// The result has twelve values in any case, TE1 at index 0 up to TE12 at index 11. They stay 0
// when the region has no row.
std::vector<double> TCarParkData::Temperatures()
{
    std::vector<double> temperatures(12, 0.0);
    const auto rows = Select(QStringLiteral("select * from METAVT_GOR where ID = (select first 1 REG from TABAVT1 where ID = :ID)"),
                             {QVariant::fromValue<qlonglong>(calculationId_)});
    if (!rows.empty())
        for (int month = 0; month < 12; ++month)
            temperatures[month] = Num(rows.front(), QStringLiteral("TE%1").arg(month + 1).toLatin1().constData());
    return temperatures;
}

// Completes the month rows of a group and derives its period totals from them. Missing months are
// inserted, each month of METAVT_MES gets its temperature, period and class, and the months and
// days per period are then summed into TABAVT2. An unknown group is left alone.
void TCarParkData::BuildMonths(const QVariant& idss, bool averages)
{
    const TRow group = Group(idss);
    if (group.isEmpty())
        return;
    const int storage = whole(Calculation(), "USL");
    const std::vector<double> temperatures = Temperatures();
    std::set<int> present;
    for (const TRow& month : Months(idss))
        present.insert(whole(month, "MES"));
    const QVariant count = group.value(QStringLiteral("KOL"));
    for (const TRow& mes : Select(QStringLiteral("select ID from METAVT_MES order by ID"))) {
        const int month = whole(mes, "ID");
        // Only missing months get the starting values, 21 in VR and the group's KOL as average and
        // maximum. Existing rows keep what they hold.
        if (!present.count(month))
            Exec(QStringLiteral("insert into TABAVT4 (IDS, IDSS, MES, VR, SRED, MAXI) values (:IDS, :IDSS, :MES, 21, :SRED, :MAXI)"),
                 {NewId(), idss, month, count, count});
        // Month numbers start at 1 and the temperature index at 0. A number outside 1 to 12 is
        // classed with temperature 0.
        const TMonthClass cls = MonthClass(month >= 1 && month <= 12 ? temperatures[month - 1] : 0, storage);
        Exec(QStringLiteral("update TABAVT4 set TEMSR = :TEMSR, PER = :PER, TEM = :TEM where IDSS = :IDSS and MES = :MES"),
             {month >= 1 && month <= 12 ? temperatures[month - 1] : 0, cls.Period, cls.TempClass, idss, month});
    }
    // Index 0 stays unused so that the period number serves as the index. Three months of period 3
    // with 21 days each give months[3] = 3 and days[3] = 63.
    int months[4] = {};
    double days[4] = {};
    // The months are read again because the loop above has just written PER and may have added
    // rows.
    for (const TRow& month : Months(idss)) {
        const int period = whole(month, "PER");
        if (period >= 1 && period <= 3) {
            ++months[period];
            days[period] += WholeCount(Num(month, "VR"));
        }
    }
    // The same day counts go into two sets of columns. For storage 1 PrepareGroups later
    // overwrites VRT, VRP and VRX, while VRTP, VRPP and VRXP can keep the split for the drive.
    Exec(QStringLiteral("update TABAVT2 set MT = :MT, MP = :MP, MX = :MX, VRT = :VRT, VRP = :VRP, VRX = :VRX, "
                        "VRTP = :VRTP, VRPP = :VRPP, VRXP = :VRXP where IDSS = :IDSS"),
         {months[1], months[2], months[3], days[1], days[2], days[3], days[1], days[2], days[3], idss});
    // Has to follow the update, since StoreAverages reads MT, MP and MX back from the group.
    if (averages)
        StoreAverages(idss);
}

void TCarParkData::StoreAverages(const QVariant& idss)
{
    const TRow group = Group(idss);
    const TDailyAverages a = DailyAverages(monthValues(Months(idss)), whole(group, "MT"), whole(group, "MP"),
                                           whole(group, "MX"), Num(group, "KOLX"));
    Exec(QStringLiteral("update TABAVT2 set KOLT = :KOLT, KOLP = :KOLP, KOLX = :KOLX where IDSS = :IDSS"),
         {a.Warm, a.Transitional, a.Cold, idss});
}

// Caps each month's average at the group's KOL before averaging: with a KOL of 30, a month of 45
// becomes 30 and one of 20 stays.
void TCarParkData::RecountAverages(const QVariant& idss)
{
    Exec(QStringLiteral("update TABAVT4 set SRED = (select KOL from TABAVT2 where IDSS = :GROUP) "
                        "where IDSS = :IDSS and SRED > (select KOL from TABAVT2 where IDSS = :GROUP)"),
         {idss, idss});
    StoreAverages(idss);
}

// The update is keyed by the month row's own IDS, not by the group's IDSS, so each month gets the
// share worked out from its own MAXI.
void TCarParkData::StorePeakShares(const QVariant& idss)
{
    const double count = Num(Group(idss), "KOL");
    for (const TRow& month : Months(idss))
        Exec(QStringLiteral("update TABAVT4 set KOEF = :KOEF where IDS = :IDS"),
             {PeakShare(count, Num(month, "MAXI")), month.value(QStringLiteral("IDS"))});
}

// Averages the months of one group but stores the result under another key, the TABAVT12 row of
// objectIdss. PER, MT, MP and MX must be up to date beforehand, which is the work of BuildMonths.
void TCarParkData::StoreDriveAverages(const QVariant& groupIdss, const QVariant& objectIdss)
{
    const TRow group = Group(groupIdss);
    const TDailyAverages a = DriveAverages(monthValues(Months(groupIdss)), whole(group, "MT"), whole(group, "MP"),
                                           whole(group, "MX"));
    Exec(QStringLiteral("update TABAVT12 set SREDT = :SREDT, SREDP = :SREDP, SREDX = :SREDX where IDSS = :IDSS"),
         {a.Warm, a.Transitional, a.Cold, objectIdss});
}

// Brings the period columns of each group into the state calculateGroup expects. For storage other
// than 1 BuildMonths splits the year by temperature; for storage 1 the year counts as one warm
// period.
void TCarParkData::PrepareGroups(bool coldDrive)
{
    const TRow calculation = Calculation();
    const int scheme = whole(calculation, "IDSX");
    const int storage = whole(calculation, "USL");
    for (const TRow& group : Groups()) {
        const QVariant idss = group.value(QStringLiteral("IDSS"));
        if (storage != 1) {
            BuildMonths(idss, true);
            continue;
        }
        double days = 0;
        for (const TRow& month : Months(idss))
            days += WholeCount(Num(month, "VR"));
        // BuildMonths also stores VRT, MT and their companions, so it has to run before the update
        // below replaces them. Its averages and its VRTP, VRPP and VRXP remain.
        if (scheme == 2 && coldDrive)
            BuildMonths(idss, true);   // the cold drive keeps the period split of its days
        else
            Exec(QStringLiteral("update TABAVT2 set VRTP = :VRTP, VRPP = 0, VRXP = 0 where IDSS = :IDSS"), {days, idss});
        // All days go to the warm period: twelve months of 21 days give a VRT of 252 with an MT of
        // 12.
        Exec(QStringLiteral("update TABAVT2 set VRT = :VRT, VRP = 0, VRX = 0, MX = 0, MP = 0, MT = 12 where IDSS = :IDSS"),
             {days, idss});
    }
}

// Fills TABAVT3 with a row per pollutant of the group and TABAVT34 with one per pollutant and
// month, then works up from months to periods. The monthly passes find the emission per second and
// the grams of cold months; the closing loop turns these and the period grams into a peak and
// tonnes. PrepareGroups must have run before.
void TCarParkData::calculateGroup(const TRow& calculation, const TRow& group, bool coldDrive)
{
    const QVariant idss = group.value(QStringLiteral("IDSS"));
    const int scheme = whole(calculation, "IDSX");
    const int storage = whole(calculation, "USL");
    const int parkingType = whole(calculation, "TIPST");
    const double count = WholeCount(Num(group, "KOL"));
    if (count < 1 || scheme < 1 || scheme > 4)
        return;   // a group without vehicles contributes nothing
    StorePeakShares(idss);
    const int category = whole(group, "IDK");
    const int control = whole(group, "KONT");
    const int neutralizer = whole(group, "KNTR");
    const int coldMonths = whole(group, "MX");
    const int transitionalMonths = whole(group, "MP");
    const int warmMonths = storage == 1 ? 12 : whole(group, "MT");
    // With storage 1 the year is a single warm period, so the three averages are joined. Otherwise
    // KOLT counts alone, as cold and transitional days are handled apart.
    const double departures = storage == 1 ? WholeCount(Num(group, "KOLT")) + WholeCount(Num(group, "KOLX")) +
                                                 WholeCount(Num(group, "KOLP"))
                                           : WholeCount(Num(group, "KOLT"));
    // Category 3 with IDGOD 3 looks up the coefficients of IDGOD 1; other groups use their own
    // value.
    const int year = category == 3 && whole(group, "IDGOD") == 3 ? 1 : whole(group, "IDGOD");

    const auto lines = Select(QStringLiteral("select b.KDZV, b.NAMEZV, b.KL1, b.KL3, b.KL4, b.KFP, b.KL11, b.KL13, b.KFP2, b.KL21 "
                                             "from METAVT_UDV3 a join METAVT_UDV4 b on a.ID = b.ID where a.IDK = :IDK and "
                                             "a.IDBC = :IDBC and a.IDGOD = :IDGOD and a.IDCHAR = :IDCHAR order by b.KDZV"),
                              {category, whole(group, "IDBC"), year, whole(group, "IDCHAR")});
    for (const TRow& line : lines) {
        // The cold warm-up value is KL3 for storage 2 and KL4 for storage 3. For other kinds it
        // stays null, and its product with KFP, stored as the transitional value, becomes 0.
        const QVariant coldWarmUp = storage == 2 ? line.value(QStringLiteral("KL3"))
                                    : storage == 3 ? line.value(QStringLiteral("KL4")) : QVariant();
        // A cold run value is needed for storage above 1, and also for the drive of scheme 2 when
        // coldDrive is set.
        const QVariant coldRun = storage > 1 || (scheme == 2 && coldDrive) ? line.value(QStringLiteral("KL13")) : QVariant();
        Exec(QStringLiteral("update or insert into TABAVT3 (IDSS, KDZV, NAMEZV, UDPROGT, UDPROGX, UDPROGP, UDPROBT, UDPROBX, "
                            "UDPROBP, UDXOL) values (:IDSS, :KDZV, :NAMEZV, :UDPROGT, :UDPROGX, :UDPROGP, :UDPROBT, :UDPROBX, "
                            ":UDPROBP, :UDXOL) matching (IDSS, KDZV)"),
             {idss, line.value(QStringLiteral("KDZV")), line.value(QStringLiteral("NAMEZV")), line.value(QStringLiteral("KL1")),
              coldWarmUp, Num(line, "KFP") * coldWarmUp.toDouble(), line.value(QStringLiteral("KL11")), coldRun,
              Num(line, "KFP2") * coldRun.toDouble(), line.value(QStringLiteral("KL21"))});
    }
    const auto pollutants = Select(QStringLiteral("select * from TABAVT3 where IDSS = :IDSS order by KDZV"), {idss});
    const auto months = Months(idss);
    // Seven pollutants over twelve months make 84 rows. With storage 1 each row is put into period
    // 1, so only the warm pass below picks it up.
    for (const TRow& pollutant : pollutants)
        for (const TRow& month : months)
            Exec(QStringLiteral("update or insert into TABAVT34 (IDSS, KDZV, MES, PER, TPROG) values (:IDSS, :KDZV, :MES, :PER, "
                                ":TPROG) matching (IDSS, KDZV, MES)"),
                 {idss, pollutant.value(QStringLiteral("KDZV")), month.value(QStringLiteral("MES")),
                  storage == 1 ? QVariant(1) : month.value(QStringLiteral("PER")), month.value(QStringLiteral("PROGR"))});
    // Read back from the table because the passes also need columns that the statement above does
    // not set, such as MAXI and UDXOL. The rows are not const, since the passes add their results
    // to them.
    auto monthRows = Select(QStringLiteral("select * from TABAVT34 where IDSS = :IDSS order by KDZV, MES"), {idss});

    const TRunInputs runInputs{Num(calculation, "LP1"), Num(calculation, "LP2"), Num(calculation, "PAND"), Num(group, "LPT1"),
                               Num(group, "LPT2")};
    const double driveLength = Num(group, "LPVN");
    // Each pass names the period and the coefficient columns that belong to it, so one loop body
    // serves cold, warm and transitional months.
    const struct
    {
        int period;
        bool on;
        const char* warmUp;
        const char* run;
    } passes[] = {{3, coldMonths > 0, "UDPROG", "UDPROB"},
                  {1, warmMonths > 0, "UDPROGT", "UDPROBT"},
                  {2, storage > 1 && transitionalMonths > 0, "UDPROGP", "UDPROBP"}};
    for (const auto& pass : passes) {
        if (!pass.on)
            continue;
        for (TRow& row : monthRows) {
            if (whole(row, "PER") != pass.period)
                continue;
            const TCoefficients k = Coefficients(rowCoefficients(row), control, neutralizer, parkingType);
            double perSecond = 0;
            // Scheme 4 counts the drive alone, so warm-up and idling values do not enter and no
            // MOG1 or MOG2 is set.
            if (scheme == 4) {
                perSecond = DriveMonthEmission(Num(row, "MAXI"), driveLength, Num(row, pass.run), k);
            } else {
                const TMonthEmission e = MonthEmission(scheme, Num(row, pass.warmUp), Num(row, pass.run), Num(row, "UDXOL"),
                                                       Num(row, "TPROG"), Num(row, "MAXI"), Num(row, "MAX2"),
                                                       RunLengths(scheme, runInputs, k), k);
                perSecond = e.GramsPerSecond;
                // Only cold months keep their out and in grams, because the cold tonnes are summed
                // month by month below, whereas the other periods take theirs from PeriodGrams.
                if (pass.period == 3) {
                    row.insert(QStringLiteral("MOG1"), e.Out);
                    row.insert(QStringLiteral("MOG2"), e.In);
                }
            }
            // Kept in the row as well as in the table, so the peak search below needs no further
            // query.
            row.insert(QStringLiteral("MOS"), perSecond);
            Exec(QStringLiteral("update TABAVT34 set MOS = :MOS, MOG1 = :MOG1, MOG2 = :MOG2 where IDSS = :IDSS and KDZV = :KDZV "
                                "and MES = :MES"),
                 {perSecond, row.value(QStringLiteral("MOG1")), row.value(QStringLiteral("MOG2")), idss,
                  row.value(QStringLiteral("KDZV")), row.value(QStringLiteral("MES"))});
        }
    }

    for (const TRow& pollutant : pollutants) {
        const int code = whole(pollutant, "KDZV");
        double peak = 0;
        double coldTonnes = 0;
        for (const TRow& row : monthRows) {
            if (whole(row, "KDZV") != code)
                continue;
            // The peak is the highest month, not a sum: 0.02, 0.05 and 0.03 give 0.05. The tonnes
            // of cold months do add up.
            peak = std::max(peak, Num(row, "MOS"));
            if (whole(row, "PER") == 3)
                coldTonnes += PeriodTonnes(Num(row, "VR"), count, Num(row, "MOG1") + Num(row, "MOG2"), Num(row, "SRED"));
        }
        const TCoefficients k = Coefficients(rowCoefficients(pollutant), control, neutralizer, parkingType);
        const double warmRun = Num(pollutant, "UDPROBT");
        const double transitionalRun = Num(pollutant, "UDPROBP");
        const double coldRun = Num(pollutant, "UDPROBX");
        if (scheme == 4) {
            // Days times passes times grams per pass, divided by 1000000 to get tonnes. With 100
            // days, 20 passes, length 0.5, run value 6 and factor 1 this is 6000 / 1000000 =
            // 0.006.
            const auto tonnes = [&](const char* days, const char* passes, double run) {
                return WholeCount(Num(group, days)) * WholeCount(Num(group, passes)) * (driveLength * run * k.KFNT1) / 1000000;
            };
            Exec(QStringLiteral("update TABAVT3 set MOGTVN = :MOGTVN, MOGPVN = :MOGPVN, MOGXVN = :MOGXVN, MOSVN = :MOSVN "
                                "where IDSS = :IDSS and KDZV = :KDZV"),
                 {tonnes("VRT", "KOLT", warmRun), tonnes("VRP", "KOLP", transitionalRun), tonnes("VRX", "KOLX", coldRun), peak,
                  idss, code});
            continue;
        }
        const TSpecificEmissions e{Num(pollutant, "UDPROGT"), Num(pollutant, "UDPROGP"), warmRun, transitionalRun,
                                   Num(pollutant, "UDXOL")};
        const TPeriodGrams g = PeriodGrams(scheme, category, e, RunLengths(scheme, runInputs, k), k);
        const double warmTonnes = PeriodTonnes(Num(group, "VRT"), count, g.OutWarm + g.InWarm, departures);
        const double transitionalTonnes =
            PeriodTonnes(Num(group, "VRP"), count, g.OutTransitional + g.InTransitional, Num(group, "KOLP"));
        if (scheme == 1 && storage <= 1)
            coldTonnes = 0;
        // Schemes 1 and 3 store nulls in the drive columns.
        QVariantList drive = {QVariant(), QVariant(), QVariant(), QVariant()};
        if (scheme == 2) {
            const auto tonnes = [&](const char* days, const char* passes, double run) {
                return WholeCount(Num(group, days)) * WholeCount(Num(group, passes)) * (driveLength * run) / 1000000;
            };
            // The peak of the drive uses the cold run value only when storage is not 1 and the
            // group has cold months. With MAXVN 10, length 0.5 and run value 7.2 the peak is 36 /
            // 3600 = 0.01.
            const double driveRun = storage != 1 && coldMonths != 0 ? coldRun : warmRun;
            drive = {tonnes("VRTP", "SREDT", warmRun), tonnes("VRPP", "SREDP", transitionalRun),
                     tonnes("VRXP", "SREDX", coldRun), WholeCount(Num(group, "MAXVN")) * driveLength * driveRun / 3600};
        }
        // The values follow the order of the placeholders: eight for the periods and the peak,
        // four for the drive, then the two keys.
        Exec(QStringLiteral("update TABAVT3 set MOG1T = :MOG1T, MOG2T = :MOG2T, MOG1P = :MOG1P, MOG2P = :MOG2P, MOG1 = :MOG1, "
                            "MOG2 = :MOG2, MOG3 = :MOG3, MOST = :MOST, MOGTVN = :MOGTVN, MOGPVN = :MOGPVN, MOGXVN = :MOGXVN, "
                            "MOSVN = :MOSVN where IDSS = :IDSS and KDZV = :KDZV"),
             QVariantList{g.OutWarm, g.InWarm, g.OutTransitional, g.InTransitional, warmTonnes, transitionalTonnes, coldTonnes,
                          peak} +
                 drive + QVariantList{idss, code});
    }
}

// The results object must carry the same CalculationId as this one, since its Open loads the rows
// by its own number.
void TCarParkData::CalculateEmissions(TCalcResults& results, bool coldDrive)
{
    const QVariant id = QVariant::fromValue<qlonglong>(calculationId_);
    PrepareGroups(coldDrive);
    // Groups without vehicles are skipped and the others only update or insert, so rows of an
    // earlier run would otherwise remain and enter Totals.
    Exec(QStringLiteral("delete from TABAVT3 where ID = :ID"), {id});
    Exec(QStringLiteral("delete from TABAVT34 where ID = :ID"), {id});
    const TRow calculation = Calculation();
    // The groups are read here and not earlier, because PrepareGroups has changed their columns.
    for (const TRow& group : Groups())
        calculateGroup(calculation, group, coldDrive);
    results.Open();
    // AddPollutant adds to what a row already holds, so the old rows have to go first or a second
    // run would double the amounts.
    while (!results.ZVDS.IsEmpty())
        results.ZVDS.Delete();
    // Each total passes through SplitNitrogenOxides before it is stored; shares that end up with
    // the same code are summed by AddPollutant.
    for (const TPollutantShare& total : Totals(whole(calculation, "IDSX")))
        for (const TPollutantShare& share : SplitNitrogenOxides(total.Code, total.GramsPerSecond, total.TonnesPerYear))
            results.AddPollutant(share.Code, share.GramsPerSecond, share.TonnesPerYear);
    transaction_->CommitRetaining();
}

std::vector<TPollutantShare> TCarParkData::Totals(int scheme)
{
    // Schemes 1 and 3 have no drive, so the period columns suffice. The others add the drive
    // columns; scheme 4 leaves MOST unset, and since a SQL sum with a null is null, both parts go
    // through gnv first.
    const QString sums = scheme == 1 || scheme == 3 ? QStringLiteral("sum(MOST) MOS, sum(MOGG) MOG")
                                                    : QStringLiteral("sum(gnv(MOST) + gnv(MOSVN)) MOS, sum(gnv(MOGG) + gnv(MOGGVN)) MOG");
    std::vector<TPollutantShare> totals;
    for (const TRow& row : Select(QStringLiteral("select KDZV, NAMEZV, %1 from TABAVT3 where ID = :ID group by KDZV, NAMEZV "
                                                 "order by KDZV").arg(sums),
                                  {QVariant::fromValue<qlonglong>(calculationId_)}))
        totals.push_back({whole(row, "KDZV"), Num(row, "MOS"), Num(row, "MOG")});
    return totals;
}

}   // namespace methodbook

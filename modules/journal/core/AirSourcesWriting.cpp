/*
 * Writes the staged tables into the database in a fixed order: emission sources, release sources,
 * pollutants, then a stored procedure for each emission source. Rows are looked up by their key
 * first, so a new one is inserted and a held one is changed as far as the options in TAirWriting
 * allow. WriteAirSources settles the clearing and the refusals before these steps, and the writers
 * rely on the nature user and region it has checked.
 */
#include "modules/journal/core/AirSourcesWriting.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

namespace tattler {

namespace {

// The number is cut to 22 characters before the test. Null for an empty one or "-" also keeps
// WriteEmissionSources from adding a workshop to B0100.
QVariant WorkshopOf(const TEmissionSource& source)
{
    const QString nz = source.Nz.left(22);
    return nz.isEmpty() || nz == QLatin1String("-") ? QVariant() : QVariant(nz);
}

bool Counted(TDM& dm, const QString& sql, const QVariantList& params)
{
    return dm.GetSqlValue(sql, params).toInt() > 0;
}

// One step per row over a table, never beyond the maximum.
class TTableProgress
{
public:
    // The maximum is one less than the rows, but at least 1: three rows report 0, 1, 2 and then 2
    // again, a single row 0 and 1. The reporter is held by reference and must outlive this object.
    TTableProgress(const TLoaderProgress& progress, QString state, qsizetype rows)
        : progress_(progress), state_(std::move(state)), maximum_(std::max<int>(int(rows) - 1, 1))
    {
        tell();
    }
    void Step()
    {
        position_ = std::min(position_ + 1, maximum_);
        tell();
    }

private:
    void tell()
    {
        if (progress_)
            progress_(state_, position_, maximum_);
    }
    const TLoaderProgress& progress_;
    QString state_;
    int maximum_;
    int position_ = 0;
};

void WriteEmissionSources(TDM& dm, const TAirSourceTables& tables, const TAirWriting& w, const TLoaderProgress& progress)
{
    TTableProgress step(progress, QStringLiteral("Загрузка источников выбросов..."), tables.Emission.size());
    for (const TEmissionSource& s : tables.Emission) {
        // The order here is the order of the placeholders. The key comes last in both the update
        // and the insert, so the same joined list serves either: 19 values and 4 key parts for 23
        // placeholders.
        const QVariantList values = {s.Tiz, EmptyAsNull(s.Nkiz), s.Vs, s.Di, s.Dl, s.Sh, s.Kn1, s.Kn2, s.Kk1, s.Kk2,
                                     s.Gn1, s.Gn2, s.Gk1, s.Gk2, s.Pl, s.Sk, s.Te, ParseNumberText(s.Ob), WorkshopOf(s)};
        const QVariantList key = {w.Year, w.Kodp, w.Region, s.Niz};
        if (Counted(dm, QStringLiteral("select count(*) from B0302 where YEAR_ = ? and KODP = ? and REG = ? and NIZ = ?"), key)) {
            // In an extended project a held emission source stays as it is, even with Update on.
            if (w.Update && !w.Extended)
                dm.ExecSQL(QStringLiteral("update B0302 set TIZ = ?, NKIZ = ?, VS = ?, DI = ?, DL = ?, SH = ?, KN1 = ?, "
                                          "KN2 = ?, KK1 = ?, KK2 = ?, GN1 = ?, GN2 = ?, GK1 = ?, GK2 = ?, PL = ?, SK = ?, "
                                          "TE = ?, OB = ?, NZ = ? where YEAR_ = ? and KODP = ? and REG = ? and NIZ = ?"),
                           values + key);
        } else {
            const QVariant nz = WorkshopOf(s);
            // The workshop is added only along with a new emission source and only if the nature
            // user lacks it; its NAMEK is the first 20 characters of the full name.
            if (!nz.isNull() && !Counted(dm, QStringLiteral("select count(*) from B0100 where KODP = ? and NZ = ?"), {w.Kodp, nz}))
                dm.ExecSQL(QStringLiteral("insert into B0100 (NAMEK, NAME, KODP, NZ) values (?, ?, ?, ?)"),
                           {EmptyAsNull(s.Nnz.left(20)), EmptyAsNull(s.Nnz), w.Kodp, nz});
            dm.ExecSQL(QStringLiteral("insert into B0302 (TIZ, NKIZ, VS, DI, DL, SH, KN1, KN2, KK1, KK2, GN1, GN2, GK1, "
                                      "GK2, PL, SK, TE, OB, NZ, YEAR_, KODP, REG, NIZ) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values + key);
        }
        step.Step();
    }
}

// The nature user's kind of release source of the name: one numbered after the kinds it has when
// the name is new to it; 0 for an empty name.
int ReleaseKind(TDM& dm, const QString& kodp, const QString& name)
{
    if (name.isEmpty())
        return 0;
    // The name is cut to 60 characters for the search and the insert alike, so a longer one is
    // found again under the same kind next time.
    const QString held = dm.GetSqlValue(QStringLiteral("select KOB from KLOBOB where KODP = ? and NAME = ?"), {kodp, name.left(60)});
    if (!held.isEmpty())
        return held.toInt();
    const int kob = dm.GetSqlValue(QStringLiteral("select count(*) from KLOBOB where KODP = ?"), {kodp}).toInt() + 1;
    dm.ExecSQL(QStringLiteral("insert into KLOBOB (KODP, KOB, NAME) values (?, ?, ?)"), {kodp, kob, name.left(60)});
    return kob;
}

void WriteReleaseSources(TDM& dm, const TAirSourceTables& tables, const TAirWriting& w, const TLoaderProgress& progress)
{
    TTableProgress step(progress, QStringLiteral("Загрузка источников выделения..."), tables.Release.size());
    for (const TReleaseSource& r : tables.Release) {
        // Without an emission source number or a number of its own the row has no usable key; it
        // is passed over but still counted in the progress.
        if (r.Niz == 0 || r.In.isEmpty()) {
            step.Step();
            continue;
        }
        const QVariantList key = {w.Year, w.Kodp, r.Niz, r.In};
        // A stored row keeps its ID, which then goes into B0101P; the staged ID is used for a new
        // row.
        QString id = dm.GetSqlValue(QStringLiteral("select ID from B0101 where YEAR_ = ? and KODP = ? and NIZ = ? and IN_ = ?"), key);
        if (!id.isEmpty()) {
            if (w.Update && !w.Extended)
                dm.ExecSQL(QStringLiteral("update B0101 set VRS = ?, VRG = ? where ID = ?"), {r.Vrs, r.Vrg, id});
        } else {
            const int kob = ReleaseKind(dm, w.Kodp, r.Nkob);
            // INUSE starts at 0, and the update below turns it to 1 outside a later project year;
            // in a later one the row in B0101P carries the 1.
            dm.ExecSQL(QStringLiteral("insert into B0101 (KODP, YEAR_, REG, NIZ, ID, IN_, VRS, VRG, KOB, INUSE) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                       {w.Kodp, w.Year, w.Region, r.Niz, r.Id, r.In, r.Vrs, r.Vrg, kob});
            id = r.Id;
        }
        if (w.LaterProjectYear()) {
            // Delete and insert replace whatever count the period had. With ProjectYear 2 the
            // period written is 1.
            dm.ExecSQL(QStringLiteral("delete from B0101P where KODP = ? and ID = ? and KV = ?"), {w.Kodp, id, w.Kv()});
            dm.ExecSQL(QStringLiteral("insert into B0101P (KODP, ID, KV, CNT, INUSE) values (?, ?, ?, ?, 1)"),
                       {w.Kodp, id, w.Kv(), r.Cnt});
        } else {
            // Runs with Update off as well, so a held release source takes its count from the
            // workbook in either case.
            dm.ExecSQL(QStringLiteral("update B0101 set CNT = ?, INUSE = 1 where YEAR_ = ? and KODP = ? and NIZ = ? and IN_ = ?"),
                       QVariantList{r.Cnt} + key);
        }
        step.Step();
    }
}

void WritePollutants(TDM& dm, const TAirSourceTables& tables, const TAirWriting& w, const TLoaderProgress& progress)
{
    TTableProgress step(progress, QStringLiteral("Загрузка ЗВ..."), tables.Pollutants.size());
    for (const TReleasePollutant& p : tables.Pollutants) {
        if (!p.Id.isEmpty() && p.Kdzv != 0) {
            const QVariantList key = {p.Id, QString::number(p.Kdzv), w.Kv(), w.Kodp};
            if (Counted(dm, QStringLiteral("select count(*) from B03011 where ID = ? and KDZV = ? and KV = ? and KODP = ?"), key)) {
                // Unlike the sources, held pollutants are overwritten in an extended project too;
                // the key includes the period, so other periods keep their amounts.
                if (w.Update)
                    dm.ExecSQL(QStringLiteral("update B03011 set MOS = ?, MOG = ?, KONC = ? "
                                              "where ID = ? and KDZV = ? and KV = ? and KODP = ?"),
                               QVariantList{p.Mos, p.Mog, p.Konc} + key);
            } else {
                dm.ExecSQL(QStringLiteral("insert into B03011 (MOS, MOG, KONC, ID, KDZV, KV, KODP) values (?, ?, ?, ?, ?, ?, ?)"),
                           QVariantList{p.Mos, p.Mog, p.Konc} + key);
            }
        }
        step.Step();
    }
}

}   // namespace

// Blanks around the code are ignored, so " 0 " is unset, while "00" counts as set.
bool CodeIsSet(const QString& code)
{
    return !code.trimmed().isEmpty() && code.trimmed() != QLatin1String("0");
}

QString AirWriteMessage(TAirWriteOutcome outcome)
{
    switch (outcome) {
    case TAirWriteOutcome::NoFile: return QStringLiteral("Необходимо загрузить файл");
    case TAirWriteOutcome::NoNatureUser: return QStringLiteral("Необходимо выбрать природопользователя");
    case TAirWriteOutcome::NoRegion: return QStringLiteral("Необходимо выбрать субъект РФ");
    default: return {};
    }
}

TAirWriteOutcome WriteAirSources(TDM& dm, const TAirSourceTables& tables, const TAirWriting& w,
                                 const std::function<TClearAnswer()>& askClear, const TLoaderProgress& progress)
{
    if (w.Clear) {
        const QVariantList year = {w.Kodp, w.Year, w.Region};
        if (Counted(dm, QStringLiteral("select count(*) from B0302 where KODP = ? and YEAR_ = ? and REG = ?"), year)) {
            switch (askClear()) {
            case TClearAnswer::Yes:
                dm.ExecSQL(QStringLiteral("delete from B0302 where KODP = ? and YEAR_ = ? and REG = ?"), year);
                break;
            case TClearAnswer::No: return TAirWriteOutcome::Closed;
            case TClearAnswer::Cancel: return TAirWriteOutcome::Cancelled;
            }
        }
    }
    if (tables.Emission.isEmpty())
        return TAirWriteOutcome::NoFile;
    if (!CodeIsSet(w.Kodp))
        return TAirWriteOutcome::NoNatureUser;
    if (!CodeIsSet(w.Region))
        return TAirWriteOutcome::NoRegion;
    // Only a null is filled in; a value already there stays.
    dm.ExecSQL(QStringLiteral("update B0002 set GODRASPDV = '0' where KOD = ? and GODRASPDV is null"), {w.Kodp});
    WriteEmissionSources(dm, tables, w, progress);
    WriteReleaseSources(dm, tables, w, progress);
    WritePollutants(dm, tables, w, progress);
    // Comes last because the procedure forms its lists from the pollutants written above; it runs
    // for each staged emission source, changed or not.
    TTableProgress step(progress, QStringLiteral("Формирование списка ЗВ по источникам выбросов..."), tables.Emission.size());
    for (const TEmissionSource& s : tables.Emission) {
        dm.ExecSQL(QStringLiteral("execute procedure B03011_TO_B0304 (0, ?, ?, ?, null, null, '0')"), {w.Kodp, s.Niz, w.Kv()});
        step.Step();
    }
    if (progress)
        progress(QStringLiteral("Загрузка данных в базу завершена"), 0, 0);
    return TAirWriteOutcome::Written;
}

}   // namespace tattler

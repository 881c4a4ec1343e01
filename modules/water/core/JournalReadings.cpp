/*
 * Creates, computes and totals the dated readings kept in POD11POK for the journals of POD11. A
 * journal begins with an undated start row, and dated readings follow it. RecalcReading loads one
 * stored row, finds its observation time and the previous value, passes them to ComputeReading,
 * which touches no database, and writes the result back. The summary and the comment texts then
 * read the stored rows, so they show volumes as last recalculated. The database functions share
 * the connection mdm::DM, which must be set before they are called.
 */
#include "modules/water/core/JournalReadings.h"

#include "modules/water/core/NullableNumbers.h"

#include "shared/data/MDM.h"

#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

#include <QDate>

namespace hydrouse {

namespace {

// Zero counts as absent. The divisions below rely on this, since a zero hour count, observation
// time or rate must not reach a divisor.
bool Set(const std::optional<double>& value)
{
    return value && *value != 0;
}

int KindOfJournal(const QString& journalId)
{
    return mdm::DM->GetIntSQL(QStringLiteral("select VIKV from POD11 where ID = :ID"), 0, {journalId});
}

}   // namespace

bool ThousandsKind(int kind)
{
    return kind == 11 || kind == 21 || kind == 31 || (kind >= 41 && kind <= 44);
}

QString RateCaption(int kind)
{
    switch (kind) {
    case 41: return QStringLiteral("Мощность насоса, м3/час.");
    case 42: return QStringLiteral("Удельный расход электроэнергии, кВт/м3");
    case 43: return QStringLiteral("Удельный расход воды, м3/ед.продукции");
    default: return {};
    }
}

// Works on the reading in place and leaves fields that the kind does not use as they came. A kind
// outside the cases changes nothing.
void ComputeReading(int kind, TReading& r, std::optional<double> previousPok)
{
    // Kinds below 40 share a formula by their last digit, so 11, 21 and 31 all fall into group 1.
    // Kinds from 40 up keep their full number, otherwise 41 would be computed as a meter of group
    // 1.
    const int group = kind < 40 ? kind % 10 : kind;
    const bool repair = r.Rem == DeviceInRepair;
    switch (group) {
    case 1:
        if (repair) {
            r.Pok.reset();
            r.Rez.reset();
        } else {
            // The volume is the growth of the meter: 150 after 120 gives 30. If either value or
            // the observation time is absent or zero, the volume is 0 and not the whole meter
            // value.
            r.Rez = Set(r.Pok) && Set(previousPok) && Set(r.Vremr) ? *r.Pok - *previousPok : 0.0;
        }
        break;
    case 2:
        if (repair) {
            r.Ndiag.clear();
            r.Rez.reset();
        }
        break;
    case 3:
        if (repair) {
            r.Pok.reset();
            r.Vrch.reset();
            r.Rasx.reset();
            r.Rez.reset();
        } else {
            // Flow is the meter's growth divided by days and by hours per day. From 100 to 340
            // over 2 days at 24 hours it is 240 / 48 = 5, and the volume below is then 24 * 5 =
            // 120 per day. The volume takes Vrch through Round, while the flow uses it as entered.
            r.Rasx = Set(r.Vrch) && Set(previousPok) && Set(r.Vremr)
                         ? (r.Pok.value_or(0) - *previousPok) / (*r.Vremr * *r.Vrch)
                         : 0.0;
            r.Rez = double(Round(r.Vrch.value_or(0))) * *r.Rasx;
        }
        break;
    // Dividing by 1000 brings the product to thousand m3: 10 hours at a rate of 50 give 0.5.
    case 41: r.Rez = double(Round(r.Vrch.value_or(0))) * r.Rasx.value_or(0) / 1000; break;
    case 42:
        // Without a rate there is nothing to divide by, and the volume that came in stays.
        if (Set(r.Rasx))
            r.Rez = r.Pok.value_or(0) / *r.Rasx;
        break;
    case 43: r.Rez = double(Round(r.Pok.value_or(0))) * r.Rasx.value_or(0) / 1000; break;
    case 44: r.Rez = double(Round(r.Vrch.value_or(0))) * r.Rasx.value_or(0); break;
    default: break;
    }
}

// The first call for a journal gives the undated start row, and the next ones give dated readings.
// The new dated row has no POK or REZ yet; RecalcReading fills in its volume once values are
// entered.
QString InsertNewReading(const QString& journalId)
{
    mdm::TDM& dm = *mdm::DM;
    const int kind = KindOfJournal(journalId);
    const QString id = dm.NewId();
    if (dm.GetIntSQL(QStringLiteral("select count(*) from POD11POK where ID1 = :ID1"), 0, {journalId}) == 0) {
        dm.ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, POK, REZ, VREMR) values (:ID, :ID1, 0, 0, :VREMR)"),
                   {id, journalId, kind < 40 ? 0 : 1});
        return id;
    }
    // With no dated reading max gives null, and the day before DATEJ stands in, so adding a day
    // below lands on DATEJ itself. No row at all means the journal is not in POD11, and the
    // reading is then dated today.
    const std::vector<QVariantList> latest = dm.QueryRows(
        QStringLiteral("select coalesce((select max(DATIZM) from POD11POK where ID1 = :ID1), DATEJ - 1) "
                       "from POD11 where ID = :ID1"),
        {journalId});
    const QDate last = latest.empty() ? QDate::currentDate().addDays(-1) : latest.front().value(0).toDate();
    const QDate date = last.addDays(1);
    const std::vector<QVariantList> before = dm.QueryRows(
        QStringLiteral("select first 1 REM, RASX, EDIZM from POD11POK where ID1 = :ID1 and DATIZM < :D "
                       "order by DATIZM desc"),
        {journalId, date});
    int rem = before.empty() ? CurrentReading : before.front().value(0).toInt();
    // The after-repair mark belongs to a single reading and is not passed on, whereas a device in
    // repair stays in repair on the following readings.
    if (rem == AfterRepair)
        rem = CurrentReading;
    // These stay null for other kinds and are stored as NULL, so a flow computed for kinds 13, 23
    // and 33 is not copied into the new reading.
    QVariant rasx, edizm;
    if (!before.empty() && (kind == 41 || kind == 42 || kind == 43))
        rasx = before.front().value(1);
    if (!before.empty() && kind == 43)
        edizm = before.front().value(2);
    dm.ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, DATIZM, REM, VREMR, RASX, EDIZM) "
                              "values (:ID, :ID1, :DATIZM, :REM, 1, :RASX, :EDIZM)"),
               {id, journalId, date, rem, rasx, edizm});
    return id;
}

// Writes only the given row. Its POK is also the base of the journal's next reading, whose volume
// is not recomputed here.
void RecalcReading(const QString& readingId)
{
    mdm::TDM& dm = *mdm::DM;
    const std::vector<QVariantList> rows = dm.QueryRows(
        QStringLiteral("select r.ID1, r.DATIZM, r.POK, r.REZ, r.VREMR, r.VRCH, r.RASX, r.NDIAG, r.REM, j.VIKV, "
                       "j.ID1, j.DATEJ from POD11POK r join POD11 j on j.ID = r.ID1 where r.ID = :ID"),
        {readingId});
    if (rows.empty() || rows.front().value(1).isNull())
        return;   // a start row is stored as entered
    const QVariantList& row = rows.front();
    const QString journal = row.value(0).toString();
    const QDate date = row.value(1).toDate();
    const int kind = row.value(9).toInt();
    const QString point = row.value(10).toString();
    TReading reading{OptionalNumber(row.value(2)), OptionalNumber(row.value(3)), OptionalNumber(row.value(4)),
                     OptionalNumber(row.value(5)),  OptionalNumber(row.value(6)), row.value(7).toString(), row.value(8).toInt()};

    // the previous reading date of the point, over all its journals
    const std::vector<QVariantList> previousDay = dm.QueryRows(
        QStringLiteral("select r.DATIZM, r.VREMR from POD11POK r join POD11 j on j.ID = r.ID1 where j.ID1 = :P and "
                       "r.DATIZM = (select max(r2.DATIZM) from POD11POK r2 join POD11 j2 on j2.ID = r2.ID1 "
                       "where j2.ID1 = :P and r2.DATIZM < :D) order by r.ID"),
        {point, date});
    // An observation time already stored is kept, and only an absent one is derived. It is the
    // days since the point's previous reading date: 10 May to 13 May gives 3. Where there is no
    // such reading, or its own VREMR is zero, days are counted from DATEJ with both ends included,
    // so DATEJ 1 May and a reading on 3 May also give 3.
    if (kind < 40) {
        if (!reading.Vremr) {
            if (!previousDay.empty() && previousDay.front().value(1).toDouble() != 0)
                reading.Vremr = previousDay.front().value(0).toDate().daysTo(date);
            else
                reading.Vremr = row.value(11).toDate().daysTo(date) + 1;
        }
    } else {
        reading.Vremr = 1;
    }
    // the journal's own latest reading before the date, else its start row (a reading of another
    // journal of the point in between does not send the meter back to its start value)
    std::vector<QVariantList> previous = dm.QueryRows(
        QStringLiteral("select first 1 POK from POD11POK where ID1 = :ID1 and DATIZM < :D order by DATIZM desc"),
        {journal, date});
    // The comparison with a date never matches the start row's null DATIZM, so that row needs its
    // own query. An earlier dated reading wins even when its POK is empty, as after a repair; the
    // next meter volume is then 0 and counting resumes from the new value.
    if (previous.empty())
        previous = dm.QueryRows(QStringLiteral("select first 1 POK from POD11POK where ID1 = :ID1 and DATIZM is null"),
                                {journal});
    const std::optional<double> previousPok = previous.empty() ? std::nullopt : OptionalNumber(previous.front().value(0));
    ComputeReading(kind, reading, previousPok);
    // REM and EDIZM are not written, since the calculation does not change them. An empty NDIAG
    // goes back as NULL.
    dm.ExecSQL(QStringLiteral("update POD11POK set POK = :POK, REZ = :REZ, VREMR = :VREMR, VRCH = :VRCH, RASX = :RASX, "
                              "NDIAG = :NDIAG where ID = :ID"),
               {NullableNumber(reading.Pok), NullableNumber(reading.Rez), NullableNumber(reading.Vremr), NullableNumber(reading.Vrch), NullableNumber(reading.Rasx),
                reading.Ndiag.isEmpty() ? QVariant() : QVariant(reading.Ndiag), readingId});
}

// Changes only the undated row. Readings computed from the old start value keep their volumes
// until RecalcReading runs for them.
void StoreStartValue(const QString& journalId, double value)
{
    mdm::TDM& dm = *mdm::DM;
    if (dm.GetIntSQL(QStringLiteral("select count(*) from POD11POK where ID1 = :ID1 and DATIZM is null"), 0,
                     {journalId}) > 0)
        dm.ExecSQL(QStringLiteral("update POD11POK set POK = :POK where ID1 = :ID1 and DATIZM is null"),
                   {value, journalId});
    else
        dm.ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, POK) values (:ID, :ID1, :POK)"),
                   {dm.NewId(), journalId, value});
}

QList<TSummaryRow> BuildSummary(const QString& kodp, const QString& reg, const QString& pointId, TDateTime from,
                                TDateTime to, bool all)
{
    // A missing REM counts as a current reading. Codes 1 and 2 are both left out, so readings
    // marked as after repair do not enter the sum either.
    QString sql = QStringLiteral("select j.ID, j.VIKV, r.DATIZM, r.REZ from POD11 j join POD11POK r on r.ID1 = j.ID "
                                 "where j.KODP = :KODP and j.REG = :REG and j.ID1 = :P and coalesce(r.REM, 0) < 1 "
                                 "and r.DATIZM is not null");
    QVariantList params{kodp, reg, pointId};
    if (!all) {
        sql += QStringLiteral(" and r.DATIZM between :D1 and :D2");
        params << DateToQt(from) << DateToQt(to);
    }
    // The running sum and the closing row both depend on date order; the ID settles the order of
    // readings on the same day.
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(sql + QStringLiteral(" order by r.DATIZM, r.ID"), params);
    QList<TSummaryRow> summary;
    if (rows.empty())
        return summary;
    summary << TSummaryRow{QStringLiteral("Начало периода"), DateToStr(from), rows.front().value(0).toString(),
                           rows.front().value(1).toInt(), 0, 0};
    double sum = 0;
    for (const QVariantList& row : rows) {
        const int kind = row.value(1).toInt();
        // Journals of a point may differ in kind, so volumes are brought to m3 before adding: 0.5
        // of kind 11 becomes 500, while 500 of kind 12 stays as it is.
        const double rez = row.value(3).toDouble() * (ThousandsKind(kind) ? 1000 : 1);
        sum += rez;
        const QString date = DateToStr(DateFromQt(row.value(2).toDate()));
        summary << TSummaryRow{date, date, row.value(0).toString(), kind, rez, sum};
    }
    const QVariantList& last = rows.back();
    summary << TSummaryRow{QStringLiteral("Конец периода"), DateToStr(DateFromQt(last.value(2).toDate())),
                           last.value(0).toString(), last.value(1).toInt(), last.value(3).toDouble(), sum};
    return summary;
}

double SummedVolume(const QString& kodp, const QString& reg, const QString& id, int scope, TDateTime from,
                    TDateTime to)
{
    return mdm::DM->GetFSQL(QStringLiteral("select VOL from WP_SUMVOL(:KODP, :REG, :ID, :SCOPE, :D1, :D2)"),
                            {kodp, reg, id, scope, DateToQt(from), DateToQt(to)}) /
           1000;
}

std::optional<std::pair<QDate, QDate>> RecordViewDates(const QString& journalId, ERecordView view, const QDate& from,
                                                       const QDate& to)
{
    if (view == ERecordView::All)
        return std::nullopt;
    if (view == ERecordView::Period)
        return std::make_pair(from, to);
    mdm::TDM& dm = *mdm::DM;
    // RDB$DATABASE holds one row in Firebird, so both bounds come back together, each null when
    // not found. The comparisons are strict, so a reading on the period's first or last day is not
    // taken as its neighbour. For 1 to 31 May with readings on 28 April and 3 June, the view runs
    // between those two dates; without them, from 30 April to 1 June.
    const std::vector<QVariantList> rows = dm.QueryRows(
        QStringLiteral("select (select max(DATIZM) from POD11POK where ID1 = :ID and DATIZM < :BD), "
                       "(select min(DATIZM) from POD11POK where ID1 = :ID2 and DATIZM > :ED) from RDB$DATABASE"),
        {journalId, from, journalId, to});
    const QVariant before = rows.empty() ? QVariant() : rows.front().value(0);
    const QVariant after = rows.empty() ? QVariant() : rows.front().value(1);
    return std::make_pair(before.isNull() ? from.addDays(-1) : before.toDate(), after.isNull() ? to.addDays(1) : after.toDate());
}

// The position of a text is its REM code, so the order must follow CurrentReading, DeviceInRepair
// and AfterRepair.
QStringList CommentTexts()
{
    return {QStringLiteral("Текущие показания"), QStringLiteral("Прибор в ремонте"), QStringLiteral("Показания после ремонта")};
}

namespace {

// The other journals of the reading's point with a reading on its date: DATEJ and the kind's name.
std::vector<QVariantList> OtherJournalsOnTheDate(const QString& readingId)
{
    // Testing with exists gives one row per journal, even if a journal has several readings that
    // day. An undated start row finds nothing.
    return mdm::DM->QueryRows(
        QStringLiteral("select j2.DATEJ, j2.NVIKV from POD11POK r join POD11 j on j.ID = r.ID1 "
                       "join POD11 j2 on j2.ID1 = j.ID1 and j2.ID <> j.ID "
                       "where r.ID = :ID and r.DATIZM is not null and exists (select 1 from POD11POK r2 "
                       "where r2.ID1 = j2.ID and r2.DATIZM = r.DATIZM) order by j2.DATEJ, j2.ID"),
        {readingId});
}

}   // namespace

QString ReadingComment(const QString& readingId)
{
    const std::vector<QVariantList> rows =
        mdm::DM->QueryRows(QStringLiteral("select REM from POD11POK where ID = :ID"), {readingId});
    if (rows.empty() || rows.front().value(0).isNull())
        return {};
    const int code = rows.front().value(0).toInt();
    const QStringList texts = CommentTexts();
    // A code without a text gives an empty comment; the check also keeps the list from being read
    // out of range.
    if (code < 0 || code >= texts.size())
        return {};
    QString text = texts.at(code);
    if (code == DeviceInRepair)
        for (const QVariantList& journal : OtherJournalsOnTheDate(readingId))
            text += QStringLiteral("; учет по журналу от ") + journal.value(0).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return text;
}

QString OverlapHint(const QString& readingId)
{
    const std::vector<QVariantList> journals = OtherJournalsOnTheDate(readingId);
    if (journals.empty())
        return {};
    QString hint = QStringLiteral("Обнаружено пресечение данных по выбранной дате с журналами");
    for (const QVariantList& journal : journals)
        hint += QStringLiteral("\nЖурнал от ") + journal.value(0).toDate().toString(QStringLiteral("dd.MM.yyyy")) +
                QStringLiteral(" с типом учета ") + journal.value(1).toString();
    return hint;
}

}   // namespace hydrouse

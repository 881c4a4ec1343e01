#include "modules/water/core/JournalPrints.h"

#include "modules/water/core/JournalPoints.h"

#include "shared/data/MDM.h"
#include "shared/data/debugUnit.h"

#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"

#include <QMap>
#include <QVariant>

namespace hydrouse {

namespace {

bool CumulativeKind(int kind)
{
    return kind == 11 || kind == 21 || kind == 31;
}

// The thousand m3 a reading adds to its month when its volume is not shared among months.
double ReadingVolume(int kind, const TPrintReading& reading)
{
    if (CumulativeKind(kind))
        return reading.Vremr != 0 ? reading.Rez : 0;
    if (kind >= 41 && kind <= 44)
        return reading.Rez;
    return reading.Rez / 1000;
}

int MonthKey(const QDate& date)
{
    return date.year() * 12 + date.month() - 1;
}

QDate LastDayOfKey(int key)
{
    const QDate first(key / 12, key % 12 + 1, 1);
    return first.addDays(first.daysInMonth() - 1);
}

// The reading's volume by the months of its span (From, To]: days of a month over days of the span.
void ShareByDays(QMap<int, double>& months, double volume, const QDate& spanStart, const QDate& from, const QDate& to)
{
    const qint64 days = spanStart.daysTo(to);
    if (days <= 0) {
        months[MonthKey(to)] += volume;
        return;
    }
    for (int key = MonthKey(from.addDays(1)); key <= MonthKey(to); ++key) {
        const QDate start = std::max(from, LastDayOfKey(key - 1));
        const QDate end = std::min(to, LastDayOfKey(key));
        months[key] += volume * double(start.daysTo(end)) / double(days);
    }
}

QString Thousands(double value)
{
    return FormatFloat(QStringLiteral("0.000"), value);
}

QString NumberText(const QVariant& value)
{
    return value.isNull() ? QString() : FloatToStr(value.toDouble());
}

QDate DateValue(const QVariant& value)
{
    return value.toDate();
}

}   // namespace

QList<TJournalPrintRow> BuildJournalPrintRows(int kind, const QList<TPrintReading>& readings, const QDate& journalStart,
                                              const QDate& rangeStart, const QDate& rangeEnd,
                                              const QString& previousText)
{
    QList<const TPrintReading*> printed;
    QMap<int, double> months;   // thousand m3 by month key
    for (qsizetype i = 0; i < readings.size(); ++i) {
        const TPrintReading& reading = readings.at(i);
        if (reading.Date < rangeStart || reading.Date > rangeEnd)
            continue;
        printed << &reading;
        if (CumulativeKind(kind)) {
            QDate spanStart = i > 0 ? readings.at(i - 1).Date : journalStart;
            if (!spanStart.isValid() || spanStart > reading.Date)
                spanStart = reading.Date;
            ShareByDays(months, reading.Rez, spanStart, std::max(spanStart, rangeStart.addDays(-1)), reading.Date);
        } else {
            months[MonthKey(reading.Date)] += ReadingVolume(kind, reading);
        }
    }
    QList<TJournalPrintRow> rows;
    if (printed.isEmpty())
        return rows;
    const auto add = [&rows](const QString& p1, const QString& p2, const QString& p3, const QString& p4) {
        rows.append({int(rows.size()), p1, p2, p3, p4});
    };
    const QString totalOf = QStringLiteral("Итого по \n");
    int key = std::min(months.firstKey(), MonthKey(printed.first()->Date));
    const int lastKey = std::max(months.lastKey(), MonthKey(printed.last()->Date));
    double quarterSum = 0, yearSum = 0;
    const auto closeMonth = [&](bool last) {
        const double monthSum = months.value(key);
        const int month = key % 12 + 1;
        if (monthSum > 0)
            add(totalOf + QString::number(month) + QStringLiteral(" месяцу"), {}, {}, Thousands(monthSum));
        quarterSum += monthSum;
        yearSum += monthSum;
        if (month % 3 == 0 || last) {
            if (quarterSum > 0)
                add(totalOf + QString::number((month - 1) / 3 + 1) + QStringLiteral(" кварталу"), {}, {},
                    Thousands(quarterSum));
            quarterSum = 0;
        }
        if (month == 12 || last) {
            if (yearSum > 0)
                add(totalOf + QString::number(key / 12) + QStringLiteral(" году"), {}, {}, Thousands(yearSum));
            yearSum = 0;
        }
        ++key;
    };
    QString previous = previousText;
    const QString lineBreak = QStringLiteral("\n");
    for (const TPrintReading* reading : printed) {
        while (MonthKey(reading->Date) > key)
            closeMonth(false);
        if (reading->Rem != 0)
            continue;   // a device in repair and the reading after it count, unprinted
        const QString date = reading->Date.toString(QStringLiteral("dd.MM.yyyy"));
        const QString rez = Thousands(reading->Rez);
        if (CumulativeKind(kind)) {
            add(date, previous + QStringLiteral(" тыс.м3") + lineBreak + reading->Pok + QStringLiteral(" тыс.м3"), {},
                rez + QStringLiteral(" тыс.м3"));
            previous = reading->Pok;
        } else if (kind == 12 || kind == 22 || kind == 32) {
            add(date, QStringLiteral("Диаграмма № ") + reading->Ndiag, {}, rez + QStringLiteral(" м3/сут"));
        } else if (kind == 13 || kind == 23 || kind == 33) {
            add(date, reading->Pok + QStringLiteral(" м3") + lineBreak + reading->Rasx + QStringLiteral(" м3/час"),
                reading->Vrch + QStringLiteral(" часов"), rez + QStringLiteral(" м3/сут"));
        } else if (kind == 41) {
            add(date, reading->Rasx + QStringLiteral(" м3/ч"), reading->Vrch + QStringLiteral(" ч"),
                rez + QStringLiteral(" тыс.м3"));
        } else if (kind == 42) {
            add(date, reading->Rasx + QStringLiteral(" кВтч/м3"), reading->Pok + QStringLiteral(" тыс.кВтч"),
                rez + QStringLiteral(" тыс.м3"));
        } else if (kind == 43) {
            add(date, reading->Rasx + QStringLiteral(" м3"), reading->Pok + QLatin1Char(' ') + reading->Edizm,
                rez + QStringLiteral(" тыс.м3"));
        } else {
            add(date, {}, {}, {});
        }
    }
    while (key < lastKey)
        closeMonth(false);
    closeMonth(true);
    return rows;
}

QDate LastJournalDate()
{
    return DateToQt(99999);
}

QString QuotedDateText(const QDate& date)
{
    return QStringLiteral("\"%1\"  %2  %3 г.")
        .arg(date.day())
        .arg(MonthNameOf(date.month(), MonthGenitiveLower))
        .arg(date.year());
}

QString JournalTemplateName(bool order205, int kind, int tab, int year)
{
    if (!order205)
        return kind < 40 ? QStringLiteral("POD11.dbr") : QStringLiteral("POD12.dbr");
    const QString series = year <= 2020 ? QStringLiteral("205") : QStringLiteral("903");
    const QString forms = kind >= 40 ? QStringLiteral("1.5-6") : tab == 1 ? QStringLiteral("1.1-2") : QStringLiteral("1.3-4");
    return QStringLiteral("POD") + series + QLatin1Char('-') + forms + QStringLiteral(".dbr");
}

QList<TPrintReading> JournalPrintReadings(const QString& journalId)
{
    QList<TPrintReading> readings;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select DATIZM, REZ, VREMR, REM, POK, NDIAG, RASX, VRCH, EDIZM from POD11POK "
                            "where ID1 = :ID1 and DATIZM is not null order by DATIZM, ID"),
             {journalId}))
        readings.append({DateValue(row.value(0)), row.value(1).toDouble(), row.value(2).toDouble(), row.value(3).toInt(),
                         NumberText(row.value(4)), row.value(5).toString(), NumberText(row.value(6)),
                         NumberText(row.value(7)), row.value(8).toString()});
    return readings;
}

QString PreviousReadingText(const QString& journalId, const QDate& start)
{
    const QDate journalStart =
        DateValue(mdm::DM->QueryRows(QStringLiteral("select DATEJ from POD11 where ID = :ID"), {journalId})
                      .front()
                      .value(0));
    const std::vector<QVariantList> rows =
        journalStart.isValid() && journalStart >= start
            ? mdm::DM->QueryRows(QStringLiteral("select first 1 POK from POD11POK where ID1 = :ID1 and DATIZM is null"),
                                 {journalId})
            : mdm::DM->QueryRows(QStringLiteral("select first 1 POK from POD11POK where ID1 = :ID1 and DATIZM < :D "
                                                "order by DATIZM desc"),
                                 {journalId, start});
    return rows.empty() ? QString() : NumberText(rows.front().value(0));
}

QString PointWorkshopText(const QString& kodp, const QString& nz, const QString& kobj)
{
    QString text = WorkshopName(kodp, nz);
    if (!kobj.trimmed().isEmpty()) {
        const QString site = mdm::DM->GetSQL(
            QStringLiteral("select first 1 PNAME from KLOBJ where KODP = :KODP and cast(KOBJ as varchar(20)) = :KOBJ"),
            {kodp, kobj.trimmed()});
        if (!site.isEmpty())
            text += QStringLiteral(" (") + site + QLatin1Char(')');
    }
    return text.isEmpty() ? QStringLiteral("Не указан") : text;
}

QString MeasuredObjectText(int tip, const QString& kodp, const QString& ido)
{
    switch (tip) {
    case 10:
        return QStringLiteral("Источник водоснабжения ") +
               mdm::DM->GetSQL(QStringLiteral("select first 1 o.NAIM from WATER_OBJ o join WP_SYS11 w "
                                              "on cast(o.ID as varchar(30)) = w.NIZ || '0' "
                                              "where w.ID = :ID and o.KODP = :KODP"),
                               {ido, kodp});
    case 20:
        return QStringLiteral("Выпуск  ") +
               mdm::DM->GetSQL(QStringLiteral("select first 1 NAIM from WATER_OBJ where KODP = :KODP and "
                                              "cast(ID as varchar(30)) = :ID"),
                               {kodp, ido});
    case 30: return QStringLiteral("Водооборотная система");
    case 40: return QStringLiteral("Повторная система");
    default: return {};
    }
}

QStringList JournalPrintVariables(const QString& journalId, const QDate& start, const QDate& end, const QDate& today)
{
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select j.KODP, j.VIDOB, j.MAR, j.DATAT, j.STRPOV, p.NAME, p.SHSTR, p.DLSTR, p.NZ, p.KOBJ, "
                       "p.TIP, p.IDO from POD11 j join POD11_M p on p.ID = j.ID1 where j.ID = :ID"),
        {journalId});
    if (rows.empty())
        return {};
    const QVariantList& row = rows.front();
    const QString kodp = row.value(0).toString();
    const QString checked = row.value(3).isNull() ? QString() : DateToStr(DateFromQt(row.value(3).toDate()));
    return {QStringLiteral("ID=") + journalId,
            QStringLiteral("BD=") + QuotedDateText(start),
            QStringLiteral("ED=") + QuotedDateText(end),
            QStringLiteral("CD=") + QuotedDateText(today),
            QStringLiteral("predp=") + mdm::DM->GetSQL(QStringLiteral("select PNAZ from B0002 where KOD = :KOD"), {kodp}),
            QStringLiteral("cex=") + PointWorkshopText(kodp, row.value(8).toString(), row.value(9).toString()),
            QStringLiteral("punct=") + row.value(5).toString() + QStringLiteral(",  ") + row.value(6).toString() +
                QStringLiteral("  ") + row.value(7).toString(),
            QStringLiteral("tip=") + row.value(1).toString() + QStringLiteral(",  ") + row.value(2).toString() +
                QStringLiteral(",  ") + checked + QStringLiteral(", ") + row.value(4).toString(),
            QStringLiteral("ist=") + MeasuredObjectText(row.value(10).toInt(), kodp, row.value(11).toString())};
}

QStringList QuarterFormVariables(const QString& kodp, const QString& region, const QDate& start, bool threeMonths)
{
    const auto date = [](const QDate& day) { return DateToStr(DateFromQt(day)); };
    const auto monthEnd = [](const QDate& day) { return day.addDays(day.daysInMonth() - day.day()); };
    QStringList lines{QStringLiteral("KODP=") + kodp, QStringLiteral("REG=") + region,
                      QStringLiteral("QUART=") + QString::number((start.month() - 1) / 3 + 1),
                      QStringLiteral("YEAR=") + QString::number(start.year())};
    if (threeMonths) {
        for (int month = 0; month < 3; ++month) {
            const QDate first = start.addMonths(month);
            lines << QStringLiteral("BD%1=").arg(month + 1) + date(first)
                  << QStringLiteral("ED%1=").arg(month + 1) + date(monthEnd(first));
        }
    } else {
        lines << QStringLiteral("BD=") + date(start) << QStringLiteral("ED=") + date(monthEnd(start.addMonths(2)));
    }
    return lines;
}

QString CheckForm31Text(const QString& kodp, const QDate& start, const QDate& end)
{
    int count = 0;
    try {
        count = mdm::DM->GetIntSQL(
            QStringLiteral("select count(*) from POD11 j join POD11_M p on p.ID = j.ID1 where j.KODP = :KODP and "
                           "j.VIKV < 40 and p.TIP = 10 and exists (select 1 from POD11POK r where r.ID1 = j.ID and "
                           "r.DATIZM between :D1 and :D2)"),
            0, {kodp, start, end});
    } catch (...) {
        count = 0;
    }
    return count > 0 ? QStringLiteral("В заданном периоде данные обнаружены") : QStringLiteral("В заданном периоде нет данных");
}

QString CheckOrder903FormText(int form, const QString& kodp, const QString& region, const QDate& start,
                              const QDate& end)
{
    int count = 0;
    try {
        count = mdm::DM->GetIntSQL(
            QStringLiteral("select count(*) from JUW_DEVICE d join JUW_OBJ o on o.ID = d.PID where d.NUMP > 0 and "
                           "o.KODP = :KODP and o.REG = :REG and o.TIP between :T1 and :T2 and exists (select 1 from "
                           "JUW_POK k where k.PID = d.ID and k.POK_DATE between :D1 and :D2)"),
            0, {kodp, region, form == 1 ? 10 : 20, form == 1 ? 10 : 29, start, end});
    } catch (...) {
        count = 0;
    }
    TraceLog(QStringLiteral("callback kodp=") + kodp + QStringLiteral(" BD=") + start.toString(QStringLiteral("dd.MM.yyyy")) +
             QStringLiteral("  ED=") + end.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  cnt=") +
             QString::number(count));
    if (count == 0)
        return QStringLiteral("В заданном периоде нет данных");
    return form == 1 ? QStringLiteral("В заданном периоде есть записи в журнале забора воды")
                     : QStringLiteral("В заданном периоде есть записи в журнале водоотведения");
}

}   // namespace hydrouse

#include "modules/impact/core/DeclarationRows.h"

#include <algorithm>

namespace impactreg {

namespace {

QString Fixed(double value)
{
    return QString::number(value, 'f', 11);
}

}   // namespace

QList<TEmissionRow> EmissionRows(const QList<TPermittedEmission>& emissions, int firstNumber,
                                 const QString& enterpriseName)
{
    QList<TEmissionRow> rows;
    QString previous;
    int number = firstNumber;
    for (const TPermittedEmission& emission : emissions) {
        TEmissionRow row;
        row.Number = number++;
        const QString source = enterpriseName.isEmpty() ? emission.SourceName
                                                        : emission.SourceName + QLatin1Char(' ') + enterpriseName;
        if (source != previous)
            row.Source = source;
        previous = source;
        row.Mos = Fixed(emission.Mos);
        if (emission.Mog >= emission.Agreed) {
            row.Mogv = Fixed(emission.Mog);
            row.Pdvn = Fixed(emission.Mog);
            row.Pdvs = QStringLiteral("0");
        } else {
            row.Mogv = Fixed(emission.Agreed);
            row.Pdvn = Fixed(emission.Mog);
            row.Pdvs = Fixed(emission.Agreed - emission.Mog);
        }
        row.Klop = emission.Klop;
        row.Nzv = emission.Pollutant;
        rows << row;
    }
    return rows;
}

TDischargeMasses DischargeMasses(double mpds, double mwss)
{
    if (mpds >= mwss)
        return {mpds, mpds, 0};
    return {mwss, mpds, mwss - mpds};
}

QString DischargeClass(const QString& rkloh, const QString& rklor)
{
    if (rkloh.isEmpty())
        return rklor;
    if (rklor.isEmpty())
        return rkloh;
    return std::min(rkloh, rklor);
}

void TPlacements::Add(const QString& number, double amount, bool current)
{
    auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const TPlacement& p) { return p.Number == number; });
    if (entry == entries_.end()) {
        entries_.append(TPlacement{number});
        entry = entries_.end() - 1;
    }
    (current ? entry->Current : entry->Total) += amount;
}

void TPlacements::CloseDocument()
{
    for (TPlacement& entry : entries_) {
        entry.Total = std::max(entry.Total, entry.Current);
        entry.Current = 0;
    }
}

QList<TWasteRow> WasteRows(const TWaste& waste)
{
    QList<TWasteRow> rows;
    const QList<TPlacement>& own = waste.Own.Entries();
    const QList<TPlacement>& transfers = waste.Transfers.Entries();
    const qsizetype count = std::max<qsizetype>({1, own.size(), transfers.size()});
    for (qsizetype i = 0; i < count; ++i) {
        TWasteRow row;
        if (i == 0) {
            row.First = true;
            row.P5 = waste.Code;
            row.P3 = waste.Name;
            row.P4 = waste.Klass;
            row.P10 = waste.Tko;
            row.P1 = waste.Generated;
        }
        if (i < transfers.size()) {
            row.HasTransfer = true;
            row.P8 = transfers[i].Total;
            row.P9 = transfers[i].Number;
        }
        if (i < own.size()) {
            row.HasOwn = true;
            row.P6 = own[i].Total;
            row.P7 = own[i].Number;
        }
        rows << row;
    }
    return rows;
}

int ChangeAnnexBits(int p14, int bit, bool ticked)
{
    return ticked ? (p14 | bit) : (p14 & (15 - bit));
}

QString QuotedDayDate(const QDate& date)
{
    static const char* const months[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                         "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    if (!date.isValid())
        return QString();
    return QStringLiteral("\"%1\" %2 %3 года").arg(date.day()).arg(QString::fromUtf8(months[date.month() - 1])).arg(date.year());
}

QString ExecutorText(const QString& position, const QString& name, const QString& phone, const QString& fax,
                     const QString& email)
{
    QString text = position;
    const auto add = [&text](const QString& separator, const QString& part) {
        if (part.isEmpty())
            return;
        if (!text.isEmpty())
            text += separator;
        text += part;
    };
    add(QStringLiteral(" "), name);
    add(QStringLiteral(" т. "), phone);
    add(QStringLiteral(" факс: "), fax);
    add(QStringLiteral(" e-mail: "), email);
    return text;
}

QString DeclarationVariables(int year, const QString& executor, const QDate& approved, const QDate& lastReport,
                             const QStringList& tickedAnnexes)
{
    QString variables = QStringLiteral("godi=за %1 - %2").arg(year - 7).arg(year);
    if (!executor.isEmpty())
        variables += QStringLiteral("~isp=") + executor;
    variables += QStringLiteral("~d1=") + QuotedDayDate(approved);
    variables += QStringLiteral("~d2=") + QuotedDayDate(lastReport);
    for (int i = 0; i < tickedAnnexes.size(); ++i)
        variables += QStringLiteral("~p%1=%2").arg(i + 1).arg(tickedAnnexes[i]);
    return variables;
}

}   // namespace impactreg

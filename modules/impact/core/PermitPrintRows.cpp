#include "modules/impact/core/PermitPrintRows.h"

#include "platform/text/Format.h"
#include "platform/text/NumberText.h"

#include <QDate>
#include <algorithm>

namespace impactreg {

QString PrintedProductName(const QString& nkob, const QString& gost, const QString& namegost)
{
    QString standard = gost;
    if (!gost.isEmpty() && !namegost.isEmpty())
        standard = gost + QStringLiteral(". ") + namegost;
    else if (gost.isEmpty())
        standard = namegost;
    if (nkob.isEmpty())
        return standard;
    return standard.isEmpty() ? nkob : nkob + QStringLiteral(" (") + standard + QLatin1Char(')');
}

QString AccidentPrintVariables(const QStringList& dates, int year)
{
    int earliest = year + 1;
    for (const QString& text : dates) {
        const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
        earliest = std::min(earliest, date.isValid() ? date.year() : 2030);
    }
    return QStringLiteral("y=%1~yn=%2").arg(year).arg(earliest);
}

QString PrintedMass(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 18, value < 0.000001 ? 11 : 8);
}

void AppendMasterRows(QList<QStringList>& rows, int count, const TPrintFields& master, const QList<TPrintFields>& details)
{
    const auto row = [count](const TPrintFields& first, const TPrintFields& second) {
        QStringList fields(count);
        for (const TPrintFields* part : {&first, &second})
            for (auto it = part->cbegin(); it != part->cend(); ++it)
                if (it.key() >= 1 && it.key() <= count)
                    fields[it.key() - 1] = it.value();
        return fields;
    };
    if (details.isEmpty()) {
        rows << row(master, {});
        return;
    }
    for (qsizetype i = 0; i < details.size(); ++i)
        rows << row(i == 0 ? master : TPrintFields{}, details[i]);
}

TPrintFields RegimePollutantFields(const QString& name, double mos, double percent, int regime, const QString& efficiency)
{
    const auto number = [](double value) { return FormatFloatTrimmed(TFloatFormat::ffFixed, 18, 11, value); };
    const double reduction = percent * mos / 100;
    return {{3, name},
            {4, number(mos)},
            {5, number(mos - reduction)},
            {6, number(reduction)},
            {7, QStringLiteral("%1 режим").arg(regime)},
            {8, QStringLiteral("Эффективность по %1 режиму ").arg(regime) + efficiency + QStringLiteral(" %")}};
}

QList<QStringList> WasteLimitRows(const QList<TWasteLimits>& wastes, const QList<QString>& places)
{
    QList<QStringList> rows;
    int number = 0;
    for (qsizetype w = 0; w < wastes.size(); ++w) {
        const TWasteLimits& waste = wastes[w];
        const qsizetype count = std::max(waste.Others.size(), waste.Own.size());
        if (count == 0)
            continue;
        ++number;
        for (qsizetype i = 0; i < count; ++i) {
            QStringList row(29);
            row[0] = places.value(w);
            if (i == 0) {
                row[1] = QString::number(number);
                for (auto it = waste.Waste.cbegin(); it != waste.Waste.cend(); ++it)
                    if (it.key() >= 3 && it.key() <= 7)
                        row[it.key() - 1] = it.value();
            }
            // a facility's register number, name, total limit and its eight yearly limits
            const auto facility = [&row](const QStringList& fields, int first) {
                row[first] = fields.value(1);
                row[first + 1] = fields.value(0);
                row[first + 2] = fields.value(3);
                for (int year = 0; year < 8; ++year)
                    row[first + 3 + year] = fields.value(5 + year);
            };
            if (i < waste.Others.size())
                facility(waste.Others[i], 7);
            if (i < waste.Own.size())
                facility(waste.Own[i], 18);
            rows << row;
        }
    }
    return rows;
}

QString ContactLine(const QString& position, const QString& name, const QString& phone, const QString& fax,
                    const QString& mail)
{
    QString line = position;
    if (!position.isEmpty())
        line += QLatin1Char(' ');
    line += name;
    if (!phone.isEmpty())
        line += QStringLiteral(", т. ") + phone;
    if (!fax.isEmpty())
        line += QStringLiteral(", факс. ") + fax;
    if (!mail.isEmpty())
        line += QStringLiteral(", EMail ") + mail;
    return line;
}

}   // namespace impactreg

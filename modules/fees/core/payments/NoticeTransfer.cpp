/*
 * Turns a written notice into rows of PAYMENT_ARRIVAL and carries periods from requests to ledger
 * rows. CreateVT loads the request and its KBK lines, decides by the notice identifier whether
 * earlier rows exist and may be replaced, then has LedgerRow build each record and InsertInUnit
 * store it. The identifier, INQ_VT in the request and INQ_ID in the ledger, is what a repeated
 * transfer goes by, so a notice must have one before it can be transferred. SetLostPeriods works
 * apart from this and matches rows by payer and payment order instead.
 */
#include "modules/fees/core/payments/NoticeTransfer.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/PaymentLedger.h"

namespace feecalc {

namespace {

// Lets a column without text go into the ledger as null instead of an empty string.
QVariant NullWhenEmpty(const QVariant& value)
{
    return value.isNull() || value.toString().isEmpty() ? QVariant() : value;
}

QString DateText(const QVariant& value)
{
    return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// The ledger row of the request's notice for one KBK line (none: the request as a whole).
TArrivalRecord LedgerRow(const TRowValues& request, const TRowValues* line, const TTransferRules& rules)
{
    TArrivalRecord row;
    const auto copy = [&row, &request](const char* column) {
        row.Set(QString::fromLatin1(column), NullWhenEmpty(request.value(QString::fromLatin1(column))));
    };
    row.Set(QStringLiteral("INN"), Text(request, "INN"));
    row.Set(QStringLiteral("KPP"), Text(request, "KPP"));
    // The ledger row is dated by the notice; the date of the payment itself survives only in the
    // APPOINTMENT text below.
    row.Set(QStringLiteral("PDATE"), request.value(QStringLiteral("DATE_UF")));
    const QString kbkNew = Text(request, "KBK_NEW");
    // Amount, OKATO and KBK are all that differs between the records of one notice; everything
    // after this branch comes from the request.
    if (line) {
        row.Set(QStringLiteral("AMOUNT"), line->value(QStringLiteral("AMOUNT")));
        row.Set(QStringLiteral("OKATO"), NullWhenEmpty(line->value(QStringLiteral("OKATO"))));
        row.Set(QStringLiteral("KBK"), NullWhenEmpty(line->value(QStringLiteral("KBK"))));
    } else {
        row.Set(QStringLiteral("AMOUNT"), request.value(QStringLiteral("AMOUNT")));
        copy("OKATO");
        // The corrected KBK_NEW goes before the KBK of the request, which is used only when no new
        // one is given.
        row.Set(QStringLiteral("KBK"), NullWhenEmpty(kbkNew.isEmpty() ? Text(request, "KBK") : kbkNew));
    }
    for (const char* column : {"APPTYPE", "NMB_PAYORDER", "PQ", "PYEAR", "ACOUNT", "BIK", "AKCOUNT", "INNP", "KPPP",
                               "ACOUNTP", "BIKP", "AKCOUNTP", "BTYPE", "PSTATUS", "DTURNS", "RETDATE", "MDATE",
                               "ADMDATE", "ADMNOTE", "LOADED_FROM"})
        copy(column);
    // Payment order 17 of 5 March 2024 with notice 3 of 10 March gives "Уточнение платежа от
    // 05.03.2024 № 17. Уведомление № 3 от 10.03.2024", followed by the request's own purpose text.
    const QString appointment = QStringLiteral("Уточнение платежа от ") + DateText(request.value(QStringLiteral("PDATE"))) +
                                QStringLiteral(" № ") + Text(request, "NMB_PAYORDER") +
                                QStringLiteral(". Уведомление № ") + Text(request, "NOM_UF") + QStringLiteral(" от ") +
                                DateText(request.value(QStringLiteral("DATE_UF"))) + QLatin1Char(' ') +
                                Text(request, "APPOINTMENT");
    row.Set(QStringLiteral("APPOINTMENT"), ApostrophesToQuotes(appointment));
    row.Set(QStringLiteral("NAME"), NullWhenEmpty(ApostrophesToQuotes(Text(request, "NAME"))));
    row.Set(QStringLiteral("NAMEP"), NullWhenEmpty(ApostrophesToQuotes(Text(request, "NAMEP"))));
    // CreateVT looks for this value and deletes by it, so rows stored without it would not be
    // found by the next transfer.
    row.Set(QStringLiteral("INQ_ID"), Text(request, "INQ_VT"));
    row.Set(QStringLiteral("RETREC"), rules.NoSetStatus02 ? QVariant() : QVariant(int(StatusToClarify)));
    row.Set(QStringLiteral("ZF_DATE"), request.value(QStringLiteral("RETDATE")));
    row.Set(QStringLiteral("UF_DATE"), request.value(QStringLiteral("DATE_UF")));
    return row;
}

// Meant to be called inside the unit CreateVT opens, so that its insert stands or falls with the
// deletion and the other rows.
void InsertInUnit(const TArrivalRecord& record, const QString& region)
{
    QStringList columns{QStringLiteral("ID"), QStringLiteral("REG")};
    QVariantList values{DM->NewId(), NullWhenEmpty(region)};
    // Names and values are appended in one pass, since the marks are bound by position; both lists
    // already begin with ID and REG.
    for (const auto& [name, value] : record.Columns) {
        columns << name;
        values << value;
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    DM->ExecQuerySQL(QStringLiteral("insert into PAYMENT_ARRIVAL (") + columns.join(QLatin1Char(',')) +
                         QStringLiteral(") values (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                     values);
}

}   // namespace

// Compares whole values, not bits: 5 has the lowest bit set but does not transfer on writing.
bool TransfersOnWrite(int flags)
{
    return flags == 1 || flags == 3 || flags == 7;
}

// Here too the values are no bit mask: 5 replaces rows although it lacks the bit that 2 stands
// for.
bool ReplacesEarlierRows(int flags)
{
    return flags == 2 || flags == 3 || flags == 5 || flags == 7;
}

int CreateVT(const QString& requestId, const TTransferRules& rules)
{
    const TRowValues request = RequestRow(requestId);
    const QString notice = Text(request, "INQ_VT").trimmed();
    if (notice.isEmpty())
        return 1;
    const QString found = DM->QueryFirstValue(
        QStringLiteral("select first 1 INQ_ID from PAYMENT_ARRIVAL where INQ_ID = ?"), {notice});
    // A blank or "0" counts as no earlier row. For an unknown notice the rules are not asked, and
    // it is inserted whatever the flags are.
    const bool known = !found.isEmpty() && found != QLatin1String(" ") && found != QLatin1String("0");
    if (known && !ReplacesEarlierRows(rules.Flags))
        return 2;
    const std::vector<TRowValues> lines = RequestLines(requestId);
    const QString region = Text(request, "REG");
    DM->RunAsOneUnit([&] {
        // Must come before the inserts: the new rows carry the identifier too and would be deleted
        // with the old ones.
        if (known)
            DM->ExecQuerySQL(QStringLiteral("delete from PAYMENT_ARRIVAL where INQ_ID = ?"), {found});
        // Without KBK lines the whole amount of the request goes into a single row.
        if (lines.empty())
            InsertInUnit(LedgerRow(request, nullptr, rules), region);
        for (const TRowValues& line : lines)
            InsertInUnit(LedgerRow(request, &line, rules), region);
    });
    return 0;
}

QString CreateVTMessage(int result)
{
    switch (result) {
    case 0: return QStringLiteral("Уведомление перенесено в блок \"Администрирование платежей\"");
    case 1: return QStringLiteral("Необходимо перевыгрузить уведомление, т.е. снять статус и нажать кн. Выгрузить");
    default:
        return QStringLiteral("Такое уведомление уже есть в базе, для его обновления разрешите обновления, см. "
                              "Настройка правил переноса уведомлений");
    }
}

int SetLostPeriods(const QString& okatoPrefix, bool emptyOkato, const QDate& first, const QDate& last,
                   const std::function<void(int row, int rows)>& progress)
{
    QString sql = QStringLiteral("select n.PQ, n.PYEAR, a.ID from PAYMENT_NONIDENT n left join PAYMENT_ARRIVAL a on "
                                 "a.INN = n.INN and a.KPP = n.KPP and a.NMB_PAYORDER = n.NMB_PAYORDER where "
                                 "n.PDATE between ? and ?");
    QVariantList params{first, last};
    // An empty prefix would match every OKATO, so requests without one need a condition of their
    // own.
    if (emptyOkato) {
        sql += QStringLiteral(" and GS(n.OKATO) = ''");
    } else {
        sql += QStringLiteral(" and GS(n.OKATO) starting with ?");
        params << okatoPrefix;
    }
    const auto rows = DM->QueryRows(sql, params);
    int changed = 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const QVariantList& row = rows[i];
        // The left join also returns requests with no ledger row, where the ID is null. These are
        // passed over, as are requests lacking either part of the period, so a period in the
        // ledger is not overwritten with null.
        if (!row[0].isNull() && !row[1].isNull() && !row[2].isNull() && !row[2].toString().isEmpty()) {
            DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set PQ = ?, PYEAR = ? where ID = ?"),
                            {row[0], row[1], row[2]});
            ++changed;
        }
        // Told for skipped rows as well, so the count reaches the total.
        if (progress)
            progress(i + 1, int(rows.size()));
    }
    return changed;
}

}   // namespace feecalc

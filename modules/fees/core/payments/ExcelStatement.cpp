/*
 * Reads payment lines from a statement worksheet into memory, then writes the chosen ones to
 * PAYMENT_ARRIVAL. Lines come back unmarked, so the caller has to set Marked between reading and
 * importing or nothing is written. The import uses insert statements instead of the window's data
 * set, and therefore supplies REG, DTURNS, RETREC and APPTYPE itself.
 */
#include "modules/fees/core/payments/ExcelStatement.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/sheet/Workbook.h"

namespace feecalc {

namespace {

constexpr int KbkLength = 20;

// The cell's amount; a text that reads as no number is 0.
double AmountOf(const QString& text)
{
    QString number = text.trimmed();
    // Ordinary and no-break spaces go as thousands separators, and a comma becomes a point: "1
    // 234,56" reads as 1234.56. Text with both marks, such as "1.234,56", ends up with two points
    // and gives 0.
    number.remove(QLatin1Char(' '));
    number.remove(QChar(0x00A0));
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

QDate DateOf(const TSheetCell& cell)
{
    // A date cell may hold a date or a date with time. Other cells are read from their first ten
    // characters, so "05.03.2014 10:00" gives 5 March 2014 and unreadable text an invalid date.
    if (cell.kind == TSheetCell::Kind::Date) {
        const QVariant value = cell.Value();
        return value.typeId() == QMetaType::QDate ? value.toDate() : value.toDateTime().date();
    }
    return QDate::fromString(cell.Text().trimmed().left(10), QStringLiteral("dd.MM.yyyy"));
}

QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}   // namespace

bool IsStatementSheet(const TWorksheet& sheet)
{
    return sheet.CellText(2, 13).toUpper() == QLatin1String("0512088");
}

std::vector<TStatementLine> ReadStatementLines(const TWorksheet& sheet, const QString& kbkFilter)
{
    std::vector<TStatementLine> lines;
    const QString only = kbkFilter.trimmed();
    for (int row = 1; row <= sheet.LastRow(); ++row) {
        const QString kbk = sheet.CellText(row, 10).trimmed();
        const double amount = AmountOf(sheet.CellText(row, 13));
        // The scan begins at row 1, since this test and not the position keeps headings out: their
        // column 13 is no number and counts as 0.
        if (kbk.size() != KbkLength || amount == 0 || (!only.isEmpty() && kbk != only))
            continue;
        const auto text = [&sheet, row](int column, int width) {
            // Trimmed before it is cut, so leading blanks do not use up the width.
            return sheet.CellText(row, column).trimmed().left(width);
        };
        TStatementLine line;
        line.DocName = text(1, 200);
        line.DocDate = DateOf(sheet.Cell(row, 2));
        line.DocNumber = text(3, 20);
        line.Inn = text(4, 12);
        line.Kpp = text(5, 9);
        line.Name = text(6, 200);
        line.InnP = text(7, 12);
        line.KppP = text(8, 9);
        line.Okato = text(9, 11);
        line.Kbk = kbk;
        line.Appointment = text(11, 500);
        line.Amount = amount;
        lines.push_back(line);
    }
    return lines;
}

int StatementAppType(const QString& kbk)
{
    const std::optional<int> kind = KbkKindInClassifier(kbk);
    return kind && *kind != 0 ? *kind : OtherApp;
}

int ImportStatementLines(const std::vector<TStatementLine>& lines, bool skipExisting)
{
    int written = 0;
    for (const TStatementLine& line : lines) {
        if (!line.Marked)
            continue;
        if (skipExisting) {
            // The document number is not compared. Each insert precedes the next line's test, so
            // the second of two equal marked lines is passed over as well.
            const QString count = DM->QueryFirstValue(
                QStringLiteral("select count(*) from PAYMENT_ARRIVAL where GS(INN)=:pINN and GS(KPP)=:pKPP and PDATE=:pDATE "
                               "and GS(KBK)=:pKBK and GS(OKATO)=:pOKATO and AMOUNT=:pAMOUNT"),
                {line.Inn, line.Kpp, line.DocDate, line.Kbk, line.Okato, line.Amount});
            if (!count.isEmpty() && count != QLatin1String("0"))
                continue;
        }
        // DTURNS is fixed at 2. A KBK beginning with 100, as UnidentifiedKbk does, gets
        // StatusToClarify in RETREC; others get 0. Empty texts are stored as null.
        DM->ExecSqlText(
            QStringLiteral("insert into PAYMENT_ARRIVAL (PDATE,NMB_PAYORDER,INN,KPP,NAME,KBK,OKATO,INNP,KPPP,APPOINTMENT,"
                           "AMOUNT,REG,RETREC,DTURNS,APPTYPE) values (:pDATE,:pNMB,:pINN,:pKPP,:pNAME,:pKBK,:pOKATO,"
                           ":pINNP,:pKPPP,:pAPPOINTMENT,:pAMOUNT,:pREG,:pRETREC,2,:pAPPTYPE)"),
            {line.DocDate, TextOrNull(line.DocNumber), TextOrNull(line.Inn), TextOrNull(line.Kpp), TextOrNull(line.Name),
             line.Kbk, TextOrNull(line.Okato), TextOrNull(line.InnP), TextOrNull(line.KppP),
             TextOrNull(line.Appointment), line.Amount, FS.Region,
             line.Kbk.startsWith(QLatin1String("100")) ? StatusToClarify : 0, StatementAppType(line.Kbk)});
        ++written;
    }
    return written;
}

}   // namespace feecalc

#include "modules/fees/core/analysis/BalanceWorkbook.h"

#include "modules/fees/core/DM.h"

#include "platform/sheet/XlsxWriter.h"

#include <QFile>

namespace feecalc {

std::vector<TWorkbookLine> BalanceWorkbookLines(
    const std::vector<TBalanceExportRow>& rows,
    const std::function<std::vector<TLedgerEntry>(const TBalanceExportRow&)>& entries)
{
    std::vector<TWorkbookLine> lines;
    for (const TBalanceExportRow& row : rows) {
        if (row.Inn.trimmed().isEmpty())
            continue;
        lines.push_back({row, {}, {}});
        for (const TLedgerEntry& entry : entries(row)) {
            // an entry whose line already has a KBK starts the next line; one without a KBK leaves
            // the line open to the next entry
            if (!lines.back().Kbk.isEmpty())
                lines.push_back({row, {}, {}});
            TWorkbookLine& line = lines.back();
            line.Kbk = entry.Kbk;
            const int quarter = (entry.Date.month() - 1) / 3;
            if (quarter < 0 || quarter > 3)
                continue;
            line.Cells[quarter][0] << entry.Date;
            line.Cells[quarter][entry.Turn == 1 ? 1 : 2] << entry.Amount;
            line.Cells[quarter][3] << entry.Purpose;
        }
    }
    return lines;
}

std::vector<TLedgerEntry> ReadLedgerEntries(const TBalanceExportRow& row, const QDate& begin, const QDate& end)
{
    QString sql = QStringLiteral("select KBK, PDATE, DTURNS, AMOUNT, APPOINTMENT from PAYMENT_ARRIVAL where INN = :pINN");
    QVariantList values{row.Inn.trimmed()};
    if (!row.Kpp.trimmed().isEmpty()) {
        sql += QStringLiteral(" and KPP = :pKPP");
        values << row.Kpp.trimmed();
    }
    if (!row.Okato.trimmed().isEmpty()) {
        sql += QStringLiteral(" and OKATO = :pOKATO");
        values << row.Okato.trimmed();
    }
    sql += QStringLiteral(" and PDATE between :pBDATE and :pEDATE");
    values << begin << end;
    std::vector<TLedgerEntry> entries;
    for (const QVariantList& r : DM->QueryRows(sql, values))
        entries.push_back({r[0].toString().trimmed(), r[1].toDate(), r[2].toInt(), r[3].toDouble(), r[4].toString()});
    return entries;
}

namespace {

const TCellFormat HeaderFormat{QString(), true, true, true};
const TCellFormat TextFormat{QString(), false, true, true};
const TCellFormat MoneyFormat{QStringLiteral("#,##0.00"), false, false, true};
const TCellFormat DateFormat{QStringLiteral("dd.mm.yyyy"), false, false, true};

// One value in its own kind; several as their texts, one a line.
void WriteCell(TXlsxWriter& sheet, int row, int column, const QVariantList& values, const TCellFormat& format)
{
    if (values.isEmpty())
        return;
    if (values.size() == 1) {
        const QVariant& v = values.front();
        if (v.typeId() == QMetaType::QDate)
            sheet.WriteDate(row, column, v.toDate(), format);
        else if (v.typeId() == QMetaType::Double)
            sheet.WriteNumber(row, column, v.toDouble(), format);
        else
            sheet.WriteText(row, column, v.toString(), TextFormat);
        return;
    }
    QStringList texts;
    for (const QVariant& v : values)
        texts << (v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                  : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2)
                                                     : v.toString());
    sheet.WriteText(row, column, texts.join(QLatin1Char('\n')), TextFormat);
}

}   // namespace

void WriteBalanceWorkbook(const QString& fileName, const std::vector<TWorkbookLine>& lines)
{
    QFile::remove(fileName);
    TXlsxWriter sheet(fileName);
    sheet.AddSheet(QStringLiteral("Выгрузка"));
    sheet.MergeCells({1, 1, 1, 23}, QStringLiteral("Начисления и поступления платы за негативное воздействие"),
                     {QString(), true, false, false});
    const char* const heads[] = {"Природопользователь", "ИНН", "КПП", "ОКАТО/ОКТМО", "КБК", "Сальдо на начало периода"};
    for (int c = 0; c < 6; ++c)
        sheet.MergeCells({2, c + 1, 3, c + 1}, QString::fromUtf8(heads[c]), HeaderFormat);
    const char* const quarters[] = {"I квартал", "II квартал", "III квартал", "IV квартал"};
    const char* const parts[] = {"Дата", "Начислено", "Поступило", "Назначение платежа"};
    for (int q = 0; q < 4; ++q) {
        sheet.MergeCells({2, 7 + 4 * q, 2, 10 + 4 * q}, QString::fromUtf8(quarters[q]), HeaderFormat);
        for (int p = 0; p < 4; ++p)
            sheet.WriteText(3, 7 + 4 * q + p, QString::fromUtf8(parts[p]), HeaderFormat);
    }
    sheet.MergeCells({2, 23, 3, 23}, QStringLiteral("Сальдо на конец периода"), HeaderFormat);
    sheet.SetColumnWidth(1, 1, 40);
    sheet.SetColumnWidth(2, 5, 14);
    sheet.SetColumnWidth(5, 5, 24);
    for (int q = 0; q < 4; ++q)
        sheet.SetColumnWidth(10 + 4 * q, 10 + 4 * q, 30);

    int row = BalanceWorkbookFirstLine;
    for (const TWorkbookLine& line : lines) {
        sheet.WriteText(row, 1, line.Payer.Name, TextFormat);
        sheet.WriteText(row, 2, line.Payer.Inn, TextFormat);
        sheet.WriteText(row, 3, line.Payer.Kpp, TextFormat);
        sheet.WriteText(row, 4, line.Payer.Okato, TextFormat);
        if (!line.Kbk.isEmpty())
            sheet.WriteText(row, 5, line.Kbk, TextFormat);
        sheet.WriteNumber(row, 6, line.Payer.OpeningTotal, MoneyFormat);
        for (int q = 0; q < 4; ++q) {
            WriteCell(sheet, row, 7 + 4 * q, line.Cells[q][0], DateFormat);
            WriteCell(sheet, row, 8 + 4 * q, line.Cells[q][1], MoneyFormat);
            WriteCell(sheet, row, 9 + 4 * q, line.Cells[q][2], MoneyFormat);
            WriteCell(sheet, row, 10 + 4 * q, line.Cells[q][3], TextFormat);
        }
        sheet.WriteNumber(row, 23, line.Payer.ClosingTotal, MoneyFormat);
        ++row;
    }
    sheet.Close();
}

}   // namespace feecalc

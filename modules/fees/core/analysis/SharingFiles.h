#pragma once
// The register of payments split between budgets exchanged with the treasury: the fixed-width
// distribution file (CP866, one payment a line, a closing line "СТР" with the count), its names,
// the lines the loader keeps, and the semicolon-separated file typed by hand. The rows themselves
// go through the caller's data set, so that its rules of new rows apply to every loaded row.

#include "platform/text/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TDataSet;

namespace feecalc {

// One payment of PAYMENT_SHARING as the file carries it.
struct TSharingRecord
{
    QString Id;
    QString InqId, Inn, Kpp, Innn, Kppn;
    int AppType = 0, DType1 = 0, DType2 = 0, BType = 0;
    QString NmbDreason, NmbPayorder, BCode, Kbk, Okato, Name;
    Currency Amount;
    QDate PDate, Date2;
};

// The 306 characters of the record's line.
QString SharingFileLine(const TSharingRecord& record);
// "СТР" and the count right-aligned in four characters.
QString SharingClosingLine(int count);
// The lines and the closing line, CRLF, in CP866.
QByteArray SharingFileBytes(const QList<TSharingRecord>& records);
// "01", the month and the day, ".TXT".
QString SharingFileName(const QDate& day);
// "01", four or five characters and ".TXT" (the names the unloader writes among them).
bool IsSharingFileName(const QString& fileName);
// The folder's distribution files, in name order.
QStringList SharingFilesOf(const QString& folder);

// The KBK area (positions 84 to 103) holds "0481120100001" or "4981120100001".
bool IsFeeKbkLine(const QString& line);
// The record of a line; raises EConvertError for a bad number or date.
TSharingRecord ParseSharingLine(const QString& line);

// One line of the semicolon-separated file: items 1 to 8, the amount of item 11 and the budget type
// of item 12 (kept for 1, 2 and 3); the operation type follows the line's own budget type: 1 gives
// 5, 2 gives 3, others none.
struct TSharingCsvRow
{
    QString NmbPayorder, Inn, Kpp, Name, Innp, Kppp, Okato, Kbk;
    double Amount = 0;
    std::optional<int> BType;
    std::optional<int> AppType;
};
TSharingCsvRow ParseSharingCsvLine(const QString& line);

// The record of the data set's current row, and the row's fields set from a record.
TSharingRecord SharingRecordOf(TDataSet* rows);
void SetSharingFields(TDataSet* rows, const TSharingRecord& record);
// No PAYMENT_SHARING row has the record's INQ_ID, KBK, PDATE, NMB_PAYORDER, AMOUNT, INN, OKATO and
// APPTYPE (an empty column equal to a blank field).
bool SharingRecordIsNew(const TSharingRecord& record);

// Reads one distribution file into the data set: the fee's lines without a twin, up to the closing
// line; a line that fails is skipped. Progress gets the line index and the last index. The number
// of rows added.
int LoadSharingFile(TDataSet* rows, const QString& path,
                    const std::function<void(int line, int last)>& progress = {});

}   // namespace feecalc

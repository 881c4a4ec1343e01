#include "modules/fees/core/analysis/SharingFiles.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/files/FileMask.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

#include <QDir>
#include <QFile>

namespace feecalc {

namespace {

QString SharingLeft(const QString& text, int width)
{
    return FitToLength(text, width, 2, QStringLiteral(" "));
}

QString SharingRight(const QString& text, int width, const QString& fill)
{
    return FitToLength(text, width, 1, fill);
}

QString SharingDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000");
}

// Positions from 1, as the layout counts them.
QString SharingField(const QString& line, int first, int last)
{
    return line.mid(first - 1, last - first + 1);
}

int SharingInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QDate SharingDateOf(const QString& text)
{
    if (text.trimmed().isEmpty() || text == QStringLiteral("00000000"))
        return {};
    const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        throw EConvertError(QStringLiteral("'%1' - неверная дата").arg(text));
    return date;
}

qint64 SharingWhole(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok && !text.trimmed().isEmpty())
        throw EConvertError(QStringLiteral("'%1' - неверное число").arg(text));
    return value;
}

// The roubles' sign is the whole amount's: "-00000000004" and "50" are -4.50.
Currency SharingAmount(const QString& roublesText, const QString& kopecksText)
{
    const QString roubles = roublesText.trimmed();
    const bool negative = roubles.startsWith(QLatin1Char('-'));
    const QString digits = negative ? roubles.mid(1) : roubles;
    const QString kopecks = kopecksText.trimmed();
    for (const QString& part : {digits, kopecks})
        if (!part.isEmpty() && !part[0].isDigit())
            throw EConvertError(QStringLiteral("'%1.%2' - неверная сумма").arg(roublesText, kopecksText));
    const Currency amount =
        Currency::FromInt(SharingWhole(digits)) + Currency::FromRaw(SharingWhole(kopecks) * Currency::Scale / 100);
    return negative ? -amount : amount;
}

QVariant SharingDateValue(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

}   // namespace

QString SharingFileLine(const TSharingRecord& record)
{
    const QString inqId =
        record.InqId.trimmed().isEmpty() ? FitToLength(record.Id.left(16), 16, 2, QStringLiteral("0")) : record.InqId;
    // the amount from its two-decimal text: roubles before the point, kopecks after it; a negative
    // amount has its sign ahead of the roubles' zeros, as a signed number is right-aligned
    const bool negative = record.Amount < Currency();
    const QString amount = MoneyText(negative ? -record.Amount : record.Amount);
    const int point = amount.indexOf(QLatin1Char('.'));
    const QString sign = negative ? QStringLiteral("-") : QString();
    const QString roubles = sign + SharingRight(point < 0 ? amount : amount.left(point), 12 - int(sign.size()), QStringLiteral("0"));
    const QString kopecks = point < 0 ? QString() : amount.mid(point + 1);
    return SharingLeft(inqId, 16) + SharingLeft(record.Inn, 12) + SharingLeft(record.Kpp, 9) +
           SharingLeft(record.Innn, 12) + SharingLeft(record.Kppn, 9) +
           SharingRight(QString::number(record.AppType), 2, QStringLiteral("0")) +
           SharingRight(QString::number(record.DType1), 2, QStringLiteral("0")) + SharingLeft(record.NmbDreason, 10) +
           SharingRight(QString::number(record.DType2), 2, QStringLiteral("0")) + SharingLeft(record.NmbPayorder, 5) +
           SharingRight(QString::number(record.BType), 1, QStringLiteral("0")) +
           SharingRight(record.BCode.trimmed(), 4, QStringLiteral(" ")) +
           SharingRight(record.Kbk.trimmed(), 20, QStringLiteral(" ")) + SharingLeft(record.Okato, 11) +
           roubles + QLatin1Char('.') +
           FitToLength(kopecks, 2, 2, QStringLiteral("0")) + SharingDate(record.PDate) + SharingDate(record.Date2) +
           SharingLeft(record.Name, 160);
}

QString SharingClosingLine(int count)
{
    return QStringLiteral("СТР") + SharingRight(QString::number(count), 4, QStringLiteral(" "));
}

QByteArray SharingFileBytes(const QList<TSharingRecord>& records)
{
    QByteArray bytes;
    for (const TSharingRecord& record : records)
        bytes += ToCp866(SharingFileLine(record)) + "\r\n";
    bytes += ToCp866(SharingClosingLine(int(records.size()))) + "\r\n";
    return bytes;
}

QString SharingFileName(const QDate& day)
{
    return QStringLiteral("01") + day.toString(QStringLiteral("MMdd")) + QStringLiteral(".TXT");
}

bool IsSharingFileName(const QString& fileName)
{
    return MatchesMask(fileName, QStringLiteral("01????.TXT")) || MatchesMask(fileName, QStringLiteral("01?????.TXT"));
}

QStringList SharingFilesOf(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (IsSharingFileName(name))
            files << dir.filePath(name);
    return files;
}

bool IsFeeKbkLine(const QString& line)
{
    const QString area = SharingField(line, 84, 103);
    return area.contains(QStringLiteral("4981120100001")) || area.contains(QStringLiteral("0481120100001"));
}

TSharingRecord ParseSharingLine(const QString& line)
{
    TSharingRecord record;
    record.InqId = SharingField(line, 1, 16);
    record.Inn = SharingField(line, 17, 28);
    record.Kpp = SharingField(line, 29, 37);
    record.Innn = SharingField(line, 38, 49);
    record.Kppn = SharingField(line, 50, 58);
    record.AppType = SharingInt(SharingField(line, 59, 60));
    record.DType1 = SharingInt(SharingField(line, 61, 62));
    record.NmbDreason = SharingField(line, 63, 72);
    record.DType2 = SharingInt(SharingField(line, 73, 74));
    record.NmbPayorder = SharingField(line, 75, 79);
    record.BType = SharingInt(SharingField(line, 80, 80));
    record.BCode = SharingField(line, 81, 84).trimmed();
    record.Kbk = SharingField(line, 85, 104);
    record.Okato = SharingField(line, 105, 115);
    record.Amount = SharingAmount(SharingField(line, 116, 127), SharingField(line, 129, 130));
    record.PDate = SharingDateOf(SharingField(line, 131, 138));
    record.Date2 = SharingDateOf(SharingField(line, 139, 146));
    record.Name = SharingField(line, 147, 306);
    return record;
}

TSharingCsvRow ParseSharingCsvLine(const QString& line)
{
    const QString text = line + QLatin1Char(';');
    const auto item = [&text](int n) { return ExtractDelimitedItem(text, QStringLiteral(";"), n).trimmed(); };
    TSharingCsvRow row;
    row.NmbPayorder = item(1);
    row.Inn = item(2);
    row.Kpp = item(3);
    row.Name = item(4);
    row.Innp = item(5);
    row.Kppp = item(6);
    row.Okato = item(7);
    row.Kbk = item(8);
    double amount = 0;
    if (TryReadNumberText(KeepNumberChars(item(11)), PointOrCommaNumberOptions(0), amount))
        row.Amount = amount;
    bool ok = false;
    const int budget = item(12).toInt(&ok);
    if (ok && budget >= 1 && budget <= 3)
        row.BType = budget;
    if (row.BType == 1)
        row.AppType = 5;
    else if (row.BType == 2)
        row.AppType = 3;
    return row;
}

TSharingRecord SharingRecordOf(TDataSet* rows)
{
    const auto text = [rows](const char* name) { return rows->FieldByName(QString::fromLatin1(name))->AsString(); };
    const auto number = [rows](const char* name) { return rows->FieldByName(QString::fromLatin1(name))->AsInteger(); };
    const auto date = [rows](const char* name) {
        TField* field = rows->FieldByName(QString::fromLatin1(name));
        return field->IsNull() ? QDate() : DateToQt(field->AsDateTime());
    };
    TSharingRecord record;
    record.Id = text("ID");
    record.InqId = text("INQ_ID");
    record.Inn = text("INN");
    record.Kpp = text("KPP");
    record.Innn = text("INNN");
    record.Kppn = text("KPPN");
    record.AppType = number("APPTYPE");
    record.DType1 = number("DTYPE1");
    record.NmbDreason = text("NMB_DREASON");
    record.DType2 = number("DTYPE2");
    record.NmbPayorder = text("NMB_PAYORDER");
    record.BType = number("BTYPE");
    record.BCode = text("BCODE");
    record.Kbk = text("KBK");
    record.Okato = text("OKATO");
    record.Amount = rows->FieldByName(QStringLiteral("AMOUNT"))->AsCurrency();
    record.PDate = date("PDATE");
    record.Date2 = date("DATE2");
    record.Name = text("NAME");
    return record;
}

void SetSharingFields(TDataSet* rows, const TSharingRecord& record)
{
    const auto set = [rows](const char* name, const QVariant& value) {
        rows->FieldByName(QString::fromLatin1(name))->SetData(value);
    };
    set("INQ_ID", record.InqId);
    set("INN", record.Inn);
    set("KPP", record.Kpp);
    set("INNN", record.Innn);
    set("KPPN", record.Kppn);
    set("APPTYPE", record.AppType);
    set("DTYPE1", record.DType1);
    set("NMB_DREASON", record.NmbDreason);
    set("DTYPE2", record.DType2);
    set("NMB_PAYORDER", record.NmbPayorder);
    set("BTYPE", record.BType);
    set("BCODE", record.BCode);
    set("KBK", record.Kbk);
    set("OKATO", record.Okato);
    rows->FieldByName(QStringLiteral("AMOUNT"))->SetAsCurrency(record.Amount);
    for (const auto& [name, date] : {std::pair{"PDATE", record.PDate}, std::pair{"DATE2", record.Date2}}) {
        TField* field = rows->FieldByName(QString::fromLatin1(name));
        if (date.isValid())
            field->SetAsDateTime(DateFromQt(date));
        else
            field->Clear();
    }
    set("NAME", record.Name);
}

bool SharingRecordIsNew(const TSharingRecord& record)
{
    // a column left empty matches its blank field, so that an unloaded register loads back once
    return DM->QueryFirstValue(QStringLiteral("select first 1 coalesce(INQ_ID, '') || 'x' from PAYMENT_SHARING where "
                                              "coalesce(INQ_ID, '') = :pINQ and coalesce(KBK, '') = :pKBK and PDATE = :pDATE "
                                              "and coalesce(NMB_PAYORDER, '') = :pNMB and AMOUNT = :pAMOUNT and "
                                              "coalesce(INN, '') = :pINN and coalesce(OKATO, '') = :pOKATO and "
                                              "coalesce(APPTYPE, 0) = :pAPPTYPE"),
                               {record.InqId, record.Kbk, SharingDateValue(record.PDate), record.NmbPayorder,
                                record.Amount.ToDouble(), record.Inn, record.Okato, record.AppType})
        .trimmed()
        .isEmpty();
}

int LoadSharingFile(TDataSet* rows, const QString& path, const std::function<void(int line, int last)>& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    int added = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (progress)
            progress(i, int(lines.size()) - 1);
        QByteArray bytes = lines[i];
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = FromCp866(bytes);
        if (line.startsWith(QStringLiteral("СТР")))
            break;
        if (!IsFeeKbkLine(line))
            continue;
        try {
            const TSharingRecord record = ParseSharingLine(line);
            if (!SharingRecordIsNew(record))
                continue;
            if (rows->State() != dsInsert && rows->State() != dsEdit)
                rows->Insert();
            SetSharingFields(rows, record);
            rows->Post();
            ++added;
        } catch (const EAbort&) {
            throw;
        } catch (...) {
            // a line that does not read is skipped, as the file's other lines still count
            if (rows->State() == dsInsert || rows->State() == dsEdit)
                rows->Cancel();
        }
    }
    return added;
}

}   // namespace feecalc

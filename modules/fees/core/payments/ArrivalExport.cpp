/*
 * Turns payment rows into a fixed-column text file and builds two texts for the register prints.
 * WriteArrivalExport walks the data set, hands each row to ArrivalExportLine through a function
 * that reads a column by name, gathers the lines in memory and writes the result of
 * ArrivalExportBytes in one go. The line keeps its length whatever the data holds, because each
 * field goes through PadOrCutText or has a constant width. RegisterTypeTitle and SelectionText
 * stand apart from the export and use neither the data set nor the file.
 */
#include "modules/fees/core/payments/ArrivalExport.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QDir>
#include <QFile>

namespace feecalc {

namespace {

// Where the fill goes: Front pushes the text to the right edge of its columns, Behind leaves it at
// the left edge.
enum class TSide { Front, Behind };

// Fill on the side given up to the width; a longer text keeps its first characters.
QString PadOrCutText(const QString& text, int width, QChar fill, TSide side)
{
    // The cut takes the end off on either side setting: "1234" in a width of 3 becomes "123".
    return PadToLength(text, QString(fill), width, side == TSide::Behind).left(width);
}

QString Blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// Each branch gives exactly 10 characters, which the fixed columns rely on: quarter 2 of 2008 is
// "КВ.02.2008", and 5 gives "ГД.00.2008". A number outside 1 to 5, and so the 0 passed for a null
// PQ, gives a constant in which the year plays no part.
QString TaxPeriod(int pq, const QString& year)
{
    const QString fullYear = PadOrCutText(year, 4, QLatin1Char('0'), TSide::Front);
    if (pq >= 1 && pq <= 4)
        return QStringLiteral("КВ.") + PadOrCutText(QString::number(pq), 2, QLatin1Char('0'), TSide::Front) +
               QLatin1Char('.') + fullYear;
    if (pq == 5)
        return QStringLiteral("ГД.00.") + fullYear;
    return QStringLiteral("КВ.01.2004");
}

}   // namespace

QString ArrivalExportFileName(const QDate& today)
{
    return QStringLiteral("V1") + today.toString(QStringLiteral("MMdd")) + QStringLiteral(".TXT");
}

// The order and widths of the pieces joined here are the file format. A changed width shifts every
// later column, so the sum has to stay at 794.
QString ArrivalExportLine(const std::function<QVariant(const QString& column)>& column)
{
    auto text = [&column](const char* name) { return column(QString::fromLatin1(name)).toString(); };
    auto fit = [&text](const char* name, int width, QChar fill, TSide side) {
        return PadOrCutText(text(name), width, fill, side);
    };
    const QChar blank = QLatin1Char(' '), zero = QLatin1Char('0');
    const QVariant inqId = column(QStringLiteral("INQ_ID"));
    const QDate date = column(QStringLiteral("PDATE")).toDate();
    // An invalid or null date fills its columns with zeros, "00000000" for the three parts
    // together, so the line does not shorten.
    auto datePart = [&date](int part, int width) {
        return PadOrCutText(date.isValid() ? QString::number(part) : QString(), width, QLatin1Char('0'), TSide::Front);
    };
    const int appType = column(QStringLiteral("APPTYPE")).toInt();
    // The code is 20 characters in either case, 13 constant ones and 7 more. APPTYPE 2 gives
    // "04811201000012000120"; a value other than 1 or 2 gets the same code as 1.
    const QString budgetCode = QStringLiteral("0481120100001") +
                               (appType < 1 || appType > 2 ? QStringLiteral("1000120")
                                                           : QString::number(appType) + QStringLiteral("000120"));
    const QVariant pq = column(QStringLiteral("PQ"));
    // Stays empty for a null AMOUNT, which becomes 15 blanks and not "0.00". Otherwise two
    // decimals with a point, right-aligned: 1234.5 is written as "1234.50" after eight blanks.
    QString amount;
    if (const QVariant value = column(QStringLiteral("AMOUNT")); !value.isNull())
        amount = QString::number(value.toDouble(), 'f', 2);
    // The fill tells the two identifiers apart: INQ_ID is followed by blanks, while ID, used when
    // INQ_ID is null or empty, is followed by zeros.
    return (inqId.isNull() || inqId.toString().isEmpty()
                ? PadOrCutText(text("ID"), 16, zero, TSide::Behind)
                : PadOrCutText(inqId.toString(), 16, blank, TSide::Behind)) +
           datePart(date.year(), 4) + datePart(date.month(), 2) + datePart(date.day(), 2) + Blanks(8) +
           fit("NMB_PAYORDER", 3, blank, TSide::Front) + Blanks(8) + fit("PSTATUS", 2, zero, TSide::Front) +
           fit("INN", 12, blank, TSide::Behind) + fit("KPP", 9, blank, TSide::Behind) +
           fit("NAME", 160, blank, TSide::Behind) + fit("ACOUNT", 20, zero, TSide::Behind) +
           fit("BIK", 9, zero, TSide::Behind) + fit("AKCOUNT", 20, zero, TSide::Behind) +
           fit("INNP", 12, zero, TSide::Behind) + fit("KPPP", 9, zero, TSide::Behind) +
           fit("NAMEP", 160, QLatin1Char('_'), TSide::Behind) + fit("ACOUNTP", 20, zero, TSide::Behind) +
           fit("BIKP", 9, zero, TSide::Behind) + fit("AKCOUNTP", 20, zero, TSide::Behind) + budgetCode +
           fit("OKATO", 11, blank, TSide::Behind) + Blanks(2) +
           TaxPeriod(pq.isNull() ? 0 : pq.toInt(), text("PYEAR")) + Blanks(10) +
           fit("APPOINTMENT", 210, blank, TSide::Behind) + PadOrCutText(amount, 15, blank, TSide::Front) + Blanks(11);
}

QByteArray ArrivalExportBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToCp866(line) + "\r\n\r\n";
    // Counts payments, not the file's physical lines, of which each payment takes two. For 12
    // payments the closing line is "СТР  12".
    bytes += ToCp866(QStringLiteral("СТР") +
                     PadOrCutText(QString::number(lines.size()), 4, QLatin1Char(' '), TSide::Front)) +
             "\r\n";
    return bytes;
}

// Moves the data set's cursor and leaves it past the last row. An empty data set still produces a
// file, holding just the closing line with the count 0.
QString WriteArrivalExport(TDataSet* rows, const QString& folder, const QDate& today,
                           const std::function<void(int row, int rows)>& progress)
{
    QStringList lines;
    const int count = rows->RecordCount();
    rows->First();
    while (!rows->Eof()) {
        lines << ArrivalExportLine([rows](const QString& name) {
            // money fields keep their own value type; the line takes numbers
            const TField* field = rows->FieldByName(name);
            return name == QLatin1String("AMOUNT") && !field->IsNull() ? QVariant(field->AsFloat()) : field->AsVariant();
        });
        if (progress)
            progress(lines.size(), count);
        rows->Next();
    }
    // The file is opened only after all rows have been read, so an error while reading leaves an
    // earlier file of the same day untouched.
    const QString path = QDir(folder).filePath(ArrivalExportFileName(today));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ArrivalExportBytes(lines)) < 0)
        throw Exception(QStringLiteral("Не удается записать файл ") + path);
    return path;
}

// The position in the list is the view number. value() returns the default for a negative or too
// large index, so views 8 to 10 of the register also get the general title.
QString RegisterTypeTitle(int registryView)
{
    static const QStringList titles{
        QStringLiteral("Полный реестр платежей"),
        QStringLiteral("Реестр платежей подлежащих уточнению"),
        QStringLiteral("Реестр платежей подлежащих возврату"),
        QStringLiteral("Реестр возвращеных платежей"),
        QStringLiteral("Реестр платежей за негативное воздействие"),
        QStringLiteral("Реестр поступление пени"),
        QStringLiteral("Реестр поступление штрафов"),
        QStringLiteral("Реестр поступление прочих платежей"),
    };
    return titles.value(registryView, QStringLiteral("Реестр платежей."));
}

// Each criterion adds its own piece with a leading blank, so the text can follow a title directly
// and is empty when nothing is chosen.
QString SelectionText(const TSelectorRec& selection, const QString& categoryName)
{
    QString text;
    if (!selection.INN.isEmpty())
        text += QStringLiteral(" ИНН: ") + selection.INN + QLatin1Char('.');
    if (!selection.KPP.isEmpty())
        text += QStringLiteral(" КПП: ") + selection.KPP + QLatin1Char('.');
    // "-1" is a marker for payments without a KBK, not a code to print; OKATO below uses the same
    // marker.
    if (selection.KBK == QLatin1String("-1"))
        text += QStringLiteral(" Без КБК.");
    else if (!selection.KBK.isEmpty())
        text += QStringLiteral(" КБК: ") + selection.KBK + QLatin1Char('.');
    // A leading "*" means a pattern for the end of the name, the same reading ArrivalStatements
    // gives it.
    if (selection.FileName.startsWith(QLatin1Char('*')))
        text += QStringLiteral(" Загружены из файлов вида: ") + selection.FileName + QLatin1Char('.');
    else if (!selection.FileName.isEmpty())
        text += QStringLiteral(" Загружены из файла: ") + selection.FileName + QLatin1Char('.');
    if (selection.OKATO == QLatin1String("-1"))
        text += QStringLiteral(" Без ОКАТО.");
    else if (!selection.OKATO.isEmpty())
        text += QStringLiteral(" ОКАТО: ") + selection.OKATO + QLatin1Char('.');
    if (selection.Category != 0)
        text += (selection.AllButCategory ? QStringLiteral(" кроме ") : QStringLiteral(" ")) + categoryName;
    return text;
}

}   // namespace feecalc

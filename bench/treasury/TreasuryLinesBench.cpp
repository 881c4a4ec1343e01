// Writes treasury files of 100,000 payment lines (the fixed-width register of 2003, the statement of
// 2010, the CSV register), reads each as the payment loaders do: the file's lines, each line's record
// and, as the ledger's export writes it back, the record's export line. Prints lines per second of the
// best of three runs for each layout; the database the loaders then write to is not part of it.

#include "modules/fees/core/payments/ArrivalExport.h"
#include "modules/fees/core/payments/FixedWidthPayments.h"
#include "modules/fees/core/payments/PaymentOrderFiles.h"
#include "modules/fees/core/payments/StatementPayments.h"

#include "platform/text/Encoding.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace feecalc;

namespace {

constexpr int Lines = 100000;

QString RegisterLine(int n)
{
    QString line(800, QLatin1Char(' '));
    const auto put = [&line](int from, const QString& text) { line.replace(from - 1, text.size(), text); };
    put(1, QStringLiteral("A%1").arg(n, 15, 10, QLatin1Char('0')));
    put(17, QStringLiteral("20200610"));
    put(33, QString::number(n % 1000));
    put(46, QStringLiteral("7701000001"));
    put(58, QStringLiteral("770101001"));
    put(67, QStringLiteral("АО \"Демохимзавод\""));
    put(506, QStringLiteral("04811201010012100120"));
    put(526, QStringLiteral("46204000000"));
    put(539, QStringLiteral("КВ.02.2020"));
    put(576, QStringLiteral("Плата за негативное воздействие на окружающую среду"));
    put(786, QStringLiteral("%1").arg(n * 12.37, 15, 'f', 2));
    return line;
}

QString StatementLine(int n)
{
    return QStringLiteral("BDPD|%1|10.06.2020|%2|||||7701000001|770101001|АО \"Демохимзавод\"|||||||||||||||"
                          "Плата|01|04811201010012100999|00||КВ.02.2020|||||||||||S%1|")
        .arg(n)
        .arg(n * 12.37, 0, 'f', 2);
}

QString CsvLine(int n)
{
    return QStringLiteral("%1;7701000001;770101001;АО;;;46204000000;04811201010012100999;;Плата;%2;2;;")
        .arg(n)
        .arg(n * 12.37, 0, 'f', 2);
}

void Export(const TArrivalRecord& record, qsizetype& checksum)
{
    checksum += ArrivalExportLine([&record](const QString& column) { return record.Value(column); }).size();
}

void Bench(const char* layout, const QString& path, bool oem, const std::function<QString(int)>& line,
           const std::function<TArrivalRecord(const QString&)>& read)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        for (int n = 1; n <= Lines; ++n)
            file.write((oem ? ToCp866(line(n)) : ToWin1251(line(n))) + "\r\n");
    }
    double best = 0;
    qsizetype checksum = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QStringList lines = ReadTreasuryLines(path, oem);
        for (const QString& text : lines)
            Export(read(text), checksum);
        best = std::max(best, double(lines.size()) / (double(timer.nsecsElapsed()) / 1e9));
    }
    std::printf("%s: %.0f lines/s (%d lines, checksum %lld)\n", layout, best, Lines, static_cast<long long>(checksum));
}

}   // namespace

int main()
{
    QTemporaryDir folder;
    Bench("register of 2003", folder.filePath(QStringLiteral("V10610.TXT")), true, RegisterLine,
          [](const QString& text) { return ReadFixedWidthRecord(text, TFixedLayout::Register2003); });
    Bench("statement of 2010", folder.filePath(QStringLiteral("00000001.BD1")), false, StatementLine,
          [](const QString& text) {
              return ReadStatementDocument(TRecordItems(text, QLatin1Char('|')), TStatementVersion::V2010, 2020);
          });
    Bench("CSV register", folder.filePath(QStringLiteral("register.csv")), false, CsvLine,
          [](const QString& text) { return ReadCsvPaymentOrder(text, QDate(2020, 6, 10)); });
    return 0;
}

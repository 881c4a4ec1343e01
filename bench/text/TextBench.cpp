// Prints the speed of the two hot text paths: Windows-1251 decoding (MB/s over 64 MB of mixed
// Cyrillic and Latin bytes, as packets and DBF files hold them) and FormatFloat (calls/s for the
// patterns reports and grids use most).

#include "platform/text/Encoding.h"
#include "platform/text/Format.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

QByteArray MixedText(qsizetype targetSize)
{
    const QByteArray line = ToWin1251(QStringLiteral(
        "Предприятие \"Уфанефтехим\"; KODP=0230001234; выброс 12,345 т/год; Код 0301 Азота диоксид\r\n"));
    QByteArray text;
    text.reserve(targetSize + line.size());
    while (text.size() < targetSize)
        text += line;
    return text;
}

// Decodes in 1 MiB pieces, as readers of large files do: one 128 MB result would mostly time the
// kernel handing out fresh pages.
void BenchDecoding()
{
    const QByteArray bytes = MixedText(64 << 20);
    constexpr qsizetype piece = 1 << 20;
    constexpr int rounds = 5;
    qsizetype checksum = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            checksum += FromWin1251(QByteArrayView(bytes.constData() + at, std::min(piece, bytes.size() - at))).size();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("FromWin1251: %.0f MB/s (%d x %lld MB in 1 MiB pieces, checksum %lld)\n",
                double(bytes.size()) * rounds / (1 << 20) / seconds, rounds,
                static_cast<long long>(bytes.size() >> 20), static_cast<long long>(checksum));
}

void BenchFormatFloat()
{
    for (const char* pattern : {"#0.000", "#,##0.00", "0.00;-0.00; ", "#######0.######", "0.00E+00"}) {
        const QString format = QString::fromLatin1(pattern);
        constexpr int calls = 1000000;
        qsizetype checksum = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            checksum += FormatFloat(format, (i - calls / 2) * 1.2345678).size();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::printf("FormatFloat(\"%s\"): %.0f calls/s (checksum %lld)\n", pattern, calls / seconds,
                    static_cast<long long>(checksum));
    }
}

} // namespace

int main()
{
    BenchDecoding();
    BenchFormatFloat();
    return 0;
}

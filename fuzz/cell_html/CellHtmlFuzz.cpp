// Reads arbitrary bytes as the HTML fragment of a report cell (UTF-8), takes its plain text and
// draws it as the cell's rich text, once wrapped at the cell's width and once on one line. Stored
// texts are outside input: any fragment must end in text drawn, never in a crash, a hang or memory
// without bound, and no tag may reach a file or the network (the reader has no way to).

#include "report/grid/CellHtml.h"
#include "report/grid/CellHtmlDocument.h"

#include "platform/gfx/FormattedText.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const THtmlText text = ParseCellHtml(source);
    (void)HtmlPlainText(text);
    QImage image(120, 40, QImage::Format_RGB32);
    QPainter canvas(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    for (const int format : {int(dtWordBreak), int(dtCenter | dtVCenter)})
        DrawCellHtml(canvas, QRect(2, 2, 116, 36), text, font, 10, Qt::black, format);
    return 0;
}

// Arbitrary bytes read as rich text into a document, as the text editors load a stored text; the
// document is written back and read once more. Any input must end in a document, never in a crash,
// a hang or memory without bound.

#include "platform/rtf/RichText.h"

#include "fuzz/FuzzInput.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray rtf = InputBytes(data, size);
    (void)IsRichText(rtf);
    QTextDocument document;
    ReadRichText(rtf, document);
    QTextDocument again;
    ReadRichText(WriteRichText(document), again);
    return 0;
}

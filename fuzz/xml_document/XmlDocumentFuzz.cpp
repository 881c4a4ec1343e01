// Loads arbitrary bytes as an XML document (the encoding its declaration names, Windows-1251 among
// them), walks its elements by name and writes it back in Windows-1251 and UTF-8. Any input must end
// in the document's own error (EXmlError), never in a crash or a hang.

#include "platform/xml/XmlDocument.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        TXmlDocument document;
        document.LoadFromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QStringLiteral("fuzz"));
        const QDomElement root = document.DocumentElement();
        for (const QDomElement& child : ChildElements(root, QStringLiteral("ORG_INFO")))
            (void)ChildText(child, QStringLiteral("INN"));
        (void)document.SaveToBytes(TXmlWriteOptions{QStringLiteral("windows-1251"), true, false, -1, true});
        (void)document.SaveToBytes(TXmlWriteOptions{});
    } catch (const EXmlError&) {
    }
    return 0;
}

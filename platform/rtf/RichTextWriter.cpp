#include "platform/rtf/RichText.h"
#include "platform/rtf/RtfDocument.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace {

QString FragmentText(TRtfDocument& rtf, const QTextDocument& document, const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? document.defaultFont().family() : families.first();
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
    QString group = QStringLiteral("{\\f%1\\fs%2").arg(rtf.FontIndex(family)).arg(std::lround(points * 2));
    if (format.fontWeight() >= QFont::Bold)
        group += QLatin1String("\\b");
    if (format.fontItalic())
        group += QLatin1String("\\i");
    if (format.fontUnderline())
        group += QLatin1String("\\ul");
    return group + QLatin1Char(' ') + TRtfDocument::EscapedText(fragment.text()) + QLatin1Char('}');
}

}   // namespace

QByteArray WriteRichText(const QTextDocument& document)
{
    TRtfDocument rtf;
    rtf.FontIndex(document.defaultFont().family());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString paragraph = block == document.begin() ? QStringLiteral("\\pard ") : QStringLiteral("\\par\\pard ");
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            paragraph += FragmentText(rtf, document, fragment.fragment());
        rtf.Body << paragraph;
    }
    return rtf.Bytes();
}

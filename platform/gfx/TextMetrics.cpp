#include "platform/gfx/TextMetrics.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QStringList Words(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

}   // namespace

QStringList WrapWords(const ITextMetrics& metrics, const QString& text, int width)
{
    QStringList lines;
    for (const QString& paragraph : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : Words(paragraph)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (line.isEmpty() || metrics.TextWidth(longer) <= width) {
                line = longer;
                continue;
            }
            lines << line;
            line = word;
        }
        lines << line;
    }
    return lines;
}

int WrappedTextHeight(const ITextMetrics& metrics, const QString& text, int width)
{
    return static_cast<int>(WrapWords(metrics, text, width).size()) * metrics.LineHeight();
}

int WidestWordWidth(const ITextMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& word : Words(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))))
        widest = std::max(widest, metrics.TextWidth(word));
    return widest;
}

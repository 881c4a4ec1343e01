#pragma once
// Pieces the printed calculations and the explanation lines are made of: fixed-point numbers and
// the HTML frame of a report cell.

#include "platform/text/Format.h"

#include <QString>
#include <QStringList>

namespace pipes {

inline const QString HtmlHead = QStringLiteral("<html><head></head><body>");
inline const QString HtmlTail = QStringLiteral("</body></html>");

// Fixed-point with the precision and decimals of the texts.
inline QString F(double value, int digits = 12, int decimals = 6)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, digits, decimals);
}

inline QString Html(const QString& body)
{
    return HtmlHead + body + HtmlTail;
}

// The report variables _Стр01, _Стр02, ... of the lines in order.
inline QStringList NumberedLines(const QStringList& lines)
{
    QStringList variables;
    for (int n = 0; n < lines.size(); ++n)
        variables << QStringLiteral("_Стр%1=").arg(n + 1, 2, 10, QLatin1Char('0')) + lines[n];
    return variables;
}

}   // namespace pipes

#pragma once
// Pieces the printed calculations and the explanation lines are made of: fixed-point numbers and
// the HTML frame of a report cell.

#include "platform/text/Format.h"

#include <QString>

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

}   // namespace pipes

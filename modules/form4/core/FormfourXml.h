#pragma once
// Form 4-OS of an enterprise and year as the XML file for the statistics authority: the general
// variant and the one of order 545 of 24.08.2017.

#include <QByteArray>
#include <QString>

namespace formfour {

inline constexpr int GeneralXml = 0;
inline constexpr int Order545Xml = 545;

// "2" for an OKOH1 whose first two characters are 90, "0" when they are empty or no number, else "1".
QString SectorOfOkoh(const QString& okoh1);
// The file's name in the chosen folder.
QString FormXmlFileName(const QString& kodp, int year, int variant);
// The file's bytes (UTF-8 with its signature, CR LF, indented by two) from FORMFOUR, B0002 and
// SPRDOLJ of the open data module; a value left empty by the database leaves its column out, and
// a row or section without columns is left out. Numbers are written with a point.
QByteArray FormXml(const QString& kodp, int year, int variant);

}   // namespace formfour

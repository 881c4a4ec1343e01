#pragma once
// What the dispersion program's data folder tells: the enterprise code in its ".ENT" folder name, the
// city folder beside the data folder, and version 2's 28-character source key.

#include <QString>

namespace dispersion {

// The number before ".ENT" after the last backslash before it ("...\1234.ENT\" gives 1234); 0
// without ".ENT" or backslash. A text that is no number raises.
int EnterpriseCodeFromPath(const QString& dataPath);
// The path up to the last backslash standing before its last two characters, then "city\"; empty
// when there is none.
QString CityFolderFromPath(const QString& dataPath);
// "%8.0f%8.0f%3.0f%3.0f%4.0f%2.0f" of the source's region, enterprise, site, workshop, number and
// variant.
QString Version2SourceKey(double region, double enterprise, double site, double workshop, double number, double variant);
// A folder text of the program ("C:\...\", or a path of this system) as a local folder path
// ending in "/".
QString LocalFolder(const QString& dataPath);

}   // namespace dispersion

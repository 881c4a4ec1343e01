#pragma once
// The public web registers the modules open. Each site's host is a setting of the ini file (section
// REGISTERS) with no built-in value; the paths are fixed and every value put into a query is
// percent-encoded.

#include <QString>

// The host under the key of [REGISTERS] in the ini file, without a trailing "/"; empty when unset or
// unreadable.
QString ReadRegisterSiteHost(const QString& iniPath, const QString& key);

// The public cadastral map: its key and the path that finds a cadastral number, centred on the
// latitude and longitude when both are given.
inline const QString CadastralMapKey = QStringLiteral("CADASTRE");
QString CadastralMapPath(const QString& kadnum, const QString& latitude, const QString& longitude);
// The public cadastral map centred on a point: "/#/search/", latitude, ",", longitude, "/14", the
// numbers with 14 decimals and "." as separator.
QString CadastralCentrePath(double latitude, double longitude);

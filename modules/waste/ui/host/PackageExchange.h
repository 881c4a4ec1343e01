#pragma once
// The module's part in the host's package exchange: before a package of the module's data is
// written (the 2-TP (waste) check and the journal) and before an incoming package is imported (the
// offer to convert the incoming waste directory, and update rules rewritten so that incoming rows
// are merged with local ones). Packages are extracted into a folder private to the module.

#include <QString>
#include <QStringList>
#include <optional>

namespace waste {

// The folder the routines extract into, with a trailing "/"; it lives as long as the module.
QString PackageFolder();

// Each routine's path is that of the adjusted index, empty when it changed nothing.
QString AdjustLimitPackageRules(const QString& file);
QString Adjust2tpPackage(const QString& file);
QString AdjustFeePackageRules(const QString& file);
QString OfferWasteListConversion(const QString& file);
bool HasUnknownWasteCodes(const QString& packetFile);
void KeepPacketYearRows(const QString& packetFile, int year);

// 1 only for the 2-TP (waste) report package (kind 59) whose check passed.
int RunExportData(const QString& user, const QString& password, const QString& database, const QString& kodp,
                  const QString& year, const QString& region, const QString& task);
// The index the host is to import; empty to import unchanged; none when the user refused a fee package.
std::optional<QString> RunImportData(const QString& user, const QString& password, const QString& database,
                                     const QString& kindAndFile);

}   // namespace waste

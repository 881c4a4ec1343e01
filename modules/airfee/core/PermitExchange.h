#pragma once
// One permit as a package between installations: the data packets razrvbr.xml (the permit's row)
// and vsv.xml (its pollutants) with the index TableList.inf (kind 36, the permit updated by its ID,
// its pollutants replaced by ID), packed into a package archive named after the enterprise.

#include <QString>
#include <functional>

class TIBDatabase;
class TIBTransaction;

namespace emissionfee {

constexpr int PermitPackageCode = 36;

// "<code>  <short name>  Разрешение на выброс".
QString PermitPackageTitle(const QString& kodp, const QString& shortName);

// Writes the package of the permit of the module's enterprise into Folder and gives its path. Each
// table is told to OnFile before it is written; a failure names the table's file.
QString ExportPermit(TIBDatabase* database, TIBTransaction* transaction, const QString& permitId,
                     const QString& folder, const QString& shortName,
                     const std::function<void(const QString& fileName, int done)>& onFile = {});

// The enterprise code of the first row of the permit packet; empty without a row.
QString ReadPacketEnterpriseCode(const QString& fileName);

}   // namespace emissionfee

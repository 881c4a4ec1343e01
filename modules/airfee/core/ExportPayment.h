#pragma once
// The air-fee exchange package ".kvpkg": a zip archive holding the XML document of the calculations
// of an enterprise, region, year and period (with the permits they rest on and the nature user with
// its chain of owners) and the manifest "META-INF/MANIFEST.MF". The document is Windows-1251 text
// with CRLF line ends, the manifest UTF-8.

#include "shared/data/kvIBDataSet.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace emissionfee {

// One calculation as the export window lists it.
struct TExportedCalculation
{
    qint64 Id = 0;
    QString Period;   // "2015 год", "1 квартал 2015 года"
    QString Permit;   // "Без разрешения", "№… от …", "Разрешение не найдено (№… от …)"
    QString DateB, DateE;
};

class TPaymentExport
{
public:
    // The data sets read the module's enterprise, region and year.
    TPaymentExport(TIBDatabase* database, TIBTransaction* transaction);

    TkvIBDataSet kvDataSet;   // the calculations of the period
    TkvIBDataSet RazrDS;      // the permits of the enterprise and region
    TkvIBDataSet B0002, SpisokKR, SprDolj, VsvDS, ZVDS, BKF;

    int Period = 0;            // 0 the year, 1 to 4 the quarter
    QList<qint64> Excluded;    // calculations the user took out

    // Opens the calculations of Period and lists them.
    QList<TExportedCalculation> OpenCalculations();
    bool IsSelected(qint64 id) const { return !Excluded.contains(id); }
    int SelectedCount();

    // "PaymentAir_<code>_<year>_<period>_<region>".
    QString XmlBaseName() const;
    // "Плата за загрязнение атмосферы <code> <name> <year>г.[ <q> кв.] <region name>", uncleaned.
    QString Title(const QString& enterpriseName, const QString& regionName) const;
    // The document of the selected calculations, in Windows-1251; Count gets their number.
    QByteArray PackageDocument(int& count);
    // The manifest in UTF-8 with CRLF line ends.
    QByteArray Manifest(int count, const QString& program, const QString& enterpriseName,
                        const QString& regionName) const;
    // Writes Folder + cleaned title + ".kvpkg" (replacing it whole) and gives its path without the
    // extension.
    QString Export(const QString& folder, const QString& program, const QString& enterpriseName,
                   const QString& regionName);

private:
    QStringList ownerChain();
    void openFor(TkvIBDataSet& dataSet, const QVariant& value);
    QString permitText();
};

inline const QString PaymentPackageExtension = QStringLiteral(".kvpkg");
inline const QString ManifestEntry = QStringLiteral("META-INF/MANIFEST.MF");

}   // namespace emissionfee

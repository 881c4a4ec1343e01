#pragma once
// The import of air-fee calculations from another installation: the exchange package ".kvpkg" (nature
// users, permits, coefficients and calculations from its XML document, all in one transaction), and
// the older packages whose calculation lines travel as the data packets B0308R.XML, B0308RZV.XML and
// B0308.XML (a TableList.inf beside them, a package archive or a zip), loaded into B0308 for the
// conversion.

#include "shared/data/PackageSource.h"

#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

#include <QDomElement>
#include <QString>
#include <functional>
#include <memory>

class TIBTransaction;

namespace emissionfee {

class TDM;

// A failure whose own message is shown to the user.
class ImportException : public Exception
{
public:
    using Exception::Exception;
};

inline const QString WrongImportData = QStringLiteral("Неверные данные для импорта");

class TPaymentImport
{
public:
    explicit TPaymentImport(TDM& dm);
    ~TPaymentImport();
    TPaymentImport(const TPaymentImport&) = delete;
    TPaymentImport& operator=(const TPaymentImport&) = delete;

    // The package must belong to the module's enterprise (the calculation window's import).
    bool CheckNatureUser = false;
    // Only the older packages are taken (the host's hidden import).
    bool OlderOnly = false;
    // Whether a permit the database lacks is loaded; without an answer it is not.
    std::function<bool(const QString& question)> OnNewPermit;

    // Reads the header of the file: the manifest of a ".kvpkg", the index of an older package.
    // Gives the description to show (empty for a package of the hidden import); a file that is no
    // such package raises "Неверные данные для импорта", another enterprise's ".kvpkg" under the
    // check ImportException "В файле находятся данные другого природопользователя.".
    QString Inspect(const QString& fileName);
    // Whether the inspected file can be imported.
    bool CanImport() const;
    // Inspects the file again and imports it.
    void Import(const QString& fileName);

    // The manifest item, as name=value reads it (the value keeps its leading blank).
    QString ManifestValue(const QString& name) const { return manifest_.Values(name); }

private:
    bool isPaymentPackage() const;
    QString readManifest(const QString& fileName);
    QString inspectOlder(const QString& fileName);
    void importPaymentXml(const QString& fileName);
    void importDataPackage(const QDomElement& root);
    void importNatureUser(const QDomElement& user);
    void readPermits(const QDomElement& group);
    void matchPermits();
    void importPayments(const QDomElement& group);
    void importOlderCalculations(const QString& folder);
    int findNormNumber(int kdzv);

    struct Permit;
    struct Statements;

    TDM& dm_;
    QString extension_;
    TStringList manifest_;
    TPackageSource source_;
    QString lastNatureUser_;
    std::vector<Permit> permits_;
    std::unique_ptr<TIBTransaction> transaction_;
    std::unique_ptr<Statements> sql_;
};

}   // namespace emissionfee

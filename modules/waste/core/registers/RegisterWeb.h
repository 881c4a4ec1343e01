#pragma once
// The addresses of the public web registers the register windows open. Each site's host is a
// setting of the module's ini file (section REGISTERS) with no built-in value; the paths are fixed
// and every value put into a query is percent-encoded.

#include "shared/data/RegisterSites.h"

#include <QString>

namespace waste {

enum class TRegisterSite
{
    Regulator,        // RPN: the regulator's site (orders, the disposal-object register, data banks)
    Licences,         // LICENCES: the licence register
    ImpactObjects,    // ONV: the register of negative-impact objects
    Permits,          // KER: the public register of complex environmental permits
    Sanitary,         // SANITARY: the sanitary-conclusions search
    CadastralMap      // CADASTRE: the public cadastral map
};

// The host of the site from the module's ini file, without a trailing "/"; empty when unset.
QString RegisterSiteHost(TRegisterSite site);
// The name of the site's ini key.
QString RegisterSiteKey(TRegisterSite site);

// Paths with their queries, appended to the host (the cadastral map's is shared).
QString OnvRegistryPath();
QString OnvObjectPath(const QString& regn);
QString GroroRegistryPath(const QString& groro);
QString SanitaryConclusionsPath(const QString& inn);
QString KerRegistryPath();
QString LicenceRegistryPath();

}   // namespace waste

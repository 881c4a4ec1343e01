/*
 * Composes the paths and queries of the public registers and finds each site's host through its
 * settings key. Host and path are returned separately, and the caller joins them. Values are
 * trimmed and then percent-encoded before they enter a query.
 */
#include "modules/waste/core/registers/RegisterWeb.h"

#include "modules/waste/core/WasteState.h"

#include <QUrl>

namespace waste {

namespace {

// Non-Latin letters are encoded from their UTF-8 bytes, so З becomes %D0%97, and an "&" becomes
// %26 and cannot start another parameter. The result is plain ASCII, which fromLatin1 converts
// without loss.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}   // namespace

QString RegisterSiteKey(TRegisterSite site)
{
    switch (site) {
    case TRegisterSite::Regulator: return QStringLiteral("RPN");
    case TRegisterSite::Licences: return QStringLiteral("LICENCES");
    case TRegisterSite::ImpactObjects: return QStringLiteral("ONV");
    case TRegisterSite::Permits: return QStringLiteral("KER");
    case TRegisterSite::Sanitary: return QStringLiteral("SANITARY");
    case TRegisterSite::CadastralMap: return CadastralMapKey;
    }
    return QString();
}

QString RegisterSiteHost(TRegisterSite site)
{
    return ReadRegisterSiteHost(WS.IniPath, RegisterSiteKey(site));
}

QString OnvRegistryPath()
{
    return QStringLiteral("/rpn/pto-uonvos/onv_registry");
}

QString OnvObjectPath(const QString& regn)
{
    // The brackets are already encoded as %5B and %5D, so only the number is encoded here. Use
    // concatenation, because QString::arg would read %5 as a placeholder.
    return OnvRegistryPath() + QStringLiteral("?pcurrent_page=1&pper_page=20&plast_page=1&ffilter%5Bnumber%5D=") +
           encoded(regn.trimmed()) + QStringLiteral("&oinclusion_date=desc");
}

QString GroroRegistryPath(const QString& groro)
{
    const QString number = groro.trimmed();
    return QStringLiteral("/activity/regulation/kadastr/groro/") +
           (number.isEmpty() ? QString() : QStringLiteral("?UF_ORO_NUMBER=") + encoded(number));
}

QString SanitaryConclusionsPath(const QString& inn)
{
    return QStringLiteral("/service/?oper=s&type=max&firmget_inn=") + encoded(inn.trimmed());
}

QString KerRegistryPath()
{
    return QStringLiteral("/pp143/pub/ker/search/");
}

QString LicenceRegistryPath()
{
    return QStringLiteral("/licenses-registry");
}

}   // namespace waste

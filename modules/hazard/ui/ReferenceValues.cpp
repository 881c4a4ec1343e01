/*
 * Asks the classifier library for a substance's reference values and reads the answer text as a
 * number.
 */
#include "modules/hazard/ui/ReferenceValues.h"

#include "modules/hazard/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

namespace heldra {

std::int32_t AskSubstanceReference(const QString& code, const QString& conditions, int parameter, int qualifier,
                                   QByteArray& buffer)
{
    // The current enterprise is set before every question, so an earlier SetFactory call with
    // another one does not carry over.
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    // A fresh zero-filled buffer, so nothing of an earlier answer remains in it.
    buffer = QByteArray(GetKlSVParBufferSize, '\0');
    return Libraries.CatGetKlSVPar(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                                   ToWin1251(DBName).constData(), ToWin1251(code).constData(),
                                   ToWin1251(conditions).constData(), buffer.data(), parameter, qualifier);
}

std::optional<double> SubstanceReferenceNumber(const QString& code, const QString& conditions, int parameter,
                                               int qualifier)
{
    // AskSubstanceReference calls this entry without a test, and it has no stand-by, so the check
    // must come first.
    if (!Libraries.CatGetKlSVPar)
        return std::nullopt;
    QByteArray buffer;
    if (AskSubstanceReference(code, conditions, parameter, qualifier, buffer) <= 0)
        return std::nullopt;
    return static_cast<double>(ParseNumberText(FromWin1251(buffer.constData()), ENumberSigns::Kept));
}

}   // namespace heldra

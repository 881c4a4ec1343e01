#include "modules/energy/ui/PassportPrint.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include <QStringList>

namespace powerdoc {

void PrintPassportForm(const QString& formId, const QString& objectId, const QString& variant)
{
    const QString form = mdm::DM->GetSQL(QStringLiteral("select PRINTFORM from OBJ_PRINTDOC where ID = ?"), {formId});
    // The object and its passport's values go with the variables, as data sets the template names.
    TkvIBDataSet objectRows(&mdm::DM->MainDB, &mdm::DM->MainTR);
    objectRows.SelectSQL().SetText(QStringLiteral("select NAME from OBJSTR where ID = :ID"));
    objectRows.Params().ParamByName(QStringLiteral("ID")).SetAsString(objectId);
    objectRows.Open();
    TkvIBDataSet passportRows(&mdm::DM->MainDB, &mdm::DM->MainTR);
    passportRows.SelectSQL().SetText(QStringLiteral("select PARID, VAL from OBJ_PAR where ID = :ID and TYP = 1 and VARIANT = :VARIANT "
                                                    "and BLKNUM = 0 and PARID in (992, 995, 996) order by PARID"));
    passportRows.Params().ParamByName(QStringLiteral("ID")).SetAsString(objectId);
    passportRows.Params().ParamByName(QStringLiteral("VARIANT")).SetAsString(variant);
    passportRows.Open();
    // Lines joined by line feed and carriage return, in that order.
    mdm::ShowJReport(GetTemplatesFolder() + form,
                     QStringList{QStringLiteral("ID=") + objectId, QStringLiteral("DocID=") + formId,
                                 QStringLiteral("Variant=") + variant}
                         .join(QStringLiteral("\n\r")),
                     {{QStringLiteral("Здание"), &objectRows}, {QStringLiteral("Паспорт"), &passportRows}});
}

}   // namespace powerdoc

/*
 * Numbers and stores the photographs of an accident and records the pipeline section where it
 * happened.
 */
#include "modules/hazard/core/register/OperatedAccidents.h"

#include "modules/hazard/core/DM.h"

#include <QTime>

namespace heldra {

int NextPhotoId(const QString& accidentId)
{
    // Without photographs the maximum is null, which converts to 0 and gives 1.
    return DM->GetSqlValue(QStringLiteral("select max(ID) from HELDRA_DESCR where IDM=?"), {accidentId}).toInt() + 1;
}

int AddAccidentPhoto(const QString& accidentId, const QByteArray& jpeg)
{
    if (accidentId.isEmpty())
        return 0;
    const int id = NextPhotoId(accidentId);
    // The name is a placeholder asking for the place of shooting; date and time are those of
    // storing.
    DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, NAME, PDATE, FTIME, IMG) values (?, ?, ?, ?, ?, ?)"),
                {id, accidentId, QStringLiteral("Укажите место съемки"), QDate::currentDate(),
                 QTime::currentTime().toString(QStringLiteral("hh:mm")), jpeg});
    return id;
}

void StoreAccidentSection(const QString& accidentId, const QString& sectionId)
{
    // An unknown section leaves PLACE null.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILPARAMS set ADD_ID=?, PLACE=(select FDIRECT from B3009 where ID=?) "
                               "where ID=?"),
                {sectionId, sectionId, accidentId});
}

}   // namespace heldra

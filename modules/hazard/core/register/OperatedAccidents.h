#pragma once
// Accidents at the enterprise's operated objects (HELDRA_FAILPARAMS) and their photographs
// (HELDRA_DESCR rows of the accident, numbered from 1 within it).

#include <QByteArray>
#include <QDate>
#include <QString>

namespace heldra {

// The accidents of the enterprise in the period, by date.
inline const QString OperatedAccidentsSelect = QStringLiteral(
    "select * from HELDRA_FAILPARAMS where HELDRA_FAILPARAMS.KODP=:pKODP and HELDRA_FAILPARAMS.FDATE>=:pBD and "
    "HELDRA_FAILPARAMS.FDATE<=:pED order by FDATE");
inline const QString AccidentPhotosSelect = QStringLiteral("select * from HELDRA_DESCR where IDM=:ID order by PDATE");

// One more than the largest photograph ID of the accident; 1 for the first.
int NextPhotoId(const QString& accidentId);
// Stores a JPEG picture as a new photograph of the accident and answers its ID; none (0) for an
// accident without ID.
int AddAccidentPhoto(const QString& accidentId, const QByteArray& jpeg);
// The pipeline section as the accident's place: ADD_ID and the section's FDIRECT.
void StoreAccidentSection(const QString& accidentId, const QString& sectionId);

}   // namespace heldra

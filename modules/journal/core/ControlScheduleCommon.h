#pragma once
// What the two control-schedule loaders share: the members of a nature user's union, the test that
// the inventory holds emission sources before a schedule is written, and the sampling read from a
// periodicity text.

#include "modules/journal/core/AirSourcesWriting.h"

#include <QString>
#include <QStringList>

class TWorksheet;

namespace tattler {

class TDM;

// The box shown when the nature user has no emission source of year 0 in the region.
inline const QString NoEmissionSourcesText = QStringLiteral(
    "У природопользователя не заполнен раздел Характеристики источников...\r\nДля загрузки источников из Excel "
    "воспользуйтесь пунктом \"Загрузка источников выбросов и выделения из Excel\"");

// The nature user and the members of its union (SPISOKPR); only the nature user outside union mode.
QStringList ScheduleNatureUsers(TDM& dm, const QString& kodp, bool wholeUnion);
// "in (?, ?, ...)" for the codes, which are added to Params.
QString InCodes(const QStringList& codes, QVariantList& params);

// Checks before a schedule is written: Closed when none of the nature users has an emission source
// of year 0 in the region (the box above), then the refusals of the air loaders; Written when the
// writing may go on.
TAirWriteOutcome CheckScheduleWriting(TDM& dm, const QStringList& natureUsers, const QString& kodp,
                                      const QString& region, bool emissionSourcesRead);

struct TSampling
{
    int Period = 0;   // SPR01 list 43
    int Count = 0;
    QString PeriodName;
};
// The lower-cased periodicity text read.
TSampling ReadSampling(TDM& dm, const QString& text);

}   // namespace tattler

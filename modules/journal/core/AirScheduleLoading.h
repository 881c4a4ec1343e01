#pragma once
// The air control schedule loader: a workbook of which pollutant of which release source is sampled
// how often and by which method, read through a load format of the air-schedule kind, and written
// into the release sources (their method) and pollutants (their sampling) the inventory already
// holds; with the whole union, into those of its members.

#include "modules/journal/core/AirSourceTables.h"
#include "modules/journal/core/AirSourcesWriting.h"
#include "modules/journal/core/FormatLoading.h"

namespace tattler {

class TDM;

struct TScheduleContext
{
    QString Kodp, Region;
    bool WholeUnion = false;   // "По объединению вцелом"
    QString RegionName;
};

// "Загрузить файл": the tables emptied, the emission sources and then the release sources with their
// schedule read from the sheet WORKSHEET; the format kept in CONST 57576. Refused for MODE 2 while
// no emission source is read.
TFormatLoadOutcome LoadAirScheduleFile(TDM& dm, const QString& fileName, const QString& formatId,
                                       const TScheduleContext& context, TAirSourceTables& tables,
                                       const TLoaderProgress& progress = {});

// "Загрузить в базу": the methods of release sources (KOD 4 and KODR, where a method code was read)
// and the sampling of their pollutants of the base period; in union mode nothing for a release
// source or pollutant that two members share.
TAirWriteOutcome WriteAirSchedule(TDM& dm, const TAirSourceTables& tables, const TScheduleContext& context,
                                  const TLoaderProgress& progress = {});

}   // namespace tattler

#pragma once
// The permissible-emissions control schedule loader: for each emission source of a workbook the
// pollutants sampled, how often, by which method and at which gas flow, read through a load format
// of the emission-schedule kind. Writing flags the sources as controlled (B0302.KHA), registers the
// laboratory for the nature user (MONTLAB) and, for a union, the laboratory's control points of
// each member (MONTPOK).

#include "modules/journal/core/AirScheduleLoading.h"

#include <QList>

namespace tattler {

class TDM;

struct TEmissionControl
{
    int Niz = 0;
    int Kdzv = 0;
    QString Nzv;
    int ControlPeriod = 0, ControlPeriodN = 0;
    QString Period;
    QString Method;
    double Vol = 0;
};

struct TEmissionSchedule
{
    QList<TEmissionSource> Emission;   // number and name only
    QList<TEmissionControl> Controls;
};

// The laboratory in CONST 57573: "-1" when it is empty or "0".
QString GetPrevLaboratory(TDM& dm);
// The laboratory's name in SPRLAB; empty without one.
QString LaboratoryName(TDM& dm, const QString& code);

// "Загрузить файл": both tables emptied and read from the sheet WORKSHEET; the format kept in CONST
// 57574 and the laboratory (when one is set, "-1" too) in CONST 57573.
TFormatLoadOutcome LoadEmissionScheduleFile(TDM& dm, const QString& fileName, const QString& formatId,
                                            const QString& laboratory, const TScheduleContext& context,
                                            TEmissionSchedule& schedule, const TLoaderProgress& progress = {});

TAirWriteOutcome WriteEmissionSchedule(TDM& dm, const TEmissionSchedule& schedule, const QString& laboratory,
                                       const TScheduleContext& context, const TLoaderProgress& progress = {});

}   // namespace tattler

#pragma once
// The staging tables of the air loaders, named after the inventory tables they feed: emission
// sources (B0302), release sources (B0101) and the pollutants of release sources (B03011).

#include <QList>
#include <QString>

namespace tattler {

struct TEmissionSource
{
    QString Id;
    int Niz = 0;
    QString Nkiz;
    int Tiz = 0;
    QString FullTiz;
    double Vs = 0, Di = 0, Dl = 0, Sh = 0;
    double Kn1 = 0, Kn2 = 0, Kk1 = 0, Kk2 = 0;
    double Gn1 = 0, Gn2 = 0, Gk1 = 0, Gk2 = 0;
    double Pl = 0, Sk = 0;
    QString Ob;   // the volume as the text of its number
    double Te = 0;
    QString Nz, Nnz;
};

struct TReleaseSource
{
    QString Id;   // empty for a release source the schedule loader found no row of
    QString In;
    QString Nkob;
    int Niz = 0;
    QString Nz, Nnz;
    double Vrs = 0;
    int Vrg = 0;
    int Cnt = 1;
    int Kodr = 0;   // the control method of the schedule loader
};

struct TReleasePollutant
{
    QString Id;   // the release source's
    int Kdzv = 0;
    QString Nzv;
    double Mos = 0, Mog = 0, Konc = 0;
    int ControlPeriod = 0, ControlPeriodN = 0;   // the schedule loader's sampling
    QString Period;
};

struct TAirSourceTables
{
    QList<TEmissionSource> Emission;
    QList<TReleaseSource> Release;
    QList<TReleasePollutant> Pollutants;

    TEmissionSource* FindEmission(int niz);
    // The release source of the number; -1 without one.
    int FindRelease(const QString& number) const;
    void Clear();
    // "Загрузить в базу" is offered once both kinds of source are read.
    bool CanWrite() const { return !Emission.isEmpty() && !Release.isEmpty(); }
};

}   // namespace tattler

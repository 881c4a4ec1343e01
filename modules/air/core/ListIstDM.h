#pragma once
// The report data of the list of emission sources of an enterprise and its subdivisions: the
// names of those with sources of the year in the region, and their total emission of the year.

#include <QString>
#include <QStringList>

class TListIstDM final
{
public:
    TListIstDM(const QString& kodp, int year, const QString& region);

    // "LIST": the names, each after a blank and before a comma, the last comma dropped (empty
    // unless Subdivisions); "SUMZV": the emission of the year, t/year.
    QStringList Variables(bool subdivisions) const;

    QStringList Names() const;
    QString Sum() const;

private:
    QString kodp_;
    int year_;
    QString region_;
};

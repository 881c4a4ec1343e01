/*
 * Finds staged sources by number with a linear scan and empties the three lists together; the
 * readers take a failed search to mean that a source is new.
 */
#include "modules/journal/core/AirSourceTables.h"

namespace tattler {

TEmissionSource* TAirSourceTables::FindEmission(int niz)
{
    for (TEmissionSource& source : Emission)
        if (source.Niz == niz)
            return &source;
    return nullptr;
}

int TAirSourceTables::FindRelease(const QString& number) const
{
    for (int i = 0; i < Release.size(); ++i)
        if (Release[i].In == number)
            return i;
    return -1;
}

void TAirSourceTables::Clear()
{
    Emission.clear();
    Release.clear();
    Pollutants.clear();
}

}   // namespace tattler

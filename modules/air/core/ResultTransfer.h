#pragma once
// Writing a result packet of the method library into the inventory: into the pollutants of one
// release source, or into the pollutants of a group of like release sources.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>

class TDataSet;
class TModuleData;

struct TReleaseTransferTarget
{
    TDataSet* ReleaseSources = nullptr;   // current row: the release source
    TDataSet* Pollutants = nullptr;       // its pollutant rows of the period; posts fill the keys
    int PollutantFilter = 0;              // 0 all pollutants, else the only one written
    QVariant SourceVolume;                // OB of the emission source, m3/s
    // Registers a method name under its number (the release card: RegisterMethodName).
    std::function<void(int method, const QString& name)> RegisterMethod;
};

// Replaces the release source's pollutants (or only the filtered one) by the packet's rows, marks
// the release source as calculated by the packet's method and calculation, registers a named
// method, and computes the concentrations when the emission source has a volume.
void TransferResultToReleaseSource(const TReleaseTransferTarget& target, const QByteArray& packet);

struct TGroupTransferTarget
{
    TDataSet* Group = nullptr;        // current row: the group; its post applies the method
    TDataSet* Pollutants = nullptr;   // the group's pollutants, stored at the next group save
    std::function<void()> SaveGroup;
};

// Empties the group's pollutants and saves the group, marks the group with the packet's method and
// calculation, then appends the packet's rows as the group's new pollutants.
void TransferResultToGroup(const TGroupTransferTarget& target, const QByteArray& packet);

// A NORMDOK method row (ID 3, KOD = Method) with the name, unless one with a name is there;
// committed at once. Any error is ignored.
void RegisterMethodName(TModuleData& dm, int method, const QString& name);

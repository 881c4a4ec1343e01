#pragma once
// Moving a land-management project's data (its rows carry the project's ID in ID1) into the
// current data of the report year, the current data of the year into a project, and one project's
// data into another: maps with their items and links, land plots with their maps, holders and
// restrictions, farm plots with a yearly row, contamination plots with their maps, indicators and
// monitoring points, reclamation plots with a yearly row and their measures. Each transfer runs in
// the data module's transaction, commits retaining at its end and rolls back whole on a failure,
// which is raised again.

#include <QString>

namespace landuse {

class TDM;

// What the user ticked in "Укажите, что переносить".
struct TTransferChoices
{
    bool Genplan = true;         // maps of kind 0 with their items
    bool Construction = true;    // maps of kind 1 with their items
    bool Allotment = true;       // land plots
    bool Farm = true;            // farm plots
    bool Contamination = true;   // contamination plots
    bool Reclamation = true;     // reclamation plots
};

struct TTransferScope
{
    QString Kodp, Reg;     // the enterprise and its region as they are
    int Year = 0;          // the report year
    qlonglong Project = 0; // the project transferred from or into
};

// The project into the year; the project's figures of year Year - Shift become the year's. Farm
// and reclamation plots are matched to the current ones by name, the year's other rows replaced.
void TransferProjectToYear(TDM& dm, const TTransferScope& scope, const TTransferChoices& choices, int shift);
// The year's current data into the project, whose rows of the ticked kinds are replaced.
void TransferYearToProject(TDM& dm, const TTransferScope& scope, const TTransferChoices& choices);
// Project Source's data added to the project of the scope.
void TransferProjectToProject(TDM& dm, const TTransferScope& scope, const TTransferChoices& choices, qlonglong source);

}   // namespace landuse

#pragma once
// What the small dialogs of the statements read from their input: the emission threshold of the
// list of main polluters and the choices of a transfer from monitoring.

#include <QString>

// The threshold typed, in t/year: the trimmed text as a number in the local format; an empty text
// or one that is no number gives 0, and Valid tells the latter apart.
double ReadPollutersThreshold(const QString& text, bool* valid = nullptr);
// The variable line the list's template receives.
QString PollutersThresholdVariable(double threshold);

// The choices of a transfer from monitoring, given the source and pollutant it was opened for.
struct WatchpostChoice
{
    int sourceNumber = 0;
    int pollutantCode = 0;
    bool useMaximum = true;
    bool currentSource = false;     // the second item of the sources chosen
    bool currentPollutant = false;  // the second item of the pollutants chosen

    // The groups of sources and of pollutants can be changed.
    bool SourceGroupEnabled() const { return sourceNumber > 0; }
    bool PollutantGroupEnabled() const { return SourceGroupEnabled() && currentSource && pollutantCode > 0; }
    int SelectedSource() const { return SourceGroupEnabled() && currentSource ? sourceNumber : 0; }
    int SelectedPollutant() const { return PollutantGroupEnabled() && currentPollutant ? pollutantCode : 0; }
};
// The choices the dialog starts with: the given source and pollutant preselected when given.
WatchpostChoice InitialWatchpostChoice(int sourceNumber, int pollutantCode);

#pragma once
// The print of the enterprise's emission norms for the module's year and region: the list by
// pollutant, kind of source and source, then the summary by pollutant grouped by aggregate state.

class TDataSet;

// The data sets of the print, made for one print and freed after it.
class TNormSPKDM final
{
public:
    TNormSPKDM();
    ~TNormSPKDM();
    TNormSPKDM(const TNormSPKDM&) = delete;
    TNormSPKDM& operator=(const TNormSPKDM&) = delete;

    TDataSet* kvDataSet;
    TDataSet* PrintDS2;

    // Opens both with the module's enterprise, year and region; their numbers and kinds read as printed.
    void Open();

private:
    struct Sets;
    Sets* sets_;
};

// Shows the two reports of the norms in one report window, modally; errors go to a box.
void PrintNormsByPollutantAndSourceKind();

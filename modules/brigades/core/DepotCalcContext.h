#pragma once
// What the fire-depot calculations take from their window: the data module, the scenario, its
// variant and task, the plan object, the enterprise, the scheme's scale, the street sections, the
// calculation mode and the window's callbacks for progress and message boxes.

#include "modules/brigades/core/StreetNetwork.h"

#include <QString>

#include <functional>
#include <vector>

namespace mdm {
class TDM;
}

namespace brigadeplan {

// The progress window's bars; any callback may be empty.
struct TCalcProgress
{
    std::function<void(int bar, int maximum)> SetRange;
    std::function<void(int bar)> Step;
    // How many bars the window shows (0 to 2).
    std::function<void(int bars)> SetBars;

    void Range(int bar, int maximum) const
    {
        if (SetRange)
            SetRange(bar, maximum);
    }
    void Advance(int bar) const
    {
        if (Step)
            Step(bar);
    }
    void Bars(int bars) const
    {
        if (SetBars)
            SetBars(bars);
    }
};

struct TDepotCalcContext
{
    mdm::TDM* DM = nullptr;
    QString CalcID;   // the scenario
    int Variant = 1;
    QString TaskID;   // the variant's task, "0" when it has none
    QString PlanID;   // the plan object (kind 20), "0" when there is none
    QString KODP;
    TSchemeScale Scale;
    std::vector<TStreetSection> Streets;
    bool FullMode = true;   // "Полный"; off: only rows whose Calc is 0
    TCalcProgress Progress;
    // A message box with an empty caption and OK.
    std::function<void(const QString& text)> Message;

    void Show(const QString& text) const
    {
        if (Message)
            Message(text);
    }

    // The object parameter readers (GET_OBJ_PAR of the current variant): text, real and integer,
    // 0 or empty without a value.
    QString ParText(const QString& object, int parId, int kind) const;
    double ParFloat(const QString& object, int parId, int kind) const;
    int ParInt(const QString& object, int parId, int kind) const;
};

}   // namespace brigadeplan

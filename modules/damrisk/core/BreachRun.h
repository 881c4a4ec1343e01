#pragma once
// The dam-breach calculation run over a variant: the checks of its inputs, then the three stages in
// turn, each stopping the run with its own message when it fails.

#include "modules/damrisk/core/BreachFormation.h"
#include "modules/damrisk/core/ToeFlow.h"
#include "modules/damrisk/core/ValleyFlow.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace damrisk {

// A variant row as stored: a column without a value is empty.
struct TBreachRow
{
    std::optional<double> HMAX, L0, MOTK, NOTK, LD0, RO_S, RO_D, RO_J, NU, D, GT, CH, MAXF, MINF, MAXV;
    std::optional<double> Y0, B0, H0, DY0;
};

// What the input checks find, one message per value that is empty or negative; the area-depth rows
// and the sections only when there are none. The window joins them with "\n\r".
QStringList BreachInputProblems(const TBreachRow& row, bool hasAreaRows, bool hasSections);

// The stages' input from a row whose checks found nothing, its parameters, the window's mode and the
// storage's area-depth rows.
TBreachInput BreachInputOf(const TBreachRow& row, const TBreachParams& params, int mode, std::vector<TAreaRow> area);

// A box the run shows when it stops: its text and caption.
struct TRunMessage
{
    QString Text;
    QString Caption;
};

struct TBreachRun
{
    std::vector<TStep1> Steps;
    TStep2 Stage2;
    TStep3 Stage3;
    std::optional<TRunMessage> Stop;   // why the run ended before stage 3 was done
};

// Stage 1 on the input, stage 2 on its maximum steps with the outer slope of length LD0, stage 3 on
// the sections. The steps made before a failure stay in the run.
void RunBreachStages(const TBreachInput& input, double ld0, const std::vector<TSectionRow>& sections,
                     const TAskStop& askStop, TBreachRun& run);

}   // namespace damrisk

#pragma once
// The organisation-technological chart of a branch of the object structure: one column per level
// from the start node rightwards, each node's name over a line with its kind below, a parent's line
// halfway between its first and last child's and a vertical line joining the children's lines.

#include "modules/production/core/ObjectStructure.h"
#include "modules/production/core/PictureShapes.h"

#include <QHash>

class ITextMetrics;

namespace prodref {

// The depth levels of the level list, from "промплощадка" (0) to "не ограничен" (7).
QStringList ChartLevelNames();
// The depth rank of a node kind, compared with the level limit: the operation comes before the
// equipment.
int ChartRank(int kind);

// The level list of a start node of the kind: the entries offered (from the full list) and the one
// chosen, both as positions of the full list; Enabled false for an operation.
struct TChartLevelChoice
{
    int First = 0;
    int Chosen = 7;
    bool Enabled = true;
};
TChartLevelChoice ChartLevelChoice(int kind);

struct TStructureChart
{
    int ColumnWidth = 0;
    int Gap = 0;
    struct TBox
    {
        int Top = 0, Height = 0;
    };
    QHash<int, TBox> Boxes;   // by tree item
    TPicture Picture;         // empty (no size) when the branch has nothing to draw
};

// Lays out the branch of the tree below Start down to the level limit.
TStructureChart LayOutStructureChart(const TStructureTree& tree, int start, int levelLimit,
                                     const ITextMetrics& metrics);

}   // namespace prodref

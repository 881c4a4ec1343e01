#pragma once
// The books that the maintenance methods read: the materials of copper-smith work by kind of work
// with their specific emissions, shown only (TMednSprForm), and the diesel engine models with
// their fuel type and running-in (TIspDizSprForm).

#include "modules/methods/ui/SprKl.h"

class QComboBox;

namespace methodbook {

class TMednSprForm final : public TSprKlForm
{
public:
    explicit TMednSprForm(QWidget* owner);

    QComboBox* KIndBox;
    TkvIBDataSet *Materials, *Emissions;
    TKVGrid *MaterialGrid, *EmissionGrid;

    void KIndBoxClick(int kind);
};

class TIspDizSprForm final : public TSprKlForm
{
public:
    explicit TIspDizSprForm(QWidget* owner);

    TkvIBDataSet* Models;
    TKVGrid* KVGrid;
};

}   // namespace methodbook

#pragma once
// "Привязка карт" (task 555): the enterprise navigator with map editing, where the user places the
// enterprises of a region on its map. The window has no data of its own.

#include "shared/forms/VestraForm.h"

class TRFormObj;

namespace prodref {

class TFProdrefEMap : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFProdrefEMap(QWidget* owner = nullptr);

    TRFormObj* RF;

    // The navigator's enterprise, region, year, users, settings and help of task 555.
    void SetUpNavigator();
};

}   // namespace prodref

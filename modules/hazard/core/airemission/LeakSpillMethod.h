#pragma once
// Emissions to air from leaks and spills of process liquids (method code 1140).

#include "modules/hazard/core/airemission/AirEmissionMethod.h"

namespace heldra {

inline constexpr int LeakSpillMethodCode = 1140;

class TLeakSpillMethod final : public TAirEmissionMethod
{
public:
    int Code() const override { return LeakSpillMethodCode; }
    QString Name() const override;
    TPollutantEmission Compute(const TRowValue& main, const TRowValue& pollutant) const override;
    QString TemplateName(int mode) const override;
    QString HelpTopic() const override;
    bool PrintsWorkingTime() const override { return true; }
};

}   // namespace heldra

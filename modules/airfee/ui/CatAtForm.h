#pragma once
// "Категории автомобильной техники": the vehicle categories, their descriptions edited in place.

#include "shared/forms/Templ.h"

namespace emissionfee {

class TCatAtForm : public TKvForm
{
    Q_OBJECT

public:
    explicit TCatAtForm(QObject* caller);
};

}   // namespace emissionfee

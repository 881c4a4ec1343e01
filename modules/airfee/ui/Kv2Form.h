#pragma once
// The base of the air-fee windows that hold their list on a page: the module's list window with
// its grid and the panel under it on the page "TabSheet1" of a page control, a "Файл" menu, and
// the module caption above. A descendant supplies the statements of kvDataSet and calls FormCreate.

#include "shared/forms/Templ.h"

class QTabWidget;

namespace emissionfee {

class TKv2Form : public TKvForm
{
    Q_OBJECT

public:
    explicit TKv2Form(QObject* caller = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
};

}   // namespace emissionfee

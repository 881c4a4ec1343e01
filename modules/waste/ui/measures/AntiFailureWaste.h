#pragma once
// The anti-accident measures of a project's hazardous wastes on one page: the measures of each waste
// and the mark that decides whether they are printed. The same rows as the anti-accident page of
// the measures window.

#include "modules/waste/ui/measures/MarkedWasteWnd.h"

namespace waste {

class TAntiFailure1Wnd final : public TMarkedWasteWnd
{
    Q_OBJECT

public:
    TAntiFailure1Wnd(QObject* owner, const QString& projectId);
    ~TAntiFailure1Wnd() override;

    void UpdateData() override;

protected:
    void StampNewRow(TDataSet* row) override;
};

}   // namespace waste

#pragma once
// Table 4.1 of the passport: the productions of the enterprise commissioned up to the passport
// year, each chosen in the productions classifier, with its year of commissioning and the
// characteristic of its products; in summary mode those of every enterprise whose code begins
// with the enterprise's, read only.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

class TDBMemo;
class TKVGrid;

namespace naturecard {

class TwT41 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT41(QWidget* parent = nullptr);
    ~TwT41() override;

    TKVGrid* DBGrid;
    TDBMemo* NameMemo;
    TDBMemo* ProdMemo;
    QAction *ChooseAct, *PrintAct, *HelpAct;

    bool IsSummaryMode() const override { return summary_; }
    void SetSummaryMode(bool value) override;

    void FormCreate();
    // Inserts a row and offers the production picker at once.
    void AddActExecute();
    // The production picker for the current row; a cancelled picker changes nothing.
    void ChooseActExecute();
    void PrintActExecute();

protected:
    void PostPendingRows() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void open();
    bool summary_ = false;
};

}   // namespace naturecard

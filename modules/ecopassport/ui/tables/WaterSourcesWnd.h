#pragma once
// Table 6.5.2 of the passport: the water supply sources of the passport year with their kind,
// treatment, quality categories, measuring device, monthly intake and limit. Its statements write
// only its own columns: the same rows carry the columns of tables 6.5.4 and 6.5.5.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

class QComboBox;
class QTabWidget;
class QToolButton;
class TKVGrid;

namespace naturecard {

class TwT652 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT652(QWidget* parent = nullptr);
    ~TwT652() override;

    TKVGrid* LeftGrid;
    QTabWidget* PageControl;
    QComboBox* ComboBox;
    QToolButton *BitBtn1, *BitBtn2;
    QAction* PrintAct;

    void AddActExecute();
    void DelActExecuteAsking();
    void ComboBoxChange();
    // The kind of the current source from kliw.
    void PickKind();
    // A quality category from klkw into KKW (before treatment) or KKW_PO.
    void PickCategory(const QString& field);
    void PrintActExecute();

protected:
    // Also a row only marked modified is posted.
    void PostPendingRows() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ResizeColumns();
};

}   // namespace naturecard

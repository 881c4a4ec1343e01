#pragma once
// Table 6.5.3 of the passport: the catalogue of the enterprise's wells of the passport year, each
// of a water supply source of table 6.5.2 chosen in the source picker.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

class QComboBox;
class QTabWidget;
class TKVGrid;

namespace naturecard {

class TwT653 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT653(QWidget* parent = nullptr);
    ~TwT653() override;

    TKVGrid* LeftGrid;
    QTabWidget* PageControl;
    QComboBox* PurposeList;
    QList<QComboBox*> CodeLists;   // TIP, VDM, NA_ZS, NA_GU, NA_BV
    QAction* PrintAct;

    // A new well, kept only when a source is chosen for it.
    void AddActExecute();
    void DelActExecuteAsking();
    // Lets the user choose the well's source and stores it; false when none was chosen.
    bool GetSource();
    void PrintActExecute();

protected:
    // Also a row only marked modified is posted.
    void PostPendingRows() override;

private:
    void showLists();
    void listChosen(QComboBox* list, const QString& field, const QVariant& value);

    bool adding_ = false;   // "Ввод" asks for the source itself
};

}   // namespace naturecard

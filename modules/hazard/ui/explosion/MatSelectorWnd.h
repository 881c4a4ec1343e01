#pragma once
// "Классификация горючих веществ по степени чувствительности": the combustible substances of one
// sensitivity class, with their correction parameters edited in the grid; substances are added from
// the classifier of substances and deleted here. "Выбор" answers the current substance.

#include "modules/hazard/ui/FormParts.h"

#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QButtonGroup;
class QLineEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TMatSelectorWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMatSelectorWnd(QWidget* parent = nullptr);
    ~TMatSelectorWnd() override;

    QString Code;              // the chosen substance, empty until "Выбор"
    QButtonGroup* RadioGroup = nullptr;
    TKVGrid* KVGrid = nullptr;
    QLineEdit* SinonEdit = nullptr;
    TGridStatusBar StatusBar;
    QAction *SelectAct = nullptr, *AddInfoAct = nullptr, *AddAct = nullptr, *DelAct = nullptr, *FindAct = nullptr,
            *HelpAct = nullptr, *CloseAct = nullptr;

    // Loads the substances of the class 1 to 4.
    void UpdateData(int sensitivityClass);
    int SelectedClass() const;
    void SelectActExecute();
    // Adds the substance of a classifier answer ("*12;..." the enterprise's own list) to the class.
    void AddSubstance(const QString& answer);
    void AddActExecute();
    void DelActExecute();
    void AddInfoActExecute();
    void ResizeColumns();
    int RecordCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TkvIBDataSet> list_;
    std::unique_ptr<TDataSource> source_;
};

// The chosen substance as sign and code ("*12" or "12"); empty when closed without "Выбор".
QString SelectCombustibleSubstance(QWidget* parent = nullptr);

}   // namespace heldra

#pragma once
// "Управление списком расчетных методик": the methods of the hazard module with their library, task,
// type, section and colour label, and the substances each method applies to.

#include "modules/hazard/ui/FormParts.h"

#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QMenu;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TMetManageWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMetManageWnd(QWidget* parent = nullptr);
    ~TMetManageWnd() override;

    TKVGrid* MethodGrid = nullptr;
    TKVGrid* SubstanceGrid = nullptr;
    QMenu* TypeMenu = nullptr;
    TGridStatusBar StatusBar;
    QAction *CloseAct = nullptr, *HelpAct = nullptr, *AddAct = nullptr, *DelAct = nullptr, *FindAct = nullptr,
            *SetUpColorAct = nullptr, *SelectAct = nullptr;

    void ReadLists();
    // A new method with the proposed ID, made current.
    void AddMethod();
    // The waste directory's substance picker: a new substance of the current method, or the current
    // substance replaced.
    void PickSubstance(bool replace);
    void PickSection();
    void SetMethodType(int mtype);
    void SetMethodColour(const QColor& colour);
    // Deletes the current method (or substance, when the substance grid has the focus) after asking.
    void DeleteCurrent();
    void UpdateActions();
    QString CurrentMethodId() const;
    int MethodCount() const;
    int SubstanceCount() const;
    // Tells the actions which grid is meant when neither has the focus (the substance grid: true).
    bool SubstanceGridMeant = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool substanceGridFocused() const;
    void readSubstances();
    void relocate(const QString& methodId);
    void fitColumns();

    std::unique_ptr<TkvIBDataSet> methods_, substances_;
    std::unique_ptr<TDataSource> methodSource_, substanceSource_;
};

// Shows the method list manager modally; 0.
int ShowMethodListManager(QWidget* parent = nullptr);

}   // namespace heldra

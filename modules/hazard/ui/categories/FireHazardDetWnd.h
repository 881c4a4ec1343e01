#pragma once
// The hazard category of one premises or outdoor installation: the user lists its substances and
// materials, fills their parameters by hand, from register calculations or from the fire-load
// dialog, and "Расчет" stores the category the rule decides with the note of its criterion.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKVDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TCategoryPage;

class TFireHazardDetWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TFireHazardDetWnd(int objectType, const QString& objectId, int number);
    ~TFireHazardDetWnd() override;

    void UpdateData();
    // The substance picker: a new row (Adding) or the current row's substance.
    void InsertMaterial(bool adding);
    // A material of the combustible-material reference as a new row.
    void InsertCombustibleMaterial();
    void SetCondition(int condition);
    // Column 8, 9 or 10: the interaction flag CH01, CH02 or CH03 set to the value, or toggled.
    void SetFlag(int column, int value);
    void ToggleFlag(int column);
    void DeleteRow();
    // A "Расчет параметров" item by its number in the parameter table.
    void ClcItemClick(int item);
    void CalcActExecute();
    void PrintActExecuteNew();
    // Posts the pending edits.
    void SaveAll();
    // The manual choice: only the description changes.
    void ComboBoxChange(int index);

    TkvIBDataSet* Substances() const { return substances_.get(); }
    TkvIBDataSet* Addons() const { return addons_.get(); }
    QString ResultText;
    QString MainId;

    QLabel* CaptionStaticText = nullptr;
    TKVGrid* KVGrid = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QComboBox* ComboBox = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPlainTextEdit* NoteMemo = nullptr;
    TKVDBEdit* KVDBEdit1 = nullptr;
    TKVDBEdit* KVDBEdit2 = nullptr;
    TKVDBEdit* KVDBEdit3 = nullptr;
    TKVDBEdit* KVDBEdit4 = nullptr;
    QToolButton* InsertButton = nullptr;
    QToolButton* ClcButton = nullptr;
    QMenu* ClcMenu = nullptr;
    QMenu* ConditionMenu = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGrid();
    void buildPages();
    void prepareForm();
    QString currentId() const;
    QString currentPosition() const;
    void addRow(const QString& kod, const QString& sign);
    void showParameterItems();
    void showSelectionMenu();
    void updateActions();

    int type_;
    QString id_;
    int number_;
    bool insertGuard_ = true;
    std::unique_ptr<TkvIBDataSet> substances_;
    std::unique_ptr<TDataSource> substanceSource_;
    std::unique_ptr<TkvIBDataSet> addons_;
    std::unique_ptr<TDataSource> addonSource_;
    QList<QAction*> parameterItems_;
    QAction* separator_ = nullptr;
    QLabel* countLabel_ = nullptr;
    TCategoryPage* page_ = nullptr;
};

// Opens the window for a premises (3) or an outdoor installation (10) modally, or prints in the
// module's print mode; Result is the object id once "Расчет" ran. The wait form is freed in every
// case.
void ShowPremisesHazardCategories(QPointer<QWidget> waitForm, const QString& objectId, int number, QString& result,
                                  int objectType);

}   // namespace heldra

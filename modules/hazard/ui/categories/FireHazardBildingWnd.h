#pragma once
// The hazard category of a building from the areas of its premises by category and their
// automatic fire extinguishing: the premises are listed with their area, category and flag, which
// the user may change, and "Расчет" stores the building's category with its criterion.

#include "shared/forms/VestraForm.h"

#include <QColor>
#include <QPointer>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKVDBEdit;
class TKVGrid;
class TkvIBDataSet;
class TkvMemoryData;

namespace heldra {

class TCategoryPage;

class TFireHazardBildingWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TFireHazardBildingWnd(const QString& buildingId, int number);
    ~TFireHazardBildingWnd() override;

    void UpdateData();
    // The summary of the listed premises by category.
    void CalcSquare();
    // VAR8 = the summed area of the premises.
    void SquareCalc();
    void CalcActExecute();
    void SetPremisesCategory(int category);
    void SetExtinguishing(int flag);
    void ToggleExtinguishing();
    void AddInfoActExecute();
    // The manual choice: the category is stored at once, the note stays.
    void ComboBoxChange(int index);
    void PrintActExecute();
    // The legend colour of a premises category 1..8, which its rows' swatches show.
    void SetCategoryColour(int category, const QColor& colour);
    // "Выход": the premises' categories, flags and areas into the object parameters, then closes.
    void SaveAll();

    TkvMemoryData* MainMD = nullptr;
    TkvMemoryData* SquareMD = nullptr;
    TkvIBDataSet* Addons() const { return addons_.get(); }
    QString MainId;

    QLabel* CaptionStaticText = nullptr;
    TKVGrid* KVGrid = nullptr;
    TKVGrid* DBGrid = nullptr;
    QComboBox* ComboBox = nullptr;
    QLabel* CatLabel = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPlainTextEdit* NoteMemo = nullptr;
    TKVDBEdit* SquareEdit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMD(const QString& node);
    void setNote(int category, const QString& text);
    bool premisesRow() const;
    void showSelectionMenu();
    void postMain();

    QString id_;
    int number_;
    bool saved_ = false;
    TCategoryPage* page_ = nullptr;
    std::array<QColor, 8> colours_;
    std::array<QLabel*, 8> swatches_{};
    QColor categoryColour(int category) const;
    std::unique_ptr<TDataSource> mainSource_;
    std::unique_ptr<TDataSource> squareSource_;
    std::unique_ptr<TkvIBDataSet> addons_;
    std::unique_ptr<TDataSource> addonSource_;
};

// Opens the window for a building (type 1) modally, or prints in the module's print mode; the wait
// form is freed in every case.
void ShowBuildingHazardCategories(QPointer<QWidget> waitForm, const QString& buildingId, int number, int objectType);

}   // namespace heldra

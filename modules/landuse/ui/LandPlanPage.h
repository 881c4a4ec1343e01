#pragma once
// A plan page of the land-use main window: "Генплан" (general-plan sheets, kind 0) or
// "Строительство" (construction-plan sheets, kind 1), each sheet with its picture and its
// explication, whose items are marked on the picture, typed onto a cadastral plot and, in project
// mode, existing or under construction.

#include "platform/data/DataSource.h"

#include <QWidget>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QSpinBox;
class TKVGrid;
class TkvIBDataSet;

namespace landuse {

class TFLanduseMn;
class TLandMapPanel;

enum class TPlanKind { Genplan = 0, Construction = 1 };

inline const QString ExistingText = QStringLiteral("существующий");
inline const QString BuildingText = QStringLiteral("строящийся");

class TLandPlanPage : public QWidget
{
    Q_OBJECT

public:
    TLandPlanPage(TFLanduseMn& owner, TPlanKind kind);
    ~TLandPlanPage() override;

    const TPlanKind Kind;
    std::unique_ptr<TkvIBDataSet> Sheets;   // gplan / splan
    std::unique_ptr<TkvIBDataSet> Items;    // expli / sexpli
    TDataSource SheetsSource, ItemsSource;
    TKVGrid* SheetGrid = nullptr;
    TKVGrid* ItemGrid = nullptr;
    QLabel* SheetEnterprise = nullptr;   // the sheet's enterprise
    QLabel* ItemKind = nullptr;          // the item's type in full
    QGroupBox* BuildYears = nullptr;     // "Сроки строительства" (general plan, project mode)
    TLandMapPanel* Map = nullptr;
    QAction* SheetInputAct = nullptr;
    QAction* SheetDeleteAct = nullptr;
    QAction* ItemInputAct = nullptr;
    QAction* ItemDeleteAct = nullptr;
    QAction* KlAct = nullptr;          // "Классификатор"
    QAction* FindAct = nullptr;        // "Поиск"
    QAction* BaseAct = nullptr;        // "База данных" (general plan)
    QAction* InfoAct = nullptr;        // "Общие сведения" (general plan)

    bool IsOpen() const;
    void Open();
    void Close();
    void Post();

    void AddSheet();
    void DeleteSheet();
    void AddItem();
    void DeleteItem();
    // The item's type from the land-use classifier.
    void ChooseItemKind();
    // The plot typed into "Кадастр.№уч-ка": the plot of the window's scope with that number, else none.
    void EnterPlot(const QString& text);
    // "существующий" or "строящийся" typed into "Объект" (project mode).
    void EnterState(const QString& text);
    // "Привязать поз.": the next click on the picture places the current item.
    void StartPlacing();
    void SetPickList(const QStringList& numbers);
    // The viewer's mark of the current item.
    void ShowItemMark();
    void HideItemMark();

private:
    void openItems();
    void hookItemFields();
    void sheetScrolled();
    void showBuildYears();
    QString field(TkvIBDataSet& data, const char* name) const;

    TFLanduseMn& owner_;
    bool entering_ = false;   // guards the typed texts against re-entry
};

}   // namespace landuse

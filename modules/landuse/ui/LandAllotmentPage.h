#pragma once
// The page "Землеотвод" of the land-use main window: the cadastral plots of the enterprise and,
// for the current plot, its general data and right, previous holders, the holder it leases from,
// the tenant it lets to, its restrictions and its map sheets with the boundary segments drawn on
// them.

#include "platform/data/DataSource.h"

#include <QWidget>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TKVGrid;
class TkvIBDataSet;

namespace landuse {

class TFLanduseMn;
class TLandCodeBox;
class TLandMapPanel;

// The sub-pages of PageControl2 by index.
enum TPlotTab { ptGeneral = 0, ptPrevious = 1, ptLessor = 2, ptTenant = 3, ptRestrictions = 4, ptMaps = 5 };

inline const QString SegmentPointText = QStringLiteral("Текущее поле ");
inline const QString SegmentPointTail = QStringLiteral("не указывает на точку, которую можно привязать. Уточните № точки!");

class TLandAllotmentPage : public QWidget
{
    Q_OBJECT

public:
    explicit TLandAllotmentPage(TFLanduseMn& owner);
    ~TLandAllotmentPage() override;

    std::unique_ptr<TkvIBDataSet> suchi, pruchi, ogri, karti, privi;
    TDataSource PlotsSource, HoldersSource, RestrictionsSource, SheetsSource, SegmentsSource;
    TKVGrid* PlotGrid = nullptr;
    TKVGrid* HolderGrid = nullptr;
    TKVGrid* RestrictionGrid = nullptr;
    TKVGrid* SheetGrid = nullptr;
    TKVGrid* SegmentGrid = nullptr;
    QTabWidget* PageControl2 = nullptr;
    TLandMapPanel* Map = nullptr;
    TLandCodeBox* PlotKindBox = nullptr;     // viduch ("Тип участка", project mode)
    TLandCodeBox* CategoryBox = nullptr;     // katzem
    TLandCodeBox* BasisBox = nullptr;        // kakraz
    TLandCodeBox* RightKindBox = nullptr;    // vidsob
    TLandCodeBox* RightStateBox = nullptr;   // sostsob
    QGroupBox* UseGroup = nullptr;           // "Вид использования" / "Статус и вид использования"
    QLabel* PermittedLabel = nullptr;        // "разрешенный" / "статус"
    QLabel* ActualLabel = nullptr;           // "фактический" / "вид использования"
    QToolButton* PermittedPicker = nullptr;  // SpeedButton1
    QGroupBox* DescriptionGroup = nullptr;
    QWidget* ProtectedFields = nullptr;      // the protected object's name and status decision
    QLabel* HoldersTitle = nullptr;          // "Кадастровые номера участков предыдущих владельцев" ...
    QGroupBox* HolderGroup = nullptr;        // "Предыдущий собственник участка" ...
    QLabel* PriceLabel = nullptr;            // "Договорная цена" / "Рыночная цена"
    QWidget* ContractFields = nullptr;       // the transfer contract's number and date
    QGroupBox* LeaseGroup = nullptr;         // "Данные об аренде" ...
    QGroupBox* BeforeGroup = nullptr;        // "Свойства земли до передачи в аренду" ...
    QLabel* TermLabel = nullptr;             // "Срок аренды" / "Срок передачи"
    QWidget* RentRate = nullptr;             // "Базовая ставка арендной платы" with its edit
    QAction* PlotInputAct = nullptr;
    QAction* PlotDeleteAct = nullptr;
    QAction* InfoAct = nullptr;              // "Доп.инф."
    QAction* CadastreAct = nullptr;          // "Публичная кадастровая карта"
    QAction* HolderInputAct = nullptr;
    QAction* HolderDeleteAct = nullptr;
    QAction* RestrictionInputAct = nullptr;
    QAction* RestrictionDeleteAct = nullptr;
    QAction* SheetInputAct = nullptr;
    QAction* SheetDeleteAct = nullptr;
    QAction* SegmentInputAct = nullptr;
    QAction* SegmentDeleteAct = nullptr;

    bool IsOpen() const;
    void Open();
    void Close();
    void Post();
    // The plot with the cadastral number; false (the selection kept) when none has it.
    bool LocatePlot(const QString& kadnum);

    void AddPlot();
    void DeletePlot();
    void AddHolder();
    void AddRestriction();
    void AddSheet();
    void AddSegment();
    void OpenCadastralMap();
    // "Привязать точки": the selected column of the segments decides the point placed.
    void StartPlacingPoints();
    void PlacePoints(QPoint at);

    // The list handlers of the current plot.
    void ApplyPlotKind();
    void ApplyRightKind();
    void ApplyCategory();
    void ApplyRightState();

private:
    QWidget* buildGeneral();
    QWidget* buildPrevious();
    QWidget* buildHolder(bool tenant);
    QWidget* buildRestrictions();
    QWidget* buildMaps();
    // A use kind's name with the picker of its code on the data set.
    QWidget* usePicker(QWidget* parent, TkvIBDataSet& data, const char* name, const char* shown, const char* code,
                       QToolButton** picker = nullptr);
    void plotScrolled();
    void sheetScrolled();
    void openDetails();
    void hookPointFields();
    void showSegmentMark(bool show);
    int selectedPointColumn() const;

    TFLanduseMn& owner_;
    bool typing_ = false;   // guards the typed point numbers against re-entry
};

}   // namespace landuse

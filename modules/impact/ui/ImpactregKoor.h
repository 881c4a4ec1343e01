#pragma once
// The points that outline an object of negative impact ("Координаты ОНВ"): one erenkoor row per
// point in degrees, minutes and seconds, shown in that mode or in decimal degrees, with the entry
// and deletion of points, the centre of the points for the web maps and the loading of points from
// a text file. The application window shows its grid panel inside its own "Координаты" group.

#include "modules/impact/core/ObjectCoordinates.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace impactreg {

class TFImpactregKoor : public TVestraForm
{
    Q_OBJECT

public:
    // Opens the points of the module's enterprise. ApplicationWindow: the map button pops up the
    // application's web-map menu ("Карта").
    explicit TFImpactregKoor(QWidget* parent = nullptr, bool applicationWindow = false);
    ~TFImpactregKoor() override;

    // "Ввод" and "Удалить" are offered (the creator hides them in read-only mode).
    void SetEditButtonsVisible(bool visible);
    // Re-reads the points of the enterprise, ordered by number.
    void OpenPoints(const QString& kodp);
    bool DecimalMode() const { return decimalMode_; }
    // Posts pending edits, switches the mode and re-reads the points staying on the current one.
    void SetDecimalMode(bool decimal);
    // "Ввод": a point numbered one more than the enterprise's last; "Удалить": after confirmation.
    void AddPoint();
    void DeletePoint();
    // The middle of the points' bounding box in decimal degrees; 0, 0 without points.
    TGeoPoint ComputeObjectCentre();
    // Replaces the enterprise's points by those of the text file's lines (decimal mode).
    void LoadPointsFromLines(const QStringList& lines);
    // Opens the public cadastral map at the centre (nothing without points).
    void OpenCadastralMap();

    QWidget* GridPanel;        // moved into the application window's "Координаты"
    QWidget* HeaderPanel;      // the two-level titles of the degrees-minutes-seconds mode
    QToolBar* ToolBar;
    QToolButton* ToolButton2;  // "Ввод"
    QToolButton* ToolButton3;  // "Удалить"
    QToolButton* ToolButton4;  // the mode switch
    QToolButton* ToolButton6;  // the map button
    QAction* ToolButton1;      // "Назад"
    TkvIBDataSet* DS;
    TDataSource* DSSource;
    TKVGrid* KVGrid1;
    QMenu* MapMenu = nullptr;  // the application window's web-map menu

private:
    void storeTyped(bool latitude, const QString& text);
    void applyMode();

    QList<QAction*> editActions_;   // the tool bar's actions of "Ввод" and "Удалить"
    QString kodp_;
    bool decimalMode_ = false;
    bool storing_ = false;
};

// Opens an address with the system's default handler; tests replace it.
extern std::function<void(const QString& address)> OpenWebAddress;

}   // namespace impactreg

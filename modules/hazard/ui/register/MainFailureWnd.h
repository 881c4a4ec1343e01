#pragma once
// "Аварии на объектах эксплуатации": the accidents at the enterprise's operated objects for a
// period, their circumstances and times, and photographs of the site.

#include <QDate>
#include "modules/hazard/ui/FormParts.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TMainFailureWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMainFailureWnd(QWidget* parent = nullptr);
    ~TMainFailureWnd() override;

    QDate PeriodStart, PeriodEnd;
    QSize NaturalSize{-1, -1};   // of the shown photograph

    QLabel* CaptionLabel = nullptr;
    TKVGrid* FailureGrid = nullptr;
    TKVGrid* PhotoGrid = nullptr;
    QTabWidget* Pages = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QLabel* Image = nullptr;
    TGridStatusBar StatusBar;
    QMenu* PlaceMenu = nullptr;
    QMenu* ScaleMenu = nullptr;
    QAction *CloseAct = nullptr, *HelpAct = nullptr, *AddAct = nullptr, *DelAct = nullptr, *SelectAct = nullptr,
            *PeriodAct = nullptr, *FindAct = nullptr, *PrintAct = nullptr, *AddInfoAct = nullptr, *ScaleAct = nullptr;

    // Reads the accidents of the period and the caption.
    void UpdateData();
    // The period as chosen; the module's year becomes the year of its end.
    void SetPeriod(const QDate& start, const QDate& end);
    void AddAccident();
    // A picture file as a new photograph of the current accident (Replace: in place of the current
    // one); false, after its message, for an unsupported or unreadable picture.
    bool StorePhotoFile(const QString& fileName, bool replace);
    void ChoosePipelineSection();
    // Stretches the photograph by Steps tenths of its natural size (0: its own size).
    void ScalePhoto(int steps);
    bool PhotoGridFocused() const;
    QString CurrentAccidentId() const;
    int AccidentCount() const;
    int PhotoCount() const;
    // Tells the actions which grid is meant when neither has the focus (the photo grid: true).
    bool PhotoGridMeant = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumns();
    void showPhoto();
    void readPhotos();
    void deleteCurrent();
    void updateStatus();

    int scaleSteps_ = 0;
    std::unique_ptr<TkvIBDataSet> failures_, photos_;
    std::unique_ptr<TDataSource> failureSource_, photoSource_;
};

// Opens the window for the module's enterprise and year, frees the wait window, shows it.
void ShowAccidentsAtOperatedObjects(QPointer<QWidget>& waitForm);

}   // namespace heldra

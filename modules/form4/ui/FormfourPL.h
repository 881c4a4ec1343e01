#pragma once
// The Form 4-OS editor of one enterprise and year, docked in the document frame: the old layout of
// fixed fields (F04OC), and the row layouts of orders 412 and 399 (FORMFOUR over FORMFOUR_STR).

#include "modules/form4/core/FormfourData.h"

#include "shared/forms/VestraForm.h"

#include <QMap>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TDataSource;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace formfour {

class TDocForm;

class TF_04OC1F : public TVestraForm
{
    Q_OBJECT

public:
    // Mode 0 for the document frame's task 5002; for 5003 order 399 after 2019, else order 412.
    TF_04OC1F(TDocForm* frame, TLayoutMode mode);
    ~TF_04OC1F() override;

    TLayoutMode Mode;

    void SchemaSync() override;
    void CloseForm() override;
    void ResizeForm() override;
    void CheckSave() override;
    void SetInit() override;

    // The page the year shows (0 old layout, 1 order 412, 2 order 399).
    int ShownPage() const;
    // Fill_F04OC, then the open data re-read.
    void FillFromDatabase();
    // The sums of the frame's other marked enterprises into this one's rows 102 to 110.
    void SumSubdivisions();
    // The print of the order (0: the old layout's button).
    void PrintForm(int order);
    void PrintControl();
    void SaveOldRow();
    void WriteXml(int variant);
    // Whether the old layout's row is entered here (else it shows the group's sums).
    bool OldRowEntered() const { return oldEntered_; }
    // Colours the limit fields: red where a part exceeds its whole.
    void CheckLimits();

    // ---- window parts ----
    QStackedWidget* Pages = nullptr;
    QToolButton* SaveButton = nullptr;
    QToolButton* FormButton = nullptr;
    QToolButton* ControlButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QMenu* PrintMenu = nullptr;
    QMenu* ServiceMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QTabWidget* OldSections = nullptr;
    QTabWidget* Section412 = nullptr;
    QTabWidget* Parts412 = nullptr;
    QTabWidget* Parts399 = nullptr;
    QComboBox* SectorBox = nullptr;
    QMap<int, TDBEdit*> ZEdits;          // Z1 to Z35
    std::vector<TKVGrid*> Grids;         // 412 part 1, part 2, section 2; 399 part 1, part 2
    TkvIBDataSet* OldRow = nullptr;
    TkvIBDataSet* Rows = nullptr;

protected:
    // Enter in a grid posts the row being edited.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildOldLayout();
    QWidget* buildRowLayout412();
    QWidget* buildRowLayout399();
    TKVGrid* addGrid(QWidget* page, int firstValue, int values, const QStringList& titles, const QString& group);
    void openRows();
    void openOldRow();
    void applySectionFilter();
    void afterRowsPost();
    void sectorChanged(int index);

    TDocForm* frame_;
    QBoxLayout* costPage_ = nullptr;     // the pages of rows 010-050 and 060-074
    QBoxLayout* repairPage_ = nullptr;
    QWidget* repairBlock_ = nullptr;     // the fields of rows 060-074, on either page
    TDataSource* oldSource_ = nullptr;
    TDataSource* rowsSource_ = nullptr;
    bool oldEntered_ = false;
    bool loading_ = false;
};

}   // namespace formfour

#pragma once
// The second-generation card of disposal limits: the card of one limit, of a group limit with its
// member limits, or of the enterprise's limits (of one disposal object when one is given), with
// marks on the wastes, placement on objects chosen directly or by their free capacity, the
// project's declared amounts and the free room beside each placement row, and the summary prints
// of a group limit.

#include "modules/waste/ui/limits/LimitWnd.h"

namespace waste {

class TNewLimitWnd final : public TLimitWnd
{
    Q_OBJECT

public:
    // LimitId empty: the enterprise's limits; ObjectId a disposal object, GroupLimitObject or empty.
    TNewLimitWnd(const QString& limitId, const QString& objectId);
    ~TNewLimitWnd() override;

    const QString ObjectId;
    QString GroupMasterId;
    QStringList MarkedWastes;   // LIMIT_PHSV identifiers, in marking order

    TKVGrid* LimitGrid = nullptr;
    QAction* MarkAct = nullptr;
    QAction* AnalysisAct = nullptr;
    QAction* FillProjectItem = nullptr;   // "из ПНООЛР" of the group limit's fill menu
    QAction* SumFillAct = nullptr;        // "как сумму лимитов"
    QAction* PrintSummaryAct = nullptr;
    QAction* PrintSummaryReceiptAct = nullptr;
    QMenu* FillMenu = nullptr;
    QMenu* OthersAddMenu = nullptr;       // "без нормирования", "с нормированием"
    QMenu* OthersSelectMenu = nullptr;
    QMenu* OwnAddMenu = nullptr;
    QAction* DetailsAct = nullptr;        // "Открыть панель" / "Свернуть панель"
    bool DetailsOpen = false;             // the waste-details panel at its full height

    // Lays the card out for a client height: the project fields' place, the grids' heights, the
    // left scroll box's width and the waste-details panel.
    void ApplyLayout(int clientHeight);

    void UpdateData() override;
    // A new limit of the enterprise after its latest one (of the object when one is given).
    void AddNewLimit();
    void ToggleMark();
    // The placement by free capacity: mode 0 objects of others, 1 the current row's object, 3 own
    // objects; the objects chosen become placement rows.
    void SelectStorePlases(int mode);
    // The object of others chosen from the register of disposal objects for a new row (or the
    // current one when Edit).
    void SelectPoligon(bool edit);
    // The current placement row of others (a new one when there is none or not Edit) on the object.
    void AddNewSuppliers(const QString& objectId, bool edit);
    void FillAsGroupSum();
    // The summary of a group limit through the template, after the notice when the settings ask.
    void PrintSummary(const QString& templateName);

protected:
    TNamedSql LimitsSelect() const override;
    QString WasteEnterprise() const override;
    void AddRow() override;
    void SelectRow() override;
    void FillLimit() override;
    void DeleteCurrent() override;
    void ApplyPlacementUnitView(const TLimitUnitView& view) override;
    void UpdateActions() override;
    void ResizeAll() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addCalculatedFields();
    void buildCard();
    void buildHeading();
    void buildLayoutRules();
    void buildPlacementMenus();
    void buildDocumentMenus();
    bool limitsListed() const;
    bool groupLimit() const;
    void showDetails(bool open);

    int detailsTall_ = -1;   // whether the details panel's height was last set for a tall window
};

// The card, modal and maximised.
void ShowNewLimitWnd(const QString& limitId, const QString& objectId);
void RegisterNewLimitWindows();

}   // namespace waste

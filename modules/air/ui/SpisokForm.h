#pragma once
// "Выбор объектов": the nature users and motorways of the region and year whose sources the outside
// dispersion program is to process, marked one by one or all at once; "Выбор" keeps the marks and
// opens the exchange for all of them, any other way out drops them.

#include "shared/forms/VestraForm.h"

class QPushButton;
class QTabWidget;
class TKVGrid;

class TSpisokForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSpisokForm(QWidget* owner);
    ~TSpisokForm() override;

    TkvIBDataSet* kvDataSet;   // the nature users
    TkvIBDataSet* AvtoDS;      // the motorways
    QTabWidget* PageControl;
    TKVGrid* PrGrid;
    TKVGrid* AvtoGrid;
    QPushButton *CheckAllButton, *UncheckButton, *FindButton, *VubButton, *CancelButton;

    bool Changed() const { return changed_; }
    // A host that has taken the change in forgets it.
    void ClearChanged() { changed_ = false; }
    // The mark of the current row of the grid's list, turned over and posted.
    void ToggleMark(TKVGrid* grid);
    // Every row of the active page's list marked (1) or not (0); the current row is kept.
    void MarkAll(int mark);
    // Keeps the marks and opens the exchange of the marked objects.
    void VubExecute();

protected:
    void closeEvent(QCloseEvent* event) override;
    void DockedModeChanged(bool docked) override;

private:
    TKVGrid* activeGrid() const;
    TKVGrid* markGrid(TkvIBDataSet* data, TDataSource*& source, QWidget* page);

    TDataSource* prSource_ = nullptr;
    TDataSource* avtoSource_ = nullptr;
    bool changed_ = false;
    bool chosen_ = false;
};

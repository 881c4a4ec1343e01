#pragma once
// The registry of methods: the method's document data, its amendments by kind, its text, its
// additions, its reference books, and the choice of a method for a call. The additions window
// shows the documents that supplement one method, with their own amendments, on the same frame.

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QLabel;
class QTabBar;
class QToolBar;
class QToolButton;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TKVGrid;

namespace methodbook {

class TMetodicsForm : public TVestraForm
{
public:
    explicit TMetodicsForm(QObject* caller);
    ~TMetodicsForm() override;

    QToolBar* ToolBar1;
    QAction *HelpAct, *VubAct, *DopAct, *ViewAct, *PrintAct, *CloseAct, *AddAct, *DelAct;
    QToolButton* KlsButton;   // "Классификаторы"
    QToolButton* KlButton;    // "Справочники"
    TKVGrid* KVGrid;
    TDataSource* DataSource;   // the methods (the additions in the additions window)
    TDBEdit* YearEdit;
    QTabBar* TabControl1;      // tab index = VID of the amendments
    TKVGrid* DopGrid;
    TDBMemo* DescrMemo;
    std::unique_ptr<TkvIBDataSet> DopDS;
    TDataSource* DopSource;

    // KOD of the current method.
    int SelectedCode() const;
    virtual void RefreshReferenceButton();
    void UpdateActions();
    void AddActExecute();
    void DelActExecute();
    void ViewActExecute();
    void DopActExecute();
    void PrintActExecute();

protected:
    struct TAdditions
    {
    };
    // The frame without its data: the additions window binds its own.
    TMetodicsForm(QObject* caller, TAdditions);
    // Opens the amendments and the shown rows, hooks the row change, maximises.
    void FormCreate(TkvIBDataSet* shown);
    // Unhooks the shown rows and posts what is pending (cancelled when that fails).
    void ReleaseShown();
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void tabChanging(int index);
    TkvIBDataSet* shown_ = nullptr;
    int shownTab_ = 0;
};

class TDopMetodicsForm final : public TMetodicsForm
{
public:
    TDopMetodicsForm(QObject* caller, int parentCode);
    ~TDopMetodicsForm() override;

    int ParentCode;
    std::unique_ptr<TkvIBDataSet> kvDataSet;   // NORMDOK1 of the method
    QAction *Add1Act, *Del1Act;

    void RefreshReferenceButton() override {}
    void Add1ActExecute();
    void Del1ActExecute();
};

}   // namespace methodbook

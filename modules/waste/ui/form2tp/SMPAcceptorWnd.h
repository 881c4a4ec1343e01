#pragma once
// The enterprise's list of organisations that receive its wastes (INVDOG rows of kind 77): viewed
// and edited, or picked from for the transfer tables of the small business report.

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QStatusBar;
class TDataSource;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TSMPAcceptorWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TSMPAcceptorWnd(QObject* owner, bool pickMode);
    ~TSMPAcceptorWnd() override;

    const bool PickMode;
    QString ChosenId;

    TkvIBDataSet* List;
    TDataSource* ListSource;
    TKVGrid* Grid;
    TDBEdit* OrganEdit;
    TDBEdit* PrimEdit;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* SelectAct;
    QAction* FromListAct;    // "Из справочника организаций"
    QAction* ManualAct;      // "Вручную"
    QAction* ClassifierAct;
    QAction* DelAct;
    QAction* FindAct;
    QAction* CloseAct;
    QAction* HelpAct;

    void LoadList();
    void AddFromEnterprises();
    void ChooseTerritory();
    void DeleteOrganisation();
    void ResizeColumns();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Enter moves to the next control.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void updateStatus();
};

// The INVDOG.ID chosen with "Выбор" (pick mode), else empty.
QString ShowSMPAcceptors(bool pickMode);

void RegisterSMPAcceptorWindows();

}   // namespace waste

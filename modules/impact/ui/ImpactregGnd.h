#pragma once
// The register of negative-impact objects ("Реестр объектов негативного воздействия"): docked in
// the enterprise navigator, it lists the region's enterprises (and, opened, their units) with their
// numbers under the orders 867, 545, 863 and 553 by its mode; from it the user registers, cancels,
// actualises and removes entries of the unified register, filters, opens the additional
// information and the document flow, and prints.

#include "modules/impact/core/RegisterQuery.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactregGndF.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TRFormObj;

namespace impactreg {

class TFImpactregGnd : public TVestraForm
{
    Q_OBJECT

public:
    // Select: the mode's select list and join (after "select "); SelectedEnterprises: the state
    // registration workplace's mode over the navigator's ticked units.
    TFImpactregGnd(TRegisterMode mode, const QString& select, bool selectedEnterprises, QWidget* parent = nullptr);
    ~TFImpactregGnd() override;

    // Runs the window docked in the navigator with the task's settings; returns when it closes.
    void ExecuteDocked(const TImpactTask& task);

    void OpenRegister();
    void CloseRegister();
    TkvIBDataSet* OpenData() const;   // predp1 in the selected-enterprises mode, else predp
    TRegisterMode Mode() const { return mode_; }
    bool SelectedEnterprises() const { return selected_; }
    // The order of the mode, or in mode 10 of the selected column; 0 for none.
    int CurrentOrder() const;
    QString CurrentCode() const;
    QString CurrentText(const char* field) const;
    // The statement's where-clause with its values (the 545 and 863 register prints read it).
    const TBoundCondition& Where() const { return where_; }

    void OpenUnits();      // "Открыть"
    void Back();           // "Назад"
    void SortByColumn(int column);
    void ShowFilter();     // "Фильтр"
    void RegisterCurrent();      // "Регистрация"
    void CancelRegistration();   // "Отмена регистрации"
    void Actualise();            // "Актуализация"
    void ShowAdditionalInfo();   // "Доп.информация"
    void ShowDocumentFlow();     // "Документооборот"
    // The navigator's question in the selected-enterprises mode.
    void RFGetHasData(const QString& region, const QString& enterprise, bool& hasData);

    QToolBar* ToolBar1;
    QAction* OpenAct;        // "Открыть"
    QAction* RegisterAct;    // "Регистрация"
    QAction* ActualAct;      // "Актуализация"
    QAction* CancelAct;      // "Отмена регистрации"
    QAction* FindAct;        // "   Поиск   "
    QAction* FilterAct;      // "Фильтр"
    QAction* AddInfoAct;     // "Доп.информация"
    QAction* DocsAct;        // "Документооборот"
    QToolButton* PrintButton;   // "Печать"
    QAction* PrintButtonAct;
    QAction* BackAct;        // "Назад"
    QMenu* PrintMenu;
    TkvIBDataSet* predp;
    TkvIBDataSet* predp1;
    TKVGrid* Grid;
    QLabel* StatusText;
    TRFormObj* RF = nullptr;

    QDate PeriodBegin;   // the register prints' period, at first the current week
    QDate PeriodEnd;
    TBoundCondition FilterCondition;
    QString LocateCode;
    QStringList OwnerStack;
    QList<TBoundCondition> FilterStack;
    TFImpactregGndF* FilterDialog() const { return filter_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createData();
    void setColumns();
    void afterScroll();
    void showFilterState();
    void fitNameColumn();
    void reopenOn(const QString& code);
    // Runs Work with the module's current object set to the row's code, restored afterwards.
    void withCurrentObject(const std::function<void()>& work);

    TRegisterMode mode_;
    QString select_;
    bool selected_;
    TBoundCondition where_;
    TDataSource* source_;
    QPointer<TFImpactregGndF> filter_;
    int sortMark_ = 0;
    int lastColumn_ = -1;
};

// Registers the register's opener with the module's windows.
void RegisterRegisterWindow();

}   // namespace impactreg

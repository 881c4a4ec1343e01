#pragma once
// "Анализ декларации по ОКТМО и КБК": the group's fee accrued, the advances and what is to be paid
// or refunded per territory and budget code (and per nature user in the expanded view), over the
// nature users or territories marked on the production structure or the OKTMO tree.

#include "shared/forms/VestraForm.h"

#include "modules/fees/core/declaration/DeclarationAnalysis.h"

#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvMemoryData;
class TOpenerTable;

namespace feecalc {

class TGlobalTitleWnd : public TVestraForm
{
    Q_OBJECT

public:
    TGlobalTitleWnd(QWidget* owner, int mode);
    ~TGlobalTitleWnd() override;

    int TreeMode;
    QString SelectedKodp;
    QString ChosenOktmo;
    QStringList TreeCodes, MarkedCodes, MarkedOktmo, GroupOktmo;
    QStringList waste_list, air_list, png_list, water_list;
    QString KbkFilter, OktmoFilter, KodpFilter;
    bool Expanded = false;
    TAnalysisRow Totals;

    std::unique_ptr<TkvMemoryData> Result;
    TDataSource* ResultSource;
    TKVGrid* Grid;
    TDataTree* Tree;
    QLabel* TreeHeader;
    QWidget* Legend;
    QList<QCheckBox*> LegendBoxes;   // air, APG, water, waste
    QLabel* NameBox;
    QComboBox* PeriodBox;
    QLineEdit* YearEdit;
    QLabel* KbkName;
    QLabel* OktmoName;
    QLabel* SelectionLabel;
    QAction* SummAct;
    QAction* SetTreeAct;
    QAction* PrintAct;
    QAction* HideTreeAct;
    QAction* ShowTreeAct;
    QAction* GeneralInfoAct;   // "Общ. свед."

    void UpdateSpisok(const QString& code, const QString& orderField = QStringLiteral("OKTMO"));
    void PrepareBases();
    void ShowTree();
    void SetChecked();
    // The double click on a line: a leaf (any line of the OKTMO tree) is marked or unmarked and kept.
    void ToggleMark(QTreeWidgetItem* node);
    void SummActExecute();
    void Print();
    QString NodeCode(const QTreeWidgetItem* node) const;
    void ResizeColumns();

private:
    bool building_ = false;
    QString order_ = QStringLiteral("OKTMO");
    bool descending_ = false;
    void fillResult(const std::vector<TAnalysisRow>& rows);
    void storeMark(const QString& code, bool marked);
    void paintTree();
    QString periodText() const;
};

int ShowGlobalTitleWindow(int mode);
void RegisterGlobalTitleWindow(TOpenerTable& openers);

}   // namespace feecalc

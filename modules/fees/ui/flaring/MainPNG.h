#pragma once
// "Расчет платы за сжигание попутного нефтяного газа (ПНГ). Проект ПП": per nature user of the
// group and period the flags of the flaring fee, its costs and fee with the cost-coverage
// indicator, the increasing coefficient, and per flare its data, the gas's composition and the
// emissions the flare calculation gives. The increasing coefficient's dialog lives here too.

#include "shared/forms/VestraForm.h"
#include "shared/nav/TreeSearch.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidgetItem;
class TCBTreeView;
class TDBEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TMainPNGwnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMainPNGwnd(QWidget* owner);
    ~TMainPNGwnd() override;

    QStringList NodeCodes;    // the node's running number -> its nature user
    bool RowFound = false;    // the selected nature user has a PNG_MAIN row of the period

    QComboBox* PeriodBox;
    QLineEdit* YearEdit;
    TCBTreeView* Tree;
    QCheckBox* CompanyBox;      // "Юридическое лицо"
    QCheckBox* MainUnionBox;    // "Является оновным обществом"
    QCheckBox* TotalCalcBox;    // "Расчет по всему обществу"
    QCheckBox* HavePBox;        // "Наличие измерительных приборов"
    QLabel* NameLine;
    QLabel* InfoLine;
    QLabel* ILabel;
    QLabel* ZLabel;
    QWidget* TotalsPanel;
    QWidget* TotalsFields;   // the integral indicators of the whole company
    QStackedWidget* Pages;
    QWidget* SourcePage;
    QWidget* FeePage;
    TkvIBDataSet* PngMain;
    TkvIBDataSet* Sources;
    TkvIBDataSet* Zv;
    TkvIBDataSet* ZvFact;
    TKVGrid* SourceGrid;
    TKVGrid* ZvGrid;
    TKVGrid* ZvFactGrid;
    QAction* SelectAct;
    QComboBox* InstallationBox;   // "Тип установки": SVAL 1 "Высотная", 2 "Горизонтальная"
    QLabel* HLabel;
    TDBEdit* HEdit;
    QLabel* PitLabel;             // the pit distance L, shown for a horizontal installation
    TDBEdit* LEdit;
    QCheckBox* MethaneBox;        // "Расчет по метану"
    QLineEdit* HydrocarbonTotal;  // "Процентный объем всех углеводородов", red above 100
    QLabel* StatusPanel;

    int Period() const;   // 1 to 4 the quarter, 5 the year
    void ShowTree();
    void UpdateData();
    // CHECKED of the code's row and the flag text; without a row 1 and "1;0;0;0".
    int GetStateFact(const QString& code, QString& flags);
    // Writes the non-zero flags into the code's row (made when missing); false without a code.
    bool SetStateFact(const QString& code, const QString& flags);
    void SetPages();
    void ShowData();
    // "Ввод" in the flare grid: a new flare numbered after the others; none without the row.
    bool AddFlare();
    QString SelectedCode() const;
    // A pollutant of the flare from the classifier, offering only codes it has not got: mode 0 a new
    // emission row, 1 the current one replaced; false when nothing was chosen.
    bool InsertZV(int mode);
    // "Выбор" in the flare grid: the workshop ("NZ") or the source type ("NTIZ") from its classifier.
    bool ChooseFromClassifier(const QString& field);
    // The layout fields as the flare's installation type wants them.
    void SetView();
    void ResizeColumns();
    // The composition's figures (CalcPersents) with the hydrocarbons' total shown; after a posted
    // share (MoveOn) the composition grid stands on the row after the one it stood on.
    void RecalcComposition(bool moveOn);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TDataSource* mainSource_;
    TDataSource* sourceSource_;
    TDataSource* zvSource_;
    TDataSource* zvFactSource_;
    bool selecting_ = false;
    bool recomposing_ = false;   // the composition's own posts start no recalculation
    TTreeSearch treeSearch_;
    void nodeSelected(QTreeWidgetItem* node);
    void flagChanged(QCheckBox* box);
    void setLabels();
    void print(bool detail);
    void saveAll();
    void writeFlare(const char* column, int value);
};

// "Выбор повышающего коэффициента" over one PNG_MAIN row.
class TUpCoeffWnd : public TVestraForm
{
    Q_OBJECT

public:
    TUpCoeffWnd(QWidget* owner, const QString& pngMainId);
    ~TUpCoeffWnd() override;

    TkvIBDataSet* Row;
    QCheckBox* CityBox;        // Кг
    QCheckBox* ProtectedBox;   // Кот
    int Result = 0;

    void SetK1(const QString& sprkecId);
    void Choose();
    // "Отмена": K1, K2 and K3 back as they were at opening (an empty one as 0).
    void Cancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TDataSource* source_;
    double kept_[3] = {};
    void write(const char* column, const QVariant& value);
};

int ShowFlaringFeeWindow(int mode);
int ShowUpCoeffWindow(const QString& pngMainId);
void RegisterFlaringWindows(TOpenerTable& openers);

}   // namespace feecalc

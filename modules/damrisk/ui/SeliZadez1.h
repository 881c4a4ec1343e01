#pragma once
// The mudflow window: the parameters of a breakthrough mudflow (task 4310) or a rain mudflow (task
// 4311) of an accident of the hazard register. Every input and result is a parameter of the
// accident's calculation in the method parameter store, so the window reopens with its last values;
// each change recomputes what depends on it at once, through the change event of the result fields.

#include "shared/forms/ModuleShell.h"
#include "shared/forms/VestraForm.h"

#include <QHash>
#include <memory>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QVBoxLayout;
class TMLabel;

namespace damrisk {

class TMetodicInfo;

class TSeliZadez1 : public TVestraForm
{
    Q_OBJECT

public:
    TSeliZadez1(const QString& accidentId, int taskCode);
    ~TSeliZadez1() override;

    void SetInit() override;

    void QbCalc();
    void QcCalc();
    void WbCalc();
    void WcCalc();
    void VcCalc();
    void tobCalc();
    void LcCalc();
    void LpcCalc();
    void L0cCalc();
    void PcCalc();
    void PgCalc();
    void PsCalc();
    void NCalc();
    void dtCalc();
    void PrognozCalc();
    void CrashCalc();

    // The change of an input, result or list control: stored under its number, then (unless the
    // window is loading) the calculations of that number.
    void DataChange(QObject* control);
    // A reference menu's item: its value goes into the field the menu belongs to.
    void N22Click(QAction* item);
    void N2Click(QAction* item);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // The diameter menu of the chosen source type; empty for none.
    void FillDiameterMenu();
    void ToolButton2Click();
    void ToolButton3Click();

    void LoadValues();
    void RefreshDisplay();
    void ShowDamageText();
    void WriteResults();

    bool Rain() const { return TaskCode == 4311; }
    TMetodicInfo* Store() const { return info_.get(); }
    QLineEdit* Field(const QString& name) const { return fields_.value(name.toLower()); }

    QString AccidentId;
    int TaskCode = 4310;
    QString MethodKind;

    QToolButton* ToolButton2 = nullptr;   // "Печать"
    QToolButton* ToolButton3 = nullptr;   // "Выход"
    QFrame* DamPanel = nullptr;
    QComboBox* TypeBox = nullptr;
    QComboBox* OchagType = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QFrame* KtPanel = nullptr;
    QFrame* RainPanel = nullptr;
    QFrame* SmPanel = nullptr;
    QFrame* LpcPanel = nullptr;
    QFrame* DtPanel = nullptr;
    QFrame* MorainePanel = nullptr;
    TMLabel* QbLabel = nullptr;
    TMLabel* WbLabel = nullptr;
    TMLabel* L0cLabel = nullptr;
    QLabel* DepthLabel = nullptr;
    QLabel* SelTypeLabel = nullptr;
    QLabel* CrashLabel = nullptr;
    QLabel* Inequality1Result = nullptr;
    QLabel* Inequality2Result = nullptr;
    QLabel* Inequality3Result = nullptr;
    QLabel* VerdictLabel = nullptr;
    QMenu* KcMenu = nullptr;
    QMenu* LambdaMenu = nullptr;
    QMenu* DiameterMenu = nullptr;

protected:
    void done(int result) override;

private:
    void BuildWindow();
    QFrame* AddSection(int number, const QString& caption);
    QLineEdit* AddField(QGridLayout* grid, const QString& symbol, const QString& text, const QString& name, int num,
                        const QString& unit, bool result = false);
    void AddFormula(QGridLayout* grid, const QString& formula);
    QToolButton* AddMenuButton(QLineEdit* edit, const QString& name, void (TSeliZadez1::*click)());
    void BuildMenus();
    void ConnectControls();
    // Runs a calculation; a division by zero or a root of a negative stops it with a box naming it.
    void Calculate(const QString& title, const std::function<void()>& body);
    double Value(const QString& name);
    // Stores the result and shows it in its field as the store formats it.
    void ShowResult(const QString& name, double value);
    void ShowForecastResult(QLabel* label, bool holds, const QString& yes, const QString& no);
    double CrashThreshold(int threshold);
    void FormClose();

    std::unique_ptr<TMetodicInfo> info_;
    QHash<QString, QLineEdit*> fields_;       // the current method's fields by parameter name
    std::vector<QFrame*> sections_;
    QVBoxLayout* sectionLayout_ = nullptr;
    QWidget* leftColumn_ = nullptr;
    QWidget* rightColumn_ = nullptr;
    bool loading_ = false;
    bool closed_ = false;
};

// Opens the window modally on the accident for task 4310 or 4311; an accident that is not in the
// register raises before the window opens.
void ShowMudflowWindow(const QString& accidentId, int taskCode);
void RegisterMudflowWindow(TShellOpeners& openers);

}   // namespace damrisk

#pragma once
// The excess explosion pressure of a gas, vapour or dust released in a room, as an accident of the
// register: the method code chooses the substance classes offered, the class chooses the formula
// and the inputs shown, and the buttons beside the inputs fill them from the auxiliary calculators.

#include "modules/hazard/core/categories/ExcessPressureFormulas.h"
#include "modules/hazard/ui/calculators/AccidentWnd.h"

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TMathLabel;

namespace heldra {

// The help topics of the window in "heldra.chm": the standards, the references beside Pmax and Z
// (by the class entry chosen), the method, and the buttons beside Kн and T0; task 5077 opens the
// window under the other standard.
enum class TRoomPressureHelp { Documents, Reference, Method, Leakage, AirTemperature };
QString RoomPressureHelpTopic(TRoomPressureHelp help, int methodCode, int task, int entry);

class TDeltaPrCalkWnd final : public TAccidentWnd
{
    Q_OBJECT

public:
    TDeltaPrCalkWnd();

    // The class of the selected entry, whatever its position.
    TPressureClass SelectedClass() const;
    void ComboBoxChange(int item);
    void GetRecValActExecute();
    void Sel02ActExecute();   // Z
    void Sel05ActExecute();   // m
    // "Выбор из архива" of the mass menu.
    void PickMassFromArchive();

    QComboBox* ComboBox = nullptr;
    QLabel* Heading = nullptr;
    TKVDBEdit* MassEdit = nullptr;
    TKVDBEdit* ZEdit = nullptr;
    QToolButton* ZButton = nullptr;
    QToolButton* MassButton = nullptr;
    QMenu* ZMenu = nullptr;
    QMenu* MassMenu = nullptr;
    QMenu* HeatMenu = nullptr;   // the ways to Hт
    // Hт by the menu's tag: 0 typical hydrocarbons, 31-33 an archived calculation, 3 the substance
    // reference, 101-103 by ТКП 474-2013.
    void HtClick(int tag);
    // Hт and ρг,п of the accident's substance from the classifier's reference.
    void GetParamactExecute();
    // T0, Cp and ρв from the air table: the row picked in the classifier, or the one nearest to T0.
    void GetAirParExecute();
    void ApplyAirRow(const QString& airId);
    QString NearestAirRow(double temperature) const;

protected:
    void ApplyConfiguration() override;
    void Compute() override;
    QString DescriptorName() const override { return QStringLiteral("Избыточное давление:"); }
    QString DescriptorUnit() const override { return QStringLiteral("кПа"); }
    QString ResultColumn() const override { return QStringLiteral("G"); }
    int ArchiveMode() const override { return 3; }
    // The row by the report's PID, the variable that names it.
    TDataSet* PrintData() override;
    QString TemplateName() const override;
    QStringList PrintVariables() const override;
    QString HelpTopic() const override { return QString(); }
    QString DocumentTopic() const override;

private:
    bool waterReactiveCode() const { return MethodCode == 19 || MethodCode == 1019; }
    void fillClassList();
    void showPage();
    // The calculation row, appended and posted when missing (with the defaults).
    void ensureRow();
    void setDefaults(bool withZ);
    void storeValue(const QString& column, double value);
    TExcessPressureInputs inputs() const;
    TKVDBEdit* addInput(const QString& column, const QString& caption);
    QToolButton* addInputButton(TKVDBEdit* edit, const QString& name, const QString& hint);
    void addHelpButton(TKVDBEdit* edit, TRoomPressureHelp help, const QString& name);
    void openHelp(TRoomPressureHelp help);

    QList<TKVDBEdit*> individual_;
    QList<TKVDBEdit*> heat_;
    TMathLabel* formula_ = nullptr;
    int selected_ = 0;
    std::unique_ptr<TkvIBDataSet> printed_;
};

// Answers the accident id, followed by ";" the code and ";3" (";1003" above 1000) after "Архив".
QString ShowExcessPressureCalc(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId,
                               const QString& sourceId);

}   // namespace heldra

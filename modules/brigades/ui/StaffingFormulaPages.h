#pragma once
// The formula pages of the staffing calculation window: "Профилактические работы" with equations
// (1) to (22) and the schedule choice, the formulas of "Организация тушения пожаров" with the
// scheme choice and the panel of the chosen scheme, and the total (40). Each quantity shows its
// formula and an edit of its FDEPO_LIST column; entered values are typed there, derived ones are
// read-only.

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace brigadeplan {

class TStaffingFormulaPages : public QObject
{
public:
    // The columns the pages show and store, each once.
    QStringList Columns() const { return calc_.Edits.uniqueKeys(); }
    // Store writes a typed value (null for a blank or a text that is no number) of a column, or the
    // schedule (WORK_MODE) or scheme (FIRE_SHEMA) chosen, and recomputes the calculation.
    using TStore = std::function<void(const QString& column, const QVariant& value)>;
    // StoreAgent does the same for a column of the current agent row (FDEPO_OV).
    TStaffingFormulaPages(QObject* owner, TStore store, TStore storeAgent);

    QWidget* BuildPreventionPage(QWidget* parent);
    // The formulas above the agents on the fighting page, and those below them.
    QWidget* BuildFightingFormulas(QWidget* parent);
    QWidget* BuildFightingTotal(QWidget* parent);
    QWidget* BuildTotalPage(QWidget* parent);
    // The formulas of the current agent: (30) to (34) for water and foam, (35) to (38) for powder
    // with the class choice, laid into the window's two agent pages.
    void BuildAgentPages(QWidget* waterPage, QWidget* powderPage);

    // Shows the calculation's values and the panels of its schedule and scheme.
    void Show(const QString& calcId);
    // Shows the agent's values, the panel of its fire class and ψ read-only under scheme в.
    void ShowAgent(const QString& agentId);
    QLineEdit* Edit(const QString& column) const { return calc_.Edits.value(column); }
    QLineEdit* AgentEdit(const QString& column) const { return agent_.Edits.value(column); }
    QStringList AgentColumns() const { return agent_.Edits.uniqueKeys(); }

    QComboBox* ScheduleChoice = nullptr;   // "График работы"
    QComboBox* SchemeChoice = nullptr;     // "Схема развития пожара"
    QComboBox* PathChoice = nullptr;       // "Тип дорожного покрытия на пути следования", items by the window
    QWidget* ShiftPanel = nullptr;         // 5.17, schedule 0; the window adds the shifts' list
    // Below (5) to (8): the window adds the type areas with the rooms of the current type, and the
    // room-type, work and control-unit rows.
    QWidget* TypeListPanels[4] = {};
    QWidget* DailyPanel = nullptr;         // 5.19, schedule 1
    QWidget* SchemePanels[4] = {};         // 6.5 of the schemes а to г; д has none
    QComboBox* ClassChoice = nullptr;      // "Класс пожара" of a powder agent
    QWidget* HeatPanels[2] = {};           // (35) for classes А and В, (36) for С

private:
    void equation(QVBoxLayout* layout, int number, const char* column);
    // An entered value: its symbol as a formula, what it is, and its edit.
    void entered(QVBoxLayout* layout, const QString& symbol, const QString& meaning, const char* column);

    struct TEditSet
    {
        TStore Store;
        QMultiHash<QString, QLineEdit*> Edits;   // by column
    };
    TEditSet calc_;
    TEditSet agent_;
    TEditSet* target_ = &calc_;   // where the panels being built belong
    int scheme_ = 0;
};

}   // namespace brigadeplan

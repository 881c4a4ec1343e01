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
    QStringList Columns() const { return edits_.uniqueKeys(); }
    // Store writes a typed value (null for a blank or a text that is no number) of a column, or the
    // schedule (WORK_MODE) or scheme (FIRE_SHEMA) chosen, and recomputes the calculation.
    using TStore = std::function<void(const QString& column, const QVariant& value)>;
    TStaffingFormulaPages(QObject* owner, TStore store);

    QWidget* BuildPreventionPage(QWidget* parent);
    // The formulas above the agents on the fighting page, and those below them.
    QWidget* BuildFightingFormulas(QWidget* parent);
    QWidget* BuildFightingTotal(QWidget* parent);
    QWidget* BuildTotalPage(QWidget* parent);

    // Shows the calculation's values and the panels of its schedule and scheme.
    void Show(const QString& calcId);
    QLineEdit* Edit(const QString& column) const { return edits_.value(column); }

    QComboBox* ScheduleChoice = nullptr;   // "График работы"
    QComboBox* SchemeChoice = nullptr;     // "Схема развития пожара"
    QWidget* ShiftPanel = nullptr;         // 5.17, schedule 0; the window adds the shifts' list
    QWidget* DailyPanel = nullptr;         // 5.19, schedule 1
    QWidget* SchemePanels[4] = {};         // 6.5 of the schemes а to г; д has none

private:
    void equation(QVBoxLayout* layout, int number, const char* column);
    // An entered value: its symbol as a formula, what it is, and its edit.
    void entered(QVBoxLayout* layout, const QString& symbol, const QString& meaning, const char* column);

    TStore store_;
    QMultiHash<QString, QLineEdit*> edits_;   // by column
};

}   // namespace brigadeplan

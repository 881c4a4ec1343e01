#pragma once
// The frame of a method window that edits one input row of its calculation: the row of the
// method's table (made with its defaults when missing, posted and committed), the toolbar
// ("Расчет", "Выбросы ЗВ", "Результаты расчета", "Перенос", "Методика", "Помощь", "Справочники",
// "Классификаторы", "Назад"), the emission source and calculation in the top panel, controls bound
// to the row's columns, and the errors of a calculation brought to the edit of the value they name.

#include "modules/methods/core/MethodCalc.h"
#include "modules/methods/ui/ZadezDDEForm.h"

#include "shared/data/kvIBDataSet.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class TDBEdit;
class TDataSource;

namespace methodbook {

class TMethodRowForm : public TZadezDDEForm
{
public:
    TMethodRowForm(int method, TListRastForm* list, std::int64_t calculationId, const QString& caption,
                   const QString& table, const QString& helpFile);
    ~TMethodRowForm() override;

    std::unique_ptr<TkvIBDataSet> Row;
    TDataSource* RowSource;
    QToolBar* ToolBar;
    QAction* CalcAct;
    QAction* ZvAct;
    QAction* OpAct;
    QAction* RecAct;
    QAction* MetAct;
    QAction* HelpAct;
    QAction* SprAct;
    QAction* KlsAct;
    QAction* CloseAct;
    QLabel* CaptionLabel;
    QTabWidget* Pages = nullptr;   // the window's pages, when it has them

    // ---- the row ----
    double Value(const QString& column) const;   // 0 for an empty column
    int Int(const QString& column) const { return static_cast<int>(Value(column)); }
    bool IsNull(const QString& column) const;
    void EditRow();
    void SetValue(const QString& column, double value);
    void PostRow();
    // Writes what is being typed in the row's edits into the row.
    void TakeTypedValues();
    // The row's numeric columns, for a calculation.
    TInputRow InputRow() const;
    void ApplyRowChanges(const QHash<QString, double>& changes);

    // ---- the calculation ----
    // Runs the calculation; a failure is shown (an ECalcInput first brings its edit to the front).
    bool RunCalculation();
    void PrintAfterCalculation();
    void SendAfterCalculation();
    // Runs the work, showing a failure (an ECalcInput first brings its edit to the front).
    bool Guarded(const std::function<void()>& work);
    // Re-reads every bound choice and flag from the row.
    void RefreshControls();
    virtual void UpdateActions();

    // ---- controls ----
    TDBEdit* AddEdit(QGridLayout* layout, int line, const QString& label, const QString& column);
    // A list whose item index is the column's value.
    QComboBox* AddChoice(QGridLayout* layout, int line, const QString& label, const QString& column,
                         const QStringList& items);
    QCheckBox* AddFlag(const QString& caption, const QString& column);
    TDBEdit* EditOf(const QString& column) const;
    // The label made beside a column's control.
    QLabel* LabelOf(const QString& column) const { return labels_.value(column.toUpper()); }
    // Enables or hides a column's control together with its label.
    void EnableColumn(const QString& column, bool enabled);
    void ShowColumn(const QString& column, bool shown);
    // Brings the page holding the widget to the front.
    void ShowPageOf(QWidget* widget);

    // The rows of a reference query on the library's connection, each column by name.
    static std::vector<QVariantMap> QueryRows(const QString& sql, const QVariantList& params = {});
    // The fuel brands of a fuel type with their fuel kind: ID, NAME (name, brand and class), MAR,
    // QR, AR, SR, PL, G3, KDZV and NZV (the pollutant of their particles), KTOPL, ID_TYPE and
    // TYPETOPL (the class code of the kind).
    static std::vector<QVariantMap> FuelBrands(int fuelType);
    // Lists the rows' NAME in the box and chooses the row whose Key equals the row's Column; none
    // while the column is empty.
    void FillBox(QComboBox* box, const std::vector<QVariantMap>& rows, const QString& key, const QString& column) const;
    // The row of the list chosen in the box; none without a choice.
    static const QVariantMap* ChosenRow(const QComboBox* box, const std::vector<QVariantMap>& rows);

protected:
    // Opens the row of the calculation; a missing row is inserted, Defaults applied and posted.
    void OpenRow(const std::function<void()>& defaults);
    // Sets each column to its value where it is empty.
    void DefaultWhereEmpty(std::initializer_list<std::pair<const char*, double>> values);
    QVBoxLayout* Body;

    virtual void Calculate() = 0;
    virtual void PrintResults() = 0;
    virtual bool CanCalculate() const = 0;
    // After a choice or flag changed the row.
    virtual void ChoiceChanged(const QString& column) { Q_UNUSED(column); }

    // However the window closes (Назад, the title bar, Escape), a pending edit of the row is posted.
    void done(int result) override;

private:
    QString table_;
    QString helpFile_;
    QHash<QString, QLabel*> labels_;
    QHash<QString, QWidget*> controls_;
    std::vector<std::function<void()>> refreshers_;
    bool refreshing_ = false;
};

}   // namespace methodbook

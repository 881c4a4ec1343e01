#pragma once
// The window of a tank or vessel method: the method's row with its controls (on pages that follow
// the row when the method has them), the list of components or pollutants it owns, the
// calculation that replaces the calculation's results, and the print from the method's template.

#include "modules/methods/core/TankMethod.h"
#include "modules/methods/ui/MethodRowForm.h"

#include <QHash>
#include <QMap>
#include <functional>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace methodbook {

class TTankForm final : public TMethodRowForm
{
public:
    TTankForm(const TTankMethod& method, TListRastForm* list, std::int64_t calculationId);

    const TTankMethod& Method;
    QTableWidget* ListTable = nullptr;   // the method's list, when it has one
    QComboBox* PickBox = nullptr;        // the rows a list may take
    QPushButton* AddButton = nullptr;    // "Вставить запись"
    QPushButton* DeleteButton = nullptr; // "Удалить запись"

    // The working values the calculations of this opening left (for the print).
    const QMap<QString, double>& Values() const { return values_; }
    // The reference box or value box of a column.
    QComboBox* BoxOf(const QString& column) const { return boxes_.value(column.toUpper()); }
    // A button of the toolbar that runs Work on the window, its failures shown; Enabled, when
    // given, tells whether it may be used now.
    QAction* AddTool(const QString& caption, const std::function<void(TTankForm&)>& work,
                     const std::function<bool(const TTankForm&)>& enabled = {});
    // The list's code of the current line, 0 without one.
    int CurrentListCode() const;

    // ---- the list ----
    std::vector<QVariantMap> ListRows() const;
    // Types the text into the list's column of the row with the code, as the user does.
    void EnterListValue(int kdzv, const QString& column, const QString& text);
    void AddListRow(int kdzv);
    void DeleteListRow(int kdzv);
    void RefillList();

    // Sets the row's column as the user's choice does.
    void Choose(const QString& column, double value);
    // Re-reads the controls and applies the method's rules for the row.
    void RefreshView();
    TReferenceReader Reader() const;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void ChoiceChanged(const QString& column) override;

private:
    void addField(const TTankField& field, QGridLayout* grid, int line);
    void fillBox(const TTankField& field);
    void applyListChanges(const QHash<int, QHash<QString, QVariant>>& changes);
    void listEdited(int kdzv);
    void takeStoredList();

    std::vector<TTankField> fields_;
    QHash<QString, QComboBox*> boxes_;
    QHash<QString, QLabel*> boxLabels_;
    QMap<QString, double> values_;
    bool filling_ = false;
};

}   // namespace methodbook

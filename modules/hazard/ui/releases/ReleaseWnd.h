#pragma once
// What the release windows add to the frame of the calculation windows without a map: captioned
// input and result lines bound to the calculation row, buttons beside them, the method computed
// through its formulas on the row's values, help topics of the standards' help file, the row made
// and posted at once when the records open, and the answer "id;code;2" (1002 above code 1000)
// after "Архив".

#include "modules/hazard/ui/calculators/AccidentWnd.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"

#include <QList>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace heldra {

class TReleaseWnd : public TAccidentWnd
{
    Q_OBJECT

public:
    // The row's values for the method's formulas.
    TMethodRow MethodRow() { return Accident().CurrentRow(); }
    // The project variant of a method (its code plus 1000).
    bool IsProject() const { return MethodCode > 1000; }
    int PlainCode() const { return MethodCode > 1000 ? MethodCode - 1000 : MethodCode; }

protected:
    TReleaseWnd(const QString& name, const QString& caption);

    // A line of the calculation grid: the caption and a data edit of the row's column.
    TKVDBEdit* AddInput(const QString& objectName, const QString& caption, const QString& column, bool readOnly = false);
    // A read-only line with a constant the formulas use.
    QLineEdit* AddConstant(const QString& caption, const QString& text);
    // A button beside the edit running Action, or dropping the menu of (text, tag) items.
    QToolButton* AddButton(QWidget* edit, const QString& objectName, std::function<void()> action);
    QToolButton* AddMenuButton(QWidget* edit, const QString& objectName, const QList<std::pair<QString, int>>& items,
                               std::function<void(int tag)> picked);

    // A row of help buttons over the formulas, each opening Topic of its tag.
    void AddHelpButtons(const QList<std::pair<QString, int>>& buttons);
    // The caption of the edit's line.
    QLabel* CaptionOfLine(const QWidget* edit) const;
    // Shows or hides the edit's line with its caption and button.
    void SetLineShown(QWidget* edit, bool shown);

    bool PostsNewRow() const override { return true; }
    void NewRowDefaults(TDataSet*) override {}
    int ArchiveMode() const override { return 2; }
    bool DescribesRefusals() const override { return true; }
    QString DescriptorName() const override { return QString(); }
    void ApplyConfiguration() override {}
    void Compute() override;
    // The method's formulas on the row's values; what they change goes into the row.
    virtual void ComputeRow(TMethodRow& row) = 0;

    // The help topic of an action's tag (0 "Помощь", 1 "Нормативная документация", 2 and on the
    // buttons beside the formulas) in the standards' help file; none opens nothing.
    virtual QString Topic(int tag) const = 0;
    QString HelpTopic() const override { return Topic(0); }
    QString DocumentTopic() const override { return Topic(1); }
    void HelpActExecute(int tag) override;

    // A value as the register shows it: the column's own text, "-" for 0.
    QString PlainResultText(const QString& column) const;
    // The accident's substance code with its sign, empty without one.
    QString SubstanceCode() const;
    // A reference value of the accident's substance into the column (0 when the library gives none),
    // posted.
    void FillFromReference(const QString& column, const QString& conditions, std::initializer_list<std::pair<int, int>> asks,
                           double factor = 1);
    // A value of an earlier calculation of the tag's kinds into the column, posted; with a gas
    // pressure the oil-spill library hears it first.
    void PickInto(const QString& column, int tag, bool passPressure = false);
};

}   // namespace heldra

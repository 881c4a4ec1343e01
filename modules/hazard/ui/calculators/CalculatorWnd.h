#pragma once
// The frame of the module's small calculator windows: a calculator computes one value beside a
// caller's field and gives it back. The frame binds the window to its HELDRA_INFO row (a row by id,
// the caller's data source, or a row of the window's own found by method and owner), builds the
// labelled data edits, formula captions and buttons, moves on Enter from a data edit to the next
// control, lists missing inputs, prints through a template of the module folder, opens help topics,
// shows the substance and takes reference values from the classifier library. Each calculator adds
// its inputs, its formula and what Ok and Cancel give.

#include "modules/hazard/ui/ReferenceValues.h"

#include "shared/forms/VestraForm.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVDBEdit;
class TMathLabel;
class TkvIBDataSet;

namespace heldra {


class TCalculatorWnd : public TVestraForm
{
    Q_OBJECT

public:
    TCalculatorWnd(const QString& name, const QString& caption);
    ~TCalculatorWnd() override;

    // ---- instance state ----
    double Result = 0;
    QString OwnerId;
    QString InfoId;
    int MethodCode = 0;
    bool NoDescriptor = false;
    bool Loading = true;

    // Centres the window, clears Loading and shows it modally; answers Result.
    double Execute();
    // Maximised, Loading cleared, modally: the windows that work in pages.
    void ExecMaximised();

    // ---- binding ----
    // The row by id through a data set of the frame (missing rows made as BindCalculationRow says).
    void BindRowById(const QString& infoId, const QString& ownerId, int methodCode);
    // A row of the frame's own data set chosen by Select; a new row when none (its BeforePost fills
    // ID, IDM and PKIND, then NewRowDefaults) unless CreateWhenEmpty is false. Answers whether
    // the row was new.
    bool BindOwnRow(const QString& select, const QVariantList& params, bool createWhenEmpty = true);
    // The caller's data source; none disables the inputs.
    void BindSource(TDataSource* source);
    TDataSource* Source() const { return source_; }
    TDataSet* Data() const;
    TkvIBDataSet* OwnData() const { return own_.get(); }
    bool HasRow() const;

    // ---- the row's values ----
    double Value(const QString& column) const;   // 0 for NULL, no field or no row
    QString Text(const QString& column) const;
    void EditRow();
    void SetValue(const QString& column, double value);
    void ClearValue(const QString& column);
    // Posts when the row is being edited or inserted.
    void PostRow();
    // Display and edit formats of the bound fields.
    void SetFormat(const QStringList& columns, const QString& format);

    // ---- building the window ----
    QGridLayout* InputGrid() const { return inputs_; }
    QBoxLayout* FormulaBox() const { return formulas_; }
    // A row of the input grid: label, data edit on Column, unit.
    TKVDBEdit* AddEdit(const QString& objectName, const QString& label, const QString& column,
                       const QString& unit = QString(), bool readOnly = false, QGridLayout* grid = nullptr);
    // The label of an edit made by AddEdit.
    QLabel* CaptionOf(const QWidget* edit) const;
    // Rebinds the edit to another column of the source.
    void BindEdit(TKVDBEdit* edit, const QString& column);
    TMathLabel* AddFormula(const QString& objectName, const QString& caption);
    // A button beside the last line of the grid (the input grid by default).
    QToolButton* AddLineButton(const QString& objectName, const QString& text, std::function<void()> action,
                               QGridLayout* grid = nullptr);
    // A read-only line with a value no computation reads.
    QLineEdit* AddConstant(const QString& label, const QString& value, const QString& unit = QString(),
                           QGridLayout* grid = nullptr);
    // A button of the button bar before Ok and Cancel.
    QPushButton* AddButton(const QString& objectName, const QString& text, std::function<void()> action);
    QPushButton* CalcButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* NMDButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLineEdit* ZV_Edit = nullptr;
    QLineEdit* FormulaEdit = nullptr;   // the substance's chemical formula, when the window shows it
    QToolButton* ZVButton = nullptr;
    QMenu* ZVPopupMenu = nullptr;
    // Hides the print button; Ctrl+P still prints.
    void HidePrintButton();
    // Disables the calculation and every data edit.
    void DisableInputs();

    // ---- services ----
    // The missing inputs' lines under the heading; false (and the message) when any.
    bool CheckInputs(const QStringList& missing, const QString& heading = QStringLiteral("Для расчета необходимо указать:"),
                     const QString& caption = QStringLiteral("Сообщение..."));
    // The check lines under "Необходимо указать:" in a warning; false when any.
    bool WarnMissing(const QStringList& lines);
    // "Выйти без сохранения результата расчета?": Yes drops the owner's rows of this method and
    // closes the window; answers whether it did.
    bool ExitDroppingRows();
    // A page of Pages with an input grid of its own.
    static QGridLayout* AddInputPage(QTabWidget* pages, const QString& title);
    // "шаблоны/" Template of the module folder with the variables; the missing-template message.
    void PrintCalculation(const QString& templateName, const QStringList& variables);
    // Prints a result the row does not keep ("heldra_calc40416"): the window's caption, the result
    // as shown and its unit go to the report as variables.
    void PrintShownResult(const QString& result, const QString& unit);
    void OpenHelp(const QString& topic);
    void ShowSubstanceInfo(const QString& code);
    // A positive answer of the classifier library read as a number.
    std::optional<double> ReferenceNumber(const QString& code, const QString& conditions, int parameter, int qualifier);
    // Parameter 904: the formula text; empty when the library has none.
    QString ReferenceFormula(const QString& code, const QString& conditions);
    static bool HasReferenceData();
    // The first number of the parameters tried in turn, scaled; 0 when none answers.
    double ReferenceNumberOf(const QString& code, const QString& conditions,
                             std::initializer_list<std::pair<int, int>> parameters, double factor);
    // The substance's molar mass (kg/kmol) into Column unless the window is loading, and its
    // chemical formula into FormulaEdit.
    void FillMolarMass(const QString& code, const QString& column);
    // A value of an earlier calculation (0 when nothing was chosen).
    double PickFromArchive(int tag, const QString& kod = QString(), const QString& zvSign = QString());
    // The picked value into the column, posted.
    void PickValueInto(const QString& column, int tag, const QString& kod = QString(), const QString& zvSign = QString());

protected:
    // Ok, Cancel and the close box; each closes the window.
    virtual void OkExecute();
    virtual void CancelExecute();
    virtual void CloseBoxExecute() {}
    // The member's values of a new row of the own data set, after ID, IDM and PKIND.
    virtual void NewRowDefaults(TDataSet* data) {}
    // The substance popup's items: information and reference fill.
    virtual void SubstanceInfoExecute() {}
    virtual void ReferenceFillExecute() {}
    // Adds the substance line (name, button with the popup) to the top of the window.
    void AddSubstanceLine(const QString& label = QStringLiteral("Вещество:"), bool withFormula = true);
    // The Cancel value (-1 in most members; none: Result stays).
    std::optional<double> CancelValue = -1.0;
    // Enter in a data edit moves to the next control.
    bool EnterMovesFocus = true;
    // Enter in any other control moves on as well (instead of pressing the default button).
    bool EnterMovesFocusEverywhere = false;
    void SetReferenceFillText(const QString& text);
    // A button that drops down the documents on the Antoine constants.
    QToolButton* AddDocumentsButton(const QString& objectName);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void finish();

    TDataSource* source_ = nullptr;
    std::unique_ptr<TkvIBDataSet> own_;
    std::unique_ptr<TDataSource> ownSource_;
    QGridLayout* inputs_ = nullptr;
    QBoxLayout* formulas_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    QBoxLayout* top_ = nullptr;
    QAction* fillAction_ = nullptr;
    bool closing_ = false;
};

}   // namespace heldra

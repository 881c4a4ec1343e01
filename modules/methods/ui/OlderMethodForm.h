#pragma once
// The base of the older method windows: one calculation (enterprise, source NIZ, calculation NUM,
// the window's method code) whose inputs and results live in the method's own tables. It gives the
// header with the source and the calculation, the two tool bars, the totals per pollutant (PEC_IT)
// with their view and their transfer to the caller, the deletion of the focused grid's row, the
// method text and help; a method gives its inputs, calculation and report.

#include "modules/methods/core/OlderTotals.h"
#include "modules/methods/ui/ZadezDDEForm.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace methodbook {


class TOlderMethodForm : public QDialog
{
public:
    // helpName: the method's help file ("svarka", "metal", ...).
    TOlderMethodForm(QWidget* owner, int methodCode, int sourceNumber, int calculationNumber, const QString& helpName);
    ~TOlderMethodForm() override;

    const int MethodCode;
    const int SourceNumber;        // NIZ
    const int CalculationNumber;   // NUM

    TkvIBDataSet LIST1;   // the LISTMETODICS row of the calculation
    TkvIBDataSet LIST2;   // the NIZLIST row of the source
    TOlderTotals Totals;  // PEC_IT: the method sets its select

    QLabel* CaptionLabel;
    QLabel *NizLabel, *NizText, *IstLabel, *IstText;
    QToolBar* ToolBar1;   // help, reference books, classifiers, return
    QToolBar* ToolBar2;   // the actions of the calculation
    QAction *HelpAct, *ReturnAct, *DelAct, *RastetAct, *ZvAct, *PrintAct, *TransferAct, *MetodAct;
    QToolButton *SprButton, *KlButton;
    QMenu *SprMenu, *KlMenu;

    std::int64_t CalculationId() const;
    // The calculation key and LIST1.ID as the parameters of the method's queries.
    QVariantMap KeyParams() const;

    // The input rows and the column that must be filled for a row to be kept ("Назад", closing).
    TDataSet* InputRows = nullptr;
    QString InputKey = QStringLiteral("IDTP");
    // "Назад": a pending input row is deleted while its key column is empty, else posted; then the
    // window closes.
    void ReturnActExecute();

    // "Расчет": the method checks and calculates; false when a missing input stopped it.
    virtual bool Calculate() = 0;
    // "Результаты расчета": calculation and report.
    virtual void PrintReport() = 0;
    // Re-opens the totals with the calculation's parameters.
    virtual void OpenTotals();
    // "Перенос": the totals to the caller's callback.
    void TransferTotals();
    // "Выбросы ЗВ": the totals in the emissions view, made on first use.
    void ShowTotals();
    TZVView* ZvView() const { return zvView_; }
    // The box of a missing input: "     Внимание !" with an OK button.
    void ShowInputWarning(const QString& text);
    // Asks "Удалить запись?" and deletes the current row of the data set (when it has rows).
    void DeleteRow(TDataSet* dataSet);
    void UpdateActions();

protected:
    QVBoxLayout* Content;   // the method's panels, below the header

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPointer<TZVView> zvView_;
};

// A reference-book item of the method's "Справочники" menu: opens its book modally.
void AddReferenceItem(TOlderMethodForm* window, const QString& caption, std::function<void()> open);

}   // namespace methodbook

#pragma once
// The frame of the calculation windows without a site map: the window works on one calculation of
// one accident of the register (the accident model it shares with the map windows). Given an
// accident, its header is read-only and the window closes silently; without one it makes a new
// accident (or copies one), lets the user edit and pick its header, offers "Архив" and asks on
// closing whether to keep what it made. The members add their calculation panel, formula, check,
// result lines, print and help, and say where they differ from the frame (no archive, another
// answer of the entry, a row posted at once with its defaults).

#include "shared/data/AccidentCalc.h"

#include "shared/forms/VestraForm.h"

#include <QList>

#include <QPointer>
#include <QString>
#include <memory>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TDataSet;
class TDataSource;
class TKVDBEdit;
class TKVDBMemo;
class TkvIBDataSet;

namespace heldra {

// The header pickers of the calculation windows: the declaration scenario (cipher, plan and
// substance with it) and the substance of the accident; true when the header took a choice.
bool PickAccidentDeclaration(TDataSet& header);
bool PickAccidentSubstance(TDataSet& header);

class TAccidentWnd : public TVestraForm
{
    Q_OBJECT

public:
    ~TAccidentWnd() override;

    // The entry: binds (or makes, or copies) the accident, shows the window modally (or prints at
    // once in the module's print mode) and answers ResultText.
    QString Run(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

    QString& AccidentId;
    int& MethodCode;
    bool NewAccident = false;
    bool ArchiveChosen = false;

    TAccidentCalc& Accident() { return accident_; }
    const TAccidentCalc& Accident() const { return accident_; }
    TkvIBDataSet* HeaderData() const { return accident_.Header.get(); }
    TkvIBDataSet* RowData() const { return accident_.Row.get(); }
    TDataSource* RowSource() const { return rowSource_.get(); }
    TDataSource* HeaderSource() const { return headerSource_.get(); }
    double Value(const QString& column) const { return accident_.Value(column); }
    void SetValue(const QString& column, double value) { accident_.SetValue(column, value); }
    void PostRow() { accident_.PostRow(); }
    void SetFormat(const QStringList& columns, const QString& format) { accident_.SetFormat(columns, format); }

    // ---- actions ----
    void SaveAll();
    virtual void CalcActExecute();
    void PrintActExecute();
    void ShowArchActExecute();
    void CloseActExecute();
    void ShowBlastMatActExecute();
    void Sel01ActExecute();   // the declaration scenario of the accident
    void Sel02ActExecute();   // the substance of the accident

    QLineEdit* SignaEdit = nullptr;
    QLineEdit* SubstanceEdit = nullptr;
    TKVDBEdit* DateEdit = nullptr;
    TKVDBEdit* TimeEdit = nullptr;
    QLabel* TimeLabel = nullptr;
    TKVDBEdit* PlaceEdit = nullptr;
    TKVDBMemo* NoteEdit = nullptr;
    QPushButton* Sel01Button = nullptr;
    QPushButton* Sel02Button = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* InfoButton = nullptr;
    QPushButton* CalcButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* ArchButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* NMDButton = nullptr;
    QLabel* HintPanel = nullptr;

protected:
    TAccidentWnd(const QString& name, const QString& caption);

    // The calculation panel the members fill.
    QGridLayout* CalcGrid() const { return calc_; }
    QVBoxLayout* FormulaPanel() const { return formulas_; }
    TKVDBEdit* AddEdit(const QString& objectName, const QString& column, bool readOnly = false);

    // ---- what each member gives ----
    // Whether an accident of an object posts its row at once on opening.
    virtual bool PostsRowOfObject() const { return true; }
    // Whether a missing calculation row is inserted and posted with NewRowDefaults when the records
    // open (else it waits in insert state for the first save).
    virtual bool PostsNewRow() const { return false; }
    virtual void NewRowDefaults(TDataSet* row);
    // "Сохранить", "Архив" and the close question of a new accident.
    virtual bool HasArchive() const { return true; }
    virtual void ApplyConfiguration() = 0;
    // The check lines of the inputs; none computes.
    virtual QStringList CheckParams() { return {}; }
    // Whether a refused calculation still rewrites the result lines from the stored values.
    virtual bool DescribesRefusals() const { return false; }
    // Computes into the row being edited.
    virtual void Compute() = 0;
    virtual QString DescriptorName() const = 0;
    // The result line's unit and the row's column it shows.
    virtual QString DescriptorUnit() const { return QStringLiteral("т"); }
    virtual QString ResultColumn() const { return QStringLiteral("M"); }
    // The result lines of the register: one by default, of ResultColumn.
    virtual QList<TResultLine> ResultLines() const;
    // The mode Run's answer carries after "Архив" (1000 more above method code 1000).
    virtual int ArchiveMode() const { return 4; }
    // The accident id, followed by ";" MethodCode and ArchiveMode after "Архив".
    virtual QString ResultText() const;
    virtual QString TemplateName() const = 0;
    virtual QStringList PrintVariables() const = 0;
    // The data set the template reads as HELDRA_INFO (the calculation row unless the member says).
    virtual TDataSet* PrintData();
    // Posts the row before printing.
    virtual bool PostsBeforePrint() const { return true; }
    virtual QString HelpTopic() const = 0;
    virtual QString DocumentTopic() const = 0;
    // The help actions: 0 "Помощь", 1 "Нормативная документация".
    virtual void HelpActExecute(int tag);
    // "Расчет не выполнен:" and the check's lines in the warning box.
    void WarnNotCalculated(const QStringList& lines);
    // Fills the body of the window under the header: the member's pages.
    void SetBody(QWidget* body);

    virtual void AddDescriptor();
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openAccident(const QString& accidentId, const QString& copyFromId);
    void UpdateData();
    void showHeaderNames();
    bool confirmClose();

    TAccidentCalc accident_;
    std::unique_ptr<TDataSource> headerSource_;
    std::unique_ptr<TDataSource> rowSource_;
    QGridLayout* calc_ = nullptr;
    QVBoxLayout* formulas_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    bool leaving_ = false;
};

}   // namespace heldra

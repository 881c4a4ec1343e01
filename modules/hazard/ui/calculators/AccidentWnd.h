#pragma once
// The frame of the calculator windows that are accidents of the register in their own right: the
// window works on an accident header (HELDRA_FAILURE) and one calculation row of its method under
// it. Given an accident, its header is read-only and the window closes silently; without one it
// makes a new accident (or copies one), lets the user edit and pick its header, offers "Архив" and
// asks on closing whether to keep what it made. The members add their calculation panel, formula,
// check, descriptor, print and help.

#include "shared/forms/VestraForm.h"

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

class TAccidentWnd : public TVestraForm
{
    Q_OBJECT

public:
    ~TAccidentWnd() override;

    // The entry: binds (or makes, or copies) the accident, shows the window modally (or prints at
    // once in the module's print mode) and answers the accident id, followed by ";" MethodCode and
    // ArchiveMode (4 unless the member says otherwise; 1000 more above code 1000) when the user left
    // through "Архив".
    QString Run(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

    QString AccidentId;
    int MethodCode = 0;
    bool NewAccident = false;
    bool ArchiveChosen = false;

    TkvIBDataSet* HeaderData() const { return header_.get(); }
    TkvIBDataSet* RowData() const { return row_.get(); }
    TDataSource* RowSource() const { return rowSource_.get(); }
    double Value(const QString& column) const;
    void SetValue(const QString& column, double value);
    void PostRow();
    void SetFormat(const QStringList& columns, const QString& format);

    // ---- actions ----
    void SaveAll();
    void CalcActExecute();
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
    virtual void ApplyConfiguration() = 0;
    // The check lines of the inputs; none computes.
    virtual QStringList CheckParams() { return {}; }
    // Computes into the row being edited.
    virtual void Compute() = 0;
    virtual QString DescriptorName() const = 0;
    // The result line's unit and the row's column it shows.
    virtual QString DescriptorUnit() const { return QStringLiteral("т"); }
    virtual QString ResultColumn() const { return QStringLiteral("M"); }
    // The mode Run's answer carries after "Архив" (1000 more above method code 1000).
    virtual int ArchiveMode() const { return 4; }
    virtual QString TemplateName() const = 0;
    virtual QStringList PrintVariables() const = 0;
    // The data set the template reads as HELDRA_INFO (the calculation row unless the member says).
    virtual TDataSet* PrintData();
    // Posts the row before printing.
    virtual bool PostsBeforePrint() const { return true; }
    virtual QString HelpTopic() const = 0;
    virtual QString DocumentTopic() const = 0;

    void AddDescriptor();
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openAccident(const QString& accidentId, const QString& copyFromId);
    void copyAccident(const QString& sourceId);
    void UpdateData();
    void showHeaderNames();
    bool confirmClose();

    std::unique_ptr<TkvIBDataSet> header_;
    std::unique_ptr<TkvIBDataSet> row_;
    std::unique_ptr<TDataSource> headerSource_;
    std::unique_ptr<TDataSource> rowSource_;
    QGridLayout* calc_ = nullptr;
    QVBoxLayout* formulas_ = nullptr;
    bool leaving_ = false;
};

}   // namespace heldra

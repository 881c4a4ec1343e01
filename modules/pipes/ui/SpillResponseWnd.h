#pragma once
// The frame of the oil-spill response windows: a calculation window whose help pages are those of
// the normative documents' help file, without rows of its own to add or delete, whose print is one
// report of the record (PID) and the window's lines.

#include "modules/pipes/ui/PipeCalcWnd.h"

#include <QList>
#include <QPair>
#include <QStringList>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QToolButton;
class TMathLabel;

namespace pipes {

class TSpillResponseWnd : public TPipeCalcWnd
{
    Q_OBJECT

public:
    virtual void CalckActExecute() = 0;
    virtual void PrintActExecute();

    // The report's template under the module folder and its variables: PID and the others given.
    QString TemplatePath(const QString& file) const;
    QString ReportParams(const QStringList& variables) const;
    // The template and the lines _Стр01, _Стр02, ... of "Печать".
    virtual QString TemplateFile() const = 0;
    virtual QStringList PrintLines() const = 0;

    // A parameter row column as its edit shows it (the field's display format).
    QString Text(const QString& column) const;

    QAction* NMDAct = nullptr;

protected:
    TSpillResponseWnd(const QString& name, const QString& caption, int methodCode, const QString& recordId,
                      const QString& paramRowId, const QString& nmdCaption, QWidget* parent);

    QString HelpFile() const override { return QStringLiteral("failure_nmd.chm"); }
    // The page of the normative documents' action; by default the method's.
    virtual QString NmdPage() const { return MethodPage(); }
    // A small help button opening a page of the help file.
    QToolButton* HelpButton(QWidget* parent, const QString& name, const QString& page);
    void Opened() override;

    // Values a new parameter row starts with besides the frame's.
    void SetNewRowValues(const QList<QPair<QString, double>>& values);
    // A word-wrapped line of text added to the layout.
    static QLabel* AddText(QBoxLayout* layout, QWidget* parent, const QString& text);
    // A formula caption in the formula notation.
    static TMathLabel* Formula(QWidget* parent, const QString& caption);
    // "caption" and the parameter row's edit of the column in the next line of the grid.
    TKVDBEdit* AddParamLine(QGridLayout* grid, const QString& caption, const QString& column, bool readOnly);
    // Prints the variables through the template: a missing template is reported and prints nothing,
    // an error of the print (Prepare's too) shows its message; Cleanup runs after either.
    void PrintReport(const QString& file, const QStringList& variables, const std::function<void()>& prepare = {},
                     const std::function<void()>& cleanup = {});
    // A warning box of the window.
    void Warn(const QString& text);
    // Puts the parameter row into edit, runs the change and posts it.
    void EditParams(const std::function<void()>& change);
    // Sets the column to the value, or clears it when there is none.
    void SetOptional(const QString& column, const std::optional<double>& value);
};

}   // namespace pipes

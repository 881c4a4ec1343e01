#pragma once
// Picking a coded value from a list: the drop-down list grid over a reference data set, which finds
// the edited record's current value, and on a choice writes the chosen row's value into the edited
// record; and the base of the windows that hold such a list.

#include "shared/grids/DBLocateGrid.h"

#include <QDialog>
#include <QPointer>
#include <utility>

// The window a drop-down list lives on. Descendants switch their list between read-only and
// editable in SetEditable.
class TLookupForm : public QDialog
{
    Q_OBJECT

public:
    explicit TLookupForm(QWidget* parent = nullptr);

    bool Editable() const { return editable_; }
    virtual void SetEditable(bool value) { editable_ = value; }

private:
    bool editable_ = false;
};

class TLookupList : public TDBLocateGrid
{
    Q_OBJECT

public:
    explicit TLookupList(QWidget* owner = nullptr);

    // "TARGET,SOURCE" (or "TARGET;SOURCE"): the field of the edited record that receives the value
    // and the field of the list's own data set that supplies it. A single name names only the
    // target.
    QString FieldPair;
    // The edited record's data source.
    TDataSource* TargetSource = nullptr;

    // Looked up by name on each call: the data sets make their fields anew on each opening.
    TField* TargetField() const;
    TField* SourceField() const;
    QWidget* CallingEdit() const { return edit_; }
    TField* DisplayField() const { return displayField_; }
    QString StartText() const { return startText_; }

    // Field names separated by ";": the list shows one column for each, in that order.
    QString DisplayFields() const { return displayFields_; }
    void SetDisplayFields(const QString& names);
    // Comma text: the N-th item is the centred title of the N-th column; empty: blank titles.
    QString Titles() const { return titles_; }
    void SetTitles(const QString& commaText);

    // Opens the list for the calling control (an edit, or a grid's cell editor) that shows field,
    // on the row of the target's current value, or continuing the user's typed startText.
    void DropDown(QWidget* edit, TField* field, const QString& startText);
    // Closes the list; with accept, first writes the current row's value into the edited record.
    virtual void CloseUp(bool accept);
    // Writes NULL into the edited record and closes the list.
    void ClearValue();
    // The last column takes the width the others leave.
    void StretchLastColumn();

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TDataSet* targetDataSet() const;
    // FieldPair's target and source names; no source without a separator.
    std::pair<QString, QString> fieldNames() const;
    void showList();
    void fitHeight();
    void placeUnder(const QWidget* control);
    void takeValue();
    void returnFocus();

    QPointer<QWidget> edit_;
    TField* displayField_ = nullptr;
    QString startText_;
    bool clear_ = false;
    QString displayFields_;
    QString titles_ = QStringLiteral(" ");
};

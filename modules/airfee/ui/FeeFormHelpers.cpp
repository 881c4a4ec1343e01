/*
 * Gives the fee windows shared helpers for reading optional field values, testing for an edit
 * state, building read-only edits and holding a wait cursor for a scope.
 */
#include "modules/airfee/ui/FeeFormHelpers.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QApplication>
#include <QLineEdit>

namespace emissionfee {

// An empty field gives nullopt, not 0.0, so the caller can tell a missing value from an entered
// zero.
TOptional FieldValue(TDataSet* dataSet, const char* name)
{
    TField* field = dataSet->FieldByName(QLatin1String(name));
    return field->IsNull() ? std::nullopt : TOptional(field->AsFloat());
}

bool Editing(const TDataSet* data)
{
    return data->State() == dsEdit || data->State() == dsInsert;
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int width)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

TWaitCursor::TWaitCursor()
{
    // Qt stacks override cursors, so these objects may be nested as long as each push has its pop
    // in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

}   // namespace emissionfee

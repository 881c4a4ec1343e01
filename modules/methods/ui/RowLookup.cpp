/*
 * Puts a label and a combo box on one layout line and stores what the user picks in a column of
 * the form's row. Fill reads the reference rows and shows them, and Choose uses one index for both
 * the box and Rows, so the two must keep the same order. A choice is written to the column and
 * posted before Changed is called.
 */
#include "modules/methods/ui/RowLookup.h"

#include "modules/methods/ui/MethodRowForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace methodbook {

TRowLookup::TRowLookup(TMethodRowForm* form, QGridLayout* layout, int line, const QString& label, const QString& key,
                       const QString& column)
    : Box(new QComboBox(form)), form_(form), key_(key), column_(column)
{
    Box->setObjectName(column + QStringLiteral("Lookup"));
    Box->setMinimumContentsLength(24);
    layout->addWidget(new QLabel(label, form), line, 0);
    layout->addWidget(Box, line, 1);
    // Qt emits activated only for a user's choice, so setCurrentIndex inside Choose does not start
    // it again.
    QObject::connect(Box, &QComboBox::activated, form, [this](int index) { form_->Guarded([&] { Choose(index); }); });
}

void TRowLookup::Fill(const QString& sql, const QVariantList& params)
{
    Rows = TMethodRowForm::QueryRows(sql, params);
    Show();
}

void TRowLookup::Show()
{
    form_->FillBox(Box, Rows, key_, column_);
}

const QVariantMap* TRowLookup::Chosen() const
{
    return TMethodRowForm::ChosenRow(Box, Rows);
}

double TRowLookup::Of(const QString& name) const
{
    const QVariantMap* row = Chosen();
    return row ? row->value(name).toDouble() : 0;
}

QString TRowLookup::Name() const
{
    const QVariantMap* row = Chosen();
    return row ? row->value(QStringLiteral("NAME")).toString() : QString();
}

void TRowLookup::Choose(int index)
{
    // Qt uses -1 for no selection; with three rows, indexes 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(Rows.size()))
        return;
    Box->setCurrentIndex(index);
    form_->SetValue(column_, Rows[index].value(key_).toDouble());
    form_->PostRow();
    if (Changed)
        Changed();
}

QComboBox* AddValueBox(TMethodRowForm* form, QGridLayout* layout, int line, const QString& label, const QString& column,
                       const QStringList& items, std::function<double(int)> valueOf)
{
    auto* box = new QComboBox(form);
    box->setObjectName(column + QStringLiteral("Box"));
    box->addItems(items);
    layout->addWidget(new QLabel(label, form), line, 0);
    layout->addWidget(box, line, 1);
    // The function is moved into the handler because it is needed after this call returns.
    QObject::connect(box, &QComboBox::activated, form, [form, column, valueOf = std::move(valueOf)](int item) {
        form->Guarded([&] {
            form->SetValue(column, valueOf(item));
            form->PostRow();
        });
    });
    return box;
}

}   // namespace methodbook

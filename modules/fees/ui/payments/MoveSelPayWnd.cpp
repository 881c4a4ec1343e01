/*
 * Marks rows of an already open payment list and replaces the payer details in the marked ones.
 * The marks are a list of row IDs, filled in bulk by MarkRows or one at a time by ToggleMark, and
 * drawn in bold by the grid. Replace hands that list and the ticked values to ReplaceInMarkedRows
 * and notes success in Result, which ShowMoveSelectedPayments returns after the window closes. The
 * dataset belongs to the caller and is shared with it, so moving through the rows here moves the
 * caller's cursor as well.
 */
#include "modules/fees/ui/payments/MoveSelPayWnd.h"

#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/forms/FormControls.h"

#include "platform/ui/MessageBoxes.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace feecalc {

// Keeps a bare pointer to the source's dataset, so the source must be non-null and outlive the
// window; ShowMoveSelectedPayments checks the first.
TMoveSelPayWnd::TMoveSelPayWnd(QWidget* owner, TDataSource* source) : TVestraForm(owner), rows_(source->DataSet())
{
    setObjectName(QStringLiteral("MoveSelPayWnd"));
    setWindowTitle(QStringLiteral("Перенос выбранных платежей"));
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QGridLayout;
    layout->addLayout(controls);
    ValueEdit = Named(new QLineEdit(this), "ValueEdit");
    FieldBox = Named(new QComboBox(this), "FieldBox");
    FieldBox->addItems({QStringLiteral("Назначение"), QStringLiteral("Плательщик")});
    FieldBox->setCurrentIndex(1);
    FieldBox->setEnabled(false);   // the name is the one field searched
    KindBox = Named(new QComboBox(this), "KindBox");
    // The order of these items is the order of the kinds array in MarkRows; change both together.
    KindBox->addItems({QStringLiteral("Поступлений"), QStringLiteral("Начислений"), QStringLiteral("Всех")});
    MarkButton = Named(new QPushButton(QStringLiteral("Отметить"), this), "MarkButton");
    controls->addWidget(new QLabel(QStringLiteral("Отбор по значению:"), this), 0, 0);
    controls->addWidget(ValueEdit, 0, 1);
    controls->addWidget(new QLabel(QStringLiteral("в поле"), this), 0, 2);
    controls->addWidget(FieldBox, 0, 3);
    controls->addWidget(new QLabel(QStringLiteral("среди:"), this), 0, 4);
    controls->addWidget(KindBox, 0, 5);
    controls->addWidget(MarkButton, 0, 6);
    controls->addWidget(new QLabel(QStringLiteral("Заменить у отмеченных:"), this), 1, 0);
    // Builds one tick box with its edit field side by side in the second row, which is why the
    // calls step by two columns. The members are passed by reference because the lambda creates
    // the widgets and assigns them. A field can be typed in only while its box is ticked.
    const auto replacement = [&](QCheckBox*& box, QLineEdit*& edit, const char* boxName, const char* editName,
                                 const QString& caption, int column) {
        box = Named(new QCheckBox(caption, this), boxName);
        edit = Named(new QLineEdit(this), editName);
        edit->setEnabled(false);
        connect(box, &QCheckBox::toggled, edit, &QWidget::setEnabled);
        controls->addWidget(box, 1, column);
        controls->addWidget(edit, 1, column + 1);
    };
    replacement(InnBox, InnEdit, "InnBox", "InnEdit", QStringLiteral("ИНН на"), 1);
    replacement(KppBox, KppEdit, "KppBox", "KppEdit", QStringLiteral("КПП на"), 3);
    replacement(NameBox, NameEdit, "NameBox", "NameEdit", QStringLiteral("Плательщика на"), 5);
    ReplaceButton = Named(new QPushButton(QStringLiteral("Заменить"), this), "ReplaceButton");
    controls->addWidget(ReplaceButton, 1, 7);

    Grid = Named(new TKVGrid(this), "Grid");
    Grid->ReadOnly = true;
    AddLedgerColumns(Grid);
    Grid->SetDataSource(source);
    // the marked rows stand out
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor&, bool) {
        // Looks up the ID of the row being drawn, so a change to Marks shows only after a repaint.
        font.setBold(Marks.contains(rows_->FieldByName(QStringLiteral("ID"))->AsString()));
    };
    Grid->OnDblClick = [this](QObject*) { ToggleMark(); };
    layout->addWidget(Grid, 1);
    ExitButton = Named(new QPushButton(QStringLiteral("Выход"), this), "ExitButton");
    layout->addWidget(ExitButton, 0, Qt::AlignRight);

    connect(MarkButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { MarkRows(); }));
    connect(ReplaceButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { Replace(); }));
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies ID, name and debit turnover of each row into a plain list and lets MarkRowsByName choose.
// The result replaces Marks, so marks set by hand before are dropped.
void TMoveSelPayWnd::MarkRows()
{
    QList<TMoveRow> rows;
    const QString current = rows_->FieldByName(QStringLiteral("ID"))->AsString();
    // The grid is detached during the walk, and the cursor is put back on the remembered row
    // before it is attached again; otherwise the grid would scroll through the whole list.
    rows_->DisableControls();
    for (rows_->First(); !rows_->Eof(); rows_->Next())
        rows.append({rows_->FieldByName(QStringLiteral("ID"))->AsString(),
                     rows_->FieldByName(QStringLiteral("NAME"))->AsString(),
                     rows_->FieldByName(QStringLiteral("DTURNS"))->AsInteger()});
    rows_->Locate(QStringLiteral("ID"), current, TLocateOptions());
    rows_->EnableControls();
    const TMoveKind kinds[] = {TMoveKind::Payments, TMoveKind::Accruals, TMoveKind::All};
    // The bounds turn an index of -1 (no selection) into 0, which stands for payments.
    Marks = MarkRowsByName(rows, ValueEdit->text(), kinds[qBound(0, KindBox->currentIndex(), 2)]);
    Grid->viewport()->update();
}

void TMoveSelPayWnd::ToggleMark()
{
    const QString id = rows_->FieldByName(QStringLiteral("ID"))->AsString();
    // A row without an ID could not be found again by the replacement, so it is not marked.
    if (id.isEmpty())
        return;
    if (!Marks.removeOne(id))
        Marks.append(id);
    Grid->viewport()->update();
}

void TMoveSelPayWnd::Replace()
{
    // The values are matched to the members by position: three flags, then three texts, both in
    // the order INN, KPP, name. A swap within a group would still compile.
    const TPayerReplacement replacement{InnBox->isChecked(), KppBox->isChecked(), NameBox->isChecked(),
                                        InnEdit->text(),     KppEdit->text(),     NameEdit->text()};
    // On refusal no completion message appears and Result keeps its value, so an earlier
    // successful replacement in the same window is still reported.
    if (!ReplaceInMarkedRows(Marks, replacement))
        return;
    Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."), QStringLiteral("Обработка завершена"));
    Result = 1;
}

int ShowMoveSelectedPayments(TDataSource* source)
{
    if (!source || !source->DataSet())
        return 0;
    TMoveSelPayWnd window(nullptr, source);
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    // Result is read instead of the dialog code, because "Выход" rejects the dialog even after a
    // replacement.
    return window.Result;
}

}   // namespace feecalc

#include "outside/catlib/ClassifierDialog.h"

#include "outside/catlib/ClassifierCaptions.h"

#include "platform/host/WindowHandle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

TClassifierDialog::TClassifierDialog(const TClassifierRows& classifier, bool many, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ClassifierDialog"));
    setWindowTitle(ClassifierTitle(classifier.TableName));
    resize(640, 420);

    model_ = new QStandardItemModel(static_cast<int>(classifier.Rows.size()), classifier.Columns.size(), this);
    QStringList headings;
    for (int column = 0; column < classifier.Columns.size(); ++column)
        headings << ClassifierColumnCaption(classifier.Columns[column], column == classifier.KeyColumn);
    model_->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < static_cast<int>(classifier.Rows.size()); ++row)
        for (int column = 0; column < classifier.Columns.size(); ++column) {
            auto* item = new QStandardItem(classifier.Rows[row].value(column));
            item->setEditable(false);
            model_->setItem(row, column, item);
        }
    rows_ = new QSortFilterProxyModel(this);
    rows_->setSourceModel(model_);
    rows_->setFilterKeyColumn(-1);
    rows_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto* filterLabel = new QLabel(QStringLiteral("Поиск:"), this);
    FilterEdit = new QLineEdit(this);
    FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(rows_);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(many ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    for (int column = 0; column < headings.size(); ++column)
        Grid->setColumnHidden(column, headings[column].isEmpty());
    Grid->resizeColumnsToContents();
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->hide();
    OkButton = new QPushButton(QStringLiteral("Выбрать"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    connect(FilterEdit, &QLineEdit::textChanged, rows_, &QSortFilterProxyModel::setFilterFixedString);
    connect(Grid, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* search = new QHBoxLayout;
    search->addWidget(filterLabel);
    search->addWidget(FilterEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
}

void TClassifierDialog::SetFilterText(const QString& text)
{
    FilterEdit->setText(text);
}

void TClassifierDialog::SetCurrentRow(int row)
{
    const QModelIndex index = rows_->mapFromSource(model_->index(row, 0));
    if (!index.isValid())
        return;
    Grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Grid->scrollTo(index);
}

void TClassifierDialog::SelectRows(const QList<int>& rows)
{
    for (const int row : rows)
        if (const QModelIndex index = rows_->mapFromSource(model_->index(row, 0)); index.isValid())
            Grid->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QList<int> TClassifierDialog::ChosenRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : Grid->selectionModel()->selectedRows())
        rows << rows_->mapToSource(index).row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

TClassifierPicker::TChooser InteractiveChooser()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return {};
    return [](const TClassifierRows& classifier, const QString& filter, const QList<int>& startRows, bool many) {
        TClassifierDialog dialog(classifier, many, ApplicationWindow());
        dialog.SetFilterText(filter);
        dialog.SetCurrentRow(startRows.value(0, -1));
        if (many)
            dialog.SelectRows(startRows);
        return dialog.exec() == QDialog::Accepted ? dialog.ChosenRows() : QList<int>();
    };
}

void ShowClassifierError(const QString& text)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(ApplicationWindow(), QStringLiteral("Ошибка"), text);
    else
        qWarning("%s", qUtf8Printable(text));
}

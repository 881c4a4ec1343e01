#pragma once
// The building blocks of the application window's pages: buttons, form rows of bound edits and
// memos, titled groups, lists with their tool bars, grids of named columns and scrolled pages.

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

class QFormLayout;
class QGroupBox;
class QToolButton;
class QWidget;
class TDataSource;
class TDBEdit;
class TKVDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace impactreg {

QToolButton* Button(QWidget* parent, const char* name, const QString& caption = QStringLiteral("..."));
// The select's parameter takes the value when the select has it.
void SetSelectParam(TkvIBDataSet* data, const char* name, const QVariant& value);
// A row of a form: an edit of the field with its buttons after it.
TDBEdit* EditRow(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                 std::initializer_list<QWidget*> buttons = {}, bool readOnly = false);
TKVDBMemo* MemoRow(QFormLayout* form, TDataSource* source, const char* field, const QString& caption);
QGroupBox* Group(QWidget* parent, const QString& caption, QFormLayout*& form);
// A list with its tool bar above it.
QWidget* ListPanel(QWidget* parent, const QString& caption, TKVGrid* grid, std::initializer_list<QToolButton*> buttons);
TKVGrid* Grid(const char* name, TDataSource* source, std::initializer_list<std::pair<const char*, const char*>> columns);
// A button of a list's tool bar shown or hidden (through its tool bar action).
void SetBarButtonVisible(QToolButton* button, bool visible);
// The page shows the content in a scroll area; returns the content.
QWidget* Scrolled(QWidget* page, QWidget* content);

}   // namespace impactreg

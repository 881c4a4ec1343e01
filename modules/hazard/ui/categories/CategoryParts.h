#pragma once
// What the category windows of premises and buildings share: the page with the stored category of
// an object, its description and the note of its criterion; the object's HELDRA_ADDONS row; the
// bold caption path and the tool buttons.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QBoxLayout;
class QComboBox;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TDBLocateGrid;
class TkvIBDataSet;

namespace heldra {

class TCategoryPage final : public QWidget
{
    Q_OBJECT

public:
    // Items: the category list; Description: the lines of an item (from 0, -1 for none); Label
    // prefix: a label under the list shows it with the chosen item (none when empty).
    TCategoryPage(const QStringList& items, std::function<QStringList(int)> description, const QString& labelPrefix);

    // The category (OBJPARI 15) and the note (OBJPARS 16) of the object under the parameter type.
    void Load(const QString& objectId, int parType);
    // Item Category-1 (none for 0 or any other value) with its description and label.
    void Select(int category);
    void ShowDescription(int index);

    // The user chose an item in the list; the description is shown already.
    std::function<void(int index)> OnChoose;

    QComboBox* ComboBox = nullptr;
    QLabel* CatLabel = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPlainTextEdit* NoteMemo = nullptr;

private:
    std::function<QStringList(int)> description_;
    QString labelPrefix_;
};

// The object's HELDRA_ADDONS row as a data set that posts each edit (the first post gives the row
// its id and owner) and commits; open.
std::unique_ptr<TkvIBDataSet> OpenObjectAddons(const QString& objectId);

// The caption path in bold.
QLabel* NewCaptionLabel(const QString& caption, QWidget* parent);
// A tool button of the window's bar running the action with its errors shown.
QToolButton* AddToolButton(QWidget* window, QBoxLayout* bar, const char* name, const char* text, std::function<void()> action);

// The message box with the caption "Ошибка...".
void ShowCategoryError(QWidget* window, const QString& text);
// The template's path in the module's templates folder; empty, after "Отсутствует шаблон " and the
// path, when the file is missing.
QString ExistingTemplate(QWidget* window, const QString& name);

// The column takes the width the grid's other columns leave (at least MinWidth), whenever the grid
// is resized.
void FitColumnOnResize(TDBLocateGrid* grid, int column, int minWidth);
// Maximises the window, frees the wait form and prints in the module's print mode, else shows the
// window modally.
void RunCategoryWindow(QDialog& window, QPointer<QWidget>& waitForm, const std::function<void()>& print);

}   // namespace heldra

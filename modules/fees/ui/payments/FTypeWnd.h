#pragma once
// "Категории природопользователей": the reference book of payer categories (PAYMENT_KIND) to browse
// and edit, to pick one category or to mark several for a filter. Each category has a code, a name,
// a group 1 to 4, the colours payer lists paint it in and whether its sums count in totals.

#include "shared/forms/VestraForm.h"

#include <QColor>

class QAction;
class QMenu;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace feecalc {

// The codes marked in the reference book; the payer list by category owns the list while it is
// open and is the only caller of the mark mode. None otherwise.
extern QStringList* MarkedCategories;

// The choice "По списку категорий" of the mark mode.
inline constexpr int MarkedCategoriesChoice = -999;

// A stored category colour: the decimal value of a Windows colour (red in the low byte) or three
// decimal components "red,green,blue"; invalid for an empty text.
QColor CategoryColor(const QString& text);

class TFTypeWnd : public TVestraForm
{
    Q_OBJECT

public:
    TFTypeWnd(QWidget* owner, bool markMode);

    TkvIBDataSet* Kinds;
    TDataSource* KindsSource;
    TKVGrid* Grid;
    QAction* ChooseAct;
    QAction* AddAct;
    QAction* DelAct;
    QAction* IncludeAct;   // "Включать" / "Исключать"
    QAction* MarkAct;
    QAction* BackColorAct;
    QAction* FontColorAct;
    QAction* CloseAct;
    QMenu* GroupMenu;

    // -1 until "Выбор".
    int ChosenCode = -1;
    bool MarkMode = false;

    // Opens the list and goes to the category (stays on the first row when there is none).
    void OpenKinds(int categoryId);
    void Choose();
    void AddKind();
    void DeleteKind();
    void ToggleNotCount();
    void ToggleMark();
    bool IsMarked(const QString& id) const;
    // GRP of the current row (nothing on a row without ID); posted.
    void SetGroup(int group);
    // COLOR (background) or FONTCOLOR of the current row as its decimal value; posted.
    void SetRowColor(bool background, const QColor& colour);
    // The toggle's caption and picture for the current row.
    void UpdateIncludeAction(bool afterScroll);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void askColor(bool background);
    void fitNameColumn();
};

// Opens the reference book on the category; "Выбор" is offered unless the category is -1. Answers
// -1 without a choice, -999 when codes are marked in the mark mode, else the chosen code.
int SelectPayerCategory(int categoryId, bool markMode);

}   // namespace feecalc

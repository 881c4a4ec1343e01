/*
 * Joins the report grid to the search helper locate_, which works on the grid and reaches the
 * search box through the private ISearchBox methods. Key events go to the search before the grid,
 * whereas mouse events and leaving the grid are handled by the grid first. Saving and loading
 * extend the base grid's XML with the search settings.
 */
#include "report/grid/ui/LocateGrid.h"

#include <QKeyEvent>
#include <QLineEdit>

TLocateGrid::TLocateGrid(QWidget* owner) : TCustomRepGrid(owner) {}

void TLocateGrid::CreateSearchBox()
{
    QWidget* form = window();
    QWidget* box = LocLabelName().isEmpty() ? nullptr : form->findChild<QWidget*>(LocLabelName());
    if (!box) {
        box = new QLineEdit(form);
        box->resize(box->sizeHint());
    }
    // ShowUnder positions the box in its parent's coordinates, so a control found deeper in the
    // form is moved up to the form itself. Reparenting hides a widget; ShowUnder shows it again.
    if (box->parentWidget() != form)
        box->setParent(form);
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setFrame(true);
    }
    searchBox_ = box;
}

QString TLocateGrid::Text() const
{
    // Going through the property lets a control other than a line edit serve, a QLabel for
    // instance.
    return searchBox_ ? searchBox_->property("text").toString() : QString();
}

void TLocateGrid::SetText(const QString& text)
{
    if (searchBox_)
        searchBox_->setProperty("text", text);
}

void TLocateGrid::ShowUnder(int col)
{
    if (!searchBox_)
        return;
    QWidget* form = searchBox_->parentWidget();
    const QRect header = CellBounds(col, 0);
    const int left = viewport()->mapTo(form, header.topLeft()).x();
    // With the grid's bottom at 500 in a form 510 high and a box 22 high, the top is the smaller
    // of 496 and 488, so 488.
    const int height = searchBox_->height();
    // the box stays inside the form
    const int top = qMin(mapTo(form, QPoint(0, this->height())).y() - 4, form->height() - height);
    searchBox_->setGeometry(left, top, header.width(), height);
    searchBox_->show();
    searchBox_->raise();
}

void TLocateGrid::Hide()
{
    if (searchBox_)
        searchBox_->hide();
}

void TLocateGrid::GridKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    locate_.KeyDown(key, shift);
    TCustomRepGrid::GridKeyDown(key, shift);
}

void TLocateGrid::GridChar(QChar& ch)
{
    locate_.KeyPress(ch);
    // A character that is null after the search has handled it stops here and does not reach the
    // grid.
    if (!ch.isNull())
        TCustomRepGrid::GridChar(ch);
}

void TLocateGrid::keyReleaseEvent(QKeyEvent* event)
{
    locate_.KeyUp();
    TCustomRepGrid::keyReleaseEvent(event);
}

void TLocateGrid::MouseDown(QPoint point, Qt::KeyboardModifiers shift, bool doubleClick)
{
    TCustomRepGrid::MouseDown(point, shift, doubleClick);
    locate_.MouseDown(point, doubleClick);
}

void TLocateGrid::MouseMove(QPoint point)
{
    TCustomRepGrid::MouseMove(point);
    locate_.MouseMove(point);
}

void TLocateGrid::MouseUp(QPoint point)
{
    TCustomRepGrid::MouseUp(point);
    locate_.MouseUp(point);
}

void TLocateGrid::GridExit()
{
    TCustomRepGrid::GridExit();
    locate_.HideSearchBox();
}

QString TLocateGrid::GetSectionName() const
{
    return QStringLiteral("LocateGrid");
}

void TLocateGrid::WriteGridXml(QStringList& lines) const
{
    TCustomRepGrid::WriteGridXml(lines);
    locate_.WriteXml(lines);
}

bool TLocateGrid::StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    // The search elements are merely recognised here; their text is handed to locate_ in
    // EndElement.
    return TCustomRepGrid::StartElement(document, name, attributes) || TRepGridLocate::IsOwnElement(name);
}

bool TLocateGrid::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    return TCustomRepGrid::EndElement(document, name, text) || locate_.EndElement(name, text);
}

void TLocateGrid::Assign(const TRepGridEditing& source)
{
    TCustomRepGrid::Assign(source);
    // The source may be another kind of grid, which has no Find to copy. LocLabelName is not
    // copied here.
    if (const auto* locateGrid = dynamic_cast<const TLocateGrid*>(&source))
        SetFind(locateGrid->Find());
}

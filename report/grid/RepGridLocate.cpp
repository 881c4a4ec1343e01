#include "report/grid/RepGridLocate.h"

#include "report/grid/XmlValues.h"

#include "platform/text/XmlText.h"

namespace {

bool IsModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

TRepGridLocate::TRepGridLocate(TRepGridInteraction& grid, ISearchBox& box) : grid_(grid), box_(box) {}

bool TRepGridLocate::Matches(int col, int row, const QString& wanted)
{
    return grid_.GetEditorText(col, row).toUpper().startsWith(wanted);
}

bool TRepGridLocate::Search(int col, const QString& text, int step, bool forward)
{
    const QString wanted = text.toUpper();
    if (wanted.isEmpty())
        return false;
    const int start = forward ? grid_.CurrentRow + step : grid_.CurrentRow - step;
    const int first = grid_.FixedRows();
    const int last = grid_.RowCount() - 1;
    int found = -1;
    if (forward) {
        for (int row = start; found < 0 && row <= last; ++row)
            if (Matches(col, row, wanted))
                found = row;
        for (int row = first; found < 0 && row < start; ++row)
            if (Matches(col, row, wanted))
                found = row;
    } else {
        for (int row = start; found < 0 && row >= first; --row)
            if (Matches(col, row, wanted))
                found = row;
        for (int row = last; found < 0 && row > start; --row)
            if (Matches(col, row, wanted))
                found = row;
    }
    if (found < 0)
        return false;
    grid_.SetCurrentRow(found);
    return true;
}

bool TRepGridLocate::ShowSearchBox()
{
    if (!Find || !armed_)
        return false;
    if (!box_.Exists())
        box_.Create();
    box_.SetText(QString());
    shown_ = true;
    box_.ShowUnder(grid_.CurrentCol);
    return true;
}

void TRepGridLocate::HideSearchBox()
{
    if (!shown_)
        return;
    shown_ = false;
    if (box_.Exists()) {
        box_.SetText(QString());
        box_.Hide();
    }
}

void TRepGridLocate::UpdateSearchBox(QChar ch)
{
    QString text = box_.Text();
    if (ch == QLatin1Char('\b'))
        text.chop(1);
    else
        text += ch;
    box_.SetText(text);
}

void TRepGridLocate::KeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_F3 && shown_ && box_.Exists())
        Search(grid_.CurrentCol, box_.Text(), 1, !(shift & Qt::ShiftModifier));
    // a modifier alone types nothing; arming on it would hide the box when Shift+F3 is let go
    else if (Find && !grid_.EditorMode() && !IsModifierKey(key))
        armed_ = true;
}

void TRepGridLocate::KeyPress(QChar& ch)
{
    if (!Find)
        return;
    const bool backspace = ch == QLatin1Char('\b');
    if (backspace || ch.unicode() > 31) {
        QString text;
        if (shown_ && box_.Exists()) {
            text = box_.Text();
        } else if (!ShowSearchBox()) {
            armed_ = false;
            return;
        }
        if (backspace)
            text.chop(1);
        else
            text += ch;
        if (Search(grid_.CurrentCol, text, 0, true) || backspace)
            UpdateSearchBox(ch);
        ch = QChar();
    } else {
        HideSearchBox();
    }
    armed_ = false;
}

void TRepGridLocate::KeyUp()
{
    // a key that typed nothing, such as an arrow, ends the search
    if (armed_)
        HideSearchBox();
}

void TRepGridLocate::MouseDown(QPoint point, bool doubleClick)
{
    if (doubleClick)
        return;
    const TGridCoord cell = grid_.MouseToCell(point.x(), point.y());
    if (headerClick_ != hcNone) {
        headerClick_ = hcNone;
        return;
    }
    if (grid_.EditorMode())
        return;
    if (cell.X == 0 && cell.Y == 0) {
        headerClick_ = hcCorner;
        anchor_ = {1, 1};
    } else if (cell.X == 0) {
        headerClick_ = hcRowHeader;
        anchor_ = {1, grid_.CurrentRow};
    } else if (cell.Y == 0) {
        headerClick_ = hcColHeader;
        anchor_ = {grid_.CurrentCol, 1};
    } else {
        headerClick_ = hcDataCell;
        anchor_ = grid_.CurrentCell();
    }
}

void TRepGridLocate::MouseMove(QPoint point)
{
    if (headerClick_ != hcDataCell)
        return;
    TGridCoord cell = grid_.MouseToCell(point.x(), point.y());
    // past the last cell there is no cell to select to
    if (cell.X < 0 || cell.Y < 0)
        return;
    cell.X = qMax(cell.X, 1);
    cell.Y = qMax(cell.Y, 1);
    grid_.SetSelectionRect({qMin(anchor_.X, cell.X), qMin(anchor_.Y, cell.Y), qMax(anchor_.X, cell.X),
                            qMax(anchor_.Y, cell.Y)});
}

void TRepGridLocate::MouseUp(QPoint point)
{
    if (headerClick_ == hcCorner && grid_.ColCount() > 1 && grid_.RowCount() > 1) {
        const TGridCoord cell = grid_.MouseToCell(point.x(), point.y());
        if (cell.X == 0 && cell.Y == 0)
            grid_.SetSelectionRect({1, 1, grid_.ColCount() - 1, grid_.RowCount() - 1});
    }
    headerClick_ = hcNone;
}

void TRepGridLocate::WriteXml(QStringList& lines) const
{
    if (!LocLabelName.isEmpty())
        lines << XmlElement("LocLabelName", XmlEscape(LocLabelName));
    lines << XmlElement("Find", Find ? QStringLiteral("true") : QStringLiteral("false"));
}

bool TRepGridLocate::IsOwnElement(const QString& name)
{
    return name == QLatin1String("LocLabelName") || name == QLatin1String("Find");
}

bool TRepGridLocate::EndElement(const QString& name, const QString& text)
{
    if (name == QLatin1String("LocLabelName"))
        LocLabelName = text;
    else if (name == QLatin1String("Find"))
        Find = XmlBool(text);
    else
        return false;
    return true;
}

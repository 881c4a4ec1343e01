#pragma once
// What the designer's window tests share: a user profile of their own (the designer keeps its
// recent files there), typing into a cell of a table, and dropping a report object on a widget.

#include "report/designer/DragRepObject.h"

#include "platform/text/tests/TextTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

// A user profile of its own for a test (the designer keeps its recent files there) and a folder for
// the test's files.
class TUserProfile
{
public:
    TUserProfile() : savedHome_(qgetenv("HOME")) { qputenv("HOME", profile_.path().toUtf8()); }
    ~TUserProfile() { qputenv("HOME", savedHome_); }

    QString TempPath(const QString& name) const { return files_.filePath(name); }

private:
    QTemporaryDir profile_;
    QTemporaryDir files_;
    QByteArray savedHome_;
};

class DesignerProfile : public ::testing::Test
{
protected:
    QString TempPath(const QString& name) const { return profile_.TempPath(name); }

private:
    TUserProfile profile_;
};

// With VESTRA_SCREENSHOTS naming a folder, the window's picture goes there.
inline void SavePicture(QWidget& window, const char* name)
{
    const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
}

// Key presses of the text; letters QTest has no key for (Cyrillic) go as key events with their text.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Opens the cell's editor, types the text into it and commits it with Enter.
inline void TypeIntoCell(QTableWidget& table, int row, int col, const QString& text)
{
    table.setCurrentCell(row, col);
    table.editItem(table.item(row, col));
    auto* editor = table.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    TypeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes its editor from the event loop.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The drag events of dropping the object at the point of the widget; true when the drop was taken.
inline bool DropReportObject(QWidget& target, const QPoint& point, const TDragRepObject& object)
{
    std::unique_ptr<QMimeData> data(EncodeDragRepObject(object));
    QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

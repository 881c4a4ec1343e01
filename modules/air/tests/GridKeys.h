#pragma once
// Window tests press keys in the module's grids: the list a grid drops down for a key pressed on one
// of its columns.

#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QKeyEvent>

// Selects the column of Field (the selected one stays when Field is empty), presses the key outside
// the cell editor and closes the list that shows; null when none showed.
inline TLookupList* ListShownByKey(TKVGrid* grid, const QString& field, Qt::Key key = Qt::Key_Return,
                                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    grid->setFocus();
    for (int index = 0; index < grid->Columns().Count(); ++index)
        if (grid->Column(index)->FieldName() == field)
            grid->SetSelectedIndex(index);
    grid->SetEditorMode(false);
    TLookupList* shown = nullptr;
    WhenModal([&shown](QWidget* window) {
        shown = window->findChild<TLookupList*>();
        window->close();
    });
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(grid, &press);
    ForgetModalWatches();
    grid->SetEditorMode(false);
    return shown;
}

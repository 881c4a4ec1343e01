#pragma once
// The hazard module's wait window: the shared borderless message window at the module's size, shown
// while a window is being prepared. The window an entry opens takes it and frees it when it shows
// itself; whoever still holds it at the end frees it.

#include <QPointer>
#include <QString>

class QWidget;

namespace heldra {

// Makes the wait window with the text, brings it to the foreground, shows it and paints it.
QWidget* BuildWaitWindow(const QString& text);
// Frees the wait window when it still exists.
void CloseWaitWindow(QPointer<QWidget>& wait);

inline const QString SearchingDataText = QStringLiteral("Подождите, идет поиск данных...");

}   // namespace heldra

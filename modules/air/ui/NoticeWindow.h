#pragma once
// A small notice over the application's window while the module works ("Данные перенесены", the
// wait text by default): borderless, centred, with the searching animation beside the text.

#include <QString>

class QWidget;

// Replaces a notice still open by a new one with Text (the wait text when empty) and paints it now.
void ShowNoticeWindow(const QString& text);
void CloseNoticeWindow();
// The notice while it is open.
QWidget* NoticeWindow();

#pragma once
// Opening a stored document in the editor, the same in every window that keeps documents: the wait
// window while it opens, the bookmarks filled when a text source is given, the window's error box on
// failure, and the box that ends an unfollowed hand-over.

#include "platform/office/DocumentHandOver.h"

#include <QByteArray>
#include <QString>

class QWidget;

// True when the document was handed over. ErrorText heads the error box ("Документ не может быть
// показан"); a temporary file that cannot be created opens nothing and says nothing. FileName names
// the temporary file in place of the stored entry's name when given.
bool OpenWordDocument(QWidget* window, TDocumentHandOver& handOver, const QByteArray& stored,
                      const TDocumentHandOver::TBookmarkText& bookmarkText, const QString& errorText,
                      const QString& waitText = QStringLiteral("Подождите, открывается файл..."),
                      const QString& fileName = {});

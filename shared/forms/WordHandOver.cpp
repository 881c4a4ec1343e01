/*
 * Opens a stored document through the hand-over object behind a wait window, and turns its outcome
 * into a box and a bool: an exception shows the error box, an uncreated file passes silently, and
 * an unfilled opening is still a success.
 */
#include "shared/forms/WordHandOver.h"

#include "shared/forms/QuestionBoxes.h"
#include "shared/forms/WaitWindow.h"

#include "platform/office/ui/HandOverBox.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

bool OpenWordDocument(QWidget* window, TDocumentHandOver& handOver, const QByteArray& stored,
                      const TDocumentHandOver::TBookmarkText& bookmarkText, const QString& errorText, const QString& waitText,
                      const QString& fileName)
{
    QPointer<QWidget> wait = BuildWaitWindow(waitText);
    TDocumentHandOver::TOpened opened;
    try {
        opened = handOver.OpenStored(stored, bookmarkText, fileName);
    } catch (...) {
        // Freed before the failure box, since a wait window raised to the front could otherwise
        // stay over it.
        FreeWaitForm(wait);
        ShowFailure(window, errorText + QStringLiteral("\r\n") + ExceptionMessage(std::current_exception()));
        return false;
    }
    FreeWaitForm(wait);
    if (opened == TDocumentHandOver::TOpened::NotCreated)
        return false;
    if (opened == TDocumentHandOver::TOpened::OpenedUnfilled)
        ShowInformation(QStringLiteral("Документ в формате .doc открыт без заполнения: не установлен конвертер документов (LibreOffice)."),
                        window);
    ShowHandOverBox(window, handOver);
    return true;
}

/*
 * Obtains a map picture through the tile dialog and stores it under the ID of the data set's
 * current row. The row is secured first, since its ID names the file; then the dialog runs with
 * callbacks into the sibling libraries, and AcceptLoadedMapFile turns the result into the name
 * handed back. Cancelling, a folder failure or an exception leaves that name empty.
 */
#include "modules/hazard/ui/maps/InternetLoader.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/MapStorage.h"
#include "modules/hazard/ui/SiblingLibraries.h"

#include "shared/maps/ui/kvMapDialog.h"

#include "platform/data/DataSet.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QMessageBox>

namespace heldra {

namespace {

void ShowLoadError(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), text, QMessageBox::Ok);
    box.exec();
}

}   // namespace

void LoadMapFromInternet(TDataSet* dataSet, QString& fileName)
{
    fileName.clear();
    try {
        if (dataSet->IsEmpty()) {
            dataSet->Append();
            dataSet->Post();
        }
        const QString folder = MapFolderPath();
        // The folder and the name are joined without a separator, so MapFolderPath() has to end
        // with one. ID 42 gives "42.bmp".
        const QString target = folder + dataSet->FieldByName(QStringLiteral("ID"))->AsString() + QStringLiteral(".bmp");
        TkvMapDialog dialog;
        dialog.ResultInFile = true;
        dialog.FileName = target;
        dialog.DataBase = DM ? &DM->MainDB : nullptr;
        dialog.SetGetTileUrlCallback([](int t, int z, int x, int y, const QString& url) {
            // The dialog passes z before x and y, the library takes it after them.
            return Libraries.GetTileUrl(t, x, y, z, reinterpret_cast<const char16_t*>(url.utf16())) != 0;
        });
        dialog.SetGetInetData([](const QString& url) {
            // The converted bytes are a temporary that lives until the end of this statement, long
            // enough for the call. A null answer becomes an empty string.
            const char* text = Libraries.GetInetData(ToWin1251(url).constData());
            return text ? FromWin1251(text) : QString();
        });
        if (!dialog.Execute())
            return;
        if (!QDir().mkpath(folder)) {
            ShowLoadError(QStringLiteral("Каталог сохранения файлов карт-схем") + folder + QStringLiteral("Failure не обнаружен"));
            return;
        }
        QString message;
        fileName = AcceptLoadedMapFile(target, message);
        if (!message.isEmpty())
            ShowLoadError(message);
    } catch (const std::exception&) {
        fileName.clear();
        ShowLoadError(QStringLiteral("Проверьте подключение к интенрнету"));
    }
}

}   // namespace heldra

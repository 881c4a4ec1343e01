#include "modules/docflow/core/AttachedFiles.h"

#include "modules/docflow/core/DM.h"

#include "shared/data/BookmarkQuery.h"
#include "shared/data/ModuleSettings.h"

#include "platform/office/BookmarkKeys.h"
#include "platform/office/StoredDocument.h"

#include <QFileInfo>

namespace paperflow {

int ItsWordOf(const QString& fileName)
{
    const QString suffix = QFileInfo(BareFileName(fileName)).suffix().toUpper();
    return suffix == QLatin1String("DOC") || suffix == QLatin1String("RTF") ? 1 : 0;
}

QString CopyFileName(const QString& fileName, const QString& storedName)
{
    const QString name = BareFileName(fileName);
    const auto suffixIs = [](const QString& file, const char* suffix) {
        return QFileInfo(file).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
    };
    if (suffixIs(name, "doc") && suffixIs(storedName, "docx"))
        return name + QLatin1Char('x');
    return name;
}

QString TemplateFileName(const QString& caption, int length)
{
    const QString extension = QStringLiteral(".doc");
    return caption.left(qMax(0, length - int(extension.size()))) + extension;
}

QString DocumentBookmarkText(const QString& bookmark, const TBookmarkDocument& document)
{
    const QString key = NumberedBookmarkKey(bookmark);
    if (key == QLatin1String("PAPERFLOW_NMBDOC"))
        return document.Number;
    if (key == QLatin1String("PAPERFLOW_DATEDOC"))
        return document.Date.isValid() ? document.Date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    return RunBookmarkQuery(DM->MainDB, DM->MainTR, key,
                            {QStringLiteral("PAPERFLOW_MAINID"), document.CaseId, CurKODP, CurRegion, CurYear, QString()});
}

}   // namespace paperflow

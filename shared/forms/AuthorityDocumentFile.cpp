#include "shared/forms/AuthorityDocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

bool WriteAuthorityDocument(QWidget* parent, const QString& caption, const TAuthorityDocumentTarget& target,
                            const std::function<TDocumentResult(TXmlPieces&, const QDateTime& now)>& build)
{
    const QString proposed =
        AuthorityDocumentFileName(target.TerritoryCode, target.ShortName, QDateTime::currentDateTime());
    const QString chosen = target.ChooseFile ? target.ChooseFile(proposed)
                                             : QFileDialog::getSaveFileName(parent, QStringLiteral("Выберите папку для xml-файла"),
                                                                            proposed, QStringLiteral("*.xml"));
    if (chosen.isEmpty())
        return false;
    if (target.TerritoryCode.isEmpty()) {
        QMessageBox::information(parent, caption, target.NoTerritory);
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString path =
        QDir(QFileInfo(chosen).absolutePath()).filePath(AuthorityDocumentFileName(target.TerritoryCode, target.ShortName, now));
    QFile file(path);   // made anew: a file of the same name loses its old content
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QMessageBox::warning(parent, caption, QStringLiteral("Не удалось создать файл %1.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    TXmlPieces pieces;
    TDocumentResult result;
    result.Declared = true;
    try {
        result = build(pieces, now);
    } catch (const std::exception& error) {
        // The file keeps what was written up to the failed read.
        file.write(AuthorityDocumentBytes(pieces, result));
        file.close();
        QMessageBox::warning(parent, caption, QString::fromUtf8(error.what()));
        return true;
    }
    if (file.write(AuthorityDocumentBytes(pieces, result)) < 0 || !file.flush())
        QMessageBox::warning(parent, caption, QStringLiteral("Не удалось записать файл %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

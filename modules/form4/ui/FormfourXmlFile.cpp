#include "modules/form4/ui/FormfourXmlFile.h"

#include "modules/form4/core/FormfourXml.h"

#include "shared/data/ConfUnit.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

#include "platform/text/Exception.h"

namespace formfour {

void WriteFormXmlFile(const QString& kodp, int year, int variant, QWidget* parent)
{
    const QString start = ReadSettingString(QStringLiteral("property"), QStringLiteral("ImportPath"), 2, QStringLiteral("c:\\"));
    const QString folder = ChooseXmlFolder ? ChooseXmlFolder(parent, start)
                                           : QFileDialog::getExistingDirectory(parent, QStringLiteral("Выберитие каталог для выгрузки"), start);
    if (folder.isEmpty())
        return;
    const QString fileName = FormXmlFileName(kodp, year, variant);
    QSaveFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(FormXml(kodp, year, variant)) < 0 || !file.commit())
        throw Exception(QStringLiteral("Не удается записать файл %1: %2").arg(QDir(folder).filePath(fileName), file.errorString()));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Результат"),
                    QStringLiteral("Данные по форме 4-ОС выгружены в файл ") + fileName, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace formfour

// The templates' exchange window: an export into a chosen folder, and an import of a missing file.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/core/TemplatePackage.h"
#include "modules/docflow/ui/ExpImpWnd.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QLineEdit>
#include <QPushButton>

namespace paperflow {
namespace {

using ExpImpWndTest = DocflowFixture;

TEST_F(ExpImpWndTest, ExportIntoTheChosenFolderAndImportOfAMissingFile)
{
    QTemporaryDir folder;
    MessageBoxWatch watch;
    WhenModal([&folder](QWidget* window) {
        auto* exchange = static_cast<TExpImpWnd*>(window);
        EXPECT_EQ(exchange->StartButton->text(), QStringLiteral("Экспорт"));
        exchange->PathEdit->setText(folder.path());
        exchange->StartButton->click();
    });
    EXPECT_EQ(RunTemplateExchange(0, QString()), 1);
    EXPECT_TRUE(QFile::exists(folder.filePath(TemplatePackageName)));
    const QString missing = folder.filePath(QStringLiteral("нет.vestra"));
    WhenModal([](QWidget* window) {
        auto* exchange = static_cast<TExpImpWnd*>(window);
        EXPECT_FALSE(exchange->PathEdit->isEnabled());
        exchange->StartButton->click();
    });
    EXPECT_EQ(RunTemplateExchange(1, missing), 1);
    EXPECT_EQ(watch.Boxes, (QStringList{QStringLiteral("Сообщение...|Выгрузка завершена"),
                                        QStringLiteral("Предупреждение...|Файл ") + missing + QStringLiteral(" отсутствует или поврежден")}));
}

}   // namespace
}   // namespace paperflow

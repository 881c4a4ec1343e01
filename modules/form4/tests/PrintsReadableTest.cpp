// Form 4-OS as the editor's print menu prints it, for the demo enterprise on the demo database in the
// year its form is filled for, every print checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/formfour_tests --gtest_filter='FormfourPrints*'

#include "modules/form4/core/FormfourData.h"
#include "modules/form4/core/FormfourPrint.h"
#include "modules/form4/ui/DocFormUnit.h"
#include "modules/form4/ui/FormfourPL.h"
#include "modules/form4/ui/FormfourShow.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace formfour;

TEST(FormfourPrints, EveryPrintOfTheDemoFormIsReadable)
{
    QTemporaryDir folder;
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    CurYear = QDate::currentDate().year() - 1;   // the demo fills last year's form
    PredprName = QStringLiteral("АО \"Демохимзавод\"");
    InstallModuleHooks();
    mdm::OpenModuleData();
    int printed = 0;
    DocFormShownHook = [&](TDocForm* frame) {
        auto* form = qobject_cast<TF_04OC1F*>(frame->Form());
        ASSERT_NE(form, nullptr);
        for (QAction* print : form->PrintMenu->actions()) {
            if (print->objectName() == QLatin1String("Print451"))
                continue;   // the form's menu item of order 451 prints nothing

            ++printed;
            // the menu names the order whose template it prints
            const int order = QRegularExpression(QStringLiteral("№ (\\d+)")).match(print->text()).captured(1).toInt();
            QString templateName = FormPrintOf(order, QString(), CurYear, QString()).Template;
            templateName.replace(QLatin1String(".jdbr"), QLatin1String(".dbr"));
            EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                     SourcePath(QStringLiteral("modules/form4/templates/")) + templateName,
                                                     [print] { print->trigger(); },
                                                     printed == 1 ? QStringLiteral("print-form-4-os.png") : QString())))
                << qPrintable(print->text());
        }
    };
    ShowDocForm(0, QStringLiteral("0000001"), QStringLiteral("50"), RowLayoutTask, 1, QString(), nullptr);
    DocFormShownHook = nullptr;
    EXPECT_GT(printed, 0);
    while (mdm::ModuleDataUseCount > 0)
        mdm::CloseModuleData();
}

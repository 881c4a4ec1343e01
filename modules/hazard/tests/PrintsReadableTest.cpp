// The calculation windows' prints as their "Печать" prints them, for each calculation of the demo
// enterprise's accident register of the last two years, checked as a reader sees the PDF: every item
// of the menu under "Печать", or "Печать" itself where it has none.
// Picture: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_print_tests

#include "CalculationWindowEntries.h"
#include "DemoFixture.h"

#include "modules/hazard/ui/register/MainWnd.h"

#include "shared/report/testing/ReadablePrint.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QToolButton>
#include <QDate>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <iostream>
#include <map>
#include <set>

using namespace heldra;

namespace {

// Templates whose table the demo leaves empty: they print their headings alone.
const std::map<QString, const char*> EmptyOnTheDemo = {
    {QStringLiteral("isolines"), "the demo's pressure-wave calculation has no given pressures"},
};

class HazardPrints : public HazardDemoFixture
{
public:
    static void SetUpTestSuite()
    {
        HazardDemoFixture::SetUpTestSuite();
        RegisterCalculationWindowEntries();
    }

protected:
    void SetUp() override
    {
        savedProgramPath = ProgramPath;
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    }
    void TearDown() override
    {
        ForgetModalWatches();
        ProgramPath = savedProgramPath;
    }

    // What the window's "Печать" offers: the items of its menu, else the button itself.
    static QList<std::function<void()>> PrintItems(QWidget* window)
    {
        QList<std::function<void()>> items;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text() != QStringLiteral("Печать"))
                continue;
            QMenu* menu = nullptr;
            if (auto* tool = qobject_cast<QToolButton*>(button))
                menu = tool->menu();
            if (menu) {
                for (QAction* action : menu->actions())
                    if (!action->isSeparator() && !action->menu())
                        items << [action] { action->trigger(); };
            } else {
                items << [button] { button->click(); };
            }
        }
        return items;
    }

    QTemporaryDir folder;
    QString savedProgramPath;
};

// Closes the dialogs a print asks in besides the report window (what to print, where to save),
// keeping their captions: such an item prints nothing the test can read.
class TAskedDialogs : public QObject
{
public:
    explicit TAskedDialogs(QWidget* owner)
    {
        connect(&poll_, &QTimer::timeout, this, [this, owner] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == owner || modal->property("PrintOutputFile").isValid())
                return;
            const auto* box = qobject_cast<QMessageBox*>(modal);
            Captions << QStringLiteral("%1 «%2»").arg(QLatin1String(modal->metaObject()->className()),
                                                       box ? box->text() : modal->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll_.start(50);
    }
    QStringList Captions;

private:
    QTimer poll_;
};

TEST_F(HazardPrints, EveryPrintOfTheDemoCalculationsIsReadable)
{
    TMainWnd window(0, QString(), QString());
    window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
    window.PeriodEnd = QDate(QDate::currentDate().year(), 12, 31);
    window.UpdateData(QStringLiteral("FDATE"));
    // The demo's calculations of the hazard module's own methods; the picture is the fireball's.
    const char* const accidents[] = {"900001", "900003", "900004", "900005", "900006", "900007", "900009", "900010",
                                     "900008", "900031", "900032", "900033", "900034", "900035", "900036", "900037",
                                     "900038", "900051", "900052", "900053", "900054"};
    std::set<QString> printed;
    for (const char* id : accidents) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(window.LocateId(QLatin1String(id)));
        int items = 0;
        WhenModal([&](QWidget* calculation) {
            const QList<std::function<void()>> prints = PrintItems(calculation);
            items = prints.size();
            for (int i = 0; i < prints.size(); ++i) {
                QString file;
                TAskedDialogs asked(calculation);
                const QString picture = QLatin1String(id) == QLatin1String("900004") && i == 0
                                            ? QStringLiteral("print-hazard-fireball.png")
                                            : QString();
                const QStringList faults = ShownPrintFaults(folder.filePath(QStringLiteral("print.pdf")), prints[i], file, picture);
                if (!asked.Captions.isEmpty()) {
                    std::cout << id << " item " << i << " asks " << qPrintable(asked.Captions.join(QStringLiteral(", "))) << '\n';
                    continue;
                }
                const QString name = QFileInfo(file).completeBaseName();
                EXPECT_TRUE(Readable(EmptyOnTheDemo.count(name) ? faults.filter(QRegularExpression(QStringLiteral(
                                                                     "^(?!.*nothing is printed under the heading)")))
                                                                 : faults))
                    << "item " << i << ' ' << qPrintable(file);
                EXPECT_FALSE(file.isEmpty()) << "item " << i << ": no report shown";
                if (!file.isEmpty())
                    printed.insert(name);
            }
            calculation->close();
        });
        window.ShowCalculation();
        EXPECT_GT(items, 0) << "no print";
    }
    QStringList names(printed.begin(), printed.end());
    std::cout << "printed " << names.size() << " templates: " << qPrintable(names.join(QLatin1Char(' '))) << '\n';
}

}   // namespace

/*
 * Runs the export or the import of the template package behind one small dialog, the direction
 * being fixed when the window is built. The start button checks the folder or the file, hands the
 * work to the package functions and receives their progress through a callback into step(). The
 * run happens inside the click handler on the window's own thread, so step() is what keeps the
 * label and the bar painted. A start attempt ends by closing the window, and the caller reads
 * Result rather than the dialog code.
 */
#include "modules/docflow/ui/ExpImpWnd.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/TemplatePackage.h"

#include "shared/data/ModuleSettings.h"

#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace paperflow {

namespace {

void Warn(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace

TExpImpWnd::TExpImpWnd(int direction, const QString& fileName) : Direction(direction), FileName(fileName)
{
    setObjectName(QStringLiteral("ExpImpWnd"));
    setWindowTitle(QStringLiteral("Выгрузка шаблонов документов"));
    auto* column = new QVBoxLayout(this);
    HeadLabel = new QLabel(this);
    column->addWidget(HeadLabel);
    auto* pathLine = new QHBoxLayout;
    pathLine->addWidget(new QLabel(QStringLiteral("Путь:"), this));
    PathEdit = new QLineEdit(this);
    PathEdit->setObjectName(QStringLiteral("PathEdit"));
    pathLine->addWidget(PathEdit, 1);
    FolderButton = new QToolButton(this);
    FolderButton->setObjectName(QStringLiteral("FolderButton"));
    FolderButton->setText(QStringLiteral("..."));
    // A cancelled folder dialog returns an empty string and leaves the typed path as it was. The
    // window is raised again in either case.
    connect(FolderButton, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Выберите папку для экспорта"), PathEdit->text());
        if (!folder.isEmpty())
            PathEdit->setText(QDir::toNativeSeparators(folder));
        raise();
        activateWindow();
    });
    pathLine->addWidget(FolderButton);
    column->addLayout(pathLine);
    ProgressBar = new QProgressBar(this);
    column->addWidget(ProgressBar);
    StateLabel = new QLabel(this);
    StateLabel->setObjectName(QStringLiteral("StateLabel"));
    column->addWidget(StateLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    StartButton = new QPushButton(this);
    StartButton->setObjectName(QStringLiteral("StartButton"));
    connect(StartButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { StartProcessActExecute(); }));
    buttons->addWidget(StartButton);
    ExitButton = new QPushButton(QStringLiteral("Выход"), this);
    ExitButton->setObjectName(QStringLiteral("ExitButton"));
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ExitButton);
    column->addLayout(buttons);
    // Must come after all the widgets are built, since it sets the state of most of them.
    prepareProcess();
    resize(520, 180);
}

// Direction 0 exports and any other value imports. An import shows the given file name in a
// disabled field, so the user can see the path but not change it.
void TExpImpWnd::prepareProcess()
{
    StartButton->setEnabled(true);
    StateLabel->clear();
    ProgressBar->setValue(0);
    const bool exporting = Direction == 0;
    HeadLabel->setText(exporting ? QStringLiteral("Экспорт шаблонов документов") : QStringLiteral("Импорт шаблонов документов"));
    FolderButton->setEnabled(exporting);
    FolderButton->setToolTip(exporting ? QStringLiteral("Выбрать папку для экспорта шаблонов") : QString());
    PathEdit->setEnabled(exporting);
    if (!exporting)
        PathEdit->setText(FileName);
    StartButton->setText(exporting ? QStringLiteral("Экспорт") : QStringLiteral("Импорт"));
}

// An empty state moves the bar and keeps the last text. User input is held back while events are
// processed, so a click cannot start a second run or close the window in the middle of this one.
void TExpImpWnd::step(const QString& state, int position)
{
    if (!state.isEmpty())
        StateLabel->setText(state);
    ProgressBar->setValue(position);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TExpImpWnd::exportTemplates()
{
    // Spaces around the path are cut before the check. The folder must already exist: a path that
    // is missing or names a file is refused, and nothing is created.
    const QString folder = PathEdit->text().trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Warn(this, QStringLiteral("Сообщение..."), QStringLiteral("Папка для экспорта указана не верно"));
        return false;
    }
    StateLabel->setText(QStringLiteral("Подготовка..."));
    // The bar runs from 0 to 3 here and from 0 to 2 in an import; the closing step sets the
    // maximum, so the bar ends full.
    ProgressBar->setMaximum(3);
    ExportTemplatePackage(*DM, *DataModuleDocs, QDir::fromNativeSeparators(folder), CurYear,
                          [this](const QString& state, int position) { step(state, position); });
    // Disabled before the events of the last step are processed and before the completion box
    // opens.
    StartButton->setEnabled(false);
    step(QStringLiteral("Экспорт завершен"), 3);
    return true;
}

bool TExpImpWnd::importTemplates()
{
    // The name is checked when the run starts, not when the window opens, so a file removed in
    // between is caught here.
    if (!QFileInfo::exists(FileName)) {
        Warn(this, QStringLiteral("Предупреждение..."),
             QStringLiteral("Файл ") + FileName + QStringLiteral(" отсутствует или поврежден"));
        return false;
    }
    const QString temp = QDir::tempPath();
    // mkpath also succeeds when the folder is already there, so this fails only if it can't be
    // created.
    if (!QDir().mkpath(temp)) {
        Warn(this, QStringLiteral("Предупреждение..."), QStringLiteral("Проверьте наличие и права доступа к папке ") + temp);
        return false;
    }
    ProgressBar->setMaximum(2);
    step(QStringLiteral("Подготовка..."), 0);
    ImportTemplatePackage(*DM, *DataModuleDocs, FileName, temp,
                          [this](const QString& state, int position) { step(state, position); });
    StartButton->setEnabled(false);
    step(QStringLiteral("Загрузка завершена"), 2);
    return true;
}

// The guard is declared before the run, so its destructor comes last: after the completion box
// when the run returned true, straight after the warning when it returned false, and during
// unwinding when it threw.
void TExpImpWnd::StartProcessActExecute()
{
    // the result stands and the window closes whatever became of the run
    struct TClose
    {
        TExpImpWnd* window;
        ~TClose()
        {
            window->Result = 1;
            window->accept();
        }
    } close{this};
    const bool done = Direction == 0 ? exportTemplates() : importTemplates();
    if (done) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение..."),
                        Direction == 0 ? QStringLiteral("Выгрузка завершена") : QStringLiteral("Загрузка завершена"),
                        QMessageBox::Ok, this);
        box.exec();
    }
}

// Result stays 0 when the user leaves by the exit button without starting, and is 1 once a start
// was attempted.
int RunTemplateExchange(int direction, const QString& fileName)
{
    TExpImpWnd window(direction, fileName);
    window.raise();
    window.exec();
    return window.Result;
}

}   // namespace paperflow

/*
 * Runs one exchange of map pictures, export or import, behind a single dialog whose captions and
 * enabled controls depend on Mode. The start action goes through StartProcess to exportMaps or
 * importMaps, which check the paths and hand the work to the map storage functions. These report
 * back through the pair of callbacks built by counterProgress, which drive the bar and the counter
 * labels. Both branches end in accept(), so a window serves one run.
 */
#include "modules/hazard/ui/maps/ImageMapsExpImpWnd.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/MapStorage.h"
#include "modules/hazard/ui/FormParts.h"
#include "modules/hazard/ui/HelpTopics.h"

#include "shared/data/ModuleSettings.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// Modal: the caller goes on after the user has dismissed the box, so a warning and the message
// after it appear one by one.
void ExchangeMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace

TImageMapsExpImpWnd::TImageMapsExpImpWnd(int mode, const QString& fileName, QWidget* parent)
    : TVestraForm(parent), Mode(mode), FileName(fileName)
{
    setObjectName(QStringLiteral("ImageMapsExpImpWnd"));
    setWindowTitle(QStringLiteral("Карты-схемы"));
    // Mode 0 exports; any other value is treated as import, here and in StartProcess.
    const bool exporting = mode == 0;
    auto* column = new QVBoxLayout(this);
    CaptionLabel = new QLabel(exporting ? QStringLiteral("Экспорт карт-схем") : QStringLiteral("Импорт карт-схем"), this);
    column->addWidget(CaptionLabel);
    auto* counter = new QHBoxLayout;
    CounterStatic = new QLabel(exporting ? QStringLiteral("Всего выгружено") : QStringLiteral("Всего загружено"), this);
    CounterVar = new QLabel(QStringLiteral("0"), this);
    CounterVar->setObjectName(QStringLiteral("CounterVar"));
    CounterTotall = new QLabel(QStringLiteral("из 0"), this);
    CounterTotall->setObjectName(QStringLiteral("CounterTotall"));
    counter->addWidget(CounterStatic);
    counter->addWidget(CounterVar);
    counter->addWidget(CounterTotall);
    counter->addStretch(1);
    column->addLayout(counter);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Путь:"), this));
    // For an import the field merely displays the package name and stays disabled; importMaps
    // reads FileName, not this text. For an export it starts empty and is the source of the target
    // folder.
    PathEdit = new QLineEdit(exporting ? QString() : fileName, this);
    PathEdit->setObjectName(QStringLiteral("PathEdit"));
    PathEdit->setMinimumWidth(360);
    PathEdit->setEnabled(exporting);
    pathRow->addWidget(PathEdit, 1);
    ChangePathAct = new QAction(QStringLiteral("..."), this);
    ChangePathAct->setEnabled(exporting);
    if (exporting)
        ChangePathAct->setToolTip(QStringLiteral("Выбрать папку для экспорта карт-схем"));
    auto* pathButton = new QToolButton(this);
    pathButton->setDefaultAction(ChangePathAct);
    pathRow->addWidget(pathButton);
    column->addLayout(pathRow);
    ProgressBar = new QProgressBar(this);
    // A range of 0 to 0 makes Qt draw a busy indicator; the real range is set once the exchange
    // reports its total.
    ProgressBar->setRange(0, 0);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    column->addWidget(ProgressBar);
    column->addLayout(DialogButtonRow(this, HelpAct, StartProcessAct,
                                      exporting ? QStringLiteral("Экспорт") : QStringLiteral("Импорт"), CloseAct,
                                      QStringLiteral("Выход")));

    OnTriggered(ChangePathAct, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Выберите папку для экспорта"));
        if (!folder.isEmpty())
            PathEdit->setText(QDir::toNativeSeparators(folder));
        // Brings this window back to the front after the folder dialog has closed, whether or not
        // a folder was chosen.
        raise();
    });
    OnTriggered(HelpAct, this, [] { OpenModuleHelp(QStringLiteral("heldra_um"), QStringLiteral("um08.htm")); });
    OnTriggered(StartProcessAct, this, [this] { StartProcess(); });
    OnTriggered(CloseAct, this, [this] { reject(); });
}

// repaint() draws the label at once. setText alone only schedules a paint, which would wait for
// the event loop while the exchange is still working.
void TImageMapsExpImpWnd::showCount(QLabel* label, int value, const QString& prefix)
{
    label->setText(prefix + QString::number(value));
    label->repaint();
}

// Builds the two callbacks: the first takes the total, the second the number done. The bar runs
// over all entries, while the label leaves out notCounted. With 13 entries and notCounted 1 the
// bar ranges from 0 to 13 and the label reads "из 12". Both capture this, so they must not be
// called after the window is gone.
TMapExchangeProgress TImageMapsExpImpWnd::counterProgress(int notCounted)
{
    return {[this, notCounted](int total) {
                showCount(CounterTotall, total - notCounted, QStringLiteral("из "));
                ProgressBar->setRange(0, total);
            },
            [this](int done) {
                ProgressBar->setValue(done);
                showCount(CounterVar, done);
            }};
}

void TImageMapsExpImpWnd::StartProcess()
{
    if (Mode == 0)
        exportMaps();
    else
        importMaps();
}

void TImageMapsExpImpWnd::exportMaps()
{
    const QString folder = PathEdit->text();
    // The export folder must already exist; unlike the import folder it is not created here.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ExchangeMessage(this, QMessageBox::Warning, QStringLiteral("Сообщение..."),
                        QStringLiteral("Папка для экспорта указана не верно"));
    } else {
        ExportMapSchemes(folder, CurKODP, counterProgress(0));
        StartProcessAct->setEnabled(false);
    }
    ExchangeMessage(this, QMessageBox::Information, QStringLiteral("Сообщение..."), QStringLiteral("Выгрузка завершена"));
    accept();
}

void TImageMapsExpImpWnd::importMaps()
{
    const QString folder = MapFolderPath();
    // The package is checked before mkpath, so a missing file leaves no new map folder behind.
    // mkpath also succeeds when the folder is already there.
    if (!QFileInfo::exists(FileName)) {
        ExchangeMessage(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                        QStringLiteral("Файл ") + FileName + QStringLiteral(" отсутствует или поврежден"));
    } else if (!QDir().mkpath(folder)) {
        ExchangeMessage(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                        QStringLiteral("Папка ") + folder + QStringLiteral(" не может быть создана"));
    } else {
        ImportMapSchemes(FileName, folder, counterProgress(1));   // the index is no map
        StartProcessAct->setEnabled(false);
    }
    ExchangeMessage(this, QMessageBox::Information, QStringLiteral("Сообщение..."), QStringLiteral("Загрузка завершена"));
    accept();
}

int ShowMapSchemeExchange(int mode, const QString& fileName, QWidget* parent)
{
    // The window lives on the stack and exec() blocks until it closes. Its outcome is dropped, so
    // a cancelled exchange returns 0 as well.
    TImageMapsExpImpWnd window(mode, fileName, parent);
    window.exec();
    return 0;
}

}   // namespace heldra

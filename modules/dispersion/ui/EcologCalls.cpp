#include "modules/dispersion/ui/EcologCalls.h"

#include "modules/dispersion/core/EcologPaths.h"
#include "modules/dispersion/core/EcologTables.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/debugUnit.h"

#include "platform/text/Exception.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dispersion {

namespace {

const QString Caption = QStringLiteral("Экспорт в Эколог");

QByteArray importedSources;
QByteArray importedEmissions;

// The data folder's table is there as DBF (true), or the box told why not (false).
bool FolderHasTable(const QString& folder, const QString& table, const char* undocumentedFile)
{
    if (!FindTableFile(folder, table).isEmpty())
        return true;
    const bool undocumented = !QDir(folder).entryList({QLatin1String(undocumentedFile)}, QDir::Files).isEmpty();
    QMessageBox::critical(nullptr, Caption,
                          undocumented ? QStringLiteral("Таблицы этой версии Эколога (ADT) здесь не могут быть записаны")
                                       : QStringLiteral("База данных эколога не найдена!"));
    return false;
}

// "Выбор варианта": the variants of the folder's VER table; the chosen VID (0 for none), or no
// value when cancelled.
std::optional<int> SelectVariant(const QString& folder)
{
    TDbfTable variants;
    variants.Open(RequireTableFile(folder, QStringLiteral("VER")), true);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("SelectVarForm"));
    dialog.setWindowTitle(QStringLiteral("Выбор варианта"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Вариант данных"), &dialog));
    auto* box = new QComboBox(&dialog);
    for (variants.First(); !variants.Eof(); variants.Next())
        box->addItem(variants.AsString(QStringLiteral("NAME")), static_cast<int>(variants.AsInteger(QStringLiteral("VID"))));
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return box->count() == 0 ? 0 : box->currentData().toInt();
}

}   // namespace

int RunExport(TEcologVersion version, const char* dataPath, const char* sourcesXml, const char* emissionsXml)
{
    return GuardedExport(
        [&] {
            const QString path = ExportText(dataPath);
            const QString folder = LocalFolder(path);
            int variant = 0;
            if (version == TEcologVersion::V3) {
                if (!FolderHasTable(folder, QStringLiteral("VER"), "[Vv][Ee][Rr].[Aa][Dd][Tt]"))
                    return 0;
                const std::optional<int> chosen = SelectVariant(folder);
                if (!chosen)
                    return 0;
                variant = *chosen;
            }
            if (!FolderHasTable(folder, QStringLiteral("IST"), "[Ii][Ss][Tt].[Aa][Dd][Tt]"))
                return 0;
            QDialog window;
            window.setObjectName(QStringLiteral("ProgressForm"));
            window.setWindowTitle(QStringLiteral("Перенос данных в Эколог"));
            auto* bar = new QProgressBar(&window);
            (new QVBoxLayout(&window))->addWidget(bar);
            window.resize(360, 60);
            window.show();
            TExportProgress progress{[bar](int maximum) { bar->setMaximum(maximum); },
                                     [bar, &window] {
                                         bar->setValue(bar->value() + 1);
                                         window.repaint();
                                     }};
            ExportSources(version, path, QByteArray(sourcesXml ? sourcesXml : ""), QByteArray(emissionsXml ? emissionsXml : ""),
                          variant, progress);
            return 1;
        },
        0, [] { TraceLog(QStringLiteral("ExportToEcolog: ") + ExceptionMessage(std::current_exception())); });
}

int RunImport(TEcologVersion version, const char* dataPath, char** sourcesXml, char** emissionsXml)
{
    return GuardedExport(
        [&] {
            const QString path = ExportText(dataPath);
            if (!FolderHasTable(LocalFolder(path), QStringLiteral("IST"), "[Ii][Ss][Tt].[Aa][Dd][Tt]"))
                return 0;
            TImportedPackets packets = ImportSources(version, path);
            importedSources = std::move(packets.Sources);
            importedEmissions = std::move(packets.Emissions);
            *sourcesXml = importedSources.data();
            *emissionsXml = importedEmissions.data();
            return 1;
        },
        0, [] { TraceLog(QStringLiteral("ImportFromEcolog: ") + ExceptionMessage(std::current_exception())); });
}

}   // namespace dispersion

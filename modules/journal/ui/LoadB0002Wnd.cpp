/*
 * Shows the records of a chosen XML file in a read-only grid, then hands the same file to
 * LoadNatureUsers for the database. ReadFile fills the in-memory Staging set, which the grid views
 * through StagingSource, and enables the load button, so reading has to come first. The two steps
 * share only the path in FileEdit: LoadToTableAct builds its own packet from the file and does not
 * use the staged rows.
 */
#include "modules/journal/ui/LoadB0002Wnd.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/NatureUserList.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"

#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tattler {

TLoadB0002wnd::TLoadB0002wnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("LoadB0002wnd"));
    setWindowTitle(QStringLiteral("Загрузка списка природопользователей"));
    resize(700, 500);
    // The set is only described here; it stays closed until the first ReadFile opens it.
    Staging = std::make_unique<TkvMemoryData>();
    Staging->FieldDefs().Add(QStringLiteral("KOD"), ftString, 18);
    Staging->FieldDefs().Add(QStringLiteral("INN"), ftString, 12);
    Staging->FieldDefs().Add(QStringLiteral("SNAZ"), ftString, 60);
    StagingSource = std::make_unique<TDataSource>(Staging.get());

    auto* column = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Список природопользователей"), this));
    FileEdit = new QLineEdit(this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    fileRow->addWidget(FileEdit, 1);
    OpenContrButton = new QPushButton(QStringLiteral("..."), this);
    OpenContrButton->setObjectName(QStringLiteral("OpenContrButton"));
    fileRow->addWidget(OpenContrButton);
    column->addLayout(fileRow);
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    AddGridColumns(KVGrid, {{"KOD", "KOD", "Код", 100}, {"INN", "INN", "ИНН", 100}, {"SNAZ", "SNAZ", "Наименование", 400}});
    KVGrid->SetDataSource(StagingSource.get());
    column->addWidget(KVGrid, 1);
    CountLabel = new QLabel(QStringLiteral("Всего контрагентов:"), this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    column->addWidget(CountLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    LoadToTableButton = new QPushButton(QStringLiteral("Загрузить"), this);
    LoadToTableButton->setObjectName(QStringLiteral("LoadToTableButton"));
    LoadToTableButton->setEnabled(false);
    buttons->addWidget(LoadToTableButton);
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(CloseButton);
    column->addLayout(buttons);

    connect(OpenContrButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл"), FileEdit->text(),
                                                                  QStringLiteral("xml-файлы (*.xml)"));
                // A cancelled dialog gives an empty name, and the former path and list stay.
                if (name.isEmpty())
                    return;
                // The path goes into the edit first because LoadToTableAct later takes it from
                // there.
                FileEdit->setText(name);
                ReadFile(name);
            }));
    connect(LoadToTableButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { LoadToTableAct(); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
}

TLoadB0002wnd::~TLoadB0002wnd()
{
    // The grid is a child widget, deleted by the QWidget base only after the members StagingSource
    // and Staging are gone, so it has to let go of the source while that still exists.
    KVGrid->SetDataSource(nullptr);
}

// For a missing file it returns without a message, leaving the list, the count and the button as
// they were.
void TLoadB0002wnd::ReadFile(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    WithWaitWindow(LoadingDataText, [&] {
        if (!Staging->Active())
            Staging->Open();
        // Emptied before each read, so that rows of an earlier file do not stay beside the new
        // ones.
        Staging->EmptyTable();
        Staging->LoadFromFile(fileName);
    });
    CountLabel->setText(QStringLiteral("Всего загружено: ") + QString::number(Staging->RecordCount()));
    LoadToTableButton->setEnabled(true);
}

void TLoadB0002wnd::LoadToTableAct()
{
    TDataPacket packet(FileEdit->text());
    // The callback reports the running counts: Read 120 and Matches 45 show as "Всего загружено:
    // 120 из них совпадений 45".
    LoadNatureUsers(*DM, packet, [this](const TNatureUserCounts& counts) {
        CountLabel->setText(QStringLiteral("Всего загружено: %1 из них совпадений %2").arg(counts.Read).arg(counts.Matches));
        // The load runs in the window's own thread, so without this the label would not be
        // repainted until the end.
        QApplication::processEvents();
    });
}

void ShowLoadB0002Window(QPointer<QWidget>& wait)
{
    TLoadB0002wnd window;
    RunLoaderWindow(window, wait);
}

}   // namespace tattler

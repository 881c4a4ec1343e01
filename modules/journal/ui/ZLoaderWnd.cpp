/*
 * A window gathers applicants from the workbooks of a folder and writes them to the database under
 * a chosen region. It is a form of its own, not a descendant of the classifier frame, and builds
 * its grid and footer itself. The Applicants list is the central state: ReadFiles fills it, the
 * grid only displays it, and WriteToDatabase passes it on together with CurRegion. The buttons
 * enforce the order, since reading needs a folder text and writing needs at least one applicant.
 */
#include "modules/journal/ui/ZLoaderWnd.h"

#include "modules/journal/core/AirSourcesWriting.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"
#include "modules/journal/ui/LoaderFooter.h"
#include "modules/journal/ui/SiblingLibraries.h"
#include "modules/journal/ui/StagingGrid.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tattler {

TZLoaderWnd::TZLoaderWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("ZLoaderWnd"));
    const QString caption = QStringLiteral("Загрузка сведений о природопользователе из \"Заявки о постановке объекта...\"");
    setWindowTitle(caption);
    resize(760, 520);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(caption, this));
    auto* form = new QFormLayout;
    auto* folderRow = new QHBoxLayout;
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    folderRow->addWidget(FolderEdit, 1);
    FolderButton = new QPushButton(QStringLiteral("..."), this);
    FolderButton->setObjectName(QStringLiteral("FolderButton"));
    folderRow->addWidget(FolderButton);
    form->addRow(QStringLiteral("Папка:"), folderRow);
    auto* regionRow = new QHBoxLayout;
    RegionLabel = new QLabel(this);
    RegionLabel->setObjectName(QStringLiteral("RegionLabel"));
    regionRow->addWidget(RegionLabel, 1);
    RegionButton = new QPushButton(QStringLiteral("..."), this);
    RegionButton->setObjectName(QStringLiteral("RegionButton"));
    regionRow->addWidget(RegionButton);
    form->addRow(QStringLiteral("Субъект РФ:"), regionRow);
    column->addLayout(form);
    // The order INN, KPP, SNAZ, OKPO is repeated in showApplicants, which supplies values by
    // position; change both together.
    Grid = std::make_unique<TStagingGrid>(
        this, "Grid", "kvmdB0002",
        std::initializer_list<TStagingField>{{"INN", 12}, {"KPP", 9}, {"SNAZ", 250}, {"OKPO", 14}},
        std::initializer_list<TGridColumnSpec>{{"INN", "ИНН", "ИНН", 100},
                                               {"KPP", "КПП", "КПП", 90},
                                               {"SNAZ", "Наименование", "Наименование природопользователя", 250},
                                               {"OKPO", "ОКПО", "ОКПО", 100}},
        "SNAZ", 16);
    column->addWidget(Grid->Grid, 1);
    const TLoaderFooter footer(this, column);
    StateLabel = footer.StateLabel;
    ProgressBar = footer.ProgressBar;
    // The footer object is local to the constructor, so the progress callback is kept in a member
    // for the later reading and writing.
    progress_ = footer.Progress();
    ReadButton = footer.AddButton("ReadButton", QStringLiteral("Загрузить файлы"));
    WriteButton = footer.AddButton("WriteButton", QStringLiteral("Загрузить в базу"));
    HelpButton = footer.AddButton("HelpButton", QStringLiteral("Помощь"));
    HelpButton->setShortcut(QKeySequence(Qt::Key_F1));
    CloseButton = footer.AddButton("CloseButton", QStringLiteral("Выход"));
    ReadButton->setEnabled(false);
    WriteButton->setEnabled(false);
    showRegion();

    // Any text enables reading; whether the folder exists is tested only in ReadFiles.
    connect(FolderEdit, &QLineEdit::textChanged, this, [this] { ReadButton->setEnabled(!FolderEdit->text().isEmpty()); });
    connect(FolderButton, &QPushButton::clicked, this, [this] {
        const QString folder =
            QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку с xls-файлами"), FolderEdit->text());
        // Qt returns an empty string when the dialog is cancelled, and then the folder entered
        // before is kept. Setting the text also fires textChanged, which enables the read button.
        if (!folder.isEmpty())
            FolderEdit->setText(folder);
    });
    connect(RegionButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                CurRegion = PickClassifier(QStringLiteral("KLCITY"), 0, 0, CurRegion);
                showRegion();
            }));
    connect(ReadButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { ReadFiles(); }));
    connect(WriteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { WriteToDatabase(); }));
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("zarodad.chm"), QStringLiteral("zload.htm")); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
}

void TZLoaderWnd::showRegion()
{
    // The data module is asked only for a code that is set. A set code without a name also shows
    // "Не выбран", so the label alone does not tell whether CurRegion is set.
    const QString name = CodeIsSet(CurRegion) ? DM->GetRegionFullName(CurRegion) : QString();
    RegionLabel->setText(name.isEmpty() ? QStringLiteral("Не выбран") : name);
}

// Defined here, where TStagingGrid is a complete type, as the unique_ptr needs to delete it.
TZLoaderWnd::~TZLoaderWnd() = default;

void TZLoaderWnd::ReadFiles()
{
    // The path can be typed by hand, so it may name no existing folder.
    if (!QDir(FolderEdit->text()).exists()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание..."), QStringLiteral("Файл не найден"), QMessageBox::Ok,
                        this);
        box.exec();
        return;
    }
    if (!Applicants.isEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                        QStringLiteral("Загрузить данные заново? Текущая таблица будет очищена"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        // Only Yes goes on; No, Cancel and closing the box all keep the present table.
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    ReadApplicationFolder(FolderEdit->text(), Applicants, progress_);
    ProgressBar->setValue(0);
    showApplicants();
    // A folder that yields no applicants switches writing off again, even if an earlier read had
    // enabled it.
    WriteButton->setEnabled(!Applicants.isEmpty());
}

void TZLoaderWnd::showApplicants()
{
    // Values are taken from Applicants by row index, so the grid has to be filled again after each
    // change of the list.
    Grid->Fill(int(Applicants.size()), [this](int r) {
        const TApplicant& a = Applicants[r];
        return QVariantList{a.Inn, a.Kpp, a.Snaz, a.Okpo};
    });
}

void TZLoaderWnd::WriteToDatabase()
{
    QString message;
    // WriteApplicants returns its remarks in message. They are shown after the writing has
    // finished, and an empty text means no box appears.
    WriteApplicants(*DM, Applicants, CurRegion, message, progress_);
    ProgressBar->setValue(0);
    if (!message.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Предупреждение..."), message, QMessageBox::Ok, this);
        box.exec();
    }
}

void ShowNatureUserLoader(QPointer<QWidget>& wait)
{
    TZLoaderWnd window;
    RunLoaderWindow(window, wait);
}

}   // namespace tattler

/*
 * Two dialogs move an emission permit out to a folder and back in from a package. Both have the
 * same arrangement of folder row, status label, progress bar and two buttons, and both work on the
 * main database and transaction of DM. Export passes one permit id and the chosen folder to a free
 * function that reports each file back to the window. Import goes in stages: choosing a file reads
 * its index, the index decides whether the import button is enabled, and the button unpacks the
 * package and merges its tables into the current enterprise and region.
 */
#include "modules/airfee/ui/PermitExchangeForms.h"

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/PermitExchange.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/QuestMess.h"

#include "platform/files/FileNames.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace emissionfee {

namespace {

// Returns the widget it was given, so that creating, naming and assigning it fit in one
// expression.
template <class Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Blocks until the user presses OK. Callers reset their progress bar after it, so the bar stays
// full while the message is on screen.
void ShowPlain(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.exec();
}

// Yes skips the one failing record and YesToAll the later ones too; every other result, including
// a closed box, aborts the merge.
TMergeAnswer AskAboutError(const QString& message)
{
    switch (ShowQuestionMessage(message, QStringLiteral("Ошибка"))) {
    case QMessageBox::Yes: return TMergeAnswer::Skip;
    case QMessageBox::YesToAll: return TMergeAnswer::SkipAll;
    default: return TMergeAnswer::Abort;
    }
}

// The folder row, the label and progress under it, the two buttons: the layout both windows share.
void LayOut(QDialog* window, QWidget* top, QLineEdit* field, QToolButton* browse, QLabel* status, QProgressBar* progress,
            QPushButton* action, QPushButton* close)
{
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(field, 1);
    folderRow->addWidget(browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(action);
    buttons->addWidget(close);
    // Installing the layout on the window also makes the window the parent of the widgets placed
    // in it.
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(top);
    layout->addLayout(folderRow);
    layout->addWidget(status);
    layout->addWidget(progress);
    // The stretch takes up spare height, which keeps the buttons at the bottom when the window is
    // enlarged.
    layout->addStretch();
    layout->addLayout(buttons);
    window->resize(420, 170);
    QObject::connect(close, &QPushButton::clicked, window, &QDialog::close);
}

}   // namespace

TExpRazrForm::TExpRazrForm(QWidget* owner, const QString& permitId) : QDialog(owner), permitId_(permitId)
{
    setObjectName(QStringLiteral("ExpRazrForm"));
    setWindowTitle(QStringLiteral("Выгрузка данных по разрешению"));
    FolderEdit = Named(new QLineEdit(this), "FolderEdit");
    FolderButton = Named(new QToolButton(this), "FolderButton");
    FolderButton->setText(QStringLiteral("..."));
    ExportButton = Named(new QPushButton(QStringLiteral("Экспорт"), this), "ExportButton");
    CloseButton = Named(new QPushButton(QStringLiteral("Закрыть"), this), "CloseButton");
    ProgressBar = Named(new QProgressBar(this), "ProgressBar");
    ProgressBar->setTextVisible(false);
    ProgressBar->setValue(0);
    FileLabel = Named(new QLabel(this), "FileLabel");
    LayOut(this, Named(new QLabel(QStringLiteral("Каталог"), this), "Label1"), FolderEdit, FolderButton, FileLabel,
           ProgressBar, ExportButton, CloseButton);

    // A folder of blanks counts as empty. The direct call at the end of the constructor sets the
    // first state, since textChanged has not fired by then.
    const auto update = [this] { ExportButton->setEnabled(!FolderEdit->text().trimmed().isEmpty()); };
    connect(FolderEdit, &QLineEdit::textChanged, this, update);
    connect(FolderButton, &QToolButton::clicked, this, [this] {
        // A typed folder that does not exist is not offered as the starting point. Cancelling the
        // dialog returns an empty string, and the field then keeps its text.
        const QString start = QDir(FolderEdit->text()).exists() ? FolderEdit->text() : QString();
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Выбор папки"), start);
        if (!folder.isEmpty())
            FolderEdit->setText(folder);
    });
    connect(ExportButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { ExportPermit(); }));
    update();
}

void TExpRazrForm::ExportPermit()
{
    ProgressBar->setMaximum(2);
    ProgressBar->setValue(0);
    FileLabel->clear();
    const auto reset = [this] {
        ProgressBar->setValue(0);
        FileLabel->clear();
    };
    try {
        // Comes before the export because PredprName is passed to it, as the import does before
        // naming the enterprise in its question.
        DM->LoadReportNames();
        // The namespace is needed: inside the class the plain name finds this method, which hides
        // the free function.
        emissionfee::ExportPermit(&DM->MainDB, &DM->MainTR, permitId_, FolderEdit->text(), PredprName,
                                  [this](const QString& file, int done) {
                                      ProgressBar->setValue(done);
                                      FileLabel->setText(file);
                                      // The export runs in the interface thread, so the new file
                                      // name and bar position are painted only if events are
                                      // processed here.
                                      QApplication::processEvents();
                                  });
    } catch (...) {
        // Clears the half-way state, then the exception goes on to the ShowingErrors wrapper
        // around the button's handler.
        reset();
        throw;
    }
    ProgressBar->setValue(2);
    ShowPlain(this, QStringLiteral("Экспорт закончен"));
    reset();
}

TImpRazrForm::TImpRazrForm(QWidget* owner) : QDialog(owner), merge_(&DM->MainDB, &DM->MainTR)
{
    setObjectName(QStringLiteral("ImpRazrForm"));
    // Kept apart from the window title so that each package's caption is added to the base text,
    // not to the caption of the package read before.
    baseCaption_ = QStringLiteral("Импорт разрешения");
    setWindowTitle(baseCaption_);
    PackageLabel = Named(new QLabel(this), "PackageLabel");
    FolderEdit = Named(new QLineEdit(this), "FolderEdit");
    FolderEdit->setReadOnly(true);
    FolderButton = Named(new QToolButton(this), "FolderButton");
    FolderButton->setText(QStringLiteral("..."));
    ImportButton = Named(new QPushButton(QStringLiteral("Импорт"), this), "ImportButton");
    CloseButton = Named(new QPushButton(QStringLiteral("Закрыть"), this), "CloseButton");
    ProgressBar = Named(new QProgressBar(this), "ProgressBar");
    ProgressBar->setTextVisible(false);
    ProgressBar->setValue(0);
    TableLabel = Named(new QLabel(this), "TableLabel");
    auto* top = new QWidget(this);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(PackageLabel);
    topLayout->addWidget(Named(new QLabel(QStringLiteral("Каталог"), this), "Label1"));
    LayOut(this, top, FolderEdit, FolderButton, TableLabel, ProgressBar, ImportButton, CloseButton);

    connect(FolderButton, &QToolButton::clicked, this, [this] {
        QString start = FolderEdit->text();
        if (!start.isEmpty())
            start = IncludeTrailingPathDelimiter(start) + TableListFileName;
        const QString file = QFileDialog::getOpenFileName(this, QString(), start,
                                                          QStringLiteral("Архив (TableList.inf *.zlb *.zip *.vestra)"));
        if (!file.isEmpty())
            SetPackageFile(file);
    });
    connect(FolderEdit, &QLineEdit::editingFinished, this, [this] { ReadPackageIndex(); });
    // The window closes only when the import returns true. After false or an exception it stays
    // open for another attempt.
    connect(ImportButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                if (ImportPermitPackage())
                    close();
            }));

    // The callbacks are set once and serve each run; the enterprise and region are set just before
    // the run instead.
    merge_.ModeOf = ClassifierImportMode;
    merge_.OnError = AskAboutError;
    merge_.OnTable = [this](const QString& table) { TableLabel->setText(table); };
    merge_.OnProgress = [this](int done) {
        ProgressBar->setValue(done);
        QApplication::processEvents();
    };
    updateImport();
}

void TImpRazrForm::SetPackageFile(const QString& fileName)
{
    FolderEdit->setText(fileName);
    // Must be set before the read, which does nothing without it. Setting the text from code does
    // not emit editingFinished, hence the direct call.
    changed_ = true;
    ReadPackageIndex();
}

void TImpRazrForm::ReadPackageIndex()
{
    if (!changed_)
        return;
    // Cleared before the reading, so a bad file is reported once: leaving the field or starting
    // the import does not read it again until a file is chosen anew.
    changed_ = false;
    kind_ = 0;
    try {
        source_.Read(FolderEdit->text());
        if (source_.Lines.Code().value_or(0) != PermitPackageCode) {
            // A package of another kind is dropped without a message; with an empty index and
            // kind_ at 0 the import button stays disabled.
            source_.Lines.Lines.Clear();
        } else {
            kind_ = PermitPackageCode;
            setWindowTitle(baseCaption_ + source_.Lines.Value(QStringLiteral("Caption")));
            PackageLabel->setText(source_.Lines.Value(QStringLiteral("Label")));
        }
    } catch (const std::exception&) {
        source_.Lines.Lines.Clear();
        ShowError(QStringLiteral("Неверные данные для импорта"), this);
    }
    updateImport();
}

void TImpRazrForm::updateImport()
{
    // Needs a file, at least a first table in its index, the permit package code and a current
    // enterprise to receive the data.
    ImportButton->setEnabled(!FolderEdit->text().trimmed().isEmpty() && !source_.Lines.Value(QStringLiteral("Table1")).isEmpty()
                             && kind_ == PermitPackageCode && !CurKODP.isEmpty());
}

// Returns true when the window may close, which covers both a finished import and a refusal to
// move the permit to another enterprise.
bool TImpRazrForm::ImportPermitPackage()
{
    ReadPackageIndex();
    DM->MainTR.EnsureStarted();
    source_.Unpack(FolderEdit->text());
    if (source_.Lines.Lines.Count() == 0)
        return false;
    // "12" gives a maximum of 12 and a negative number gives 0. Missing or non-numeric text keeps
    // the present maximum, which is 100 in a new Qt progress bar.
    ProgressBar->setMaximum(qMax(0, StrToIntDef(source_.Lines.Value(QStringLiteral("Tables")).trimmed(), ProgressBar->maximum())));
    const QString packageCode = ReadPacketEnterpriseCode(source_.PacketFolder + QStringLiteral("razrvbr.xml"));
    // The package may come from another enterprise. Its data would go to the current one, so the
    // user is asked before anything is merged.
    if (packageCode != CurKODP) {
        DM->LoadReportNames();
        const QString question = QStringLiteral("Коды предприятий не совпадают.\r\nПри загрузке разрешение из предприятия с кодом ")
                                 + packageCode + QStringLiteral("\r\n будет перенесено в предприятие ") + CurKODP + QLatin1Char(' ')
                                 + PredprName + QStringLiteral("\r\n Продолжить загрузку?");
        if (QMessageBox::question(this, QStringLiteral("Внимание"), question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return true;
    }
    ProgressBar->setValue(0);
    TableLabel->clear();
    // Taken at the moment of import, so the merge uses the enterprise and region current now and
    // not those at the window's creation.
    merge_.FixedEnterprise = CurKODP;
    merge_.FixedRegion = CurRegion;
    try {
        merge_.Run(source_.Lines.Tables(), source_.PacketFolder);
    } catch (...) {
        ProgressBar->setValue(0);
        TableLabel->clear();
        throw;
    }
    ShowPlain(this, QStringLiteral("Перенос данных закончен"));
    ProgressBar->setValue(0);
    TableLabel->clear();
    return true;
}

}   // namespace emissionfee

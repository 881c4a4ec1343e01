/*
 * Drives a TPaymentImport from two dialogs: one lets the user pick a package, see its description
 * and load it, the other loads an older package without showing anything itself. In the first a
 * file is inspected before it is imported: the inspection fills the label, and ExpActUpdate then
 * decides whether the import button is live. Both dialogs take the path from FolderEdit and bind
 * their import to the shared DM. Errors of the user's own actions are shown in a box, while
 * SetPackageFile and ImportOlderPackage let them pass to the caller.
 */
#include "modules/airfee/ui/ImportPaymentForm.h"

#include "modules/airfee/core/DM.h"

#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace emissionfee {

TImportPaymentForm::TImportPaymentForm(QWidget* owner) : QDialog(owner), Import(*DM)
{
    setObjectName(QStringLiteral("ImportPaymentForm"));
    setWindowTitle(QStringLiteral("Импорт данных по плате"));
    PredprLabel = new QLabel(this);
    PredprLabel->setObjectName(QStringLiteral("PredprLabel"));
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    FolderButton = new QToolButton(this);
    FolderButton->setObjectName(QStringLiteral("FolderButton"));
    FolderButton->setText(QStringLiteral("..."));
    AnimationLabel = new QLabel(QStringLiteral("Копирование файлов..."), this);
    AnimationLabel->setObjectName(QStringLiteral("AnimationLabel"));
    AnimationLabel->hide();
    ExpButton = new QPushButton(QStringLiteral("Импорт"), this);
    ExpButton->setObjectName(QStringLiteral("ExpButton"));
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Файл"), this));
    fileRow->addWidget(FolderEdit, 1);
    fileRow->addWidget(FolderButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ExpButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PredprLabel);
    layout->addLayout(fileRow);
    layout->addWidget(AnimationLabel);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(480, 220);

    connect(FolderEdit, &QLineEdit::editingFinished, this, [this] { InspectPackage(); });
    connect(FolderButton, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), QFileInfo(FolderEdit->text()).path(),
                                                          QStringLiteral("Архив (*.kvpkg)"));
        if (file.isEmpty())
            return;
        // setText does not emit editingFinished, so the inspection has to be called here.
        FolderEdit->setText(file);
        InspectPackage();
    });
    // Typing only refreshes the button; the file is inspected once the editing ends.
    connect(FolderEdit, &QLineEdit::textChanged, this, [this] { ExpActUpdate(); });
    connect(ExpButton, &QPushButton::clicked, this, [this] { ExpActExecute(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // The import calls back here in the middle of its work; anything but Yes, closing the box
    // included, returns false.
    Import.OnNewPermit = [this](const QString& question) {
        return QMessageBox::question(this, QStringLiteral("Новое разрешение"), question, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    };
    ExpActUpdate();
}

void TImportPaymentForm::inspect()
{
    PredprLabel->setText(Import.Inspect(FolderEdit->text()));
}

// The field is locked only after the inspection has succeeded: if it raises, the field and the
// folder button stay usable.
void TImportPaymentForm::SetPackageFile(const QString& fileName)
{
    FolderEdit->setText(fileName);
    inspect();
    FolderEdit->setEnabled(false);
    FolderButton->setEnabled(false);
    ExpActUpdate();
}

void TImportPaymentForm::InspectPackage()
{
    // Emptied first, so that a failed inspection does not leave the previous file's description on
    // the form.
    PredprLabel->clear();
    ShowingErrors(this, [this] { inspect(); })();
    ExpActUpdate();
}

void TImportPaymentForm::ExpActUpdate()
{
    ExpButton->setEnabled(!FolderEdit->text().trimmed().isEmpty() && Import.CanImport());
}

void TImportPaymentForm::ExpActExecute()
{
    // The import runs inside this call, so pending events are handled once to get the label
    // painted before it starts.
    AnimationLabel->show();
    QApplication::processEvents();
    // ShowingErrors deals with the exception itself, so this flag is what tells a finished import
    // from a failed one.
    bool done = false;
    ShowingErrors(this, [this, &done] {
        Import.Import(FolderEdit->text());
        done = true;
    })();
    AnimationLabel->hide();
    if (done)
        QMessageBox::information(this, QStringLiteral("Загрузка данных"), QStringLiteral("Данные успешно загружены"));
    ExpActUpdate();
    if (CloseAfterImport)
        close();
}

TImpPaymentForm::TImpPaymentForm(QWidget* owner) : QDialog(owner), Import(*DM)
{
    setObjectName(QStringLiteral("ImpPaymentForm"));
    setWindowTitle(QStringLiteral("Импорт данных по плате"));
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    Import.OlderOnly = true;
}

// No inspection comes first; the path must already be in FolderEdit.
void TImpPaymentForm::ImportOlderPackage()
{
    Import.Import(FolderEdit->text());
}

}   // namespace emissionfee

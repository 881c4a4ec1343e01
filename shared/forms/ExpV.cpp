/*
 * Builds the export dialog in code and runs the export in the window's own thread, reporting
 * progress through callbacks. The constructor makes the controls, hooks its callbacks into
 * PackageExport and then opens the blocks, whose rows help decide whether exporting is possible. A
 * click on Button1 goes through ExpAct to runExport, which wraps ExpActExecute and turns
 * exceptions into boxes. ExpActUpdate follows the folder text and enables or disables the action.
 */
#include "shared/forms/ExpV.h"

#include "platform/text/Exception.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives back the pointer with its own type, so a control is created, named and stored in one
// expression.
template <class Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}   // namespace

TExpVForm::TExpVForm(QWidget* Owner, TIBDatabase* database, TIBTransaction* transaction, const QString& Blocks,
                     const QString& Caption)
    : QDialog(Owner), PackageExport(database, transaction), caption_(Caption)
{
    setObjectName(QStringLiteral("ExpVForm"));
    setWindowTitle(Caption.isEmpty() ? QStringLiteral("Экспорт данных ") : QStringLiteral("Экспорт - ") + Caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);

    FolderAct = Named(new QAction(QStringLiteral("..."), this), "FolderAct");
    ExpAct = Named(new QAction(QStringLiteral("Экспорт"), this), "ExpAct");
    connect(FolderAct, &QAction::triggered, this, &TExpVForm::FolderActExecute);
    connect(ExpAct, &QAction::triggered, this, &TExpVForm::runExport);

    Label1 = Named(new QLabel(QStringLiteral("Каталог"), this), "Label1");
    FolderEdit = Named(new QLineEdit(this), "FolderEdit");
    connect(FolderEdit, &QLineEdit::textChanged, this, &TExpVForm::ExpActUpdate);
    SpeedButton1 = Named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setDefaultAction(FolderAct);

    PackBox = Named(new QCheckBox(QStringLiteral("Упаковка"), this), "PackBox");
    PackBox->setChecked(true);
    // Hidden but still read: ExpActExecute passes its ticked state to the export.
    PackBox->setVisible(false);
    FormatGroup = Named(new QGroupBox(QStringLiteral("Кодировка"), this), "FormatGroup");
    FormatWin1251 = Named(new QRadioButton(QStringLiteral("Windows-1251"), FormatGroup), "FormatWin1251");
    FormatUtf8 = Named(new QRadioButton(QStringLiteral("UTF-8"), FormatGroup), "FormatUtf8");
    // ExpActExecute reads FormatUtf8 alone, so this default reaches the export as false.
    FormatWin1251->setChecked(true);
    auto* formatLayout = new QHBoxLayout(FormatGroup);
    formatLayout->addWidget(FormatWin1251);
    formatLayout->addWidget(FormatUtf8);
    FormatGroup->setVisible(false);

    Button1 = Named(new QPushButton(ExpAct->text(), this), "Button1");
    connect(Button1, &QPushButton::clicked, ExpAct, &QAction::trigger);
    // Button1 is a plain push button with no default action, so the enabled state of ExpAct has to
    // be copied to it. Naming Button1 as the context drops the connection when the button goes.
    connect(ExpAct, &QAction::changed, Button1, [this] { Button1->setEnabled(ExpAct->isEnabled()); });
    Button2 = Named(new QPushButton(QStringLiteral("Закрыть"), this), "Button2");
    connect(Button2, &QPushButton::clicked, this, &TExpVForm::Button2Click);
    ProgressBar1 = Named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    Label2 = Named(new QLabel(this), "Label2");

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderEdit, 1);
    folderRow->addWidget(SpeedButton1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(folderRow);
    layout->addWidget(PackBox);
    layout->addWidget(FormatGroup);
    layout->addWidget(Label2);
    layout->addWidget(ProgressBar1);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(413, 167);
    // Without a screen the window keeps its default position. The resize has to come first, since
    // half the size is subtracted here: 413 by 167 gives an offset of (206, 83).
    if (QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());

    // The callbacks capture this, which holds because PackageExport is a member and ends together
    // with the window.
    PackageExport.OnStart = [this](int tableCount) {
        ProgressBar1->setMaximum(tableCount);
        ProgressBar1->setValue(0);
    };
    PackageExport.OnTable = [this](const QString& tableName) { Label2->setText(tableName); };
    PackageExport.OnTableWritten = [this] {
        // The maximum is the table count given to OnStart, so with 4 tables one step fills a
        // quarter of the bar.
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        // Draws at once. A queued update would wait for the event loop, which does not run while
        // the export occupies this thread.
        repaint();
    };
    PackageExport.OnConfirmReplace = [this](const QString& question) {
        return QMessageBox::question(this, QStringLiteral("Внимание"), question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };

    // ExpActUpdate asks HasRows, so the blocks are opened before it. It is called by hand because
    // the folder is still empty and no textChanged signal has set the first state.
    PackageExport.OpenBlocks(Blocks);
    ExpActUpdate();
}

void TExpVForm::FolderActExecute()
{
    QFileDialog dialog(this, QStringLiteral("Выбор папки"), FolderEdit->text().trimmed());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        FolderEdit->setText(dialog.selectedFiles().constFirst());
}

void TExpVForm::ExpActExecute()
{
    // An exception leaves the method here, so the closing message and the reset of the bar and
    // label happen only after a completed export.
    PackageExport.Export(FolderEdit->text(), PackBox->isChecked(), FormatUtf8->isChecked(), caption_);
    QMessageBox done(QMessageBox::NoIcon, QString(), QStringLiteral("Экспорт закончен"), QMessageBox::Ok, this);
    done.exec();
    ProgressBar1->setValue(0);
    Label2->clear();
}

void TExpVForm::ExpActUpdate()
{
    // A folder of blanks counts as empty, and a folder alone is not enough when the blocks have no
    // rows.
    ExpAct->setEnabled(!FolderEdit->text().trimmed().isEmpty() && PackageExport.HasRows());
}

void TExpVForm::Button2Click()
{
    close();
}

// Exceptions must not leave a Qt slot: the action shows what stopped the export.
void TExpVForm::runExport()
{
    // The handlers run from the special to the general: EAbort ends the export quietly, the other
    // two show a box, and the text of a standard exception is read as UTF-8.
    try {
        ExpActExecute();
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        QMessageBox::critical(this, QStringLiteral("Ошибка"), error.Message);
    } catch (const std::exception& error) {
        QMessageBox::critical(this, QStringLiteral("Ошибка"), QString::fromUtf8(error.what()));
    }
}

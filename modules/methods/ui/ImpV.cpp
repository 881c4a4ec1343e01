#include "modules/methods/ui/ImpV.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/LibraryWindows.h"

#include "shared/forms/QuestMess.h"

#include "platform/files/FileNames.h"
#include "platform/text/Convert.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

TMergeAnswer askAboutError(const QString& message)
{
    switch (ShowQuestionMessage(message, QStringLiteral("Ошибка"))) {
    case QMessageBox::Yes:
        return TMergeAnswer::Skip;
    case QMessageBox::YesToAll:
        return TMergeAnswer::SkipAll;
    default:
        return TMergeAnswer::Abort;
    }
}

}   // namespace

TImpVForm::TImpVForm(QWidget* owner) : QDialog(owner), Merge(&DM->MainDB, &DM->MainTR)
{
    setObjectName(QStringLiteral("ImpVForm"));
    setWindowTitle(QStringLiteral("Импорт данных "));
    setAttribute(Qt::WA_DeleteOnClose);
    FolderAct = named(new QAction(QStringLiteral("..."), this), "FolderAct");
    ExpAct = named(new QAction(QStringLiteral("Импорт"), this), "ExpAct");
    connect(FolderAct, &QAction::triggered, this, [this] { FolderActExecute(); });
    connect(ExpAct, &QAction::triggered, this, [this] { runImport(); });

    Label1 = named(new QLabel(QStringLiteral("Каталог"), this), "Label1");
    FolderEdit = named(new QLineEdit(this), "FolderEdit");
    connect(FolderEdit, &QLineEdit::textEdited, this, [this] { changed_ = true; });
    connect(FolderEdit, &QLineEdit::editingFinished, this, [this] { ReadSource(); });
    connect(FolderEdit, &QLineEdit::textChanged, this, [this] { ExpActUpdate(); });
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setDefaultAction(FolderAct);
    PredprLabel = named(new QLabel(this), "PredprLabel");
    TableLabel = named(new QLabel(this), "TableLabel");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    Button1 = named(new QPushButton(ExpAct->text(), this), "Button1");
    connect(Button1, &QPushButton::clicked, ExpAct, &QAction::trigger);
    connect(ExpAct, &QAction::changed, Button1, [this] { Button1->setEnabled(ExpAct->isEnabled()); });
    Button2 = named(new QPushButton(QStringLiteral("Закрыть"), this), "Button2");
    connect(Button2, &QPushButton::clicked, this, &QDialog::close);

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
    layout->addWidget(PredprLabel);
    layout->addWidget(TableLabel);
    layout->addWidget(ProgressBar1);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(413, 167);

    Merge.ModeOf = MethodImportMode;
    Merge.ClearAbsentValues = true;
    Merge.OnError = askAboutError;
    Merge.OnTable = [this](const QString& table) { TableLabel->setText(table); };
    Merge.OnProgress = [this](int done) {
        ProgressBar1->setValue(done);
        QApplication::processEvents();
    };
    ExpActUpdate();
}

void TImpVForm::FolderActExecute()
{
    QString start = FolderEdit->text().trimmed();
    if (!start.isEmpty())
        start = IncludeTrailingPathDelimiter(start) + TableListFileName;
    const QString file = QFileDialog::getOpenFileName(this, QString(), start, QStringLiteral("Архив (TableList.inf *.zip *.zlb *.vestra)"));
    if (!file.isEmpty())
        SetSource(file);
}

void TImpVForm::SetSource(const QString& fileName)
{
    FolderEdit->setText(fileName);
    changed_ = true;
    ReadSource();
}

void TImpVForm::ReadSource()
{
    if (!changed_)
        return;
    changed_ = false;
    try {
        Source.Read(FolderEdit->text());
    } catch (const std::exception&) {
        ShowError(QStringLiteral("Неверные данные для импорта"), this);
    }
    setWindowTitle(QStringLiteral("Импорт - ") + Source.Lines.Value(QStringLiteral("Caption")));
    PredprLabel->setText(Source.Lines.Value(QStringLiteral("Label")));
    ExpActUpdate();
}

void TImpVForm::ExpActExecute()
{
    DM->MainTR.EnsureStarted();
    ReadSource();
    if (Source.Lines.Lines.Count() == 0)
        return;
    // The packets of an archive go into a folder of the source's own, removed with it.
    Source.Unpack(FolderEdit->text());
    ProgressBar1->setMaximum(
        qMax(0, StrToIntDef(Source.Lines.Value(QStringLiteral("Tables")).trimmed(), ProgressBar1->maximum())));
    ProgressBar1->setValue(0);
    Merge.Run(Source.Lines.Tables(), Source.PacketFolder);
    QMessageBox done(QMessageBox::NoIcon, QString(), QStringLiteral("Перенос данных закончен"), QMessageBox::Ok, this);
    done.exec();
    ProgressBar1->setValue(0);
    TableLabel->clear();
}

void TImpVForm::ExpActUpdate()
{
    ExpAct->setEnabled(!FolderEdit->text().trimmed().isEmpty() && !Source.Lines.Value(QStringLiteral("Table1")).isEmpty());
}

// Exceptions must not leave a Qt slot.
void TImpVForm::runImport()
{
    ShowingErrors(this, [this] { ExpActExecute(); })();
    ProgressBar1->setValue(0);
    TableLabel->clear();
}

void InstallImportWindow()
{
    SetImportWindow([](QWidget* owner) {
        auto* window = new TImpVForm(owner);
        window->exec();
    });
}

}   // namespace methodbook

/*
 * Imports a package of tables into the database, either an enterprise's data or classifiers, with
 * one dialog serving both. Choosing a package reads its table list, which sets the captions and
 * decides whether the import button is enabled. The import then unpacks the package and hands its
 * tables to Merge, which reports progress and asks about errors through callbacks set in the
 * constructor. The changed_ flag ties these steps together, so that a package is read once for
 * each change of its path.
 */
#include "modules/air/ui/ImpXMLForm.h"

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/QuestMess.h"

#include "platform/files/FileNames.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString EnterpriseRegister = QStringLiteral("b0002.xml");

// Yes skips the failed item and YesToAll skips later ones too; any other answer, including closing
// the message, aborts the merge.
TMergeAnswer AskAboutError(const QString& message)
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

template <class Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}   // namespace

TAirPackageImport::TAirPackageImport(QWidget* owner, bool classifiers)
    : QDialog(owner), Merge(&DM->MainDB, &DM->MainTR), classifiers_(classifiers)
{
    setObjectName(classifiers ? QStringLiteral("ImpKlForm") : QStringLiteral("ImpXMLForm"));
    baseCaption_ = classifiers ? QStringLiteral("Импорт справочников") : QStringLiteral("Импорт данных ");
    setWindowTitle(baseCaption_);
    Label1 = Named(new QLabel(QStringLiteral("Каталог"), this), "Label1");
    FolderEdit = Named(new QLineEdit(this), "FolderEdit");
    // For classifiers the path can be neither typed nor browsed for, so the package has to come
    // through SetPackageFile.
    FolderEdit->setReadOnly(classifiers);
    SpeedButton1 = Named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setVisible(!classifiers);
    PredprLabel = Named(new QLabel(this), "PredprLabel");
    TableLabel = Named(new QLabel(this), "TableLabel");
    ProgressBar1 = Named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    ImportButton = Named(new QPushButton(QStringLiteral("Импорт"), this), "ImportButton");
    CloseButton = Named(new QPushButton(QStringLiteral("Закрыть"), this), "CloseButton");

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderEdit, 1);
    folderRow->addWidget(SpeedButton1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ImportButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(folderRow);
    layout->addWidget(PredprLabel);
    layout->addWidget(TableLabel);
    layout->addWidget(ProgressBar1);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(413, 167);

    // textEdited reports only the user's typing, so code that sets the text must raise changed_
    // itself. editingFinished also comes when focus leaves an untouched field, and ReadList then
    // returns at once because of the flag.
    connect(FolderEdit, &QLineEdit::textEdited, this, [this] { changed_ = true; });
    connect(FolderEdit, &QLineEdit::editingFinished, this, [this] { ReadList(); });
    connect(FolderEdit, &QLineEdit::textChanged, this, [this] { UpdateImport(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { browse(); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { runImport(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    Merge.ModeOf = classifiers ? ClassifierImportMode : DataImportMode;
    Merge.OnError = AskAboutError;
    Merge.OnTable = [this](const QString& table) { TableLabel->setText(table); };
    // The merge runs on the window's own thread, so events are processed here to let the bar and
    // the table name repaint.
    Merge.OnProgress = [this](int done) {
        ProgressBar1->setValue(done);
        QApplication::processEvents();
    };
    UpdateImport();
}

void TAirPackageImport::browse()
{
    QString start = FolderEdit->text().trimmed();
    // The index file name is added to the folder so that the file dialog starts in that folder
    // with the index proposed.
    if (!start.isEmpty())
        start = IncludeTrailingPathDelimiter(start) + TableListFileName;
    const QString file = QFileDialog::getOpenFileName(this, QString(), start,
                                                      QStringLiteral("Архив (TableList.inf *.zlb *.zip *.vestra)"));
    if (!file.isEmpty())
        SetPackageFile(file);
}

void TAirPackageImport::SetPackageFile(const QString& fileName)
{
    FolderEdit->setText(fileName);
    changed_ = true;
    ReadList();
}

// Reads the package list if the path has changed since the last reading. On failure the lines are
// cleared, which leaves no Table1 entry, and UpdateImport then disables the import.
void TAirPackageImport::ReadList()
{
    if (!changed_)
        return;
    try {
        readList();
    } catch (const std::exception&) {
        Source.Lines.Lines.Clear();
        ShowError(QStringLiteral("Неверные данные для импорта"), this);
    }
    UpdateImport();
}

void TAirPackageImport::readList()
{
    // The flag is dropped before reading, so a bad package is reported once and not again each
    // time the field loses focus.
    changed_ = false;
    Source.Read(FolderEdit->text());
    if (classifiers_) {
        // A classifier package names itself by its code, and an index chosen directly has the
        // enterprise list beside it.
        if (Source.Lines.Code() != 31)
            throw Exception(QStringLiteral("Неверные данные для импорта"));
        if (Source.Extension == QLatin1String(".INF") && !QFile(Source.PacketFolder + QStringLiteral("spisok.xml")).open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Неверные данные для импорта"));
        setWindowTitle(baseCaption_ + Source.Lines.Value(QStringLiteral("Caption")));
    } else {
        setWindowTitle(QStringLiteral("Импорт - ") + Source.Lines.Value(QStringLiteral("Caption")));
    }
    PredprLabel->setText(Source.Lines.Value(QStringLiteral("Label")));
}

// An import needs a path and at least a first table in the list. Classifiers also need code 31 and
// a current enterprise, because their rows are merged under that enterprise.
void TAirPackageImport::UpdateImport()
{
    bool enabled = !FolderEdit->text().trimmed().isEmpty() && !Source.Lines.Value(QStringLiteral("Table1")).isEmpty();
    if (classifiers_)
        enabled = enabled && Source.Lines.Code() == 31 && !CurKODP.isEmpty();
    ImportButton->setEnabled(enabled);
}

void TAirPackageImport::ImportExecute()
{
    DM->MainTR.EnsureStarted();
    // Catches a path edited since the last reading; otherwise it does nothing.
    ReadList();
    Source.Unpack(FolderEdit->text());
    std::vector<TPackageTable> tables = Source.Lines.Tables();
    if (tables.empty())
        return;
    // Moves the enterprise register to the front so that it is merged before the rest, and keeps
    // the others in order: a, b, b0002.xml, c becomes b0002.xml, a, b, c. Classifier packages keep
    // their own order.
    if (!classifiers_)
        for (auto table = tables.begin(); table != tables.end(); ++table)
            if (table->FileName == EnterpriseRegister) {
                std::rotate(tables.begin(), table, table + 1);
                break;
            }
    // Data packages get an empty value, which also clears anything left from an earlier run.
    Merge.FixedEnterprise = classifiers_ ? CurKODP : QString();
    // The package states its number of tables as text. Text that is not a number keeps the bar's
    // present maximum, and a negative number becomes 0.
    ProgressBar1->setMaximum(qMax(0, StrToIntDef(Source.Lines.Value(QStringLiteral("Tables")).trimmed(), ProgressBar1->maximum())));
    ProgressBar1->setValue(0);
    Merge.Run(tables, Source.PacketFolder);
    QMessageBox done(QMessageBox::NoIcon, QString(), QStringLiteral("Перенос данных закончен"), QMessageBox::Ok, this);
    done.exec();
    ProgressBar1->setValue(0);
    TableLabel->clear();
    if (classifiers_)
        close();
}

// Exceptions must not leave a Qt slot.
void TAirPackageImport::runImport()
{
    // ShowingErrors returns a callable, and the trailing parentheses run it at once. The two lines
    // after it reset the bar and table name even when the import stopped on an error, before
    // reaching its own reset.
    ShowingErrors(this, [this] { ImportExecute(); })();
    ProgressBar1->setValue(0);
    TableLabel->clear();
}

// The package is read before the window appears. If it cannot be read, the error message comes
// first and the window then opens with the import disabled.
void ShowClassifierImport(const QString& file)
{
    TImpKlForm window(nullptr);
    window.SetPackageFile(file);
    window.exec();
}

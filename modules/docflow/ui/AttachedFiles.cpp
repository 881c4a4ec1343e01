/*
 * Moves file bodies between the disk, the DOCS_STORAGE table and the programs that show them.
 * Attaching packs a file and posts it through the owner's dataset, while a template is copied by
 * an SQL update followed by Requery. Opening reads the stored body again by ID and passes it
 * either to the single hand-over object, which gives it back through storeBack, or to a temporary
 * folder for the desktop's opener. Most methods work on whatever row the owner's dataset stands
 * on, so an ID needed later is taken first.
 */
#include "modules/docflow/ui/AttachedFiles.h"

#include "modules/docflow/core/AttachedFiles.h"
#include "modules/docflow/core/DM.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/QuestionBoxes.h"
#include "shared/forms/WaitWindow.h"
#include "shared/forms/WordHandOver.h"

#include "platform/data/Field.h"
#include "platform/files/Folders.h"
#include "platform/office/DocumentHandOver.h"
#include "platform/office/StoredDocument.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>

namespace paperflow {

namespace {

const QString NotShown = QStringLiteral("Документ не может быть показан");
const QString OpeningFile = QStringLiteral("Подождите, открывается файл...");

}   // namespace

TAttachedFiles::TAttachedFiles(const TAttachedFilesOwner& owner)
    : QObject(owner.Window), Owner(owner), DocsMenu(new QMenu(owner.Window)), HandOver(std::make_unique<TDocumentHandOver>())
{
    ChooseFile = [this] { return QFileDialog::getOpenFileName(Owner.Window, QStringLiteral("Выберите файл")); };
    OpenExternal = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    // The end of a hand-over is passed on signal to signal; its beginning is emitted by
    // openWordDocument.
    connect(HandOver.get(), &TDocumentHandOver::HandOverEnded, this, &TAttachedFiles::HandOverChanged);
}

TAttachedFiles::~TAttachedFiles()
{
    // Ending the hand-over can call storeBack, which needs Owner and its dataset, so it is done
    // while the members are still alive.
    CloseWord();
}

QString TAttachedFiles::field(const char* name) const
{
    TkvIBDataSet* d = Owner.Documents;
    // A closed or empty set gives an empty string instead of a field lookup, which lets callers
    // treat an empty ID as "no document".
    return d->Active() && !d->IsEmpty() ? d->FieldByName(QString::fromLatin1(name))->AsString() : QString();
}

bool TAttachedFiles::HasDocument() const
{
    return Owner.Documents->Active() && !field("ID").isEmpty();
}

bool TAttachedFiles::HasFile() const
{
    // HasDocument comes first so that FILE_BODY is looked up only in an open set that stands on a
    // row.
    return HasDocument() && !Owner.Documents->FieldByName(QStringLiteral("FILE_BODY"))->IsNull();
}

void TAttachedFiles::CreateDocsMenu()
{
    DocsMenu->clear();
    // The IDs are dropped together with the menu items, because an item's position is an index
    // into this list.
    TemplateIds.clear();
    connect(DocsMenu->addAction(QStringLiteral("Прикрепить произвольный файл")), &QAction::triggered, this,
            ShowingErrors(Owner.Window, [this] { AddExternalFile(); }));
    const std::vector<QVariantList> templates = DataModuleDocs->GetRows(
        QStringLiteral("select ID, DESCRIPTION from DOCS_TEMPLATES where KIND=? and MARK=1 order by ID"), {Owner.Section});
    if (!templates.empty())
        DocsMenu->addSeparator();
    for (const QVariantList& row : templates) {
        // The position is taken before the ID is appended, so it equals the row's index: the first
        // template gets 0, the second 1. The lambda keeps its own copy of it.
        const int position = int(TemplateIds.size());
        QAction* item = DocsMenu->addAction(row.value(1).toString());
        item->setData(position);
        connect(item, &QAction::triggered, this, ShowingErrors(Owner.Window, [this, position] { AddTemplateFile(position); }));
        TemplateIds << row.value(0).toString();
    }
}

bool TAttachedFiles::replaceAllowed()
{
    if (!HasFile())
        return true;
    return AskYes(Owner.Window, Owner.ReplaceQuestion + field("FILE_NAME") + QStringLiteral("?"));
}

void TAttachedFiles::AddTemplateFile(int position)
{
    // The position is checked before replaceAllowed, so an item out of range ends here without
    // asking the user anything.
    if (!HasDocument() || position < 0 || position >= TemplateIds.size() || !replaceAllowed())
        return;
    TkvIBDataSet* d = Owner.Documents;
    // Kept before the post, since both the update and Requery address the document by this ID and
    // not by the current row.
    const QString id = field("ID");
    QString caption;
    // Only template items carry data. The isValid test skips the plain-file item and the
    // separator, whose empty data would convert to 0 and look like position 0.
    for (QAction* item : DocsMenu->actions())
        if (item->data().isValid() && item->data().toInt() == position)
            caption = item->text();
    d->Edit();
    TField* fileName = d->FieldByName(QStringLiteral("FILE_NAME"));
    fileName->SetAsString(TemplateFileName(caption, fileName->Size));
    d->FieldByName(QStringLiteral("ITS_WORD"))->SetAsInteger(1);
    d->Post();
    // The body is copied inside the database and never passes through the dataset, which therefore
    // has to be read again by Requery to know of it.
    DataModuleDocs->ExecSql(QStringLiteral("update DOCS_STORAGE set FILE_BODY = (select FILE_BODY from DOCS_TEMPLATES "
                                           "where ID=? and KIND=?) where ID=?"),
                            {TemplateIds.at(position), Owner.Section, id});
    Owner.Requery(id);
}

void TAttachedFiles::AddExternalFile()
{
    if (!HasDocument() || !replaceAllowed())
        return;
    const QString path = ChooseFile();
    // A cancelled dialog gives an empty path; that, or a path that is no regular file, ends
    // quietly with the document unchanged.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        AddAndZip(path);
}

void TAttachedFiles::journal(const QString& note, int action)
{
    DM->WriteJournalRecord(note, QStringLiteral("2002"), QStringLiteral("DOCS_STORAGE"), field("ID"), action);
}

void TAttachedFiles::AddAndZip(const QString& path)
{
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет упаковка данных..."));
    TkvIBDataSet* d = Owner.Documents;
    try {
        // Packing comes before Edit, so a file that cannot be read or packed leaves the row
        // untouched.
        const QByteArray stored = PackDocumentFile(path);
        d->Edit();
        d->FieldByName(QStringLiteral("FILE_NAME"))->SetAsString(BareFileName(path));
        d->FieldByName(QStringLiteral("ITS_WORD"))->SetAsInteger(ItsWordOf(path));
        d->FieldByName(QStringLiteral("FILE_BODY"))->SetAsBytes(stored);
        d->Post();
        journal(QStringLiteral("Документооборот. Добавлен файл : ") + QDir::toNativeSeparators(path) + QStringLiteral(" в ") +
                    field("NPP") + QStringLiteral(" \"") + field("DOCDESCRIPTOR") + QStringLiteral("\" в деле №") + Owner.CaseNumber(),
                4);
        FreeWaitForm(wait);
    } catch (...) {
        // A failure before Edit or after a completed Post leaves nothing to cancel, hence the test
        // of the state.
        if (d->State() == dsEdit)
            d->Cancel();
        FreeWaitForm(wait);
        ShowFailure(Owner.Window, QStringLiteral("Файл не может быть добавлен\r\n") + ExceptionMessage(std::current_exception()));
    }
}

void TAttachedFiles::RemoveFile()
{
    if (!HasDocument() || !AskYes(Owner.Window, Owner.RemoveQuestion()))
        return;
    TkvIBDataSet* d = Owner.Documents;
    d->Edit();
    // The journal note quotes FILE_NAME, so it has to be written before the field is cleared
    // below.
    journal(QStringLiteral("Документооборот. Удален файл: ") + field("FILE_NAME") + QStringLiteral(" из ") + field("NPP") +
                QStringLiteral(" \"") + field("DOCDESCRIPTOR") + QStringLiteral("\" из дела №") + Owner.CaseNumber(),
            1);
    d->FieldByName(QStringLiteral("FILE_NAME"))->Clear();
    d->FieldByName(QStringLiteral("FILE_BODY"))->Clear();
    d->Post();
}

void TAttachedFiles::OpenFile()
{
    if (!HasFile())
        return;
    if (Owner.Documents->FieldByName(QStringLiteral("ITS_WORD"))->AsInteger() == 1)
        openWordDocument(false);
    else
        showExternalFile();
}

void TAttachedFiles::FillFile()
{
    if (HasFile() && Owner.Documents->FieldByName(QStringLiteral("ITS_WORD"))->AsInteger() == 1)
        openWordDocument(true);
}

void TAttachedFiles::openWordDocument(bool fillIn)
{
    // A document still handed over keeps its copy; another one waits until it is given back.
    if (HandOver->WordInUse)
        return;
    // From here on the document is known by this ID; the list may move to another row while the
    // editor holds the copy.
    const QString id = field("ID");
    // The stored file, not the window's buffer.
    const std::vector<QVariantList> rows =
        DataModuleDocs->GetRows(QStringLiteral("select FILE_BODY, FILE_NAME, IDM, INNUMBER, INDATE from DOCS_STORAGE where ID=?"), {id});
    // The row may have gone or lost its file since the list was read, in which case there is
    // nothing to open.
    if (rows.empty() || rows.front().value(0).isNull())
        return;
    const QVariantList& row = rows.front();
    const QByteArray stored = row.value(0).toByteArray();
    QString copyName;
    try {
        // Unpacking here yields the name kept inside the body, and it also stops at an unreadable
        // body before the hand-over object is changed.
        copyName = CopyFileName(row.value(1).toString(), UnpackDocument(stored).Name);
    } catch (...) {
        ShowFailure(Owner.Window, NotShown + QStringLiteral("\r\n") + ExceptionMessage(std::current_exception()));
        return;
    }
    TDocumentHandOver::TBookmarkText bookmarkText;
    if (fillIn) {
        const TBookmarkDocument document{row.value(2).toString(), row.value(3).toString(), row.value(4).toDate()};
        // The lambda holds its own copy of the row's values, so it depends neither on the rows
        // read here nor on the dataset. Without fillIn the function stays empty.
        bookmarkText = [document](const QString& bookmark) { return DocumentBookmarkText(bookmark, document); };
    }
    HandOver->TakeBack = true;
    // The callback is set before the editor starts and captures the ID by value, so the copy
    // returns to the document it came from.
    HandOver->StoreBack = [this, id](const QString& path) { storeBack(id, path); };
    OpenWordDocument(Owner.Window, *HandOver, stored, bookmarkText, NotShown, OpeningFile, copyName);
    emit HandOverChanged();
}

void TAttachedFiles::showExternalFile()
{
    QPointer<QWidget> wait = BuildWaitWindow(OpeningFile);
    try {
        const TStoredDocument document = UnpackDocument(DataModuleDocs->GetRows(
            QStringLiteral("select FILE_BODY from DOCS_STORAGE where ID=?"), {field("ID")}).front().value(0).toByteArray());
        // A folder of the window's own, as the editor's copies have.
        if (!externalFolder_ || !externalFolder_->isValid())
            externalFolder_ = std::make_unique<QTemporaryDir>(TempFolder() + QStringLiteral("vestra-file-XXXXXX"));
        const QString path = externalFolder_->filePath(BareFileName(field("FILE_NAME").isEmpty() ? document.Name : field("FILE_NAME")));
        // The copy of an earlier opening is removed first. If it is still there afterwards, for
        // instance because a program holds it, the test below reports that the file cannot be
        // shown.
        QFile::remove(path);
        QFile file(path);
        if (QFileInfo::exists(path) || !file.open(QIODevice::WriteOnly) || file.write(document.Content) != document.Content.size()) {
            FreeWaitForm(wait);
            ShowFailure(Owner.Window, NotShown);
            return;
        }
        // Closing flushes the content to disk before another program reads it.
        file.close();
        // The exception goes to the handler below, which closes the wait window and shows the text
        // under the common message.
        if (!OpenExternal(path))
            throw EOfficeError(QStringLiteral("Не найдена программа, открывающая файл %1").arg(BareFileName(path)));
        FreeWaitForm(wait);
    } catch (...) {
        FreeWaitForm(wait);
        ShowFailure(Owner.Window, NotShown + QStringLiteral("\r\n") + ExceptionMessage(std::current_exception()));
    }
}

void TAttachedFiles::storeBack(const QString& id, const QString& path)
{
    // Packing precedes any change, so a copy that cannot be packed leaves the stored body as it
    // was.
    const QByteArray stored = PackDocumentFile(path);
    TkvIBDataSet* d = Owner.Documents;
    // If the open list still holds the document, the list is moved to it and the body is posted
    // there, which keeps the dataset in step. Otherwise, say after another period was chosen, the
    // table is updated directly by ID.
    if (d->Active() && d->Locate(QStringLiteral("ID"), id, {})) {
        if (d->State() != dsEdit)
            d->Edit();
        d->FieldByName(QStringLiteral("FILE_BODY"))->SetAsBytes(stored);
        d->Post();
    } else {
        DataModuleDocs->ExecSql(QStringLiteral("update DOCS_STORAGE set FILE_BODY=? where ID=?"), {stored, id});
    }
}

void TAttachedFiles::CloseWord()
{
    HandOver->End();
}

}   // namespace paperflow

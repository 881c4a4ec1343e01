// The documents' attached files in the documents-by-direction window and on the card, and the
// section's templates window: files and templates attached, removed, opened in a fake editor (a shell
// script that keeps a copy of what it received and saves the document by copying another .docx over
// it, or exits without saving) and filled from bookmarks.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/core/AttachedFiles.h"
#include "modules/docflow/ui/DocsByModeWnd.h"
#include "modules/docflow/ui/DocsWnd.h"
#include "modules/docflow/ui/DocumentTemplates.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/files/Folders.h"
#include "platform/office/DocumentHandOver.h"
#include "platform/office/DocxDocument.h"
#include "platform/office/StoredDocument.h"
#include "platform/office/tests/FakeEditor.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

namespace paperflow {
namespace {

// Joins the database fixture with the fake editor. The helpers insert rows straight into the
// databases and read them back by SQL, so the checks see what was really stored and not what a
// window's dataset holds.
class AttachedFilesTest : public DocflowFixture, protected TFakeEditor
{
protected:
    void SetUp() override
    {
        DocflowFixture::SetUp();
        // The tests compare whole lists of templates and fixed IDs, so rows left by an earlier
        // test would break them. Of the bookmark queries only those with the PAPERFLOW_ prefix are
        // removed.
        DataModuleDocs->ExecSql(QStringLiteral("delete from DOCS_TEMPLATES"));
        DM->ExecSql(QStringLiteral("delete from EXPERT_BOOKNARKS where ID starting with 'PAPERFLOW_'"));
    }

    // An outgoing document of the section's case, current in a window over the direction.
    static void AddDocument(const QString& id, const QString& name = {}, const QByteArray& stored = {})
    {
        // The case's ID is the document's with a 0 appended: document 7003 belongs to case 70030.
        // The case must match the section the window is opened for, here 4.
        AddCase(id + QStringLiteral("0"), QStringLiteral("0000001"), 4);
        // An empty name or body is bound as null, which makes a document without a file. The fixed
        // values return in later checks: number 3 and 'Письмо' in the journal note, 'исх-12' and
        // the date in the filled bookmarks.
        DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_STORAGE (ID, IDM, DOCS_TYPE, NPP, OUTDATE, DOCDESCRIPTOR, KODP, INNUMBER, "
                                               "INDATE, FILE_NAME, FILE_BODY, ITS_WORD) "
                                               "values (?, ?, 1, 3, current_date, 'Письмо', '0000001', 'исх-12', '2024-03-05', ?, ?, ?)"),
                                {id, id + QStringLiteral("0"), name.isEmpty() ? QVariant() : QVariant(name),
                                 stored.isEmpty() ? QVariant() : QVariant(stored), ItsWordOf(name)});
    }
    // A null mark makes a template the menu does not offer. All templates share one .docx body, so
    // a test tells them apart by ID and caption.
    static void AddTemplate(int id, int kind, const char* description, const QVariant& mark)
    {
        DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_TEMPLATES (ID, KIND, MARK, DESCRIPTION, FILE_BODY) values (?, ?, ?, ?, ?)"),
                                {id, kind, mark, QString::fromUtf8(description),
                                 PackDocument(QStringLiteral("шаблон.docx"), FileBytes(OfficeFixture("document.docx")))});
    }
    // The columns text is pasted into the select as it stands, so a caller can pass an expression
    // that joins several columns with '|' and compare them in one check.
    static QString Stored(const char* columns, const QString& id)
    {
        return DataModuleDocs->GetSqlValue(QStringLiteral("select ") + QLatin1String(columns) +
                                               QStringLiteral(" from DOCS_STORAGE where ID=?"),
                                           {id});
    }
    // Takes the first row without a check, so the document must exist.
    static QByteArray StoredBody(const QString& id)
    {
        return DataModuleDocs->GetRows(QStringLiteral("select FILE_BODY from DOCS_STORAGE where ID=?"), {id}).front().value(0).toByteArray();
    }
    // «Документы» and «Открыть» serve the list while it has the focus.
    static void FocusList(TDocsByModeWnd& window)
    {
        window.show();
        window.activateWindow();
        // Window activation is asynchronous, so the focus is set only once it has happened. A
        // failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.DBGrid->setFocus();
    }
    // Action type 4 is counted for attached files; the removal of a file is looked up under type
    // 1.
    static int JournalRows(int action)
    {
        return DM->GetSqlValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where TABLE_NAME='DOCS_STORAGE' and ACTION_TYPE=?"), {action})
            .toInt();
    }
};

TEST_F(AttachedFilesTest, FilesAreAttachedAsWordDocumentsByTheirExtensionAndRemovedKeepingTheMark)
{
    AddDocument(QStringLiteral("7001"));
    TDocsByModeWnd window(4, QStringLiteral("7001"));
    FocusList(window);
    TAttachedFiles& files = *window.Files;
    const QString rtf = FilePath(QStringLiteral("report.RTF"));
    // The name is part of the content, so the bodies differ. Each QFile closes at the end of its
    // pass, which flushes the bytes before the file is attached.
    for (const QString& name : {QStringLiteral("report.pdf"), QStringLiteral("report.docx"), QStringLiteral("report.RTF")}) {
        QFile file(FilePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("{\\rtf1 " + name.toUtf8() + "}");
    }
    // Taken beforehand, so the later check measures the three attachments alone, whatever the
    // journal already held.
    const int attached = JournalRows(4);
    // The .RTF comes last because the following steps need it as the current file: the body
    // comparison, the replace question and the removal.
    for (const auto& [name, word] : std::initializer_list<std::pair<QString, const char*>>{
             {QStringLiteral("report.pdf"), "0"}, {QStringLiteral("report.docx"), "0"}, {QStringLiteral("report.RTF"), "1"}}) {
        files.AddAndZip(FilePath(name));
        EXPECT_EQ(Stored("FILE_NAME || '|' || ITS_WORD", QStringLiteral("7001")), name + QLatin1Char('|') + QLatin1String(word));
    }
    // The column holds a packed document, so it is unpacked before the comparison with the file on
    // disk.
    EXPECT_EQ(UnpackDocument(StoredBody(QStringLiteral("7001"))).Content, FileBytes(rtf));
    EXPECT_EQ(JournalRows(4), attached + 3);
    EXPECT_TRUE(window.OpenAct->isEnabled());

    // Replacing asks first; «No» keeps the file.
    files.ChooseFile = [this] { return FilePath(QStringLiteral("report.pdf")); };
    {
        // The watch answers the box with the given button and collects its title and text; the
        // block limits it to this one question.
        MessageBoxWatch no(QMessageBox::No);
        files.AddExternalFile();
        ASSERT_EQ(no.Boxes.size(), 1);
        EXPECT_EQ(no.Boxes.front(), QStringLiteral("Вопрос...|Заменить прикрепленный файл report.RTF?"));
    }
    EXPECT_EQ(Stored("FILE_NAME", QStringLiteral("7001")), QStringLiteral("report.RTF"));

    // «Очистить» on the file column: the file goes, ITS_WORD stays.
    window.DBGrid->SetSelectedIndex(TDocsByModeWnd::FileCol);
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.ClearColumnValue();
        ASSERT_EQ(yes.Boxes.size(), 1);
    }
    // In SQL a null operand makes the whole concatenation null, so the empty name and body are
    // first turned into '-' and 'null'.
    EXPECT_EQ(Stored("coalesce(FILE_NAME, '-') || '|' || iif(FILE_BODY is null, 'null', 'body') || '|' || ITS_WORD", QStringLiteral("7001")),
              QStringLiteral("-|null|1"));
    // the case took the document's number 3 when the attached file was posted
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NOTE from RIZOZUR_UVURE where TABLE_NAME='DOCS_STORAGE' and ACTION_TYPE=1")),
              QStringLiteral("Документооборот. Удален файл: report.RTF из 3 \"Письмо\" из дела №3"));
    EXPECT_FALSE(window.OpenAct->isEnabled());
}

TEST_F(AttachedFilesTest, TheMenuOffersTheSectionsMarkedTemplatesAndAttachesACopyUnderItsCaption)
{
    // Of the four templates two qualify for section 4: the second has no mark and the third
    // belongs to section 2.
    AddTemplate(1, 4, "Ответ на запрос", 1);
    AddTemplate(2, 4, "Не предлагается", QVariant());
    AddTemplate(3, 2, "Другого раздела", 1);
    AddTemplate(5, 4, "Уведомление", 1);
    AddDocument(QStringLiteral("7002"), QStringLiteral("старый.pdf"), PackDocument(QStringLiteral("старый.pdf"), "pdf"));
    TDocsByModeWnd window(4, QStringLiteral("7002"));
    TAttachedFiles& files = *window.Files;
    QStringList items;
    for (QAction* item : files.DocsMenu->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(items, QStringList({"Прикрепить произвольный файл", "-", "Ответ на запрос", "Уведомление"}));
    // The IDs run parallel to the template items below the separator: position 0 is template 1 and
    // position 1 is template 5.
    EXPECT_EQ(files.TemplateIds, QStringList({"1", "5"}));
    {
        // The document already has a file, so attaching asks first, and Cancel must leave the old
        // one.
        MessageBoxWatch cancel(QMessageBox::Cancel);
        files.AddTemplateFile(1);
    }
    EXPECT_EQ(Stored("FILE_NAME", QStringLiteral("7002")), QStringLiteral("старый.pdf"));
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        // The argument is a position, not an ID: 1 picks template 5, whose caption becomes the
        // file name.
        files.AddTemplateFile(1);
    }
    EXPECT_EQ(Stored("FILE_NAME || '|' || ITS_WORD", QStringLiteral("7002")), QStringLiteral("Уведомление.doc|1"));
    EXPECT_EQ(UnpackDocument(StoredBody(QStringLiteral("7002"))).Content, FileBytes(OfficeFixture("document.docx")));
    // Attaching must leave the window on the same document.
    EXPECT_EQ(window.Documents->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("7002"));
    files.AddTemplateFile(2);   // no such item: nothing
    EXPECT_EQ(Stored("FILE_NAME", QStringLiteral("7002")), QStringLiteral("Уведомление.doc"));
}

// A caption of the whole length of its column still gives a file name the row takes.
TEST_F(AttachedFilesTest, ATemplateOfTheLongestCaptionAttaches)
{
    const QByteArray caption = QString(250, QChar(0x0416)).toUtf8();
    AddTemplate(7, 4, caption.constData(), 1);
    AddDocument(QStringLiteral("7004"));
    TDocsByModeWnd window(4, QStringLiteral("7004"));
    // The position is looked up from the ID because AddTemplateFile takes positions. The document
    // has no file yet, so no question needs an answer.
    window.Files->AddTemplateFile(int(window.Files->TemplateIds.indexOf(QStringLiteral("7"))));
    // 246 letters and the four characters of ".doc" make exactly 250.
    EXPECT_EQ(Stored("FILE_NAME", QStringLiteral("7004")), QString(246, QChar(0x0416)) + QStringLiteral(".doc"));
    // A dataset still in edit state would mean that the row was not posted.
    EXPECT_NE(window.Documents->State(), dsEdit);
}

TEST_F(AttachedFilesTest, AFilledCopyCarriesTheNumberAndGoesBackOnlyWhenSaved)
{
    // The query's parameter receives the ID of the document's case, 70030, so the bookmark is
    // expected to show that case's name.
    DM->ExecSql(QStringLiteral("insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('PAPERFLOW_CASE', "
                               "'select NAME from DOCS_MAIN where ID = :PAPERFLOW_MAINID')"));
    const QByteArray stored = PackDocument(QStringLiteral("шаблон.docx"), FileBytes(OfficeFixture("document.docx")));
    AddDocument(QStringLiteral("7003"), QStringLiteral("Ответ.doc"), stored);
    TDocsByModeWnd window(4, QStringLiteral("7003"));
    FocusList(window);
    TAttachedFiles& files = *window.Files;

    // Filled and closed unsaved: the copy had the bookmarks' texts, the row keeps its file.
    files.HandOver->EditorCommand = Command(QString());
    // The fake editor was given no document to save, so it keeps a copy of what it received and
    // exits.
    files.FillFile();
    // While the editor holds the copy the file cannot be opened a second time.
    EXPECT_FALSE(window.OpenAct->isEnabled());
    WaitForEditor(*files.HandOver);
    FocusList(window);   // back in the list after the editor
    EXPECT_TRUE(window.OpenAct->isEnabled());
    // Seen() is the copy kept by the editor, so these checks read the document as it was handed
    // over, after filling.
    TDocxDocument filled(Seen());
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("PAPERFLOW_NMBDOC")), QStringLiteral("исх-12"));
    // Bookmark names are unique within a Word document, so a text needed twice uses a suffixed
    // name; _1 gets the same number as the plain one.
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("PAPERFLOW_NMBDOC_1")), QStringLiteral("исх-12"));
    // The stored 2024-03-05 is written day first.
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("PAPERFLOW_DATEDOC")), QStringLiteral("05.03.2024"));
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("PAPERFLOW_CASE")), QStringLiteral("Дело 70030"));
    // No query has this ID, so the bookmark reads as empty.
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("PAPERFLOW_NONE")), QString());
    // Compared packed, byte for byte: filling alone must not touch the row.
    EXPECT_EQ(StoredBody(QStringLiteral("7003")), stored);

    // Opened and saved: the edited document goes back into the row it came from.
    files.HandOver->EditorCommand = Command(OfficeFixture("edited.docx"));
    // This time the fake editor saves edited.docx over the copy, so its content must arrive in the
    // row.
    files.OpenFile();
    WaitForEditor(*files.HandOver);
    EXPECT_EQ(UnpackDocument(StoredBody(QStringLiteral("7003"))).Content, FileBytes(OfficeFixture("edited.docx")));
}

TEST_F(AttachedFilesTest, AStoredNameWithFoldersIsWrittenInsideTheTemporaryFolder)
{
    // The folder part stands in FILE_NAME only; the name inside the packed body is plain.
    AddDocument(QStringLiteral("7004"), QStringLiteral("../x.doc"), PackDocument(QStringLiteral("x.doc"), "binary"));
    TDocsByModeWnd window(4, QStringLiteral("7004"));
    TAttachedFiles& files = *window.Files;
    // A long sleep keeps the editor running, so the copy still exists while its name, place and
    // content are checked.
    files.HandOver->EditorCommand = QStringLiteral("/bin/sleep 30");
    files.OpenFile();
    ASSERT_TRUE(files.HandOver->WordInUse);
    const QFileInfo copy(files.HandOver->FileName());
    EXPECT_EQ(copy.fileName(), QStringLiteral("x.doc"));
    // The absolute path is compared, since the file name alone would not show that the copy had
    // left the temporary folder.
    EXPECT_TRUE(copy.absolutePath().startsWith(QFileInfo(TempFolder()).absoluteFilePath())) << copy.absoluteFilePath().toStdString();
    EXPECT_EQ(FileBytes(copy.absoluteFilePath()), QByteArray("binary"));
    window.close();   // the editor is ended with the window
    EXPECT_FALSE(files.HandOver->WordInUse);

    // Any other file goes to the desktop's opener, in a folder of the window's own.
    AddDocument(QStringLiteral("7005"), QStringLiteral("../../отчет.pdf"), PackDocument(QStringLiteral("отчет.pdf"), "pdf"));
    TDocsByModeWnd other(4, QStringLiteral("7005"));
    QString opened;
    // Replaces the desktop's opener: it records the path and reports success, so no program is
    // started.
    other.Files->OpenExternal = [&opened](const QString& path) {
        opened = path;
        return true;
    };
    other.Files->OpenFile();
    EXPECT_EQ(QFileInfo(opened).fileName(), QStringLiteral("отчет.pdf"));
    EXPECT_EQ(FileBytes(opened), QByteArray("pdf"));
    // A .pdf does not pass through the editor hand-over, so that stays unused.
    EXPECT_FALSE(other.Files->HandOver->WordInUse);
}

TEST_F(AttachedFilesTest, TheSectionsTemplatesAreMarkedForTheMenuAndNumberedWithinTheSection)
{
    AddTemplate(1, 4, "Ответ на запрос", 1);
    AddTemplate(3, 4, "Уведомление", QVariant());
    AddTemplate(7, 2, "Другого раздела", 1);
    // Section 4 has two of the three templates; the one from section 2 must not be listed.
    TWodrTemplatesWnd window(DocumentTemplates(4), -1);
    EXPECT_EQ(Rows(*window.Data), 2);
    EXPECT_FALSE(window.SelectAct->isVisible() || window.SelectAct->isEnabled());
    EXPECT_TRUE(window.CheckAct->isEnabled());
    EXPECT_FALSE(window.LegendPanel->isHidden());
    EXPECT_EQ(window.MarkedTemplates, nullptr);

    // «Отметить» sets MARK, «Очистить» clears it.
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), 3, {}));
    EXPECT_EQ(window.CheckAct->text(), QStringLiteral("Отметить"));
    // Acts on the current row, hence the Locate before it. The action's caption follows the mark,
    // so it names what the next call would do.
    window.CheckActExecute();
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select MARK from DOCS_TEMPLATES where ID=3 and KIND=4")), QStringLiteral("1"));
    EXPECT_EQ(window.CheckAct->text(), QStringLiteral("Очистить"));
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), 1, {}));
    window.CheckActExecute();
    // coalesce lets the check accept a cleared mark stored either as null or as 0.
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select coalesce(MARK, 0) from DOCS_TEMPLATES where ID=1 and KIND=4")),
              QStringLiteral("0"));

    // A new template is numbered above the section's highest and belongs to the section.
    window.ChooseFile = [] { return OfficeFixture("template.docx"); };
    // The section's highest ID is 3, so the new template gets 4; the 7 of section 2 does not
    // count.
    window.AddActExecute();
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select count(*) from DOCS_TEMPLATES where ID=4 and KIND=4 and FILE_BODY is not null")),
              QStringLiteral("1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TASK || '|' || NOTE from RIZOZUR_UVURE where TABLE_NAME='DOCS_TEMPLATES' and WID='4'")),
              QStringLiteral("2002|Экспертиза, настройка шаблонов. Добавлен или изменен шаблон: "));
    window.close();

    // The menu of the window offers what is marked now.
    AddDocument(QStringLiteral("7006"));
    TDocsByModeWnd documents(4, QStringLiteral("7006"));
    // Template 1 was cleared, 3 was marked and the new 4 has no mark, so 3 alone remains.
    EXPECT_EQ(documents.Files->TemplateIds, QStringList({"3"}));
}

TEST_F(AttachedFilesTest, TheCardsMaterialKeepsItsWordMarkWhenItsFileIsRemoved)
{
    AddCase(QStringLiteral("8000"), QStringLiteral("0000001"), 4);
    AddMaterial(QStringLiteral("8001"), QStringLiteral("8000"), 1, 1);
    TDocsWnd card(4, QStringLiteral("8000"));
    // The file actions work on the current material, so the card must stand on 8001 before
    // anything is attached.
    ASSERT_EQ(card.Materials->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("8001"));
    const QString rtf = FilePath(QStringLiteral("записка.rtf"));
    {
        // The block closes the file, so its content is on disk before AddAndZip reads it.
        QFile file(rtf);
        file.open(QIODevice::WriteOnly);
        file.write("{\\rtf1 }");
    }
    card.ActiveGrid = card.DBGrid;   // the file actions serve the materials grid
    card.Files->AddAndZip(rtf);
    EXPECT_EQ(Stored("FILE_NAME || '|' || ITS_WORD", QStringLiteral("8001")), QStringLiteral("записка.rtf|1"));
    EXPECT_TRUE(card.OpenAct->isEnabled());
    card.ActiveGrid = card.KVGrid;
    // The test sets ActiveGrid directly and so refreshes the actions itself. With the other grid
    // active all three must be off, although the material has a file.
    card.UpdateFileActions();
    EXPECT_FALSE(card.OpenAct->isEnabled() || card.DocsAct->isEnabled() || card.ClearFileAct->isEnabled());
    card.ActiveGrid = card.DBGrid;
    card.UpdateFileActions();
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        card.Files->RemoveFile();
        ASSERT_EQ(yes.Boxes.size(), 1);
        // Just the start of the question is compared, up to the material's name.
        EXPECT_TRUE(yes.Boxes.front().startsWith(QStringLiteral("Вопрос...|Удалить прикрепленный файл из Документ 8001?")));
    }
    // The body is gone while ITS_WORD keeps the 1 it got from the .rtf extension.
    EXPECT_EQ(Stored("iif(FILE_BODY is null, 'null', 'body') || '|' || ITS_WORD", QStringLiteral("8001")), QStringLiteral("null|1"));
    EXPECT_FALSE(card.OpenAct->isEnabled());
}

}   // namespace
}   // namespace paperflow

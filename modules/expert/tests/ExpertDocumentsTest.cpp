// The register's Word documents in the process: the templates window with its marks and print
// lists, files stored as templates and templates taken back from a fake editor (a shell script that
// saves the document by copying another .docx over it, or exits without saving).

#include "ExpertFixture.h"

#include "modules/expert/core/ExpertDocuments.h"
#include "modules/expert/ui/ExpertModuleData.h"
#include "modules/expert/ui/WordTemplates.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/office/DocumentHandOver.h"
#include "platform/office/StoredDocument.h"
#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace expert;

QString Fixture(const char* name)
{
    return SourcePath(QStringLiteral("platform/office/tests/fixtures/") + QLatin1String(name));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class ExpertDocumentsTest : public ExpertFixture
{
protected:
    void SetUp() override
    {
        UseTestConnection();
        SetModuleFolder();
        InstallExpertModuleData();
        CreateDM();
        Exec({"delete from EXPERT_TEMPLATES", "delete from EXPERT_PRINT_LIST"});
    }
    void TearDown() override { UseTestConnection(); }

    // A fake editor: copies Source over the document (saving it), or only exits when Source is empty.
    QString Editor(const QString& source)
    {
        const QString path = scripts.filePath(QStringLiteral("editor%1.sh").arg(++editors));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(source.isEmpty() ? QByteArray("exit 0\n") : "cp '" + source.toUtf8() + "' \"$1\"\n");
        return QStringLiteral("/bin/sh ") + path;
    }
    static void WaitForEditor(const TDocumentHandOver& handOver)
    {
        const QDeadlineTimer deadline(10000);
        while (handOver.WordInUse && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    static void AddTemplate(int id, const char* description, const QString& file = {})
    {
        DM->ExecSql(QStringLiteral("insert into EXPERT_TEMPLATES (ID, DESCRIPTION, FILE_BODY) values (?, ?, ?)"),
                    {id, QString::fromUtf8(description),
                     file.isEmpty() ? QVariant() : QVariant(PackDocument(QStringLiteral("шаблон.docx"), FileBytes(file)))});
    }
    static QStringList PrintRows(int mode)
    {
        QStringList rows;
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, IDREP, DESCRIPTION from EXPERT_PRINT_LIST "
                                                                  "where MODE=? order by cast(ID as bigint)"), {mode}))
            rows << row.value(1).toString() + QLatin1Char(':') + row.value(2).toString();
        return rows;
    }

    QTemporaryDir scripts;
    int editors = 0;
};

TEST_F(ExpertDocumentsTest, MarksWriteThePrintListOfTheMode)
{
    AddTemplate(1, "Приказ");
    AddTemplate(2, "Договор");
    AddTemplate(3, "Протокол");
    DM->ExecSql(QStringLiteral("insert into EXPERT_PRINT_LIST (ID, IDREP, MODE) values ('90', '2', 0)"));
    DM->ExecSql(QStringLiteral("insert into EXPERT_PRINT_LIST (ID, IDREP, MODE) values ('91', '1', 9)"));
    {
        TWodrTemplatesWnd window(ExpertTemplates(), -1);
        EXPECT_FALSE(window.SelectAct->isVisible() || window.SelectAct->isEnabled());
        EXPECT_FALSE(window.CheckAct->isVisible() || window.CheckAct->isEnabled());
        EXPECT_TRUE(window.LegendPanel->isHidden());
        EXPECT_EQ(window.MarkedTemplates, nullptr);
    }
    TWodrTemplatesWnd window(ExpertTemplates(), 0);
    EXPECT_FALSE(window.LegendPanel->isHidden());
    ASSERT_EQ(window.MarkedTemplates->Ids, QStringList({"2"}));
    // Mark 3, then 1; unmark 1 and mark it again: one entry each, in the order last marked.
    for (const char* id : {"3", "1", "1", "1"}) {
        ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), QString::fromLatin1(id), {}));
        window.CheckActExecute();
    }
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), QStringLiteral("2"), {}));
    EXPECT_EQ(window.CheckAct->text(), QStringLiteral("Очистить"));
    EXPECT_EQ(window.MarkedTemplates->Ids, QStringList({"2", "3", "1"}));
    window.SelectActExecute();
    // One row per mark in marking order, each under a new identifier above the one before; the
    // description comes from the template.
    EXPECT_EQ(PrintRows(0), QStringList({"2:Договор", "3:Протокол", "1:Приказ"}));
    EXPECT_EQ(Value("select count(*) from EXPERT_PRINT_LIST where ID in ('90', '91')"), QStringLiteral("1"));
    EXPECT_EQ(PrintRows(9), QStringList({"1:Приказ"}));
    {
        TWodrTemplatesWnd empty(ExpertTemplates(), 3);
        EXPECT_TRUE(empty.MarkedTemplates->Ids.isEmpty());
        empty.SelectActExecute();
    }
    EXPECT_TRUE(PrintRows(3).isEmpty());
    {
        TWodrTemplatesWnd none(ExpertTemplates(), 0);
        none.MarkedTemplates->Ids.clear();
        none.SelectActExecute();
    }
    EXPECT_TRUE(PrintRows(0).isEmpty());
    EXPECT_EQ(PrintRows(9), QStringList({"1:Приказ"}));
}

TEST_F(ExpertDocumentsTest, TemplatesAreStoredFromFilesAndTakenBackWhenSaved)
{
    AddTemplate(1, "Приказ");
    AddTemplate(2, "Договор");
    AddTemplate(3, "Протокол");
    DM->ExecSql(QStringLiteral("delete from EXPERT_TEMPLATES where ID=2"));
    TWodrTemplatesWnd window(ExpertTemplates(), -1);
    window.ChooseFile = [] { return Fixture("template.docx"); };
    // A template added after a delete gets a free ID, and its file at once.
    window.AddActExecute();
    EXPECT_EQ(Value("select count(*) from EXPERT_TEMPLATES where ID=4"), QStringLiteral("1"));
    const TStoredDocument added = UnpackDocument(StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), "4"));
    EXPECT_EQ(added.Name, QStringLiteral("template.docx"));
    EXPECT_EQ(added.Content, FileBytes(Fixture("template.docx")));
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE where TABLE_NAME='EXPERT_TEMPLATES' and WID='4'"),
              QStringLiteral("1"));

    // Replacing a stored file answered No keeps it.
    window.ChooseFile = [] { return Fixture("edited.docx"); };
    {
        MessageBoxWatch no(QMessageBox::No);
        window.SelectFileActExecute();
        ASSERT_EQ(no.Boxes.size(), 1);
    }
    EXPECT_EQ(UnpackDocument(StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), "4")).Name,
              QStringLiteral("template.docx"));

    // Opened and closed unsaved: nothing stored. «Открыть» stays disabled until the editor ends.
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), 4, {}));
    EXPECT_TRUE(window.ShowTemplateAct->isEnabled());
    window.HandOver->EditorCommand = Editor(QString());
    window.ShowTemplateActExecute();
    EXPECT_FALSE(window.ShowTemplateAct->isEnabled());
    WaitForEditor(*window.HandOver);
    EXPECT_TRUE(window.ShowTemplateAct->isEnabled());
    EXPECT_EQ(UnpackDocument(StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), "4")).Content,
              FileBytes(Fixture("template.docx")));

    // Saved: stored back into the template opened, although the grid moved on meanwhile.
    window.HandOver->EditorCommand = Editor(Fixture("edited.docx"));
    window.ShowTemplateActExecute();
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), 1, {}));
    WaitForEditor(*window.HandOver);
    const TStoredDocument back = UnpackDocument(StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), "4"));
    EXPECT_EQ(back.Name, QStringLiteral("template.docx"));
    EXPECT_EQ(back.Content, FileBytes(Fixture("edited.docx")));
    EXPECT_TRUE(Value("select FILE_BODY from EXPERT_TEMPLATES where ID=1").isEmpty());

    // A template without a file cannot be opened.
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), 1, {}));
    EXPECT_FALSE(window.ShowTemplateAct->isEnabled());
}

}   // namespace

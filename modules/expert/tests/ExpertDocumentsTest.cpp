// The register's Word documents in the process: the templates window with its marks and print
// lists, files stored as templates and templates taken back from a fake editor (a shell script that
// saves the document by copying another .docx over it, or exits without saving).

#include "ExpertFixture.h"

#include "modules/expert/core/ExpertDocuments.h"
#include "modules/expert/ui/ExpertModuleData.h"
#include "modules/expert/ui/ExpertTemplates.h"
#include "modules/expert/ui/MainForm.h"
#include "modules/expert/ui/PersonalTasks.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/office/DocumentHandOver.h"
#include "platform/office/DocxDocument.h"
#include "platform/office/StoredDocument.h"
#include "platform/office/tests/FakeEditor.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace {

using namespace expert;

class ExpertDocumentsTest : public ExpertFixture, protected TFakeEditor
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
    window.ChooseFile = [] { return OfficeFixture("template.docx"); };
    // A template added after a delete gets a free ID, and its file at once.
    window.AddActExecute();
    EXPECT_EQ(Value("select count(*) from EXPERT_TEMPLATES where ID=4"), QStringLiteral("1"));
    const TStoredDocument added = UnpackDocument(StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), "4"));
    EXPECT_EQ(added.Name, QStringLiteral("template.docx"));
    EXPECT_EQ(added.Content, FileBytes(OfficeFixture("template.docx")));
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE where TABLE_NAME='EXPERT_TEMPLATES' and WID='4'"),
              QStringLiteral("1"));

    // Replacing a stored file answered No keeps it.
    window.ChooseFile = [] { return OfficeFixture("edited.docx"); };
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
    window.HandOver->EditorCommand = Command(QString());
    window.ShowTemplateActExecute();
    EXPECT_FALSE(window.ShowTemplateAct->isEnabled());
    WaitForEditor(*window.HandOver);
    EXPECT_TRUE(window.ShowTemplateAct->isEnabled());
    EXPECT_EQ(UnpackDocument(StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), "4")).Content,
              FileBytes(OfficeFixture("template.docx")));

    // Saved: stored back into the template opened, although the grid moved on meanwhile.
    window.HandOver->EditorCommand = Command(OfficeFixture("edited.docx"));
    window.ShowTemplateActExecute();
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), 1, {}));
    WaitForEditor(*window.HandOver);
    const TStoredDocument back = UnpackDocument(StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), "4"));
    EXPECT_EQ(back.Name, QStringLiteral("template.docx"));
    EXPECT_EQ(back.Content, FileBytes(OfficeFixture("edited.docx")));
    EXPECT_TRUE(Value("select FILE_BODY from EXPERT_TEMPLATES where ID=1").isEmpty());

    // A template without a file cannot be opened.
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), 1, {}));
    EXPECT_FALSE(window.ShowTemplateAct->isEnabled());
}

// The register's case 601 with one commission member (701), a template with the bookmarks of the
// fixture and the queries that fill them.
class CaseDocumentsTest : public ExpertDocumentsTest
{
protected:
    void SetUp() override
    {
        ExpertDocumentsTest::SetUp();
        Exec({"delete from EXPERT_OBJECT where ID=601", "delete from EXPERT_MATERIALS", "delete from EXPERT_CONCLUSIONS",
              "delete from EXPERT_COM_CONSIST", "delete from EXPERT_BOOKNARKS",
              "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, KODP) values (601, 'Д-1', 'Цех аммиака', '2024-05-01', '0000001')",
              "insert into EXPERT_COM_CONSIST (ID, IDM, SOTR_KOD, JOB_TITLE_COM) values (701, 601, 1, 'Эксперт')",
              "insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('NAME', 'select NAME from EXPERT_OBJECT where ID = :EXPERT_MAINID')",
              "insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('FIO', 'select FIO from EXPERT_COM_CONSIST where cast(ID as varchar(20)) = :ADDID')",
              "insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('FIO_X', 'select ''икс'' from RDB$DATABASE')",
              "insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('A_B', 'select NMB from EXPERT_OBJECT where ID = :EXPERT_MAINID "
              "union all select ''строка 2'' from RDB$DATABASE')"});
        AddTemplate(1, "Договор", OfficeFixture("template.docx"));
        AddTemplate(2, "Протокол", OfficeFixture("edited.docx"));
    }
    // The case leaves the database as other suites' lists expect it.
    void TearDown() override
    {
        Exec({"delete from EXPERT_MATERIALS where IDM=601", "delete from EXPERT_CONCLUSIONS where IDM=601",
              "delete from EXPERT_PERSONAL_TASKS where IDM=701", "delete from EXPERT_COM_CONSIST where ID=701",
              "delete from EXPERT_OBJECT where ID=601"});
        ExpertDocumentsTest::TearDown();
    }
    static void ShowCase(TMainForm& window, int tab)
    {
        ASSERT_TRUE(window.Cases->Locate(QStringLiteral("ID"), 601, {}));
        window.PageControl->setCurrentIndex(tab);
    }
    static TkvIBDataSet& Materials(TMainForm& window) { return *window.Details[TMainForm::MaterialsTag]; }
    static QString Stored(const char* sql) { return QString::fromLatin1(DM->GetRows(QString::fromUtf8(sql)).front().value(0).toByteArray().toHex()); }
    static QString Hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }
    static QString TemplateBody(int id)
    {
        return Hex(StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), QString::number(id)));
    }
};

TEST_F(CaseDocumentsTest, FillReplacesTheDocumentByItsTemplateAndFillsIt)
{
    TMainForm window;
    ShowCase(window, 1);
    window.MenuAddClick(QStringLiteral("1"), QStringLiteral("Договор"));
    TkvIBDataSet& materials = Materials(window);
    ASSERT_EQ(materials.RecordCount(), 1);
    EXPECT_EQ(materials.FieldByName(QStringLiteral("IDT"))->AsString(), QStringLiteral("1"));
    EXPECT_EQ(materials.FieldByName(QStringLiteral("DESCRIPTION"))->AsString(), QStringLiteral("Договор"));
    // The user's edits are replaced by a fresh copy of the template, filled; closed unsaved, the
    // stored document stays that copy.
    DM->ExecSql(QStringLiteral("update EXPERT_MATERIALS set FILE_BODY=? where IDM=601"),
                {PackDocument(QStringLiteral("правка.docx"), "edited")});
    materials.ReQueryAndRelocate(QStringLiteral("ID"));
    window.HandOver->EditorCommand = Command(QString());
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.FillWordDoc();
        ASSERT_EQ(yes.Boxes.size(), 1);
        EXPECT_TRUE(yes.Boxes.front().startsWith(QStringLiteral("Вопрос...|Заполнить \"Договор\" данными из базы?")));
    }
    WaitForEditor(*window.HandOver);
    TDocxDocument seen(Seen());
    EXPECT_EQ(seen.BookmarkText(QStringLiteral("NAME_001")), QStringLiteral("Цех аммиака"));
    EXPECT_EQ(seen.BookmarkText(QStringLiteral("FIO_2")), QString());   // no member current: empty ADDID
    EXPECT_EQ(seen.BookmarkText(QStringLiteral("FIO_X")), QStringLiteral("икс"));
    EXPECT_EQ(seen.BookmarkText(QStringLiteral("PERIOD_0")), QString());
    EXPECT_EQ(seen.BookmarkText(QStringLiteral("A_B_3")), QStringLiteral("Д-1\nстрока 2"));
    EXPECT_EQ(Stored("select FILE_BODY from EXPERT_MATERIALS where IDM=601"), TemplateBody(1));
}

TEST_F(CaseDocumentsTest, SavedDocumentsGoBackFilledCopiesNever)
{
    TMainForm window;
    ShowCase(window, 1);
    // A file from disk: its full path as description, no template.
    window.ChooseWordFile = [] { return OfficeFixture("template.docx"); };
    window.MenuWordClick();
    TkvIBDataSet& materials = Materials(window);
    ASSERT_EQ(materials.RecordCount(), 1);
    EXPECT_EQ(materials.FieldByName(QStringLiteral("DESCRIPTION"))->AsString(), OfficeFixture("template.docx"));
    EXPECT_TRUE(materials.FieldByName(QStringLiteral("IDT"))->IsNull());
    window.UpdateDocumentActions();
    EXPECT_FALSE(window.FillDocAct->isEnabled());

    // A material saved in the editor gets the new archive and its page count.
    window.HandOver->EditorCommand = Command(OfficeFixture("edited.docx"));
    window.HandOver->TakeBack = true;
    window.OpenWordDoc(false);
    WaitForEditor(*window.HandOver);
    materials.ReQueryAndRelocate(QStringLiteral("ID"));
    EXPECT_EQ(UnpackDocument(materials.FieldByName(QStringLiteral("FILE_BODY"))->AsBytes()).Content,
              FileBytes(OfficeFixture("edited.docx")));
    EXPECT_EQ(materials.FieldByName(QStringLiteral("PAGECNT"))->AsInteger(), 2);

    // Mode 11 makes a conclusion from a template without a journal row; saved, only FILE_BODY changes
    // (its post writes the one journal row).
    ShowCase(window, 5);
    const int journal = Value("select count(*) from RIZOZUR_UVURE").toInt();
    window.HandOver->EditorCommand = Command(OfficeFixture("edited.docx"));
    window.PrintItemClick(ConclusionPrintMode, QStringLiteral("1"), QStringLiteral("Заключение"));
    WaitForEditor(*window.HandOver);
    EXPECT_EQ(Value("select count(*) from EXPERT_CONCLUSIONS where IDM=601"), QStringLiteral("1"));
    EXPECT_EQ(Hex(UnpackDocument(StoredDocumentOf(QStringLiteral("EXPERT_CONCLUSIONS"), QStringLiteral("FILE_BODY"),
                                                  Value("select ID from EXPERT_CONCLUSIONS where IDM=601"))).Content),
              Hex(FileBytes(OfficeFixture("edited.docx"))));
    // Mode 12 makes a final-conclusion document with the template's description.
    window.HandOver->EditorCommand = Command(QString());
    window.PrintItemClick(FinalDocumentPrintMode, QStringLiteral("2"), QStringLiteral("Протокол"));
    WaitForEditor(*window.HandOver);
    EXPECT_EQ(Value("select DESCRIPTION from EXPERT_MATERIALS where IDM=601 and MODE=3"), QStringLiteral("Протокол"));
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE").toInt(), journal + 1);

    // A filled copy from a print list is saved in the editor but never stored.
    const QString before = TemplateBody(1);
    window.HandOver->EditorCommand = Command(OfficeFixture("edited.docx"));
    window.PrintItemClick(ProtocolPrintMode, QStringLiteral("1"), QStringLiteral("Договор"));
    WaitForEditor(*window.HandOver);
    EXPECT_EQ(TemplateBody(1), before);
}

TEST_F(CaseDocumentsTest, PrintListsByMode)
{
    DM->ExecSql(QStringLiteral("insert into EXPERT_TEMPLATES (ID, DESCRIPTION, FILE_BODY) select 3, '', FILE_BODY "
                               "from EXPERT_TEMPLATES where ID=2"));
    WritePrintList(OrderPrintMode, {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")});
    WritePrintList(ProtocolPrintMode, {QStringLiteral("3"), QStringLiteral("1")});
    WritePrintList(ContractPrintMode, {QStringLiteral("1")});
    TMainForm window;
    ShowCase(window, 3);
    const auto captions = [](QMenu* menu) {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        delete menu;
        return texts;
    };
    // In modes 0 and 3 a row without description gives no item; in the others every row does.
    EXPECT_EQ(captions(window.PrintListMenu(OrderPrintMode)), QStringList({"Договор", "Протокол", "-", "Настройка"}));
    EXPECT_EQ(window.PrintTemplateIds, QStringList({"1", "2"}));
    EXPECT_EQ(captions(window.PrintListMenu(ProtocolPrintMode)), QStringList({"", "Договор", "-", "Настройка"}));
    EXPECT_EQ(captions(window.PrintListMenu(NoticePrintMode)), QStringList({"Настройка"}));

    // Each item opens its own template; with a member current, mode 3 passes the member as ADDID.
    TkvIBDataSet& members = *window.Details[TMainForm::MembersTag];
    ASSERT_TRUE(members.Active());
    ASSERT_FALSE(members.IsEmpty());
    QMenu* contract = window.PrintListMenu(ContractPrintMode);
    window.HandOver->EditorCommand = Command(QString());
    contract->actions().front()->trigger();
    WaitForEditor(*window.HandOver);
    EXPECT_EQ(TDocxDocument(Seen()).BookmarkText(QStringLiteral("FIO_2")), QStringLiteral("Соколова И. П."));
    delete contract;
    QMenu* order = window.PrintListMenu(OrderPrintMode);
    window.HandOver->EditorCommand = Command(QString());
    order->actions().at(1)->trigger();
    WaitForEditor(*window.HandOver);
    EXPECT_EQ(DocxPageCount(Seen()), 2);   // the second item's template, edited.docx
    delete order;
}

}   // namespace

namespace {

TEST_F(CaseDocumentsTest, TasksPrintTheirTemplatesFilledForTheMember)
{
    {
        MessageBoxWatch windows(QMessageBox::Ok, true);
        ShowPersonalTasks(QString());
        EXPECT_EQ(windows.Boxes, QStringList());
    }
    // NAME_001 reads NAME by the tasks' rule: whether ADDID names the member.
    DM->ExecSql(QStringLiteral("update EXPERT_BOOKNARKS set SELECT_TEXT='select count(*) from EXPERT_COM_CONSIST "
                               "where cast(ID as varchar(20)) = :ADDID' where ID='NAME'"));
    AddTemplate(3, "Акт", OfficeFixture("template.docx"));
    WritePrintList(TasksPrintMode, {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")});
    TPersonalTasksWnd window(QStringLiteral("701"));
    EXPECT_EQ(window.CaseId, QStringLiteral("601"));
    QMenu* menu = window.PrintMenu();
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions, QStringList({"Акт", "Договор", "Протокол", "-", "Настройка"}));
    EXPECT_EQ(window.PrintTemplateIds, QStringList({"3", "1", "2"}));

    // A member without tasks: the queries receive an empty ADDID.
    const QString stored = TemplateBody(3);
    window.HandOver->EditorCommand = Command(OfficeFixture("edited.docx"));
    menu->actions().at(0)->trigger();
    EXPECT_TRUE(FilledDocumentOpen);
    WaitForEditor(*window.HandOver);
    EXPECT_EQ(TDocxDocument(Seen()).BookmarkText(QStringLiteral("NAME_001")), QStringLiteral("0"));
    EXPECT_EQ(TemplateBody(3), stored);   // saved, yet the template stays as it was

    window.Data->Append();
    window.Data->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Раздел ОВОС"));
    window.Data->Post();
    window.HandOver->EditorCommand = Command(QString());
    menu->actions().at(2)->trigger();
    WaitForEditor(*window.HandOver);
    EXPECT_EQ(DocxPageCount(Seen()), 2);   // the third item's template, edited.docx
    window.HandOver->EditorCommand = Command(QString());
    menu->actions().at(1)->trigger();
    WaitForEditor(*window.HandOver);
    EXPECT_EQ(TDocxDocument(Seen()).BookmarkText(QStringLiteral("NAME_001")), QStringLiteral("1"));
    delete menu;
}

}   // namespace

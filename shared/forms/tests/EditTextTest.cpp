// The text editor over a text field of the database: rich text written by another program loads,
// is edited and stored as rich text; opened files join in the order chosen; read-only mode locks it;
// the text prints through the default template of the report engine.

#include "FormsTestSupport.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/EditText.h"

#include "platform/data/DataSet.h"
#include "platform/db/IBSQL.h"
#include "platform/rtf/RichText.h"
#include "platform/text/Encoding.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

class TNoteForm : public TEditTextForm
{
public:
    explicit TNoteForm(int id)
    {
        kvDataSet->SetTablename(QStringLiteral("NOTES"));
        kvDataSet->AutoGen = true;
        kvDataSet->SelectSQL().SetText(QStringLiteral("select * from NOTES where ID = %1").arg(id));
        RichEdit->SetDataField(QStringLiteral("TXT"));
        FormCreate();
    }
};

class EditTextTest : public ModuleDatabase
{
public:
    void SetUp() override
    {
        ModuleDatabase::SetUp();
        db.Exec(QStringLiteral("create table NOTES (ID integer not null, TXT blob sub_type text, "
                               "constraint PK_NOTES primary key (ID))"));
        db.Transaction().Commit();
        QFile fixture(SourcePath(QStringLiteral("platform/rtf/tests/data/editor.rtf")));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        TIBSQL insert(&db.Database());
        insert.SetSQL(QStringLiteral("insert into NOTES values (1, :TXT)"));
        insert.ParamByName(QStringLiteral("TXT")).SetAsString(QString::fromLatin1(fixture.readAll()));
        insert.ExecQuery();
        db.Exec(QStringLiteral("insert into NOTES values (2, null)"));
        db.Transaction().Commit();
    }
    QString stored(int id) { return db.FirstValue(QStringLiteral("select TXT from NOTES where ID = %1").arg(id)); }
};

TEST_F(EditTextTest, EditsRichTextAnotherProgramWroteAndStoresItAsRichText)
{
    auto* form = new TNoteForm(1);
    form->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QTextDocument* document = form->RichEdit->document();
    EXPECT_EQ(document->firstBlock().text(), QStringLiteral("Введение"));
    EXPECT_TRUE(form->RichEdit->HoldsRichText());
    EXPECT_TRUE(form->SaveAct->isEnabled());

    form->RichEdit->setFocus();
    form->RichEdit->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->RichEdit, " ok");
    EXPECT_EQ(form->kvDataSet->State(), dsEdit);
    form->close();   // stores the change

    const QString text = stored(1);
    EXPECT_TRUE(text.startsWith(QLatin1String("{\\rtf1")));
    QTextDocument again;
    ReadRichText(ToWin1251(text), again);
    EXPECT_EQ(again.firstBlock().text(), QStringLiteral("Введение"));
    EXPECT_TRUE(again.toPlainText().endsWith(QStringLiteral("конец ok")));
}

TEST_F(EditTextTest, OpenedFilesJoinInTheOrderChosenAndAPlainTextStaysPlain)
{
    QTemporaryDir folder;
    const QString first = folder.filePath("first.txt");
    const QString second = folder.filePath("second.txt");
    {
        QFile a(first);
        a.open(QIODevice::WriteOnly);
        a.write(ToCp866(QStringLiteral("Первая часть. ")));
        QFile b(second);
        b.open(QIODevice::WriteOnly);
        b.write(ToCp866(QStringLiteral("Вторая часть.")));
    }
    TNoteForm form(2);
    EXPECT_FALSE(form.SaveAct->isEnabled());   // the field is empty
    form.DOSAct->trigger();
    EXPECT_TRUE(form.DOSAct->isChecked());
    form.OpenFiles({second, first});
    EXPECT_EQ(stored(2), QStringLiteral("Вторая часть.Первая часть. "));
    EXPECT_TRUE(form.SaveAct->isEnabled());

    const QString saved = folder.filePath("saved.rtf");
    form.SaveToFile(saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("{\\rtf1"));
}

TEST_F(EditTextTest, ReadOnlyModeDisablesChanging)
{
    ReadOnlyMode = true;
    TNoteForm form(1);
    EXPECT_TRUE(form.RichEdit->isReadOnly());
    EXPECT_FALSE(form.RichEdit->isEnabled());
    for (QAction* action : {form.OpenAct, form.SaveAct, form.PrintAct, form.EditCut1, form.EditPaste1,
                            form.EditDelete1, form.EditUndo1, form.FontAct})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(form.EditCopy1->isEnabled());
    EXPECT_TRUE(form.CloseAct->isEnabled());
}

TEST_F(EditTextTest, PrintsTheTextThroughTheDefaultTemplate)
{
    const QString programPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral(TEST_REPCORE_FOLDER)) + QLatin1Char('/');
    auto restore = qScopeGuard([programPath] { ProgramPath = programPath; });
    const QString longParagraph = QStringLiteral(
        "Предприятие расположено в северной части города на площадке площадью двенадцать гектаров; "
        "источники выбросов загрязняющих веществ в атмосферу учтены по результатам инвентаризации "
        "две тысячи двадцать четвертого года.");
    TNoteForm form(2);
    form.kvDataSet->Edit();
    form.kvDataSet->FieldByName(QStringLiteral("TXT"))->SetAsString(QStringLiteral("Введение\n") + longParagraph);
    form.kvDataSet->Post();

    const QStringList lines = form.PrintedLines();
    ASSERT_GE(lines.size(), 3);   // the long paragraph takes more than a line
    EXPECT_EQ(lines[0], QStringLiteral("Введение"));
    EXPECT_EQ(lines.mid(1).join(QLatin1Char(' ')), longParagraph);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("text.pdf"));
    QStringList errors;
    SetErrorMessageHandler([&errors](const QString& text, const QString&) { errors << text; });
    auto quiet = qScopeGuard([] { SetErrorMessageHandler({}); });
    PrintShownReportInto(pdf);
    EXPECT_TRUE(form.PrintAct->isEnabled());
    form.PrintText();
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(PdfTextLines(pdf), lines);
}

}   // namespace

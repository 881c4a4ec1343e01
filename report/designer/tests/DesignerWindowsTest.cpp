// The designer's windows: the variables window, the data-source list, the dialogs, dragged report
// objects, and the template files the designer opens, refuses, converts and saves.

#include "DesignerTestSupport.h"

#include "report/designer/BuildForm.h"
#include "report/designer/DesRepForm.h"
#include "report/designer/DesignerDialogs.h"
#include "report/designer/DesignerStart.h"
#include "report/designer/GroupFieldForm.h"
#include "report/designer/QueryListForm.h"
#include "report/designer/VarForm.h"
#include "report/expr/DataSetItem.h"
#include "report/expr/ExprList.h"
#include "report/form/CellObject.h"
#include "report/form/DesGridReport.h"
#include "report/form/ReportContainer.h"
#include "report/form/tests/EmissionsFixture.h"
#include "report/template/tests/StreamBytes.h"

#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

// A file that cannot be opened reads as empty, so callers notice it only through their checks of
// the content.
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion leaves only this helper, and the calling test goes on after a failure. Existing
// content is replaced, and the file is closed on return, so it can be read at once.
void WriteAll(const QString& fileName, const QByteArray& content)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Each entry has the form name= with an empty value, which lets the list be read by Names as well
// as by Strings. There are seven of them, so the first variable a test adds has index 7.
TStringList BuiltinVariables()
{
    TStringList variables;
    for (const QString& name : BuiltinVariableNames())
        variables.Add(name + QLatin1Char('='));
    return variables;
}

using DesignerWindowsTest = DesignerProfile;

TEST_F(DesignerWindowsTest, VariablesAddedRenamedAndImported)
{
    TStringList variables = BuiltinVariables();
    // The callback tells the form which names the template uses. It compares with capitals only,
    // so it relies on the form passing the name in upper case. The form edits the list given to it
    // directly, which is why the checks read variables.
    TVarForm form(variables, [](const QString& name) { return name == QStringLiteral("ПЕРЕМЕННАЯ"); });
    // Repeated adding must give distinct names: the first is plain, the next get 1 and 2 at the
    // end.
    for (int i = 0; i < 3; ++i)
        form.AddAct->trigger();
    EXPECT_EQ(variables.Names(7), QStringLiteral("Переменная"));
    EXPECT_EQ(variables.Names(8), QStringLiteral("Переменная1"));
    EXPECT_EQ(variables.Strings(9), QStringLiteral("Переменная2="));

    // A built-in name in any case and another variable's name are refused; built-ins stay as they are.
    EXPECT_FALSE(form.Rename(8, QStringLiteral("_дата")));
    // The name differs from the one at index 9 only in case, which is enough to refuse it. A
    // built-in such as index 0 cannot be renamed at all.
    EXPECT_FALSE(form.Rename(8, QStringLiteral("переменная2")));
    EXPECT_FALSE(form.Rename(0, QStringLiteral("Дата")));
    EXPECT_FALSE(form.VarList->item(0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(form.Rename(8, QStringLiteral("Итог")));
    EXPECT_EQ(variables.Strings(8), QStringLiteral("Итог="));

    // Deleting is disabled on a built-in row. Removing index 9 leaves the seven built-ins and two
    // added variables.
    form.VarList->setCurrentRow(1);
    EXPECT_FALSE(form.DelAct->isEnabled());
    form.VarList->setCurrentRow(9);
    form.DelAct->trigger();
    EXPECT_EQ(variables.Count(), 9);

    const QString file = TempPath(QStringLiteral("vars.txt"));
    // Of the five lines two are taken: the first with its spaces trimmed and the last with 19
    // characters. The empty line, a name already present in another case and the name of 20
    // characters are passed over, so the count goes from 9 to 11.
    WriteAll(file, "  Цех  \n\nитог\n12345678901234567890\n1234567890123456789\n");
    form.LoadFromFile(file);
    EXPECT_EQ(variables.Count(), 11);
    EXPECT_EQ(variables.Strings(9), QStringLiteral("Цех="));
    EXPECT_EQ(variables.Names(10), QStringLiteral("1234567890123456789"));
    const QString older = TempPath(QStringLiteral("older.txt"));
    // The second file is in Windows-1251 with CRLF line ends, while the first was UTF-8; both must
    // decode properly. One of its two names is already in the list, so only one is added.
    WriteAll(older, ToWin1251(QStringLiteral("Склад\r\nЦех\r\n")));
    form.LoadFromFile(older);
    EXPECT_EQ(variables.Names(11), QStringLiteral("Склад"));
    EXPECT_EQ(variables.Count(), 12);

    // The mark is a flag kept in the list item under Qt::UserRole + 1. It is set for a variable
    // that is neither built-in nor reported as used by the callback.
    form.MarkUnused();
    EXPECT_FALSE(form.VarList->item(7)->data(Qt::UserRole + 1).toBool());   // used by the template
    EXPECT_TRUE(form.VarList->item(8)->data(Qt::UserRole + 1).toBool());
    EXPECT_FALSE(form.VarList->item(0)->data(Qt::UserRole + 1).toBool());   // built-in
    EXPECT_EQ(variables.Count(), 12);                                        // nothing deleted
}

TEST(DragRepObjectTest, VariablesTravelAsReportObjects)
{
    const struct
    {
        const char* Name;
        int Obj;
    } cases[] = {{"_ДАТА", 30}, {"_время", 30}, {"_НАИМЕНОВАНИЕ", 10}, {"Итог", 0}};
    for (const auto& test : cases) {
        TDragRepObject object = VariableDragObject(QString::fromUtf8(test.Name), 2);
        object.RightButton = true;
        std::unique_ptr<QMimeData> data(EncodeDragRepObject(object));
        const std::optional<TDragRepObject> read = DecodeDragRepObject(data.get());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Obj, test.Obj) << test.Name;
        EXPECT_EQ(read->ID, 10002);
        EXPECT_EQ(read->Kind, ikVariable);
        EXPECT_EQ(read->Text, QString::fromUtf8(test.Name));
        EXPECT_TRUE(read->RightButton);
    }
    // Plain text is no report object, even when it spells a variable's name: decoding gives an
    // empty optional.
    QMimeData plain;
    plain.setText(QStringLiteral("Итог"));
    EXPECT_FALSE(DecodeDragRepObject(&plain));
}

TEST_F(DesignerWindowsTest, DataSourceListRowsAndWritingBack)
{
    TDesGridReport grid;
    TDocFormCollection dataSets(&grid, TCollection::FactoryOf<TDataSetItem>());
    {
        // An empty collection still shows one row to type into, and a further row can be added
        // only once the current query has text. The block destroys this form before the written
        // data sets are read.
        TQueryListForm form(dataSets, &grid);
        EXPECT_EQ(form.DataSetList->rowCount(), 1);
        EXPECT_FALSE(form.NewAct->isEnabled());
        QTest::keyClicks(form.QueryMemo, QStringLiteral("select 1 from RDB$DATABASE"));
        EXPECT_TRUE(form.NewAct->isEnabled());
        form.NewAct->trigger();
        EXPECT_EQ(form.DataSetList->rowCount(), 2);
        QTest::keyClicks(form.QueryMemo, QStringLiteral("select 2 from RDB$DATABASE"));
        form.TypeBox->setCurrentIndex(1);
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the test emits it itself.
        emit form.TypeBox->activated(1);
        form.show();
        // The letter is dropped and 0 remains. Writing back replaces 0 with the row's position,
        // which gives ID 2 for the second row.
        TypeIntoCell(*form.DataSetList, 1, TQueryListForm::colNumber, QStringLiteral("N0"));   // digits only
        form.DataSetList->item(1, TQueryListForm::colLink)->setText(QStringLiteral("1"));
        EXPECT_TRUE(form.WriteBack());
    }
    ASSERT_EQ(dataSets.Count(), 2);
    const auto* second = dataSets.ItemAs<TDataSetItem>(1);
    EXPECT_EQ(second->ID, 2);   // 0 is the row number
    EXPECT_EQ(second->LinkID, 1);
    EXPECT_EQ(second->Status(), bsCross);
    EXPECT_EQ(second->Query, QStringLiteral("select 2 from RDB$DATABASE"));

    // A new form built from the written data sets shows that the type survives the way there and
    // back.
    TQueryListForm form(dataSets, &grid);
    EXPECT_EQ(form.DataSetList->item(1, TQueryListForm::colType)->text(), QStringLiteral("Шахматка"));
    // A query without a number stops the writing with the conversion error.
    form.DataSetList->item(0, TQueryListForm::colNumber)->setText(QString());
    TMessageBoxSeen seen;
    // The handler must be set before WriteBack, because the message box is modal and would
    // otherwise hold the test.
    WhenMessageBox(seen);
    EXPECT_FALSE(form.WriteBack());
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка"));

    // Deleting every row leaves one empty row.
    form.DelAct->trigger();
    // The second deletion takes the last row, and the list returns to the state of an empty
    // collection: one blank row, no query text and no adding.
    form.DelAct->trigger();
    EXPECT_EQ(form.DataSetList->rowCount(), 1);
    EXPECT_TRUE(form.QueryMemo->toPlainText().isEmpty());
    EXPECT_FALSE(form.NewAct->isEnabled());
}

// Dragging a row's number cell moves the row with its data set; the numbers in column 0 follow.
TEST_F(DesignerWindowsTest, DataSourceRowsMovedByDraggingTheirNumber)
{
    TDesGridReport grid;
    TDocFormCollection dataSets(&grid, TCollection::FactoryOf<TDataSetItem>());
    for (int id = 1; id <= 3; ++id) {
        auto* dataSet = static_cast<TDataSetItem*>(dataSets.Add());
        dataSet->ID = id;
        dataSet->Query = QStringLiteral("select %1 from RDB$DATABASE").arg(id);
        // Only data set 3 gets the other status, so the test can see that the type moves along
        // with its row.
        dataSet->SetStatus(id == 3 ? bsCross : bsForSelect);
    }
    TQueryListForm form(dataSets, &grid);
    form.show();
    // The mouse positions are taken from the laid-out cells, so the window has to be on screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget* cells = form.DataSetList->viewport();
    // The position is worked out anew at each call, because the rows change places during the
    // test.
    const auto numberCell = [&](int row) {
        return form.DataSetList->visualItemRect(form.DataSetList->item(row, TQueryListForm::colRowNumber)).center();
    };
    // Dragging the third row onto the first turns 1, 2, 3 into 3, 1, 2. The moved row stays
    // current, so the query text and the type box show data set 3.
    QTest::mousePress(cells, Qt::LeftButton, Qt::NoModifier, numberCell(2));
    QTest::mouseMove(cells, numberCell(0));
    QTest::mouseRelease(cells, Qt::LeftButton, Qt::NoModifier, numberCell(0));
    EXPECT_EQ(form.DataSetList->currentRow(), 0);
    EXPECT_EQ(form.QueryMemo->toPlainText(), QStringLiteral("select 3 from RDB$DATABASE"));
    EXPECT_EQ(form.TypeBox->currentIndex(), 1);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(form.DataSetList->item(row, TQueryListForm::colRowNumber)->text(), QString::number(row + 1));

    // A press elsewhere moves nothing; the written list keeps the new order.
    QTest::mousePress(cells, Qt::LeftButton, Qt::NoModifier,
                      form.DataSetList->visualItemRect(form.DataSetList->item(2, TQueryListForm::colNumber)).center());
    // This press began in the query number column, not in the row number column, so releasing it
    // over another row must not start a move.
    QTest::mouseRelease(cells, Qt::LeftButton, Qt::NoModifier, numberCell(1));
    ASSERT_TRUE(form.WriteBack());
    // The IDs travel with their data sets; only the row numbers in column 0 are counted again from
    // 1.
    const int order[] = {3, 1, 2};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(dataSets.ItemAs<TDataSetItem>(row)->ID, order[row]);
        EXPECT_EQ(dataSets.ItemAs<TDataSetItem>(row)->Query, QStringLiteral("select %1 from RDB$DATABASE").arg(order[row]));
    }
    EXPECT_EQ(dataSets.ItemAs<TDataSetItem>(0)->Status(), bsCross);
}

TEST(GroupFieldFormTest, KeysOfOneGroupMadeEditedDroppedAndDeleted)
{
    TDesGridReport grid;
    TCustomItemCollection& keys = *grid.GroupKeys();
    TGroupFieldForm form(keys);
    // The form starts on group 0, so this key belongs there and disappears from the list when
    // group 1 is shown. Both groups share one collection: the list filters it by GroupIndex.
    form.NewKey(QStringLiteral("REGION"), QStringLiteral("1"));
    form.ShowGroup(1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ключи группы №1"));
    EXPECT_EQ(form.KeyList->count(), 0);
    // The table number is not a number, so a new key gets 0. The key is the second in the
    // collection but row 0 in the list of its group.
    form.NewKey(QStringLiteral("FIRM"), QStringLiteral("x"));
    ASSERT_EQ(keys.Count(), 2);
    auto* firm = keys.ItemAs<TGroupItem>(1);
    EXPECT_EQ(firm->GroupIndex, 1);
    EXPECT_EQ(firm->TableID, 0);

    // A table number that is no number keeps the key's own; the name changes all the same.
    form.KeyList->setCurrentRow(0);
    ASSERT_TRUE(form.EditKey(QStringLiteral("FIRM_ID"), QStringLiteral("2")));
    ASSERT_TRUE(form.EditKey(QStringLiteral("FIRM_NAME"), QStringLiteral("два")));
    EXPECT_EQ(firm->TableID, 2);
    EXPECT_EQ(firm->Text, QStringLiteral("FIRM_NAME"));
    EXPECT_EQ(form.KeyList->item(0)->text(), QStringLiteral("FIRM_NAME"));

    TDragRepObject field;
    field.FieldName = field.Text = QStringLiteral("SUBST");
    field.TableID = 2;
    field.Kind = ikQueryField;
    form.show();
    // A dropped query field becomes a key of the group on show, here group 1, and is appended to
    // the shared collection at index 2.
    EXPECT_TRUE(DropReportObject(*form.KeyList->viewport(), {5, 5}, field));
    ASSERT_EQ(form.KeyList->count(), 2);
    EXPECT_EQ(keys.ItemAs<TGroupItem>(2)->GroupIndex, 1);
    EXPECT_EQ(keys.ItemAs<TGroupItem>(2)->FieldName, QStringLiteral("SUBST"));

    form.KeyList->setCurrentRow(0);
    // The Delete key removes the key from the collection, not just from the list: three keys
    // become two, and the next one of the group moves up to row 0.
    QTest::keyClick(form.KeyList, Qt::Key_Delete);
    EXPECT_EQ(keys.Count(), 2);
    EXPECT_EQ(form.KeyList->item(0)->text(), QStringLiteral("SUBST"));
    // Going back to group 0 shows that the work on group 1 left its key alone.
    form.ShowGroup(0);
    EXPECT_EQ(form.KeyList->item(0)->text(), QStringLiteral("REGION"));
}

TEST_F(DesignerWindowsTest, ClosingTheGroupKeysBringsTheDesignerForward)
{
    TDesRepForm designer;
    designer.show();
    TGroupFieldForm* keys = designer.GroupWindow();
    keys->show();
    keys->activateWindow();
    // Activation arrives from the window system later, so the test waits for it. Without the wait
    // the designer might still be the active window, and the last check would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(keys));
    QTest::mouseClick(keys->CloseButton, Qt::LeftButton);
    EXPECT_FALSE(keys->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&designer));
}

TEST(BuildFormTest, GridKeysOperatorsAndCancelling)
{
    TDesGridReport grid;
    TExprList blocks(&grid);
    auto* block = static_cast<TDestExpr*>(blocks.Add());
    block->SetStatus(bsForSelect);
    block->TableName = QStringLiteral("REP_SRC");
    // The modes are combined as bits, and each of the four gives one tab. The tab for the block's
    // own status comes first.
    const quint32 modes = BuilderMode(bsForSelect) | BuilderMode(18) | BuilderMode(19) | BuilderMode(20);
    TBuildForm builder(blocks, modes, QStringLiteral("Запрос - 1"), &grid);
    builder.show();
    EXPECT_EQ(builder.TabSet->count(), 4);
    EXPECT_EQ(builder.TabSet->tabText(0), QStringLiteral("Выборка записей"));

    // Operator cells refuse what is no operator.
    TypeIntoCell(*builder.ValueGrid, 0, 1, QStringLiteral("x+y,"));
    EXPECT_EQ(builder.ValueGrid->item(0, 1)->text(), QStringLiteral("+,"));
    TypeIntoCell(*builder.ValueGrid, 0, 0, QStringLiteral("ID"));
    // Down on the last row adds a row only when that row has content. The first press goes from
    // one row to two; the second, on the new empty row, changes nothing.
    builder.ValueGrid->setCurrentCell(0, 0);
    QTest::keyClick(builder.ValueGrid, Qt::Key_Down);
    EXPECT_EQ(builder.ValueGrid->rowCount(), 2);
    EXPECT_EQ(builder.ValueGrid->currentRow(), 1);
    QTest::keyClick(builder.ValueGrid, Qt::Key_Down);
    EXPECT_EQ(builder.ValueGrid->rowCount(), 2);   // the empty last row adds none

    // Closing with changes asks; No leaves the caller's list as it was.
    EXPECT_TRUE(builder.Modified);
    // The answer is prepared before reject, which opens the question and waits for it.
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
    builder.reject();
    EXPECT_EQ(builder.result(), QDialog::Rejected);
    // The builder edits its own copy of the blocks, so the operators and the value typed above
    // never reached the caller's block.
    EXPECT_EQ(blocks.GetItem(0)->GetValueCount(), 0);
}

TEST_F(DesignerWindowsTest, TheBuilderLeadsBackToTheDesignerAndItsVariables)
{
    TDesRepForm designer;
    designer.show();
    TDesGridReport grid;
    TExprList blocks(&grid);
    // The designer is passed as the last argument; that is the window the builder's buttons lead
    // back to.
    TBuildForm builder(blocks, BuilderMode(bsValue), QStringLiteral("Выражение"), &grid, &designer);
    builder.show();
    builder.activateWindow();
    // The builder must be active first, otherwise the later wait for the designer could succeed
    // without the click.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&builder));
    QTest::mouseClick(builder.findChild<QToolButton*>(QStringLiteral("ShowDocButton")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&designer));

    EXPECT_EQ(builder.VarButton->toolTip(), QStringLiteral("Копировать выражение"));
    QTest::mouseClick(builder.VarButton, Qt::LeftButton);
    EXPECT_TRUE(designer.VarWindow()->isVisible());
}

TEST(DesignerDialogsTest, NumberInputAndRowType)
{
    const struct
    {
        const char* Text;
        // An empty field gives -1, so the caller can tell no answer from a typed 0.
        int Number;
    } cases[] = {{"0", 0}, {"", -1}, {"12", 12}};
    for (const auto& test : cases) {
        TInputDataForm form(1, QStringLiteral("999"), QStringLiteral("Количество строк"));
        // The field is cleared first, because the form opens with the value 1 and the typed digits
        // would join it.
        form.DataEdit->selectAll();
        QTest::keyClick(form.DataEdit, Qt::Key_Delete);
        QTest::keyClicks(form.DataEdit, QString::fromUtf8(test.Text));
        EXPECT_EQ(form.Number(), test.Number) << test.Text;
    }

    // A page total has no group, so the group field is locked. Choosing the group total at index 4
    // unlocks it, and Kind and Group then return what the controls hold.
    TChangeGroupRowForm pageTotal(rkPageFooter, 0);
    EXPECT_EQ(pageTotal.TypeBox->currentText(), QStringLiteral("Итог страницы"));
    EXPECT_FALSE(pageTotal.GroupEdit->isEnabled());
    pageTotal.TypeBox->setCurrentIndex(4);
    EXPECT_TRUE(pageTotal.GroupEdit->isEnabled());
    pageTotal.GroupEdit->setValue(2);
    EXPECT_EQ(pageTotal.Kind(), rkGroupFooter);
    EXPECT_EQ(pageTotal.Group(), 2);
}

TEST_F(DesignerWindowsTest, SourceSavedAsXmlNameIsStillTheContainer)
{
    const QString fileName = TempPath(QStringLiteral("source.xml"));
    const QByteArray xml = ReadAll(EmissionsTemplate());
    // The form works on decoded text, so the Windows-1251 bytes are converted first. The file does
    // not exist yet, and Save creates it.
    TEditXMLForm form(FromWin1251(xml), fileName);
    QTest::keyClicks(form.XmlMemo, QStringLiteral(" "));
    ASSERT_TRUE(form.Save());
    EXPECT_TRUE(form.Saved);
    const QByteArray saved = ReadAll(fileName);
    // The kind is judged by the content, not by the name: the file called .xml holds a ZIP, and
    // the XML has to be unpacked from it before it can be searched.
    EXPECT_EQ(ReportContentKind(saved), TContentKind::Zip);
    EXPECT_TRUE(ReportXmlFromContent(saved).contains("<DesReportGrid>"));
}

TEST_F(DesignerWindowsTest, OpensAndSavesEveryContainerInItsOwnForm)
{
    const QByteArray xml = ReadAll(EmissionsTemplate());
    // Each file is written in one container and must come back in the same one after an edit, so
    // saving has to remember what was opened.
    const struct
    {
        const char* Name;
        TContentKind Kind;
    } cases[] = {{"t.xml", TContentKind::Xml}, {"t.dbr", TContentKind::Zip}, {"t.rpt", TContentKind::Package}};
    for (const auto& test : cases) {
        const QString fileName = TempPath(QString::fromLatin1(test.Name));
        // WriteReportZip writes the file itself, while the other two kinds are made as bytes in
        // memory and written out here.
        if (test.Kind == TContentKind::Zip)
            WriteReportZip(fileName, xml, QStringLiteral("RepGrid"));
        else
            WriteAll(fileName, test.Kind == TContentKind::Xml ? xml : PackReportArchive(xml));
        TDesRepForm designer;
        ASSERT_TRUE(designer.OpenTemplate(fileName)) << test.Name;
        designer.RepGrid->SetCellText(1, 1, QStringLiteral("Выбросы"));
        ASSERT_TRUE(designer.SaveTemplate(fileName));
        const QByteArray saved = ReadAll(fileName);
        EXPECT_EQ(ReportContentKind(saved), test.Kind) << test.Name;
        const QByteArray savedXml = ReportXmlFromContent(saved);
        EXPECT_TRUE(savedXml.contains("<DesignReport>"));
        // The saved XML is in Windows-1251, so the Cyrillic text has to be encoded the same way
        // before the bytes are compared.
        EXPECT_TRUE(savedXml.contains(ToWin1251(QStringLiteral("<t>Выбросы</t>"))));
        EXPECT_TRUE(savedXml.contains("REP_SUBST"));   // the data sets stay
    }
}

TEST_F(DesignerWindowsTest, ChangesSavedOnTheQuestionKeepTheContainer)
{
    const QByteArray xml = ReadAll(EmissionsTemplate());
    const QString packed = TempPath(QStringLiteral("t.rpt"));
    const QString other = TempPath(QStringLiteral("other.xml"));
    WriteAll(packed, PackReportArchive(xml));
    WriteAll(other, xml);
    TDesRepForm designer;
    ASSERT_TRUE(designer.OpenTemplate(packed));
    designer.RepGrid->SetCellText(1, 1, QStringLiteral("Изменено"));
    // The flag is set by hand so that opening another template is certain to ask about the
    // changes.
    designer.SetModified(true);
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    // Yes saves the first template under its own name before the second replaces it. It must stay
    // a package although the file being opened is plain XML.
    ASSERT_TRUE(designer.OpenTemplate(other));
    const QByteArray saved = ReadAll(packed);
    EXPECT_EQ(ReportContentKind(saved), TContentKind::Package);
    EXPECT_TRUE(ReportXmlFromContent(saved).contains(ToWin1251(QStringLiteral("<t>Изменено</t>"))));
    EXPECT_EQ(designer.FileName, other);
}

TEST_F(DesignerWindowsTest, OlderBinaryFormIsRefusedAndXmlIsNotConverted)
{
    const QString binary = TempPath(QStringLiteral("old.dbr"));
    // The length is given explicitly: 4 bytes of signature, 1 length byte and 14 letters make 19.
    WriteAll(binary, QByteArray("TPF0\x0bTDesGridReport", 19));
    TDesRepForm designer;
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_FALSE(designer.OpenTemplate(binary));
    EXPECT_EQ(seen.Text, OldTemplateFormMessage);
    // A refused file must not enter the recent list.
    EXPECT_TRUE(designer.Recent.Files.isEmpty());
    // Each call gets its own record, so the text checked here cannot be left over from the refusal
    // above.
    TMessageBoxSeen conversion;
    WhenMessageBox(conversion);
    EXPECT_FALSE(ConvertTemplateFile(binary));
    EXPECT_EQ(conversion.Text, OldTemplateFormMessage);
    EXPECT_TRUE(ReadAll(binary).startsWith("TPF0"));

    const QString xmlFile = TempPath(QStringLiteral("t.xml"));
    const QByteArray xml = ReadAll(EmissionsTemplate());
    WriteAll(xmlFile, xml);
    // Plain XML needs no conversion: the function returns false and the file stays the same byte
    // for byte.
    EXPECT_FALSE(ConvertTemplateFile(xmlFile));
    EXPECT_EQ(ReadAll(xmlFile), xml);

    TMessageBoxSeen missing;
    WhenMessageBox(missing);
    EXPECT_FALSE(ConvertTemplateFile(TempPath(QStringLiteral("none.dbr"))));
    EXPECT_EQ(missing.Text, QStringLiteral("Файл отчета не найден"));
}

// A template of the older stream form as such a file lays it out: the grid with its title, size,
// column widths and row heights, a cell, a variable and one data set whose query block selects two
// fields of a table.
QByteArray StreamFormTemplate()
{
    // The calls append bytes in the order they are made, so the order is the file layout. Every
    // CollectionBegin and ListBegin needs its own End, and the last two close the grid itself. The
    // widths and heights must be as many as the columns and rows, 3 and 4.
    TStreamBytes bytes;
    bytes.Name("TDesGridReport").Name("DesGrid")
        .Name("ReportTitle").String(QStringLiteral("Выбросы по районам"))
        .Name("ColCount").Int(3).Name("RowCount").Int(4)
        .Name("ColWidths").Ints({100, 400, 250})
        .Name("RowHeights").Ints({50, 50, 120, 50})
        .Name("Cells").CollectionBegin()
            .ListBegin().Name("Col").Int(1).Name("Row").Int(2).Name("Text").String(QStringLiteral("Район")).End()
        .End()
        .Name("Vars").String(QStringLiteral("ПЕРИОД="))
        .Name("DataSets").CollectionBegin().ListBegin()
            .Name("ID").Int(1)
            .Name("Query").String(QStringLiteral("select REGION, AMOUNT from REP_SRC"))
            .Name("BlockProp").Ints({bsForSelect, -1, -1, 0, 0, 0, 0, 9})
            .Name("ExprColl").CollectionBegin()
                .ListBegin().Name("Text").String(QStringLiteral("REGION")).Name("FieldName")
                    .String(QStringLiteral("REGION")).Name("Kind").Int(ikQueryField)
                    .Name("Operator").String(QStringLiteral(",")).End()
                .ListBegin().Name("Text").String(QStringLiteral("AMOUNT")).Name("FieldName")
                    .String(QStringLiteral("AMOUNT")).Name("Kind").Int(ikQueryField).End()
            .End()
        .End().End()
        .End().End();
    return bytes.Bytes;
}

TEST_F(DesignerWindowsTest, OlderStreamFormTemplateLoadsWithItsQueryBlockAndIsConverted)
{
    const QString file = TempPath(QStringLiteral("stream.dbr"));
    WriteAll(file, StreamFormTemplate());
    TDesRepForm designer;
    ASSERT_TRUE(designer.OpenTemplate(file));
    EXPECT_EQ(designer.RepGrid->ReportTitle, QStringLiteral("Выбросы по районам"));
    EXPECT_EQ(designer.RepGrid->ColCount(), 3);
    EXPECT_EQ(designer.RepGrid->GetCellText(1, 2), QStringLiteral("Район"));
    // widths and heights are kept in tenths of a millimetre: pixels = tenths x ppi / 254
    const int ppi = designer.RepGrid->Page.PixelsPerInch;
    EXPECT_EQ(designer.RepGrid->GetColWidth(1), qRound(400.0 * ppi / 254));
    EXPECT_EQ(designer.RepGrid->GetRowHeight(2), qRound(120.0 * ppi / 254));
    ASSERT_EQ(designer.GetDataSetItems()->Count(), 1);
    auto* dataSet = designer.GetDataSetItems()->ItemAs<TDataSetItem>(0);
    EXPECT_EQ(dataSet->ID, 1);
    EXPECT_EQ(dataSet->Query, QStringLiteral("select REGION, AMOUNT from REP_SRC"));
    EXPECT_EQ(dataSet->Status(), bsForSelect);
    // The stream holds 9 there, so a loader that took it would show 9 instead of 0.
    EXPECT_EQ(dataSet->TableID, 0);   // the eighth number of BlockProp is not taken
    ASSERT_EQ(dataSet->GetValueCount(), 2);
    auto* first = dataSet->ValueList()->ItemAs<TExpression>(0);
    EXPECT_EQ(first->FieldName, QStringLiteral("REGION"));
    EXPECT_EQ(first->Kind, ikQueryField);
    EXPECT_EQ(first->Operator, QStringLiteral(","));

    // Conversion replaces the file in place: the same path now holds a ZIP.
    ASSERT_TRUE(ConvertTemplateFile(file));
    const QByteArray converted = ReadAll(file);
    EXPECT_EQ(ReportContentKind(converted), TContentKind::Zip);
    const QString xml = FromWin1251(ReportXmlFromContent(converted));
    EXPECT_TRUE(xml.contains(QStringLiteral("<ID>1</ID>")));
    // The status, a number in the stream, is written by name in the XML. The two spaces before the
    // slash are part of the text compared.
    EXPECT_TRUE(xml.contains(QStringLiteral("<property Status=\"ForSelect\"  />")));
}

TEST_F(DesignerWindowsTest, RowMenuOnTheRowHeadersAndCellMenuElsewhere)
{
    TDesRepForm designer;
    designer.show();
    QWidget* cells = designer.RepGrid->viewport();
    // The event goes to the viewport with both local and global positions, as a real right click
    // would. The captions are copied before the menu is closed, and no menu at all gives an empty
    // list.
    const auto menuAt = [&](int col, int row) {
        const QPoint point = designer.RepGrid->CellBounds(col, row).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, cells->mapToGlobal(point));
        QApplication::sendEvent(cells, &event);
        QMenu* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList captions;
        if (shown) {
            for (const QAction* action : shown->actions())
                captions << action->text();
            shown->close();
        }
        return captions;
    };
    const QStringList rowMenu = menuAt(0, 1);
    EXPECT_TRUE(rowMenu.contains(QStringLiteral("Детализация")));
    // The space at the end belongs to the caption; the list is searched for the whole string.
    EXPECT_TRUE(rowMenu.contains(QStringLiteral("Изменить... ")));
    const QStringList cellMenu = menuAt(1, 1);
    // Without this check a menu that never opened would pass the next line too, since an empty
    // list contains no caption.
    EXPECT_FALSE(cellMenu.isEmpty());
    EXPECT_FALSE(cellMenu.contains(QStringLiteral("Детализация")));
}

TEST_F(DesignerWindowsTest, RecentTemplatesInTheFileMenu)
{
    const QByteArray xml = ReadAll(EmissionsTemplate());
    QStringList files;
    for (int i = 0; i < 6; ++i) {
        files << TempPath(QStringLiteral("t%1.xml").arg(i));
        WriteAll(files.last(), xml);
    }
    {
        TDesRepForm designer;
        for (const QString& file : files)
            ASSERT_TRUE(designer.OpenTemplate(file));
        // The sixth file has already pushed files[0] out of the five places. Opening files[3]
        // again must leave it third instead of bringing it to the front.
        ASSERT_TRUE(designer.OpenTemplate(files[3]));
        EXPECT_EQ(designer.Recent.Files, (QStringList{files[5], files[4], files[3], files[2], files[1]}));
        // The menu actions are found by object name and numbered from 0, newest first; the digit
        // before the path is part of the text.
        const QAction* first = designer.findChild<QAction*>(QStringLiteral("Recent0"));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text(), QStringLiteral("0 ") + files[5]);
        EXPECT_EQ(designer.findChild<QAction*>(QStringLiteral("Recent4"))->toolTip(), files[1]);
        designer.close();
    }
    // The first designer is closed and destroyed before this one is made. Both use the test's own
    // HOME, so the list here can only come from what the first one stored.
    TDesRepForm next;
    EXPECT_EQ(next.Recent.Files.size(), 5);
    EXPECT_EQ(next.Recent.Files.first(), files[5]);
}

}   // namespace

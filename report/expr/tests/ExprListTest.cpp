/*
 * Runs block schemes from start to end and checks what they leave behind, then reads schemes and
 * data sets from template XML and writes them back. A scheme is a list of blocks joined by index:
 * each run starts at block 0, a condition chooses between two successors, and -1 ends the run.
 * Values are kept in the variables of the leading Data block or, for names not declared there, in
 * the report. The XML tests feed a template fragment through a small root handler and compare
 * texts that were written, read and written again.
 */
#include "SchemeFixture.h"

#include "report/expr/DataSetItem.h"
#include "report/template/SAXDocument.h"

#include "platform/text/Exception.h"

#include <gtest/gtest.h>

namespace {

QString VarValue(TExprList& scheme, const QString& name)
{
    auto* variables = dynamic_cast<TVarList*>(scheme.GetItem(0)->ValueList());
    qint16 kind = 0;
    const int index = variables->FindVariable(name, kind);
    return index < 0 ? QStringLiteral("<none>") : variables->Item(index)->Value;
}

// The root of a template fragment: the scheme reads its exprlist, DataSet elements go to the
// data-set list.
class TTemplateReader : public ISAXHandler
{
public:
    TTemplateReader(TExprList& scheme, TExprList& dataSets) : scheme_(scheme), dataSets_(dataSets) {}
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override
    {
        if (name == QLatin1String("DataSet")) {
            // Add returns the list's general item type, so the list must have been created with
            // the TDataSetItem factory. From here on the new item is the handler on top and
            // receives the elements nested in DataSet.
            document.PushHandler(dynamic_cast<TDataSetItem*>(dataSets_.Add()));
            return true;
        }
        return scheme_.StartElement(document, name, attributes);
    }
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override
    {
        return scheme_.EndElement(document, name, text);
    }

private:
    TExprList& scheme_;
    TExprList& dataSets_;
};

void ReadTemplate(const QString& body, TExprList& scheme, TExprList& dataSets)
{
    auto reader = TSAXDocument::FromString(
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><repcore>") + body + QStringLiteral("</repcore>"))
            .toUtf8());
    // The reader gets only a pointer to this handler, so it has to stay alive until Parse returns,
    // and it must be pushed before parsing starts.
    TTemplateReader root(scheme, dataSets);
    reader->PushHandler(&root);
    reader->Parse();
}

QStringList WriteAll(const TExprList& list, const char* element)
{
    QStringList lines;
    // The element name becomes the outer tag, so the first and last lines are the wrapper and the
    // items lie between them.
    WriteItemsXml(lines, &list, element);
    return lines;
}

} // namespace

// N counts to 3 in a loop of a value block and a condition; then the total goes to a report
// variable and a Report block sets the report's parameters.
TEST(BlockScheme, RunsAlongTheSuccessors)
{
    TReportStub report;
    TExprList scheme(&report);
    AddDataBlock(scheme, 1, {{"N", "0"}, {"S", ""}});
    // One run of items: N is the target, and N + 1 is evaluated up to the item that has no
    // operator.
    AddBlock(scheme, bsValue, 2, {{"N", "=", ikVariable}, {"N", "+", ikVariable}, {"1"}});
    // True goes back to block 1 and false goes on to block 3. N is 1 and then 2 when the loop
    // repeats, and 3 < 3 ends it.
    AddBlock(scheme, bsIf, 1, {{"N", "<", ikVariable}, {"3", "", ikConstant, 20}}, 3);
    // Two assignments share this block. The item 10 has no operator and so ends the first run, and
    // S starts the second. ИТОГО is not declared in the Data block, so its value 3 * 10 lands in
    // the report.
    AddBlock(scheme, bsValue, 4,
             {{"ИТОГО", "=", ikVariable}, {"N", "*", ikVariable}, {"10"},
              {"S", "=", ikVariable}, {"N", "||", ikVariable}, {"шт."}});
    AddBlock(scheme, bsReport, -1, {{"ПЕРИОД", "=", ikVariable}, {"Q", "||"}, {"N", "", ikVariable}})->TableID = 7;

    scheme.Run();

    EXPECT_EQ(VarValue(scheme, "N"), QStringLiteral("3"));
    EXPECT_EQ(VarValue(scheme, "S"), QStringLiteral("3шт."));
    EXPECT_EQ(report.Var("ИТОГО"), QStringLiteral("30"));
    EXPECT_EQ(report.Var("ПЕРИОД"), QStringLiteral("Q3"));
    // The table number comes first, followed by one name=value line for each assignment, with
    // every line closed by CR LF.
    EXPECT_EQ(scheme.ParamText, QStringLiteral("7\r\nПЕРИОД=Q3\r\n"));
}

TEST(BlockScheme, StopsAtAnEndSuccessorAndSkipsFalseBranches)
{
    TReportStub report;
    TExprList scheme(&report);
    AddDataBlock(scheme, 1, {{"A", "1"}, {"B", "1"}});
    // A holds 1, so the comparison with 2 fails and control jumps to block 3, past block 2.
    AddBlock(scheme, bsIf, 2, {{"A", "=", ikVariable}, {"2"}}, 3);
    AddBlock(scheme, bsValue, -1, {{"A", "=", ikVariable}, {"never"}});
    AddBlock(scheme, bsValue, -1, {{"B", "=", ikVariable}, {"false branch"}});
    // Block 4 directly follows the executed block, yet nothing names it as a successor. Position
    // in the list alone must not lead to it.
    AddBlock(scheme, bsValue, -1, {{"A", "=", ikVariable}, {"unreached"}});
    scheme.Run();
    EXPECT_EQ(VarValue(scheme, "A"), QStringLiteral("1"));
    EXPECT_EQ(VarValue(scheme, "B"), QStringLiteral("false branch"));

    // a Report block without items empties the parameter text
    TExprList report2(&report);
    report2.ParamText = QStringLiteral("old");
    AddBlock(report2, bsReport, -1, {});
    report2.Run();
    EXPECT_TRUE(report2.ParamText.isEmpty());
}

TEST(BlockScheme, AssignmentsToOperandsThatTakeNoValue)
{
    struct TBadCase
    {
        const char* Name;
        int Status;
        // These items become block 1, behind the Data block, so the messages below start with 1.
        std::vector<TItemSpec> Items;
        const char* Message;
    };
    // The message gives block and item, both counted from 0. In the second case items 0 and 1 form
    // a run without a target, items 2 and 3 assign to N, and item 4 is the constant that can't be
    // assigned. In the third, the run ends at item 1, so item 2 stands where a Report block needs
    // a new target.
    const std::vector<TBadCase> cases{
        {"a constant as target", bsValue, {{"5", "="}, {"1"}}, "Ошибка в выражении! (1:0)"},
        {"a target after runs", bsValue, {{"1", "+"}, {"2"}, {"N", "=", ikVariable}, {"3"}, {"x", "="}, {"4"}},
         "Ошибка в выражении! (1:4)"},
        {"a value item in a Report block", bsReport, {{"N", "=", ikVariable}, {"1"}, {"2"}},
         "Ошибка в выражении! (1:2)"},
    };
    for (const auto& c : cases) {
        TReportStub report;
        TExprList scheme(&report);
        AddDataBlock(scheme, 1, {{"N", ""}});
        AddBlock(scheme, c.Status, -1, c.Items);
        try {
            scheme.Run();
            // Reached only if Run did not throw. Without it a scheme that accepts the bad items
            // would pass unnoticed.
            ADD_FAILURE() << c.Name;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, QString::fromUtf8(c.Message)) << c.Name;
        }
    }

    // the first item of the first block
    TReportStub report;
    TExprList scheme(&report);
    AddBlock(scheme, bsValue, -1, {{"5", "="}, {"1"}});
    try {
        scheme.Run();
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Ошибка в выражении! (0:0)"));
    }
}

TEST(BlockScheme, UnknownVariablesAndUsage)
{
    TReportStub report;
    TExprList scheme(&report);
    AddDataBlock(scheme, 1, {{"N", "0"}, {"ТОЛЬКО_ЗДЕСЬ", ""}});
    TDestExpr* block = AddBlock(scheme, bsValue, 2, {{"НЕТ", "=", ikVariable}, {"1"}});
    // The unknown name in this End block is deliberate: it shows further down that such a block
    // adds no flag.
    AddBlock(scheme, bsEnd, -1, {{"ГДЕ_ТО", "", ikVariable}});

    scheme.Run();
    // assigning an unknown variable turns the item into no operand and stores nothing
    EXPECT_EQ(block->ValueList()->ItemAs<TCustomItem>(0)->Kind, ikNone);
    EXPECT_TRUE(report.Values.isEmpty());

    // Added after the run, so these two items have not been evaluated and still have their
    // variable kind when the flags are collected.
    AddExpression(block->ValueList(), {"Nope", "", ikVariable});
    AddExpression(block->ValueList(), {"n", "", ikVariable});
    // The flags of the items are combined for the whole scheme. Nope sets the bit, while n is
    // found as N because names match in either case.
    EXPECT_EQ(scheme.CollectUsageFlags(), ufVarNotFound);
    EXPECT_EQ(block->ValueList()->ItemAs<TCustomItem>(2)->UsageFlags, ufVarNotFound);
    EXPECT_EQ(block->ValueList()->ItemAs<TCustomItem>(3)->UsageFlags, 0);
    // End blocks contribute no flags
    EXPECT_EQ(scheme.GetItem(2)->CollectUsageFlags(), 0);

    // The name is trimmed and matched in either case. A variable that is merely declared in the
    // Data block does not count as used.
    EXPECT_TRUE(scheme.UsesVariable(QStringLiteral(" n ")));
    EXPECT_FALSE(scheme.UsesVariable(QStringLiteral("ТОЛЬКО_ЗДЕСЬ")));
}

// Fields read from the data set their table number names, at its current record, each time the
// scheme runs while the master and its detail move.
TEST(BlockScheme, ReadsTheFieldsOfMasterAndDetail)
{
    TReportStub report;
    report.DataSets.push_back(std::make_unique<TRecordingDataSet>(
        1, std::vector<QMap<QString, QString>>{{{"NAME", "Цех 1"}}, {{"NAME", "Цех 2"}}}, report.Log));
    report.DataSets.push_back(std::make_unique<TRecordingDataSet>(
        2, std::vector<QMap<QString, QString>>{{{"QTY", "2,5"}}, {{"QTY", "4"}}}, report.Log));
    TRecordingDataSet& master = *report.DataSets[0];
    TRecordingDataSet& detail = *report.DataSets[1];
    // The detail is linked to the master, and the loop below also restarts it with First for each
    // master record.
    master.AddDetail(&detail);

    TExprList scheme(&report);
    AddDataBlock(scheme, 1, {{"ВСЕГО", "0"}, {"СТРОКА", ""}});
    // The last number of the item names the data set: 2 is the detail and 1 the master. The sum in
    // block 2 is reached only for a quantity above 3.
    AddBlock(scheme, bsIf, 2, {{"", ">", ikQueryField, 20, "QTY", 2}, {"3"}}, 3);
    AddBlock(scheme, bsValue, 3, {{"ВСЕГО", "=", ikVariable}, {"ВСЕГО", "+", ikVariable}, {"", "", ikQueryField, 20, "QTY", 2}});
    AddBlock(scheme, bsValue, -1,
             {{"СТРОКА", "=", ikVariable}, {"", "||", ikQueryField, 10, "NAME", 1}, {": ", "||"},
              {"", "", ikQueryField, 20, "QTY", 2}});

    QStringList lines;
    for (master.First(); !master.Eof(); master.Next())
        for (detail.First(); !detail.Eof(); detail.Next()) {
            scheme.Run();
            lines << VarValue(scheme, "СТРОКА");
        }

    EXPECT_EQ(lines, (QStringList{"Цех 1: 2,5", "Цех 1: 4", "Цех 2: 2,5", "Цех 2: 4"}));
    // The quantity 2,5 fails the condition, so 4 is added once for each of the two master records.
    // The sum reaches 8 only because a new run does not set the variables back to their starting
    // values.
    EXPECT_EQ(VarValue(scheme, "ВСЕГО"), QStringLiteral("8"));
    // per run: the condition's detail field, the sum's only when it held, then the master's name
    EXPECT_EQ(report.Log.mid(0, 5), (QStringList{"2:QTY", "1:NAME", "2:QTY", "2:QTY", "2:QTY"}));
    // The first run logs three reads and the second four, since the sum reads QTY once more. The
    // first five entries therefore end inside the second run, and these two complete it.
    EXPECT_EQ(report.Log.mid(5, 2), (QStringList{"1:NAME", "2:QTY"}));
}

TEST(BlockScheme, ReadsAndWritesTheTemplateText)
{
    // The constant starts with two spaces, ends with one and contains escaped characters. Losing
    // any space while reading would shift the copied part, which starts at the third character, or
    // join the final exclamation mark to the quote.
    const QString body = QStringLiteral(
        "<exprlist>"
        "<item><property Status=\"Data\"  /><out-true><dest>1</dest><P>0</P><I>0</I></out-true>"
        "<value-list><item><name>K</name><val>2</val></item></value-list></item>"
        "<item><property Status=\"If\"  /><out-true><dest>2</dest><P>0</P><I>0</I></out-true>"
        "<value-list>"
        "<item><text>K</text><prop type=\"5\" obj=\"20\" /><O>&gt;=</O></item>"
        "<item><text>2</text><prop type=\"1\" obj=\"20\" /></item>"
        "</value-list></item>"
        "<item><property Status=\"Value\"  />"
        "<value-list>"
        "<item><text>ИТОГО</text><prop type=\"5\" /><O>=</O></item>"
        "<item><text>  итог &amp; \"всё\" </text><prop type=\"1\" func=\"29\" />"
        "<Params><item><text>3</text></item></Params><O>||</O></item>"
        "<item><text>!</text></item>"
        "</value-list></item>"
        "</exprlist>");
    TReportStub report;
    TExprList scheme(&report);
    TExprList dataSets(&report, TCollection::FactoryOf<TDataSetItem>());
    ReadTemplate(body, scheme, dataSets);

    ASSERT_EQ(scheme.Count(), 3);
    // The operator is escaped in the XML and must be plain text in the item, or the comparison
    // would not be recognised.
    EXPECT_EQ(scheme.GetItem(1)->ValueList()->ItemAs<TExpression>(0)->Operator, QStringLiteral(">="));
    scheme.Run();
    // Копировать from the third character
    EXPECT_EQ(report.Var("ИТОГО"), QStringLiteral("итог & \"всё\" !"));

    // what is written reads back to the same text
    const QStringList written = WriteAll(scheme, "exprlist");
    EXPECT_TRUE(written.contains(QStringLiteral("<O>&gt;=</O>")));
    TExprList again(&report);
    // The lines are joined without a separator, so no extra characters get between the elements.
    // Comparing two written texts covers both the reader and the writer.
    ReadTemplate(written.join(QString()), again, dataSets);
    EXPECT_EQ(WriteAll(again, "exprlist"), written);
}

// A master and a detail data set read from the template: their queries were built from their
// query blocks, with report variables as parameters.
TEST(DataSetItems, ReadLinksAndBuildParameterisedQueries)
{
    TReportStub report;
    // This is the value of ПЕРИОД. It contains quotes, so it would change the statement if it were
    // put into the query text instead of being passed as a parameter.
    report.Values[TReportStub::FirstOwnCode + 1] = QStringLiteral("1' OR '1'='1");
    TExprList scheme(&report);
    TExprList dataSets(&report, TCollection::FactoryOf<TDataSetItem>());
    ReadTemplate(QStringLiteral(
                     "<DataSet><ID>1</ID><query><![CDATA[select ID, NAME from SHOPS]]></query>"
                     "<item><property Status=\"ForSelect\" TableName=\"SHOPS\" /></item></DataSet>"
                     "<DataSet><ID>2</ID><LinkID>1</LinkID><query><![CDATA[]]></query>"
                     "<item><property Status=\"ForSelect\" TableName=\"ROWS\" />"
                     "<value-list>"
                     "<item><prop field=\"QTY\" type=\"6\" /><O>,</O></item>"
                     "<item><prop field=\"NAME\" type=\"6\" /></item>"
                     "</value-list><where-list>"
                     "<item><prop field=\"SHOP_ID\" type=\"6\" /><O>=</O></item>"
                     "<item><text>:ID</text><prop type=\"1\" /><O>AND</O></item>"
                     "<item><prop field=\"PERIOD\" type=\"6\" /><O>=</O></item>"
                     "<item><text>Период</text><prop type=\"5\" /></item>"
                     "</where-list></item></DataSet>"),
                 scheme, dataSets);

    ASSERT_EQ(dataSets.Count(), 2);
    auto* master = dataSets.ItemAs<TDataSetItem>(0);
    auto* detail = dataSets.ItemAs<TDataSetItem>(1);
    EXPECT_EQ(master->ID, 1);
    // The first data set has no LinkID element, which reads as 0, while the second names the ID of
    // its master.
    EXPECT_EQ(master->LinkID, 0);
    EXPECT_EQ(master->Query, QStringLiteral("select ID, NAME from SHOPS"));
    EXPECT_EQ(detail->LinkID, 1);
    EXPECT_EQ(detail->Status(), bsForSelect);

    // The template gave the detail an empty query, so the text comes from the item lists alone.
    // The constant :ID is copied as it stands, and the report variable turns into a quoted
    // parameter name in upper case.
    detail->Query = detail->BuildSqlText();
    EXPECT_EQ(detail->Query, QStringLiteral("SELECT QTY,NAME FROM ROWS WHERE SHOP_ID=:ID AND PERIOD=:\"ПЕРИОД\""));
    EXPECT_FALSE(detail->Query.contains(QLatin1String("OR '1'")));

    // a name with a double quote stays one parameter name
    auto* odd = dynamic_cast<TExpression*>(detail->GetWhereList()->Items(3));
    // Only the item changes here. The stored Query was built earlier and keeps the name ПЕРИОД,
    // and the last check below compares that stored text.
    odd->Text = QStringLiteral("a\"b");
    EXPECT_EQ(odd->GetQueryText(), QStringLiteral(":\"A\"\"B\""));

    // the data sets write themselves as they were read
    const QStringList written = WriteAll(dataSets, "list");
    EXPECT_TRUE(written.contains(QStringLiteral("<LinkID>1</LinkID>")));
    TExprList again(&report, TCollection::FactoryOf<TDataSetItem>());
    // The first and last lines are the list wrapper. They are cut off so that the DataSet elements
    // reach the root handler directly. The scheme receives nothing from this text.
    ReadTemplate(written.mid(1, written.size() - 2).join(QString()), scheme, again);
    EXPECT_EQ(WriteAll(again, "list"), written);
    EXPECT_EQ(again.ItemAs<TDataSetItem>(1)->Query, detail->Query);
}

TEST(DataSetItems, AssignCopiesTheQueryAndLinks)
{
    TReportStub report;
    TExprList dataSets(&report, TCollection::FactoryOf<TDataSetItem>());
    auto* source = dynamic_cast<TDataSetItem*>(dataSets.Add());
    source->ID = 3;
    source->LinkID = 1;
    source->Query = QStringLiteral("select 1 from RDB$DATABASE");
    source->SetStatus(bsCross);
    auto* copy = dynamic_cast<TDataSetItem*>(dataSets.Add());
    // A new item starts as a select. Checking this first proves that the cross status below really
    // comes from Assign.
    EXPECT_EQ(copy->Status(), bsForSelect);
    copy->Assign(*source);
    // The ID is copied too, so after Assign two items in the same list have the number 3.
    EXPECT_EQ(copy->ID, 3);
    EXPECT_EQ(copy->LinkID, 1);
    EXPECT_EQ(copy->Query, source->Query);
    EXPECT_EQ(copy->Status(), bsCross);
}

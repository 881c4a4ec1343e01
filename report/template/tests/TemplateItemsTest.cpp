/*
 * Tests expression items, variable lists and query blocks: their XML form, display texts, variable
 * lookup, SQL texts, copying and checks. Stub classes replace the grid and the engine's items and
 * blocks, and collections create them through their factories. The scheme helpers write a
 * collection of blocks to lines and read it back by pushing each new block as the handler of its
 * own element. Variables are resolved through the owner given to the outer collection, so tests
 * that need no lookup pass null.
 */
#include "report/template/CustomDestExpr.h"
#include "report/template/SAXDocument.h"
#include "report/template/VarList.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// The template grid: report variables by name, a failing code for the error path.
class TOwnerStub : public IDocFormOwner
{
public:
    // Keys must be in upper case, since the lookup converts the asked name and not the key.
    QMap<QString, int> Codes{{QStringLiteral("ИТОГ"), 10004}, {QStringLiteral("BAD"), 10099}};
    QMap<int, QString> Values{{10004, QStringLiteral("12,5")}};

    // Code 10099 stands for a variable that has a name but cannot be read. Other unknown codes
    // give an empty text.
    QString GetVarText(int code) override
    {
        if (code == 10099)
            throw Exception("no such line");
        return Values.value(code);
    }
    void SetVarText(int code, const QString& text) override { Values[code] = text; }
    // Case is ignored but blanks are not removed, so the caller has to trim the name. On an
    // unknown name the result is -1 and objectKind keeps the value it had.
    int GetVarCode(const QString& name, qint16& objectKind) override
    {
        const int code = Codes.value(name.toUpper(), -1);
        if (code >= 0)
            objectKind = 20;
        return code;
    }
    IRepField* FindField(const QString&, int) override { return nullptr; }
};

// An operand followed by its operator text, as the engine's expression items are.
class TTestItem : public TCustomItem
{
public:
    using TCustomItem::TCustomItem;
    QString Operator;
    QString GetOperator() const override { return Operator; }
    // The two texts differ in their source: an item with field A, empty Text and operator ","
    // gives "," here and "A," as its select text. A test can thus tell from the SQL which of the
    // two was used.
    QString GetExprText() const override { return Text + Operator; }
    QString GetSelectText() const override { return FieldName + Operator; }

    quint8 CheckFlags = 0;
    bool CheckThrows = false;
    // The flags are set before the exception is thrown, so they remain on the item when the caller
    // swallows the failure.
    void RunCheck() override
    {
        UsageFlags |= CheckFlags;
        if (CheckThrows)
            throw Exception("check failed");
    }
};

// A block whose Data block holds a variable list, the others lists of TTestItem.
class TTestBlock : public TCustomDestExpr
{
public:
    using TCustomDestExpr::TCustomDestExpr;
    bool IsEmptyValue() const override { return false; }

protected:
    // The class of the list follows from the status, so the status has to be set before the list
    // is made. The owner of the block's collection is handed on, which is how items deep in a
    // block reach the grid's variables.
    std::unique_ptr<TCustomItemCollection> CreateItemCollection() override
    {
        IDocFormOwner* owner = CollectionOwner(Collection());
        if (Status() == bsData)
            return std::make_unique<TVarList>(owner);
        return std::make_unique<TCustomItemCollection>(owner, TCollection::FactoryOf<TTestItem>());
    }
};

// The list must come from a factory of TTestItem: the cast is unchecked, so a plain item list or
// the variable list of a Data block must not be passed. The returned item belongs to the list.
TTestItem* AddItem(TCustomItemCollection* list, const QString& text, int kind, const QString& field = {},
                   const QString& op = {})
{
    auto* item = static_cast<TTestItem*>(list->Add());
    item->Text = text;
    item->Kind = static_cast<quint8>(kind);
    item->FieldName = field;
    item->Operator = op;
    return item;
}

// The root of a block scheme document: every "item" is a new block.
class TSchemeReader : public ISAXHandler
{
public:
    explicit TSchemeReader(TDocFormCollection& blocks) : blocks_(blocks) {}
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList&) override
    {
        // Refuses any other element.
        if (name != QLatin1String("item"))
            return false;
        // From here on the nested elements go to the new block, which reads itself. The blocks are
        // added in document order, and the cast relies on the collection having a factory of
        // TTestBlock.
        document.PushHandler(static_cast<TTestBlock*>(blocks_.Add()));
        return true;
    }
    bool EndElement(ISAXDocument&, const QString&, const QString&) override { return true; }

private:
    TDocFormCollection& blocks_;
};

QStringList WriteScheme(const TDocFormCollection& blocks)
{
    QStringList lines{QStringLiteral("<exprlist>")};
    for (int i = 0; i < blocks.Count(); ++i)
        blocks.ItemAs<TTestBlock>(i)->WriteXml(lines);
    lines << QStringLiteral("</exprlist>");
    return lines;
}

// Appends to the given collection, which must create TTestBlock items. The document has to bring
// its own XML declaration, as WriteScheme does not write one.
void ReadScheme(const QByteArray& document, TDocFormCollection& blocks)
{
    auto reader = TSAXDocument::FromString(document);
    TSchemeReader root(blocks);
    // The root handler has to be in place before Parse, which runs the whole document through it.
    reader->PushHandler(&root);
    reader->Parse();
}

QStringList Lines(const TXMLStoredItem& item)
{
    QStringList lines;
    item.WriteXml(lines);
    return lines;
}

} // namespace

TEST(QueryBlock, BlockWithAllItemListsRoundTrips)
{
    TOwnerStub owner;
    TDocFormCollection blocks(&owner, TCollection::FactoryOf<TTestBlock>());

    auto* select = static_cast<TTestBlock*>(blocks.Add());
    // A new block has no value list; setting the status creates it, so this comes before the first
    // use of ValueList.
    select->SetStatus(bsSelect);
    select->TableID = 5;
    // The ampersand and the quotes must be escaped inside an attribute; the text of the item below
    // adds angle brackets and apostrophes.
    select->TableName = QStringLiteral("ОСТАТКИ & \"Q\"");
    select->TrueDest = 1;
    select->TrueSide = 2;
    select->TrueOffset = 30;
    select->FalseDest = 2;
    select->FalseSide = 3;
    select->FalseOffset = 140;
    TTestItem* total = AddItem(select->ValueList(), QStringLiteral("Сумма <итог> & 'к'"), ikQueryField, "SUMMA");
    total->Label = QStringLiteral("Итог \"года\"");
    total->TableID = 5;
    total->Obj = 20;
    total->Id = 17;
    total->Func = 16;
    // CreateParams makes the parameter list, and Params returns the existing one for the second
    // parameter. That parameter has its own function and parameter, so nesting is tested two
    // levels deep.
    auto* precision = static_cast<TCustomItem*>(total->CreateParams()->Add());
    precision->Text = "2";
    precision->Kind = ikConstant;
    TCustomItem* nested = static_cast<TCustomItem*>(total->Params()->Add());
    nested->Kind = ikVariable;
    nested->Id = 3;
    nested->Func = 29;
    static_cast<TCustomItem*>(nested->CreateParams()->Add())->Text = "1";
    AddItem(select->GetWhereList(), "", ikField, "F", "=");
    AddItem(select->GetWhereList(), "0", ikConstant);
    AddItem(select->GetOrderList(), "", ikField, "NAME");
    AddItem(select->GetGroupList(), "", ikField, "KOD");
    AddItem(select->GetParamList(), QStringLiteral("_ДАТА"), ikVariable)->Id = 10000;

    auto* data = static_cast<TTestBlock*>(blocks.Add());
    data->SetStatus(bsData);
    auto* variable = static_cast<TVarListItem*>(data->ValueList()->Add());
    variable->Name = QStringLiteral("Итог");
    variable->Value = QStringLiteral("12,5 < 13");
    // A variable with a name but no value must survive the round trip as well.
    static_cast<TVarListItem*>(data->ValueList()->Add())->Name = QStringLiteral("Пустая");

    blocks.Add();   // a Value block with nothing in it

    const QStringList written = WriteScheme(blocks);
    // A table number of 0 and an empty table name are left out of the element.
    EXPECT_TRUE(written.contains(QStringLiteral("<property Status=\"Value\"  />")));
    EXPECT_TRUE(written.contains(
        QStringLiteral("<property Status=\"Select\" TableID=\"5\" TableName=\"ОСТАТКИ &amp; &quot;Q&quot;\"  />")));
    EXPECT_TRUE(written.contains(QStringLiteral("<out-false><dest>2</dest><P>3</P><I>140</I></out-false>")));
    EXPECT_TRUE(written.contains(
        QStringLiteral("<prop id=\"17\" label=\"Итог &quot;года&quot;\" field=\"SUMMA\" tableID=\"5\" type=\"6\" "
                       "obj=\"20\" func=\"16\" />")));

    const QString text = written.join(QStringLiteral("\r\n"));
    // The same lines are stored in two encodings, so the reader has to follow the encoding named
    // in the declaration to get the Cyrillic texts back.
    const QList<QByteArray> documents{
        R"(<?xml version="1.0" encoding="windows-1251"?>)" "\r\n" + ToWin1251(text),
        R"(<?xml version="1.0" encoding="utf-8"?>)" "\r\n" + text.toUtf8()};
    for (const QByteArray& document : documents) {
        TDocFormCollection read(&owner, TCollection::FactoryOf<TTestBlock>());
        ReadScheme(document, read);
        // The empty third block is counted too: a block is written even when it holds nothing.
        ASSERT_EQ(read.Count(), 3);
        // Writing the blocks again and comparing the lines covers all that the format stores,
        // lists included, without naming each field.
        EXPECT_EQ(WriteScheme(read), written);
        const auto* block = read.ItemAs<TTestBlock>(0);
        EXPECT_EQ(block->TableName, select->TableName);
        EXPECT_EQ(block->FalseOffset, 140);
        // Function 16 puts its name around the text, and a comma precedes the parameters, which
        // follow one another with no separator: "2", then the nested function with its empty text
        // and its own parameter, "Копировать(,1)".
        EXPECT_EQ(block->ValueList()->ItemAs<TCustomItem>(0)->GetDisplayText(),
                  QStringLiteral("Округлить(Сумма <итог> & 'к',2Копировать(,1))"));
        EXPECT_EQ(read.ItemAs<TTestBlock>(1)->ValueList()->ItemAs<TVarListItem>(0)->Value, variable->Value);
    }
}

TEST(QueryBlock, PropertyReadsStatusBeforeTableNumber)
{
    // Reads a scheme with one block from the given property element and returns its status and
    // table number. The unknown element after it must be passed over without stopping the parser.
    const auto readBlock = [](const QByteArray& property) {
        TDocFormCollection blocks(nullptr, TCollection::FactoryOf<TTestBlock>());
        ReadScheme(R"(<?xml version="1.0" encoding="windows-1251"?><exprlist><item>)" + property +
                       "<unknown>x</unknown></item></exprlist>",
                   blocks);
        return std::pair<int, int>(blocks.ItemAs<TTestBlock>(0)->Status(), blocks.ItemAs<TTestBlock>(0)->TableID);
    };
    // Status Oper brings table 2 with it. The attribute must therefore be applied after the
    // status, or the 7 in the next case would be lost to that 2.
    EXPECT_EQ(readBlock(R"(<property Status="Oper"  />)"), std::make_pair(int(bsOper), 2));
    EXPECT_EQ(readBlock(R"(<property Status="Oper" TableID="7" />)"), std::make_pair(int(bsOper), 7));
    // An unknown status name falls back to Value, unlike the older stream form, where a bad status
    // is an error.
    EXPECT_EQ(readBlock(R"(<property Status="Nonsense" />)"), std::make_pair(int(bsValue), 0));
}

TEST(ExpressionItem, WritesOnlyWhatItHolds)
{
    TCustomItemCollection list(nullptr);
    auto* item = static_cast<TCustomItem*>(list.Add());
    // An empty item still writes its pair of tags, which keeps its place in the list.
    EXPECT_EQ(Lines(*item), QStringList({"<item>", "</item>"}));
    EXPECT_TRUE(item->IsEmptyValue());

    // a report variable's code is a line position: not stored, found again by name
    item->Text = "X";
    item->Kind = ikVariable;
    item->Id = 10003;
    item->CreateParams()->Add();   // parameters without a function are neither written nor read
    EXPECT_EQ(Lines(*item), QStringList({"<item>", "<text>X</text>", "<prop type=\"5\" />", "</item>"}));

    TCustomItemCollection read(nullptr);
    auto reader = TSAXDocument::FromString(
        R"(<?xml version="1.0" encoding="windows-1251"?><item><text>X</text><prop type="5" />)"
        "<Params><item><text>Y</text></item></Params></item>");
    // The item itself is the first handler here, so it must accept its own element as the root of
    // the document.
    reader->PushHandler(static_cast<TCustomItem*>(read.Add()));
    reader->Parse();
    const auto* back = read.ItemAs<TCustomItem>(0);
    // -1 marks a variable whose code has not been looked up yet.
    EXPECT_EQ(back->Id, -1);
    EXPECT_EQ(back->Kind, ikVariable);
    // The document does contain a parameter, but with no function to belong to it is skipped and
    // no list is made.
    EXPECT_EQ(back->Params(), nullptr);
}

TEST(ExpressionItem, DisplayTextAndFlags)
{
    TCustomItemCollection list(nullptr);
    auto* item = static_cast<TCustomItem*>(list.Add());
    item->Text = "X";
    item->Func = 16;
    // Without parameters there is no comma after the text; the next case adds one parameter and
    // gets ",2".
    EXPECT_EQ(item->GetDisplayText(), QStringLiteral("Округлить(X)"));
    static_cast<TCustomItem*>(item->CreateParams()->Add())->Text = "2";
    EXPECT_EQ(item->GetDisplayText(), QStringLiteral("Округлить(X,2)"));
    EXPECT_EQ(ItemKindName(ikQueryField), QStringLiteral("Поле запроса"));
    EXPECT_EQ(ItemKindName(ikConstant), "");

    // The two lowest bits yield one sentence each, ended by a carriage return; with no bits set
    // the text is empty.
    item->UsageFlags = 0x03;
    EXPECT_EQ(item->UsageFlagsText(), QStringLiteral("Таблица  не найдена.\rПоле  не найдено.\r"));
    item->UsageFlags = 0;
    EXPECT_EQ(item->UsageFlagsText(), "");
}

TEST(ExpressionItem, VariablesResolveThroughTheGrid)
{
    TOwnerStub owner;
    TCustomItemCollection list(&owner);
    auto* item = static_cast<TCustomItem*>(list.Add());

    // The blanks and the small letters are both deliberate: the grid stub ignores case only, so
    // the item has to trim the name before asking.
    item->Text = QStringLiteral(" итог ");
    item->Classify();
    EXPECT_EQ(item->Kind, ikVariable);
    EXPECT_EQ(item->Id, 10004);
    EXPECT_EQ(item->Obj, 20);
    EXPECT_EQ(item->GetValue(), QStringLiteral("12,5"));
    // The text goes to the grid under the code found above; the test then sees it in the stub's
    // own map.
    item->SetValue("7");
    EXPECT_EQ(owner.Values[10004], "7");
    EXPECT_TRUE(item->UsesName(QStringLiteral("ИТОГ")));

    // The comma is the decimal sign, so "12,5" is a number (Obj 20) and "abc" a text (Obj 10). The
    // item was a variable until now, so Classify must also replace an earlier kind.
    const std::pair<const char*, int> constants[] = {{"12,5", 20}, {"abc", 10}};
    for (const auto& [text, obj] : constants) {
        item->Text = text;
        item->Classify();
        EXPECT_EQ(item->Kind, ikConstant);
        EXPECT_EQ(item->Obj, obj) << text;
    }

    item->Text = "nobody";
    item->Kind = ikVariable;
    // With -1 as the code the value has to be looked up by name. The grid does not know this one,
    // so the value is empty and the item loses its kind.
    item->Id = -1;
    EXPECT_EQ(item->GetValue(), "");
    EXPECT_EQ(item->Kind, ikNone);

    item->Text = "BAD";
    // The kind is still ikNone from the step before, yet the code -1 is enough to start a new
    // lookup by name.
    item->Id = -1;
    // A try block is used because the message matters: the grid's "no such line" must be replaced
    // by a text that names the variable.
    try {
        item->GetValue();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Неопределена переменная - BAD"));
    }
}

TEST(ExpressionItem, VariableListFindsNamesWithoutRegardToCase)
{
    TVarList list(nullptr);
    auto* item = static_cast<TVarListItem*>(list.Add());
    item->Name = QStringLiteral("Счет");
    item = static_cast<TVarListItem*>(list.Add());
    item->Name = QStringLiteral("Итог");
    item->Value = QStringLiteral("12,5");
    qint16 objectKind = 0;
    // The result is the position in the list, counted from 0, and objectKind is set to 20 along
    // with it.
    EXPECT_EQ(list.FindVariable(QStringLiteral("итог"), objectKind), 1);
    EXPECT_EQ(objectKind, 20);
    EXPECT_EQ(list.FindVariable(QStringLiteral("нет"), objectKind), -1);
    EXPECT_EQ(item->GetDisplayText(), QStringLiteral("Итог=12,5"));
    // A variable with neither name nor value writes no lines at all, not even the pair of tags an
    // empty expression item has.
    EXPECT_TRUE(Lines(*static_cast<TVarListItem*>(list.Add())).isEmpty());
}

TEST(QueryBlock, BuildsSelectTexts)
{
    TDocFormCollection blocks(nullptr, TCollection::FactoryOf<TTestBlock>());
    auto* block = static_cast<TTestBlock*>(blocks.Add());
    block->TableName = "T";
    block->SetStatus(bsSelect);
    // With no items Select falls back to "*", Cross leaves the column list empty, hence the two
    // blanks, and Value has no SQL text at all.
    EXPECT_EQ(block->BuildSqlText(), "SELECT * FROM T");
    block->SetStatus(bsCross);
    EXPECT_EQ(block->BuildSqlText(), "SELECT  FROM T");
    block->SetStatus(bsValue);
    EXPECT_EQ(block->BuildSqlText(), "");

    block->SetStatus(bsSelect);
    AddItem(block->ValueList(), "", ikField, "A", ",");
    AddItem(block->ValueList(), "", ikVariable, "", "=V");      // an assignment target: no column
    AddItem(block->ValueList(), "", ikField, "B");
    // The condition is put together as "F=" + "0 AND " + "G=" + "1". The comparison with 0 gets
    // "or F is null" before its AND, while G=1 stays as it is.
    AddItem(block->GetWhereList(), "", ikField, "F", "=");
    AddItem(block->GetWhereList(), "0", ikConstant, "", " AND ");
    AddItem(block->GetWhereList(), "", ikField, "G", "=");
    AddItem(block->GetWhereList(), "1", ikConstant);
    // The operator ">" sorts downwards and becomes DESC; "<" is the default direction and adds no
    // word.
    AddItem(block->GetOrderList(), "", ikField, "NAME", ">");
    AddItem(block->GetOrderList(), "", ikField, "KOD", "<");
    // The quotes around the constant are dropped, so X appears in the SQL as a name.
    AddItem(block->GetGroupList(), "'X'", ikConstant);
    EXPECT_EQ(block->BuildSqlText(),
              "SELECT A,B FROM T WHERE F=0 or F is null AND G=1 GROUP BY X ORDER BY NAME DESC ,KOD");
    EXPECT_EQ(block->HiddenItems.size(), 1u);

    block->SetStatus(bsCross);
    // Cross has no GROUP BY or ORDER BY: the group and order texts are joined to the columns, in
    // that order.
    EXPECT_EQ(block->BuildSqlText(), "SELECT A,B,X,NAME DESC ,KOD FROM T WHERE F=0 or F is null AND G=1");

    // items that carry functions never get the NULL alternative
    TCustomItemCollection where(nullptr, TCollection::FactoryOf<TTestItem>());
    AddItem(&where, "UPPER(F)", ikField, "F", "=")->Func = 21;
    AddItem(&where, "''", ikConstant);
    EXPECT_EQ(block->BuildWhereText(&where), "UPPER(F)=''");
}

TEST(QueryBlock, NullAlternativeAndLogicalWords)
{
    // The alternative is put directly after the comparison it belongs to: before a following AND,
    // inside a closing bracket, or before a comma. In the second case Y gets it and X does not.
    // F=05 is not a comparison with zero, since a digit follows the 0, and a bare 0 at the very
    // end of the text is left alone, while an empty quoted text there is not.
    const std::pair<const char*, const char*> cases[] = {
        {"A.NAME='' AND B=1", "A.NAME='' or A.NAME is null AND B=1"},
        {"(X=0) AND Y=''", "(X=0) AND Y='' or Y is null"},
        {"(X=0)", "(X=0 or X is null)"},
        {"F=05", "F=05"},
        {"F='0',G", "F='0' or F is null,G"},
        {"F=0", "F=0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AddNullAlternative(text), expected) << text;

    // One AND, one OR and one NOT are translated; the second AND stays in English.
    EXPECT_EQ(TranslateLogicalWords("A AND B OR NOT C AND D"), QStringLiteral("A И B ИЛИ НЕ C AND D"));
    // Blanks around the word are dropped on the way back.
    EXPECT_EQ(UntranslateLogicalWords(QStringLiteral(" ИЛИ ")), "OR");
    EXPECT_EQ(UntranslateLogicalWords(QStringLiteral("И НЕ")), "AND NOT");
}

TEST(QueryBlock, LinksStatusesAndAssign)
{
    TOwnerStub owner;
    TDocFormCollection blocks(&owner, TCollection::FactoryOf<TTestBlock>());
    auto* block = static_cast<TTestBlock*>(blocks.Add());
    EXPECT_EQ(block->TrueDest, -1);
    EXPECT_EQ(block->ValueList(), nullptr);
    block->TrueSide = 1;
    // On side 1 the offset is kept between 10 and 110, so 5 becomes 10 and 200 becomes 110. Side 3
    // takes the 200 below unchanged.
    EXPECT_EQ(block->SetLinkOffset(true, 5), 1);
    EXPECT_EQ(block->TrueOffset, 10);
    block->SetLinkOffset(true, 200);
    EXPECT_EQ(block->TrueOffset, 110);
    block->FalseSide = 3;
    block->SetLinkOffset(false, 200);
    EXPECT_EQ(block->FalseOffset, 200);

    int twoOutputs = 0;
    // Each status must come back from its own name, which also proves that no two statuses share
    // one. The sum counts those with a second output.
    for (int status = 0; status < BlockStatusCount; ++status) {
        block->SetStatus(status);
        twoOutputs += block->HasFalseOutput();
        EXPECT_EQ(BlockStatusFromName(BlockStatusName(status)), status);
    }
    EXPECT_EQ(twoOutputs, 10);
    EXPECT_EQ(BlockCaption(bsCross), QStringLiteral("Разложить по полю"));
    EXPECT_EQ(BlockBuilderTitle(bsExecProc), QStringLiteral("Выполнить процедуру "));

    // The loop has left the block in the last status, so it is set again before the lists are
    // filled.
    block->SetStatus(bsSelect);
    block->TableName = "T";
    AddItem(block->ValueList(), QStringLiteral("итог"), ikVariable);
    AddItem(block->GetWhereList(), "", ikField, "F", "=");
    auto* copy = static_cast<TTestBlock*>(blocks.Add());
    copy->Assign(*block);
    // Emptying the source after the copy shows that the copy has items of its own. A list the
    // source never had stays null in the copy.
    block->GetWhereList()->Clear();
    EXPECT_EQ(copy->Status(), bsSelect);
    EXPECT_EQ(copy->FalseOffset, 200);
    EXPECT_EQ(copy->WhereList()->Count(), 1);
    EXPECT_EQ(copy->OrderList(), nullptr);
    EXPECT_TRUE(copy->UsesName(QStringLiteral("ИТОГ")));

    TCustomItemCollection items(nullptr);
    copy->Assign(*items.Add());   // from another class: nothing changes
    EXPECT_EQ(copy->TableName, "T");

    copy->ReclassifyItems();
    // The copied item finds its code through the owner of the collection its block lives in;
    // without that owner there would be no one to ask.
    EXPECT_EQ(copy->ValueList()->ItemAs<TCustomItem>(0)->Id, 10004);
}

TEST(QueryBlock, CollectsUsageFlagsOfItsLists)
{
    TDocFormCollection blocks(nullptr, TCollection::FactoryOf<TTestBlock>());
    auto* block = static_cast<TTestBlock*>(blocks.Add());
    block->SetStatus(bsSelect);
    TTestItem* failing = AddItem(block->ValueList(), "x", ikConstant);
    failing->CheckFlags = ufVarNotFound;
    failing->CheckThrows = true;   // the failure is swallowed, the flag stays
    AddItem(block->GetWhereList(), "y", ikConstant)->CheckFlags = ufExprError;
    // The flags of the value list and the where list are joined bit by bit, returned, and also
    // kept in the block.
    EXPECT_EQ(block->CollectUsageFlags(), ufVarNotFound | ufExprError);
    EXPECT_EQ(block->UsageFlags, ufVarNotFound | ufExprError);
    block->SetStatus(bsData);
    // After the change to Data the flags gathered under Select no longer count.
    EXPECT_EQ(block->CollectUsageFlags(), 0);
}

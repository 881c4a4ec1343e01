/*
 * Models one block of a report template, whose status decides which lists are saved, what SQL it
 * yields and whether it has a false output. SetStatus creates the value list and may set the table
 * number, so it comes first when a block is filled; GetList creates the other lists on demand, and
 * a null list is treated as empty. BuildSqlText joins the items' texts into a query. Blocks are
 * loaded either through StartElement and EndElement, which share the link flags and the open list,
 * or through ReadStreamedProperty.
 */
#include "report/template/CustomDestExpr.h"

#include "report/template/CellFunctions.h"
#include "report/template/ComponentStream.h"

#include "platform/text/Convert.h"
#include "platform/text/XmlText.h"

#include <array>

namespace {

// Name goes into the XML and is matched again on reading, so changing one makes saved templates
// unreadable for that status. Caption and Title are UTF-8 texts for callers.
struct TStatusText
{
    const char* Name;
    const char* Caption;
    const char* Title;
};

// Indexed by the status number, so the rows must stand in the order of the bs constants; a
// misplaced row would save blocks under another status's name. A status without texts still needs
// its row.
const std::array<TStatusText, BlockStatusCount> kStatuses{{
    {"Value", "Выражения", "Блок выражений"},
    {"If", "Условие", "Блок условия"},
    {"Data", "Переменные", "Блок определения переменных"},
    {"Oper", "Новая проводка", "Новая проводка"},
    {"Exists", "Найти в", "Поиск записи"},
    {"Select", "Выбрать одну запись из", "Выборка записи"},
    {"ForSelect", "Выбрать записи из", "Выборка записей"},
    {"Update", "Изменить записи в", "Изменение записей"},
    {"Insert", "Новая запись в", "Добавление записи"},
    {"Delete", "Удалить записи из", "Удаление записей"},
    {"ExecProc", "Выполнить процедуру", "Выполнить процедуру "},
    {"CalcField", "Вычислить поля", "Вычислить поля "},
    {"DocTable", "Перебрать записи из", "Выбрать записи при условии"},
    {"Cross", "Разложить по полю", "Раскладываемое поле"},
    {"End", "", ""},
    {"Params", "", ""},
    {"IfParams", "", ""},
    {"InParams", "", ""},
    {"Where", "", ""},
    {"Order", "", ""},
    {"Group", "", ""},
    {"DocOpen", "Открыть документ", "Открыть документ"},
    {"CauList", "", ""},
    {"Report", "Открыть отчет", "Открыть отчет"},
    {"Message", "", ""},
    {"Button", "", ""},
    {"Account", "", ""},
}};

// Null for a number outside the table, which the three text lookups turn into an empty string.
const TStatusText* StatusText(int status)
{
    return status >= 0 && status < BlockStatusCount ? &kStatuses[status] : nullptr;
}

// Kinds the query builders can write through GetSelectText when no function gets in the way.
bool IsPlainFieldKind(int kind) { return kind == ikQueryField || kind == ikParameter || kind == ikField; }

// Replaces the first occurrence only.
QString ReplaceFirst(QString text, const QString& what, const QString& with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text.replace(at, what.size(), with);
    return text;
}

// A list never created counts as an empty one, which keeps WHERE, GROUP BY and ORDER BY without
// content out of the query.
bool HasItems(const TCustomItemCollection* list) { return list && list->Count() > 0; }

} // namespace

QString BlockStatusName(int status)
{
    const auto* text = StatusText(status);
    return text ? QString::fromLatin1(text->Name) : QString();
}

QString BlockCaption(int status)
{
    const auto* text = StatusText(status);
    return text ? QString::fromUtf8(text->Caption) : QString();
}

QString BlockBuilderTitle(int status)
{
    const auto* text = StatusText(status);
    return text ? QString::fromUtf8(text->Title) : QString();
}

// The match is exact, case included. An unknown name gives -1, on which StartElement leaves the
// status alone.
int BlockStatusFromName(const QString& name)
{
    for (int status = 0; status < BlockStatusCount; ++status)
        if (name == QLatin1String(kStatuses[status].Name))
            return status;
    return -1;
}

// WriteXml saves the where list only for these statuses, although a block of another status may
// hold one.
bool HasWhereList(int status)
{
    return status == bsSelect || status == bsForSelect || status == bsUpdate || status == bsCross ||
           status == bsDocOpen;
}

// Covers the group list as well: WriteXml saves both under this one test.
bool HasOrderList(int status)
{
    return status == bsSelect || status == bsForSelect || status == bsCross;
}

bool HasParamList(int status)
{
    return status == bsSelect || status == bsForSelect || status == bsExecProc || status == bsCross;
}

QString TranslateLogicalWords(const QString& text)
{
    QString result = ReplaceFirst(text, QStringLiteral("AND"), QStringLiteral("И"));
    result = ReplaceFirst(result, QStringLiteral("OR"), QStringLiteral("ИЛИ"));
    return ReplaceFirst(result, QStringLiteral("NOT"), QStringLiteral("НЕ"));
}

QString UntranslateLogicalWords(const QString& text)
{
    // The longer word goes first because it begins with the shorter one: otherwise ИЛИ would
    // become ANDЛИ and no longer be found.
    QString result = ReplaceFirst(text.trimmed(), QStringLiteral("ИЛИ"), QStringLiteral("OR"));
    result = ReplaceFirst(result, QStringLiteral("И"), QStringLiteral("AND"));
    return ReplaceFirst(result, QStringLiteral("НЕ"), QStringLiteral("NOT"));
}

// Widens one comparison with an empty text or zero so that it also accepts NULL: "(Sum=0)" becomes
// "(Sum=0 or Sum is null)". The forms ='', =0 and ='0' are tried in that order, and only the first
// one found is changed; without a match the text comes back as it was.
QString AddNullAlternative(const QString& text)
{
    qsizetype at = text.indexOf(QLatin1String("=''"));
    qsizetype length = 3;
    if (at < 0) {
        at = text.indexOf(QLatin1String("=0"));
        length = 2;
        if (at >= 0) {
            // The character after =0 must be a space, a closing bracket or a comma, so that =05 or
            // =0.5 is not taken for zero.
            const QChar next = at + 2 < text.size() ? text.at(at + 2) : QChar();
            if (next != QLatin1Char(' ') && next != QLatin1Char(')') && next != QLatin1Char(','))
                at = -1;
        }
        if (at < 0) {
            at = text.indexOf(QLatin1String("='0'"));
            length = 4;
        }
    }
    if (at < 0)
        return text;
    // Walks back to the space or opening bracket before the operand: in "(Sum=0)" at is 4, start
    // stops at 1 and the operand is Sum.
    qsizetype start = at;
    while (start > 0 && text.at(start - 1) != QLatin1Char(' ') && text.at(start - 1) != QLatin1Char('('))
        --start;
    const QString operand = text.mid(start, at - start);
    QString result = text;
    result.insert(at + length, QLatin1String(" or ") + operand + QLatin1String(" is null"));
    return result;
}

TCustomDestExpr::TCustomDestExpr(TCollection* collection) : TXMLStoredItem(collection) {}

TCustomDestExpr::~TCustomDestExpr() = default;

// Passes on the owner of the collection that holds the block, so the block's lists get the same
// owner.
std::unique_ptr<TCustomItemCollection> TCustomDestExpr::CreateItemCollection()
{
    return std::make_unique<TCustomItemCollection>(CollectionOwner(Collection()));
}

// Creates the value list as well, which Assign relies on. An Oper block gets table number 2, so a
// caller with a TableID of its own must set it after this call.
void TCustomDestExpr::SetStatus(int status)
{
    status_ = static_cast<quint8>(status);
    if (!valueList_)
        valueList_ = CreateItemCollection();
    if (status_ == bsOper)
        TableID = 2;
}

// Asking for a list through a getter turns a null list into an empty one; methods that only look
// at the lists use the members directly and test for null.
TCustomItemCollection* TCustomDestExpr::GetList(std::unique_ptr<TCustomItemCollection>& list)
{
    if (!list)
        list = CreateItemCollection();
    return list.get();
}

TCustomItemCollection* TCustomDestExpr::GetWhereList() { return GetList(whereList_); }
TCustomItemCollection* TCustomDestExpr::GetOrderList() { return GetList(orderList_); }
TCustomItemCollection* TCustomDestExpr::GetGroupList() { return GetList(groupList_); }
TCustomItemCollection* TCustomDestExpr::GetParamList() { return GetList(paramList_); }

int TCustomDestExpr::GetValueCount() const
{
    return valueList_ ? valueList_->Count() : 0;
}

// Returns the output's side after storing the offset. The offset is held to 10..110, so 5 becomes
// 10 and 150 becomes 110, except on side 3, where it is not limited.
int TCustomDestExpr::SetLinkOffset(bool trueOutput, int offset)
{
    const int side = Side(trueOutput);
    if (side != 3)
        offset = qBound(10, offset, 110);
    (trueOutput ? TrueOffset : FalseOffset) = static_cast<qint16>(offset);
    return side;
}

// Answers from the status alone, whatever FalseDest holds; a new status has no false output until
// it is listed here.
bool TCustomDestExpr::HasFalseOutput() const
{
    switch (status_) {
    case bsIf: case bsOper: case bsExists: case bsSelect: case bsForSelect: case bsUpdate:
    case bsDelete: case bsDocTable: case bsCross: case bsDocOpen:
        return true;
    default:
        return false;
    }
}

// Searches the items of the five lists; the block's own TableName is not compared.
bool TCustomDestExpr::UsesName(const QString& name) const
{
    for (const auto* list : {valueList_.get(), whereList_.get(), orderList_.get(), groupList_.get(),
                             paramList_.get()})
        if (list && list->UsesName(name))
            return true;
    return false;
}

// Classifies again the items now held as constants or variables in the value, where and order
// lists. Items of other kinds keep their kind.
void TCustomDestExpr::ReclassifyItems()
{
    for (auto* list : {valueList_.get(), whereList_.get(), orderList_.get()}) {
        if (!list)
            continue;
        for (int i = 0; i < list->Count(); ++i)
            if (auto* item = list->ItemAs<TCustomItem>(i);
                item && (item->Kind == ikConstant || item->Kind == ikVariable))
                item->Classify();
    }
}

// Counted from zero on each call, so flags of removed items do not linger. Data and End blocks
// report 0 whatever their lists hold.
quint8 TCustomDestExpr::CollectUsageFlags()
{
    UsageFlags = 0;
    if (status_ != bsData && status_ != bsEnd)
        for (auto* list : {valueList_.get(), whereList_.get(), orderList_.get(), groupList_.get(),
                           paramList_.get()})
            if (list)
                UsageFlags |= list->CollectUsageFlags();
    return UsageFlags;
}

// Gives the query of a Select, ForSelect or Cross block and an empty string for other statuses.
// Conditions are built without params, so their values stand in the text.
QString TCustomDestExpr::BuildSqlText()
{
    // Needed here too: other statuses do not reach BuildSelectText and would keep the hidden items
    // of an earlier build.
    HiddenItems.clear();
    QString text;
    if (status_ == bsSelect || status_ == bsForSelect) {
        QString select = BuildSelectText(valueList_.get());
        const QString group = HasItems(groupList_.get()) ? BuildOrderText(groupList_.get()) : QString();
        const QString order = HasItems(orderList_.get()) ? BuildOrderText(orderList_.get()) : QString();
        // With no text from the value list the query asks for all columns.
        if (select.isEmpty())
            select = QStringLiteral("*");
        text = QLatin1String("SELECT ") + select + QLatin1String(" FROM ") + TableName;
        if (HasItems(whereList_.get()))
            text += QLatin1String(" WHERE ") + BuildWhereText(whereList_.get());
        // SQL wants GROUP BY ahead of ORDER BY.
        if (!group.isEmpty())
            text += QLatin1String(" GROUP BY ") + group;
        if (!order.isEmpty())
            text += QLatin1String(" ORDER BY ") + order;
    } else if (status_ == bsCross) {
        // A cross block takes its group and order fields as further columns and neither groups nor
        // sorts by them: value Sum, group City and order Year give SELECT Sum,City,Year.
        QString select = BuildSelectText(valueList_.get());
        if (HasItems(groupList_.get()))
            select += QLatin1Char(',') + BuildOrderText(groupList_.get());
        if (HasItems(orderList_.get()))
            select += QLatin1Char(',') + BuildOrderText(orderList_.get());
        text = QLatin1String("SELECT ") + select + QLatin1String(" FROM ") + TableName;
        if (HasItems(whereList_.get()))
            text += QLatin1String(" WHERE ") + BuildWhereText(whereList_.get());
    }
    return text;
}

// Items follow each other with nothing between them: the separating commas are their operators.
QString TCustomDestExpr::BuildSelectText(const TCustomItemCollection* list)
{
    HiddenItems.clear();
    QString result;
    if (!list)
        return result;
    for (int i = 0; i < list->Count(); ++i) {
        auto* item = list->ItemAs<TCustomItem>(i);
        if (!item)
            continue;
        // An item that is no value part is noted in HiddenItems and adds no text of its own. A
        // comma is written in its place unless the text is empty or already ends with one, so two
        // hidden items in a row leave a single comma.
        if (!item->IsValuePart()) {
            HiddenItems.push_back(item);
            if (!result.isEmpty() && !result.endsWith(QLatin1Char(',')))
                result += QLatin1Char(',');
            continue;
        }
        // A plain field without a function, or with one that IsSqlFunc accepts, is written by its
        // select text; everything else goes in by its query text.
        const bool asExpression = !IsPlainFieldKind(item->Kind) || (item->Func != 0 && !IsSqlFunc(item->Func));
        result += asExpression ? item->GetQueryText() : item->GetSelectText();
    }
    return result;
}

// Builds the condition in one of two forms. Without params the values are in the text, where
// AddNullAlternative can find an empty or zero one afterwards; with params the text does not show
// them, so the loop tests each value itself. A null list gives an empty string.
QString TCustomDestExpr::BuildWhereText(const TCustomItemCollection* list, TQueryParams* params) const
{
    QString result;
    bool plainField = false;
    QString comparedField;   // a plain field compared by "=" with the value that follows
    bool nullAdded = false;
    for (int i = 0; list && i < list->Count(); ++i) {
        const auto* item = list->ItemAs<TCustomItem>(i);
        if (!item)
            continue;
        // Field and value are separate items, and the operator between them belongs to the field.
        // Only "=" is remembered, so other comparisons get no NULL alternative in the params form.
        if (IsPlainFieldKind(item->Kind) && item->Func == 0) {
            result += item->GetSelectText();
            plainField = true;
            comparedField = item->GetOperator().trimmed() == QLatin1String("=") ? item->FieldName : QString();
            continue;
        }
        if (!params) {
            result += item->GetQueryText();
            continue;
        }
        // The next step reads the last entry of params, so the list must not be empty after this
        // call.
        result += item->GetQueryParamText(*params);
        // An empty text or zero compared with a field also accepts NULL, as the pasted form does.
        const QString value = params->back().Value;
        if (!nullAdded && !comparedField.isEmpty() && (value.isEmpty() || value == QLatin1String("0"))) {
            const QString op = item->GetOperator();
            // The item's own operator ends the text, counted as its length plus two characters,
            // and the alternative has to go before it. With the operator "and" the mark lies 5
            // characters before the end.
            const qsizetype mark = result.size() - (op.isEmpty() ? 0 : op.size() + 2);
            result.insert(mark, QLatin1String(" or ") + comparedField + QLatin1String(" is null"));
            nullAdded = true;
        }
        // The field belongs to the one value after it; a later value must not be tied to it again.
        comparedField.clear();
    }
    return plainField && !params ? AddNullAlternative(result) : result;
}

// Serves ORDER BY, GROUP BY and the extra columns of a cross block. A plain field is written by
// its name; an item with a function, without a field name or of one of the three kinds tested goes
// in by its query text.
QString TCustomDestExpr::BuildOrderText(const TCustomItemCollection* list) const
{
    QStringList parts;
    for (int i = 0; list && i < list->Count(); ++i) {
        const auto* item = list->ItemAs<TCustomItem>(i);
        if (!item)
            continue;
        if (item->FieldName.isEmpty() || item->Func != 0 || item->Kind == ikDocField ||
            item->Kind == ikObjectProperty || item->Kind == ikTableColumn) {
            // In quotes the text would be a string constant to SQL and not a column, so one quote
            // comes off each end: 'Name' becomes Name.
            QString expression = item->GetQueryText();
            if (expression.startsWith(QLatin1Char('\'')))
                expression.remove(0, 1);
            if (expression.endsWith(QLatin1Char('\'')))
                expression.chop(1);
            parts << expression;
        } else {
            // ">" is the builder's mark of a descending key
            parts << item->FieldName + (item->GetOperator() == QLatin1String(">") ? QStringLiteral(" DESC ")
                                                                                 : QString());
        }
    }
    return parts.join(QLatin1Char(','));
}

// A source of another class changes nothing. The test for the block itself is needed because
// copyList drops the own list before it reads the source.
void TCustomDestExpr::Assign(const TCollectionItem& source)
{
    const auto* block = dynamic_cast<const TCustomDestExpr*>(&source);
    if (!block || block == this)
        return;
    TrueDest = block->TrueDest;
    FalseDest = block->FalseDest;
    TrueSide = block->TrueSide;
    FalseSide = block->FalseSide;
    TrueOffset = block->TrueOffset;
    FalseOffset = block->FalseOffset;
    // Stands before TableID, which an Oper status would overwrite, and before the value list is
    // filled, since this call creates it.
    SetStatus(block->status_);
    TableID = block->TableID;
    TableName = block->TableName;
    if (block->valueList_)
        valueList_->Assign(*block->valueList_);
    else
        valueList_->Clear();
    // A list the source never created ends up null here too, not empty. Otherwise a new list is
    // made and filled, so the blocks share no items.
    const auto copyList = [this](std::unique_ptr<TCustomItemCollection>& own,
                                 const std::unique_ptr<TCustomItemCollection>& theirs) {
        own.reset();
        if (theirs) {
            own = CreateItemCollection();
            own->Assign(*theirs);
        }
    };
    copyList(whereList_, block->whereList_);
    copyList(orderList_, block->orderList_);
    copyList(groupList_, block->groupList_);
    copyList(paramList_, block->paramList_);
}

// Writes the form that StartElement and EndElement read back. A table number of 0 or less, an
// empty table name and a link with a negative destination are left out.
void TCustomDestExpr::WriteXml(QStringList& lines) const
{
    lines << QStringLiteral("<item>");
    QString property = QLatin1String("<property Status=\"") + BlockStatusName(status_) + QLatin1String("\" ");
    if (TableID > 0)
        property += QLatin1String("TableID=\"") + QString::number(TableID) + QLatin1String("\" ");
    if (!TableName.isEmpty())
        property += QLatin1String("TableName=\"") + XmlEscape(TableName) + QLatin1String("\" ");
    lines << property + QLatin1String(" />");

    const auto link = [&lines](const char* element, int dest, int side, int offset) {
        lines << QStringLiteral("<%1><dest>%2</dest><P>%3</P><I>%4</I></%1>")
                     .arg(QLatin1String(element)).arg(dest).arg(side).arg(offset);
    };
    if (TrueDest >= 0)
        link("out-true", TrueDest, TrueSide, TrueOffset);
    if (FalseDest >= 0)
        link("out-false", FalseDest, FalseSide, FalseOffset);

    WriteItemsXml(lines, valueList_.get(), "value-list");
    // Lists the status does not use are skipped even when filled, so they do not survive saving
    // and loading.
    if (HasWhereList(status_))
        WriteItemsXml(lines, whereList_.get(), "where-list");
    if (HasOrderList(status_)) {
        WriteItemsXml(lines, orderList_.get(), "order-list");
        WriteItemsXml(lines, groupList_.get(), "group-list");
    }
    if (HasParamList(status_))
        WriteItemsXml(lines, paramList_.get(), "param-list");
    lines << QStringLiteral("</item>");
}

// Returns the owning member rather than the list, so that GetList can create a missing list in
// place; null means the name is no list element.
std::unique_ptr<TCustomItemCollection>* TCustomDestExpr::ListByElement(const QString& name)
{
    if (name == QLatin1String("value-list"))
        return &valueList_;
    if (name == QLatin1String("where-list"))
        return &whereList_;
    if (name == QLatin1String("order-list"))
        return &orderList_;
    if (name == QLatin1String("group-list"))
        return &groupList_;
    if (name == QLatin1String("param-list"))
        return &paramList_;
    return nullptr;
}

bool TCustomDestExpr::StartElement(ISAXDocument& document, const QString& name,
                                   const IAttributeList& attributes)
{
    if (name == QLatin1String("property")) {
        // the status first: a non-empty TableID then wins over the 2 of an Oper block
        const int status = BlockStatusFromName(attributes.GetValueByName(QStringLiteral("Status")));
        if (status >= 0)
            SetStatus(status);
        const QString tableId = attributes.GetValueByName(QStringLiteral("TableID"));
        if (!tableId.isEmpty())
            TableID = StrToInt(tableId);
        TableName = attributes.GetValueByName(QStringLiteral("TableName"));
        return true;
    }
    if (name == QLatin1String("out-true"))
        return inTrueLink_ = true;
    if (name == QLatin1String("out-false"))
        return inFalseLink_ = true;
    if (name == QLatin1String("dest") || name == QLatin1String("P") || name == QLatin1String("I"))
        return inTrueLink_ || inFalseLink_;
    if (auto* list = ListByElement(name)) {
        // A list element replaces the former content, so a second one of the same name does not
        // add to the first.
        if (*list)
            (*list)->Clear();
        openList_ = GetList(*list);
        return true;
    }
    if (name == QLatin1String("item") && openList_) {
        // The new item becomes the handler, so the elements that follow go to it and not to the
        // block.
        if (auto* item = dynamic_cast<TXMLStoredItem*>(openList_->Add()))
            document.PushHandler(item);
        return true;
    }
    return false;
}

// Needs one of the link flags set; inTrueLink_ picks the output. An empty text keeps the present
// value. A name other than dest and P is taken as the offset, stored as read without the limits of
// SetLinkOffset.
void TCustomDestExpr::ReadLink(const QString& name, const QString& text)
{
    if (text.isEmpty())
        return;
    const bool trueOutput = inTrueLink_;
    const int value = StrToInt(text);
    if (name == QLatin1String("dest"))
        SetDest(trueOutput, static_cast<qint16>(value));
    else if (name == QLatin1String("P"))
        SetSide(trueOutput, static_cast<quint8>(value));
    else
        (trueOutput ? TrueOffset : FalseOffset) = static_cast<qint16>(value);
}

bool TCustomDestExpr::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (name == QLatin1String("dest") || name == QLatin1String("P") || name == QLatin1String("I")) {
        if (!inTrueLink_ && !inFalseLink_)
            return false;
        ReadLink(name, text);
        return true;
    }
    if (name == QLatin1String("out-true")) {
        inTrueLink_ = false;
        return true;
    }
    if (name == QLatin1String("out-false")) {
        inFalseLink_ = false;
        return true;
    }
    if (auto* list = ListByElement(name)) {
        // With no list open, StartElement refuses further item elements until the next list
        // begins.
        if (openList_ == list->get())
            openList_ = nullptr;
        return true;
    }
    // The block itself is written as an item element, so at its end the handler is taken off and
    // the one below receives what follows.
    if (name == QLatin1String("item")) {
        document.PopHandler();
        return true;
    }
    return false;
}

// Returns false only for a name it does not know. Faults are treated differently: a bad BlockProp
// raises EStreamFormError, while a damaged list is cut short. Names must match in case, unlike in
// TStreamObject::Find.
bool TCustomDestExpr::ReadStreamedProperty(const TStreamProperty& property)
{
    if (property.Name == QLatin1String("BlockProp")) {
        const std::vector<TStreamValue>& values = property.Value.List;
        // The size is tested before a value is touched, and the range before SetStatus narrows the
        // status to a byte, where 256 would turn into the valid status 0.
        if (property.Value.Kind != TStreamValue::TKind::List || values.size() < 8 ||
            values[0].ToInteger() < 0 || values[0].ToInteger() >= BlockStatusCount)
            throw EStreamFormError(QStringLiteral("Ошибка чтения потока отчета: BlockProp"));
        SetStatus(static_cast<int>(values[0].ToInteger()));
        // The order is fixed by the stream: destinations, sides, offsets, each with the true
        // output first. A value that is no integer raises after the fields before it have been
        // set.
        TrueDest = static_cast<qint16>(values[1].ToInteger());
        FalseDest = static_cast<qint16>(values[2].ToInteger());
        TrueSide = static_cast<quint8>(values[3].ToInteger());
        FalseSide = static_cast<quint8>(values[4].ToInteger());
        TrueOffset = static_cast<qint16>(values[5].ToInteger());
        FalseOffset = static_cast<qint16>(values[6].ToInteger());
        // Still raises when the eighth value is no integer. An Oper block keeps the 2 from
        // SetStatus.
        values[7].ToInteger();   // the table number is read and left as it is
        return true;
    }
    std::unique_ptr<TCustomItemCollection>* list = nullptr;
    if (property.Name == QLatin1String("ExprColl"))
        list = &valueList_;
    else if (property.Name == QLatin1String("WhereColl"))
        list = &whereList_;
    else if (property.Name == QLatin1String("OrderColl"))
        list = &orderList_;
    else if (property.Name == QLatin1String("GroupColl"))
        list = &groupList_;
    else if (property.Name == QLatin1String("ParamColl"))
        list = &paramList_;
    else
        return false;
    // A value of another kind counts as dealt with, and the list stays as it was.
    if (property.Value.Kind != TStreamValue::TKind::Collection)
        return true;
    TCustomItemCollection* items = GetList(*list);
    items->Clear();
    // Only stream faults stop here, so the caller can go on to the block's next property; other
    // exceptions pass through.
    try {
        ReadStreamedItems(*items, property.Value);
    } catch (const EStreamFormError&) {
        // the list keeps what was read before the fault
    }
    return true;
}

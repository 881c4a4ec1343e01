/*
 * Holds one operand of a template expression, names or computes its text, and moves it to and from
 * storage. An item owns no variables or fields: it asks the list it belongs to, which passes the
 * question to its template grid, and keeps the answer in Id, Obj and a cached field pointer.
 * Function parameters are items of a nested list with the same grid, so display text, name
 * searches and error checks recurse through them. Reading XML is event-driven: an item handles its
 * own elements and hands each nested parameter to the document as the new handler until that
 * parameter closes.
 */
#include "report/template/CustomItem.h"

#include "report/template/CellFunctions.h"
#include "report/template/ComponentStream.h"

#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/XmlText.h"

#include <array>

namespace {

// Indexed by item kind, so the order must follow the ik constants; the empty second entry is
// ikConstant.
const std::array<const char*, ItemKindCount> kKindNames{
    "Нет", "", "Обьект", "Поле документа", "Свойство объекта", "Переменная", "Поле запроса", "Итог",
    "Счет", "Столбец таблицы", "SQL запрос", "Параметр", "Поле", "Поле из шахматки", "График"};

struct TUsageMessage
{
    quint8 Bit;
    const char* Text;
};
// The order in which the messages are listed.
const std::array<TUsageMessage, 8> kUsageMessages{{
    {ufTableNotFound, "Таблица  не найдена."},
    {ufFieldNotFound, "Поле  не найдено."},
    {ufNoType, "Не задан тип."},
    {ufVarNotFound, "Переменная не найдена."},
    {ufExprError, "Ошибка в выражении"},
    {ufListExprError, "Ошибка в выражении для списка"},
    {ufObjectNotFound, "Объект не найден."},
    {ufPropertyNotFound, "Свойство не найдено."},
}};

// Kinds that GetParamsText puts in expression form even when they name a field of the same table.
bool IsFieldKind(int kind) { return kind == ikDocField || kind == ikObjectProperty || kind == ikTableColumn; }

// name="value" followed by one blank, as the prop line lists its attributes.
void AddAttribute(QString& line, const char* name, const QString& value)
{
    // The value goes in as it is, so callers escape free text first; numbers need no escaping.
    line += QLatin1String(name) + QLatin1String("=\"") + value + QLatin1String("\" ");
}

} // namespace

QString ItemKindName(int kind)
{
    return kind >= 0 && kind < ItemKindCount ? QString::fromUtf8(kKindNames[kind]) : QString();
}

IDocFormOwner* CollectionOwner(const TCollection* collection)
{
    const auto* list = dynamic_cast<const TDocFormCollection*>(collection);
    return list ? list->GetCollectionReport() : nullptr;
}

TCustomItem::TCustomItem(TCollection* collection) : TXMLStoredItem(collection) {}

TCustomItem::~TCustomItem() = default;

TCustomItemCollection* TCustomItem::ItemCollection() const
{
    return dynamic_cast<TCustomItemCollection*>(Collection());
}

// Destroys the previous list, so pointers taken earlier from Params() become invalid.
void TCustomItem::SetParams(std::unique_ptr<TCustomItemCollection> params)
{
    params_ = std::move(params);
}

void TCustomItem::Assign(const TCollectionItem& source)
{
    // A source that is not a TCustomItem leaves this item untouched.
    const auto* item = dynamic_cast<const TCustomItem*>(&source);
    if (!item)
        return;
    field_ = item->field_;
    Label = item->Label;
    Id = item->Id;
    TableID = item->TableID;
    FieldName = item->FieldName;
    Kind = item->Kind;
    Text = item->Text;
    Func = item->Func;
    Obj = item->Obj;
    // An existing list is emptied but kept, so pointers to it stay valid; a source without
    // parameters does not cause a list to be made.
    if (params_)
        params_->Clear();
    if (item->params_ && item->params_->Count() > 0)
        CreateParams()->Assign(*item->params_);
}

TCustomItemCollection* TCustomItem::CreateParams()
{
    // The nested list gets the owner of this item's own list, so parameters look up variables and
    // fields in the same grid.
    if (!params_)
        params_ = std::make_unique<TCustomItemCollection>(CollectionOwner(Collection()));
    return params_.get();
}

QString TCustomItem::GetQueryParamText(TQueryParams& params) const
{
    // The number comes from the list size before the push: with two values already present the
    // mark is :W3. All items of one query text must therefore share the same params, or their
    // marks would collide.
    const QString name = QStringLiteral("W%1").arg(params.size() + 1);
    params.push_back({name, GetValueText()});
    return QLatin1Char(':') + name;
}

QString TCustomItem::GetDisplayText() const
{
    if (Func == 0)
        return Text;
    QString paramsText;
    if (params_)
        for (int i = 0; i < params_->Count(); ++i)
            if (const auto* param = params_->ItemAs<TCustomItem>(i))
                paramsText += param->GetDisplayText();
    // Both texts are substituted in one arg call, so a %1 inside the template's own text is not
    // taken for a placeholder.
    if (paramsText.isEmpty())
        return QStringLiteral("%1(%2)").arg(GetFuncName(Func), Text);
    return QStringLiteral("%1(%2,%3)").arg(GetFuncName(Func), Text, paramsText);
}

QString TCustomItem::GetParamsText() const
{
    QString result;
    if (!params_)
        return result;
    for (int i = 0; i < params_->Count(); ++i) {
        const auto* param = params_->ItemAs<TCustomItem>(i);
        if (!param)
            continue;
        // The plain field form is used only for a parameter of this item's table that names a
        // field, has no function and is not of a field kind. With TableID 5 on both sides, a query
        // field SUM gives SUM; with TableID 6 on the parameter it goes through GetExprText.
        const bool asExpression = param->TableID != TableID || param->FieldName.isEmpty() ||
                                  param->Func != 0 || IsFieldKind(param->Kind);
        result += asExpression ? param->GetExprText() : param->GetSelectText();
    }
    return result;
}

bool TCustomItem::IsValuePart() const
{
    return !GetOperator().startsWith(QLatin1Char('='));
}

bool TCustomItem::IsEmpty() const
{
    // Id 0 counts as absent here, whereas GetValue and SetValue accept it as a resolved code.
    return Label.isEmpty() && FieldName.isEmpty() && Id <= 0;
}

bool TCustomItem::IsEmptyValue() const
{
    // An item with a function is not empty even without text, since its display text has at least
    // the brackets.
    return IsEmpty() && GetDisplayText().isEmpty();
}

IRepField* TCustomItem::GetField()
{
    // Only a successful lookup is cached; a failed one is repeated on each call. After FieldName
    // or TableID changes, ResolveField has to be called to replace the cached pointer.
    if (!field_ && !FieldName.isEmpty())
        ResolveField();
    return field_;
}

IRepField* TCustomItem::ResolveField()
{
    field_ = nullptr;
    // A query field may carry its name only in Text; the trimmed name is then stored in FieldName
    // and so is also written to the XML.
    if (Kind == ikQueryField && FieldName.isEmpty())
        FieldName = Text.trimmed();
    if (!FieldName.isEmpty())
        if (auto* list = dynamic_cast<TDocFormCollection*>(Collection()))
            field_ = list->FindField(FieldName, TableID);
    return field_;
}

int TCustomItem::ResolveId()
{
    auto* list = ItemCollection();
    // Obj is passed by reference, so the lookup can change the item's object kind as well as
    // return the code.
    return list ? list->FindVariable(Text.trimmed(), Obj) : -1;
}

void TCustomItem::Classify()
{
    // The variable lookup comes first, so a text that is both a variable name and a number becomes
    // a variable. Obj is set last for constants, overriding anything the failed lookup left in it:
    // "15" gives 20, "abc" gives 10.
    Id = ResolveId();
    if (Id >= 0) {
        Kind = ikVariable;
        return;
    }
    Kind = ikConstant;
    double number;
    Obj = TryStrToFloat(Text, number) ? 20 : 10;
}

QString TCustomItem::GetValue()
{
    try {
        // The code is looked up once and then kept in Id; a name that stays unknown is tried again
        // on the next call, and Kind drops to ikNone meanwhile.
        if (Id < 0)
            Id = ResolveId();
        auto* list = ItemCollection();
        if (Id < 0 || !list) {
            Kind = ikNone;
            return {};
        }
        return list->GetItemValue(Id);
    } catch (const EAbort&) {
        // An abort passes through unchanged instead of being reported as an undefined variable.
        throw;
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Неопределена переменная - %1").arg(Text));
    }
}

void TCustomItem::SetValue(const QString& text)
{
    // Resolves as GetValue does, but an exception from the grid reaches the caller untranslated.
    if (Id < 0)
        Id = ResolveId();
    auto* list = ItemCollection();
    if (Id < 0 || !list) {
        Kind = ikNone;
        return;
    }
    list->SetItemValue(Id, text);
}

int TCustomItem::GetResultKind() const
{
    // The function's result kind wins; 0 means it sets none, and the operand's object kind
    // decides.
    const int kind = FuncResultKind(Func);
    return kind != 0 ? kind : ValueKindOf(Obj);
}

bool TCustomItem::UsesName(const QString& name) const
{
    // ikNone is included because GetValue and SetValue leave that kind on a name they could not
    // resolve.
    if ((Kind == ikNone || Kind == ikVariable) && AnsiUpperCase(Text.trimmed()) == name)
        return true;
    return params_ && params_->UsesName(name);
}

quint8 TCustomItem::CollectUsageFlags()
{
    UsageFlags = 0;
    try {
        if (IsDesignMode())
            DesignCheck();
        else
            RunCheck();
    } catch (...) {
        // a failing check keeps the flags gathered so far
    }
    // Runs even after a failed check of the item itself, and merges the bits, so a flag here may
    // stem from a parameter at any depth.
    if (params_)
        UsageFlags |= params_->CollectUsageFlags();
    return UsageFlags;
}

QString TCustomItem::UsageFlagsText() const
{
    QString text;
    // Follows the table, not the bit values: flags 0x21 list the missing field, then the missing
    // variable, each ended by a carriage return.
    for (const auto& message : kUsageMessages)
        if (UsageFlags & message.Bit)
            text += QString::fromUtf8(message.Text) + QLatin1Char('\r');
    return text;
}

void TCustomItem::WriteXml(QStringList& lines) const
{
    lines << QStringLiteral("<item>");
    if (!Text.isEmpty())
        lines << QLatin1String("<text>") + XmlEscape(Text) + QLatin1String("</text>");
    WriteContentXml(lines);
    lines << QStringLiteral("</item>");
}

void TCustomItem::WriteContentXml(QStringList& lines) const
{
    // Variable codes of 10000 and more are positions in the variable list, found again by name.
    QString attributes;
    // A variable with Id 10003 is written without an id; a fresh item then loads with -1 and
    // GetValue finds the code by Text. Other kinds keep such an Id.
    if (Kind == ikVariable ? Id >= 0 && Id <= 9999 : Id >= 0)
        AddAttribute(attributes, "id", QString::number(Id));
    if (!Label.isEmpty())
        AddAttribute(attributes, "label", XmlEscape(Label));
    if (!FieldName.isEmpty())
        AddAttribute(attributes, "field", XmlEscape(FieldName));
    if (TableID > 0)
        AddAttribute(attributes, "tableID", QString::number(TableID));
    // Values equal to the field initialisers in the header are left out (Obj 10, the rest 0), so
    // changing an initialiser changes how stored templates load.
    if (Kind != 0)
        AddAttribute(attributes, "type", QString::number(Kind));
    if (Obj != 10)
        AddAttribute(attributes, "obj", QString::number(Obj));
    if (Func != 0)
        AddAttribute(attributes, "func", QString::number(Func));
    if (!attributes.isEmpty())
        lines << QLatin1String("<prop ") + attributes + QLatin1String("/>");

    // Must follow the prop line, because the reader accepts Params only once Func is known to be
    // non-zero.
    if (Func != 0)
        WriteItemsXml(lines, params_.get(), "Params");
}

void TCustomItem::ReadProp(const IAttributeList& attributes)
{
    // A missing or empty number leaves the field as it was, while Label and FieldName below are
    // overwritten with an empty text.
    const auto number = [&attributes](const char* name, auto& target) {
        const QString value = attributes.GetValueByName(QLatin1String(name));
        if (!value.isEmpty())
            target = static_cast<std::remove_reference_t<decltype(target)>>(StrToInt(value));
    };
    number("id", Id);
    Label = attributes.GetValueByName(QStringLiteral("label"));
    FieldName = attributes.GetValueByName(QStringLiteral("field"));
    number("tableID", TableID);
    number("type", Kind);
    number("obj", Obj);
    number("func", Func);
}

bool TCustomItem::StartElement(ISAXDocument& document, const QString& name,
                               const IAttributeList& attributes)
{
    if (inParams_) {
        if (name != QLatin1String("item"))
            return false;
        // The parameter receives all further events until its own closing item tag pops it, so
        // this item next sees another item or the end of Params.
        if (auto* param = dynamic_cast<TXMLStoredItem*>(params_->Add()))
            document.PushHandler(param);
        return true;
    }
    if (name == QLatin1String("text"))
        return true;
    if (name == QLatin1String("prop")) {
        ReadProp(attributes);
        return true;
    }
    if (name == QLatin1String("Params") && Func != 0) {
        inParams_ = true;
        // Nested items are added to params_ directly, so an override of CreateParams has to
        // install its list through SetParams.
        CreateParams();
        return true;
    }
    return false;
}

bool TCustomItem::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (inParams_) {
        if (name != QLatin1String("Params"))
            return false;
        inParams_ = false;
        return true;
    }
    if (name == QLatin1String("text")) {
        // Character data is complete only at the closing tag, hence the assignment here and not in
        // StartElement.
        Text = text;
        return true;
    }
    if (name == QLatin1String("prop"))
        return true;
    if (name == QLatin1String("item")) {
        // Returns control to the handler that pushed this item.
        document.PopHandler();
        return true;
    }
    return false;
}

IRepField* TDocFormCollection::FindField(const QString& name, int tableId)
{
    return owner_ ? owner_->FindField(name, tableId) : nullptr;
}

TCustomItemCollection::TCustomItemCollection(IDocFormOwner* owner)
    : TDocFormCollection(owner, FactoryOf<TCustomItem>())
{
}

QString TCustomItemCollection::GetItemValue(int code)
{
    auto* owner = GetCollectionReport();
    return owner ? owner->GetVarText(code) : QString();
}

void TCustomItemCollection::SetItemValue(int code, const QString& text)
{
    if (auto* owner = GetCollectionReport())
        owner->SetVarText(code, text);
}

int TCustomItemCollection::FindVariable(const QString& name, qint16& objectKind)
{
    auto* owner = GetCollectionReport();
    return owner ? owner->GetVarCode(name, objectKind) : -1;
}

bool TCustomItemCollection::UsesName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (const auto* item = ItemAs<TCustomItem>(i); item && item->UsesName(name))
            return true;
    return false;
}

quint8 TCustomItemCollection::CollectUsageFlags()
{
    UsageFlags = 0;
    // No early exit: each item's call also refreshes that item's own flags.
    for (int i = 0; i < Count(); ++i)
        if (auto* item = ItemAs<TCustomItem>(i))
            UsageFlags |= item->CollectUsageFlags();
    return UsageFlags;
}

bool TCustomItem::ReadStreamedProperty(const TStreamProperty& property)
{
    const QString& name = property.Name;
    const TStreamValue& value = property.Value;
    if (name == QLatin1String("Label"))
        Label = value.ToText();
    else if (name == QLatin1String("Id"))
        Id = static_cast<int>(value.ToInteger());
    else if (name == QLatin1String("TableID"))
        TableID = static_cast<int>(value.ToInteger());
    else if (name == QLatin1String("FieldName"))
        FieldName = value.ToText();
    else if (name == QLatin1String("Kind"))
        Kind = static_cast<quint8>(value.ToInteger());
    else if (name == QLatin1String("Text"))
        Text = value.ToText();
    else if (name == QLatin1String("Obj"))
        Obj = static_cast<qint16>(value.ToInteger());
    else if (name == QLatin1String("Func"))
        Func = static_cast<quint8>(value.ToInteger());
    else if (name == QLatin1String("Params")) {
        // Unlike the XML form, parameters are taken whatever Func is; a value that is no
        // collection still counts as handled and leaves the items alone.
        if (auto* params = CreateParams(); params && value.Kind == TStreamValue::TKind::Collection)
            ReadStreamedItems(*params, value);
    } else
        return false;
    return true;
}

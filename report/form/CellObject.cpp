/*
 * Keeps a template cell's total, display flags and two expression lists, and moves them between
 * objects and XML. Reading is event-driven: StartElement chooses the list that receives nested
 * elements, EndElement stores simple values or closes that list, and WriteContentXml produces the
 * same elements again. Group keys follow the same pattern with their index alone. Both classes let
 * the base class handle the elements they do not know.
 */
#include "report/form/CellObject.h"

#include "report/expr/ExprList.h"
#include "report/grid/XmlValues.h"

#include "platform/text/XmlText.h"

#include <array>

namespace {

// The index is the aggregate code and the text is its XML name, so the order must match the ag
// constants. The blank entry stands for no aggregate.
const std::array<const char*, 4> kAggregateNames{"", "Sum", "Max", "Min"};

}   // namespace

// Zero and codes outside the table give an empty string instead of reading past the array.
QString AggregateName(int code)
{
    return code > 0 && code < static_cast<int>(kAggregateNames.size()) ? QLatin1String(kAggregateNames[code]) : QString();
}

int AggregateFromName(const QString& name)
{
    // Starts at 1 so that an empty name does not match the blank entry. The comparison is
    // case-sensitive: "Max" gives 2, while "max" gives agNone.
    for (int code = 1; code < static_cast<int>(kAggregateNames.size()); ++code)
        if (name == QLatin1String(kAggregateNames[code]))
            return code;
    return TCellObject::agNone;
}

TCellObject::TCellObject(TCollection* collection) : TCustomItem(collection) {}

TCellObject::~TCellObject() = default;

TExprList* TCellObject::GetExprList()
{
    // Asking creates the list, so code that just wants to know whether blocks exist should call
    // HasExpression, which creates nothing.
    if (!exprList_)
        exprList_ = std::make_unique<TExprList>(CollectionOwner(Collection()));
    return exprList_.get();
}

TExprList* TCellObject::GetRepList()
{
    if (!repList_)
        repList_ = std::make_unique<TExprList>(CollectionOwner(Collection()));
    return repList_.get();
}

bool TCellObject::HasExpression() const
{
    // A list that was created but holds no blocks counts as no expression.
    return exprList_ && exprList_->Count() > 0;
}

bool TCellObject::HasRepList() const
{
    return repList_ && repList_->Count() > 0;
}

void TCellObject::Accumulate(double value)
{
    // Maximum and minimum compare with what Total already holds, so its starting value takes part
    // in the result. Starting from 4, the values 7 and 2 give 13 for the sum, 7 for the maximum
    // and 2 for the minimum.
    switch (Aggregate) {
    case agSum:
        Total += value;
        break;
    case agMax:
        Total = qMax(Total, value);
        break;
    case agMin:
        Total = qMin(Total, value);
        break;
    default:
        break;
    }
}

// Copies the template settings; Total and LastValue belong to a running build and keep their
// values here. A source of another class passes on just what the base class copies.
void TCellObject::Assign(const TCollectionItem& source)
{
    TCustomItem::Assign(source);
    if (const auto* cell = dynamic_cast<const TCellObject*>(&source)) {
        Aggregate = cell->Aggregate;
        NoRepeat = cell->NoRepeat;
        CrossExt = cell->CrossExt;
        Dash = cell->Dash;
        const auto copyList = [this](const std::unique_ptr<TExprList>& from, TExprList* (TCellObject::*to)()) {
            if (from)
                (this->*to)()->Assign(*from);
        };
        // The old lists go first, so a source without a list leaves this cell without one. The
        // copies are made through the getters, which create them with the owner of this cell's own
        // collection.
        exprList_.reset();
        repList_.reset();
        copyList(cell->exprList_, &TCellObject::GetExprList);
        copyList(cell->repList_, &TCellObject::GetRepList);
    }
}

bool TCellObject::StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    if (name == QLatin1String("exprlist") || name == QLatin1String("replist")) {
        // Both elements hold the same kind of list, so the list is told "exprlist" in either case,
        // and readList_ remembers which one is being filled.
        readList_ = name == QLatin1String("exprlist") ? GetExprList() : GetRepList();
        return readList_->StartElement(document, QStringLiteral("exprlist"), attributes);
    }
    if (readList_ && name == QLatin1String("item"))
        return readList_->StartElement(document, name, attributes);
    if (name == QLatin1String("agr-func") || name == QLatin1String("norep") || name == QLatin1String("CrossExt") ||
        name == QLatin1String("Dash"))
        return true;
    return TCustomItem::StartElement(document, name, attributes);
}

bool TCellObject::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (readList_ && (name == QLatin1String("exprlist") || name == QLatin1String("replist"))) {
        readList_->EndElement(document, QStringLiteral("exprlist"), text);
        // Once cleared, a later "item" element goes to the base class again instead of to a
        // finished list.
        readList_ = nullptr;
    } else if (name == QLatin1String("agr-func"))
        Aggregate = static_cast<quint8>(AggregateFromName(text.trimmed()));
    else if (name == QLatin1String("norep"))
        NoRepeat = XmlBool(text);
    else if (name == QLatin1String("CrossExt"))
        CrossExt = XmlBool(text);
    else if (name == QLatin1String("Dash"))
        Dash = XmlBool(text);
    else if (name == QLatin1String("extProp"))
        document.PopHandler();
    else
        return TCustomItem::EndElement(document, name, text);
    return true;
}

void TCellObject::WriteContentXml(QStringList& lines) const
{
    TCustomItem::WriteContentXml(lines);
    // Settings at their defaults are left out, and a cell read back without these elements keeps
    // the same defaults.
    if (Aggregate != agNone)
        lines << XmlElement("agr-func", AggregateName(Aggregate));
    if (NoRepeat)
        lines << XmlElement("norep", QStringLiteral("true"));
    if (CrossExt)
        lines << XmlElement("CrossExt", QStringLiteral("true"));
    if (Dash)
        lines << XmlElement("Dash", QStringLiteral("true"));
    // A list that is missing or empty writes no element, so a list created by a mere request does
    // not show up in the XML.
    const auto writeList = [&lines](const TExprList* list, const char* element) {
        if (!list || list->Count() == 0)
            return;
        lines << QStringLiteral("<%1 class=\"DestExpr\">").arg(QLatin1String(element));
        for (int i = 0; i < list->Count(); ++i)
            list->GetItem(i)->WriteXml(lines);
        lines << QStringLiteral("</%1>").arg(QLatin1String(element));
    };
    writeList(exprList_.get(), "exprlist");
    writeList(repList_.get(), "replist");
}

void TGroupItem::Assign(const TCollectionItem& source)
{
    TCustomItem::Assign(source);
    if (const auto* key = dynamic_cast<const TGroupItem*>(&source))
        GroupIndex = key->GroupIndex;
}

bool TGroupItem::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (name != QLatin1String("GroupIndex"))
        return TCustomItem::EndElement(document, name, text);
    GroupIndex = XmlInt(text.trimmed(), 0);
    return true;
}

void TGroupItem::WriteContentXml(QStringList& lines) const
{
    TCustomItem::WriteContentXml(lines);
    // Written even when it is 0, unlike the optional settings of a cell.
    lines << XmlElement("GroupIndex", GroupIndex);
}

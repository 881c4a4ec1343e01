#pragma once
// The element types of an energy passport document as data: each type's attributes, children and
// repeated children in document order, its base type, and for a collection its item tag and item
// type. The binding reads every element through this description.

#include <QString>

#include <vector>

namespace powerdoc {

enum class TXmlPartKind { Attribute, Element, Repeated };
enum class TXmlValueKind { Text, Integer, Int64, Date, CityCode, Node };

struct TXmlPartSpec
{
    const char* Name;
    TXmlPartKind Kind;
    TXmlValueKind Value;
    const char* Type = nullptr;   // the element type of a Node value
};

struct TXmlTypeSpec
{
    const char* Name;
    const char* Base = nullptr;       // the common part this type is built on
    const char* ItemTag = nullptr;    // a collection's item tag
    const char* ItemType = nullptr;   // and its items' type
    bool Content = false;             // its value is the element's own text
    std::vector<TXmlPartSpec> Parts;

    bool IsCollection() const { return ItemTag != nullptr; }
};

// A repeated element's list class over the children of one tag.
struct TXmlListSpec
{
    const char* Name;
    const char* ItemType;
};

const std::vector<TXmlTypeSpec>& PassportTypes();
const std::vector<TXmlListSpec>& PassportLists();
// Null for a name the document does not know.
const TXmlTypeSpec* FindPassportType(const QString& name);
// The part of that name of the type or its bases; null when neither has it.
const TXmlPartSpec* FindPassportPart(const TXmlTypeSpec& type, const QString& name);
// The list class serving repeated elements of that item type.
const TXmlListSpec* FindPassportList(const QString& itemType);

}   // namespace powerdoc

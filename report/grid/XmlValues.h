#pragma once
// Values in report templates as the sheet's readers take them: integers that have a default for an
// empty text, colours, booleans, and attributes found by their exact name; and the one-line elements
// the writers make.

#include "report/expr/EngineIntf.h"

#include <QString>
#include <optional>

class IAttributeList;

// An empty text gives the default; any other text that is no integer raises EConvertError.
int XmlInt(const QString& text, int defaultValue);
// "#" with six hexadecimal digits (red, green, blue) or a decimal number; an empty text gives the
// default.
TColor XmlColor(const QString& text, TColor defaultValue);
// True only for "true", trimmed and in any case.
bool XmlBool(const QString& text);
// The attribute of exactly that name, case included; none when the tag lacks it.
std::optional<QString> XmlAttribute(const IAttributeList& attributes, const char* name);
// Its text, empty when the tag lacks it.
QString XmlAttributeText(const IAttributeList& attributes, const char* name);

// <name>value</name>; the value as given (escaped by the caller where it needs it).
QString XmlElement(const char* name, const QString& value);
QString XmlElement(const char* name, int value);

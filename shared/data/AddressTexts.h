#pragma once
// The texts of an address row (ADDRESSES): its locality and its street with house, corpus and
// apartment, as the documents for the authority and the address fields of the windows write them.

#include <QString>
#include <functional>

class TDataSet;

// The text of an address's column by its name.
using TAddressField = std::function<QString(const QString& name)>;
// The non-empty region, rayon, city and village of the current row, joined by ", ".
QString FormatAddressLocality(const TDataSet& address);
QString FormatAddressLocality(const TAddressField& address);
// The street, then "д. " house, "корп. " corpus and "кв. " apartment, the non-empty ones joined by ", ".
QString FormatAddressStreet(const TDataSet& address);
QString FormatAddressStreet(const TAddressField& address);

#pragma once
// The declaration text of a domain's type, as columns, domains and procedure parameters are
// declared from it: "VARCHAR(40) CHARACTER SET WIN1251 COLLATE WIN1251 NOT NULL".

#include <QString>
#include <optional>

namespace schemasync {

struct TDomainAttributes
{
    int FieldType = 0;
    int FieldLength = 0;
    int CharacterLength = 0;   // 0 when empty
    int Precision = 0;
    int Scale = 0;
    int SubType = 0;
    int SegmentLength = 0;
    bool NotNull = false;
    QString CharacterSet;      // the set's name; empty when the domain has no set
};

// withCollation adds " COLLATE " and the set's name after the set (the database's own domains).
QString TypeText(const TDomainAttributes& domain, bool withCollation);

}

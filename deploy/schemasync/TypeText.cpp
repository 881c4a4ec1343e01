#include "deploy/schemasync/TypeText.h"

namespace schemasync {

namespace {

QString numeric(const TDomainAttributes& d)
{
    return QStringLiteral("NUMERIC(%1,%2)").arg(d.Precision).arg(qAbs(d.Scale));
}

QString baseType(const TDomainAttributes& d)
{
    const bool plain = d.SubType == 0;
    const int length = d.CharacterLength != 0 ? d.CharacterLength : d.FieldLength;
    switch (d.FieldType) {
    case 7: return plain ? QStringLiteral("SMALLINT") : numeric(d);
    case 8: return plain ? QStringLiteral("INTEGER") : numeric(d);
    case 9: return plain ? QString() : numeric(d);
    case 10: return plain ? QStringLiteral("FLOAT") : QString();
    case 12: return plain ? QStringLiteral("DATE") : QString();
    case 13: return plain ? QStringLiteral("TIME") : QString();
    case 14: return QStringLiteral("CHAR(%1)").arg(length);
    case 16: return plain ? QStringLiteral("BIGINT") : numeric(d);
    case 27: return QStringLiteral("DOUBLE PRECISION");
    case 35: return plain ? QStringLiteral("TIMESTAMP") : QString();
    case 37: return QStringLiteral("VARCHAR(%1)").arg(length);
    case 261:
        return QStringLiteral("BLOB SUB_TYPE %1 SEGMENT SIZE %2").arg(d.SubType < 2 ? d.SubType : 1).arg(d.SegmentLength);
    default: return QString();
    }
}

}

QString TypeText(const TDomainAttributes& domain, bool withCollation)
{
    QString text = baseType(domain);
    const bool textual = domain.FieldType == 14 || domain.FieldType == 37 || domain.FieldType == 261;
    if (textual && !domain.CharacterSet.isEmpty()) {
        text += QStringLiteral(" CHARACTER SET ") + domain.CharacterSet;
        if (withCollation)
            text += QStringLiteral(" COLLATE ") + domain.CharacterSet;
    }
    if (domain.NotNull)
        text += QStringLiteral(" NOT NULL");
    return text;
}

}

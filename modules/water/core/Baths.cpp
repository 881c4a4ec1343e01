#include "modules/water/core/Baths.h"

#include "shared/data/MDM.h"

#include "platform/text/Format.h"

#include <QVariant>

namespace hydrouse {

namespace {

QString Number(const QVariant& value)
{
    return value.isNull() ? QString() : FloatToStr(value.toDouble());
}

// The stored columns of WP_POTR but the key, the owner and the year, as the system tables list them.
QStringList CopiedBathColumns()
{
    QStringList columns;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select trim(r.RDB$FIELD_NAME) from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                            "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = 'WP_POTR' and "
                            "f.RDB$COMPUTED_BLR is null order by r.RDB$FIELD_POSITION")))
        if (const QString name = row.value(0).toString(); name != QLatin1String("ID") && name != QLatin1String("IDM") &&
                                                          name != QLatin1String("YEAR_"))
            columns << name;
    return columns;
}

}   // namespace

QString BathTypeText(int tip)
{
    return tip == 4 ? QStringLiteral("Технологическая") : tip == 5 ? QStringLiteral("Промывочная") : QString();
}

bool BathIndicatorTaken(const QString& bath, const QString& kzw, const QString& exceptId)
{
    return mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_VANN where ID1 = :ID1 and KZW = :KZW and ID is "
                                             "distinct from :ID"),
                              0, {bath, kzw, exceptId.isEmpty() ? QVariant() : QVariant(exceptId)}) > 0;
}

QList<QStringList> BathPrintRows(const QString& kodp, const QString& region, int year)
{
    QList<QStringList> rows;
    for (const QVariantList& workshop : mdm::DM->QueryRows(
             QStringLiteral("select ID, NZ from WP_POTR where KODP = :KODP and REG = :REG and YEAR_ = :Y and TIP = 0 "
                            "order by NZ"),
             {kodp, region, year})) {
        for (const QVariantList& bath : mdm::DM->QueryRows(
                 QStringLiteral("select ID, IN_, TIP, VRS, VRG, NORM, NAME, NAME1, NAME2 from WP_POTR where IDM = :IDM "
                                "and TIP in (4, 5) order by ID"),
                 {workshop.value(0)})) {
            const int tip = bath.value(2).toInt();
            const double perDay = bath.value(3).toDouble();
            QStringList row{workshop.value(1).toString(),
                            bath.value(1).toString(),
                            BathTypeText(tip),
                            perDay != 0 ? Number(bath.value(3)) + QStringLiteral(" раз в сутки")
                                        : Number(bath.value(4)) + QStringLiteral(" раз в год"),
                            Number(bath.value(5)),
                            tip == 4 ? bath.value(6).toString() : QString(),
                            tip == 5 ? bath.value(6).toString() : QString(),
                            tip == 5 ? bath.value(7).toString() : QString(),
                            tip == 5 ? bath.value(8).toString() : QString(),
                            QString(),
                            QString()};
            const std::vector<QVariantList> indicators = mdm::DM->QueryRows(
                QStringLiteral("select NKZW, POK from WP_VANN where ID1 = :ID order by KZW"), {bath.value(0)});
            for (std::size_t i = 0; i < indicators.size(); ++i) {
                if (i > 0)
                    row = QStringList(11, QString());
                row[9] = indicators[i].value(0).toString();
                row[10] = Number(indicators[i].value(1));
                rows << row;
            }
            if (indicators.empty())
                rows << row;
        }
    }
    return rows;
}

int CopyPreviousYearBaths(const QString& kodp, const QString& region, int year)
{
    const int previous = mdm::DM->GetIntSQL(
        QStringLiteral("select max(YEAR_) from WP_POTR where KODP = :KODP and REG = :REG and YEAR_ < :Y"), 0,
        {kodp, region, year});
    if (previous <= 0)
        return 0;
    const QString columns = CopiedBathColumns().join(QStringLiteral(", "));
    int copied = 0;
    for (const QVariantList& bath : mdm::DM->QueryRows(
             QStringLiteral("select ID, NZ from WP_POTR where KODP = :KODP and REG = :REG and YEAR_ = :Y and TIP in (4, 5) "
                            "order by ID"),
             {kodp, region, previous})) {
        QString workshop = mdm::DM->GetSQL(
            QStringLiteral("select first 1 ID from WP_POTR where KODP = :KODP and REG = :REG and YEAR_ = :Y and TIP = 0 "
                           "and NZ is not distinct from :NZ"),
            {kodp, region, year, bath.value(1)});
        if (workshop.isEmpty()) {
            workshop = mdm::DM->NewId();
            mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, REG, YEAR_, TIP, NZ, NNZ) values (:ID, :KODP, "
                                            ":REG, :Y, 0, :NZ, (select w.NNZ from WP_POTR b join WP_POTR w on w.ID = b.IDM "
                                            "where b.ID = :BATH))"),
                             {workshop, kodp, region, year, bath.value(1), bath.value(0)});
        }
        const QString id = mdm::DM->NewId();
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, IDM, YEAR_, %1) select :ID, :IDM, :Y, %1 from WP_POTR "
                                        "where ID = :OLD")
                             .arg(columns),
                         {id, workshop, year, bath.value(0)});
        for (const QVariantList& indicator :
             mdm::DM->QueryRows(QStringLiteral("select ID from WP_VANN where ID1 = :ID"), {bath.value(0)}))
            mdm::DM->ExecSQL(QStringLiteral("insert into WP_VANN (ID, ID1, KZW, NKEI, POK) select :ID, :BATH, KZW, NKEI, "
                                            "POK from WP_VANN where ID = :OLD"),
                             {mdm::DM->NewId(), id, indicator.value(0)});
        ++copied;
    }
    mdm::DM->MainTR.CommitRetaining();
    return copied;
}

}   // namespace hydrouse

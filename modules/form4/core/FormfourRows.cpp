#include "modules/form4/core/FormfourRows.h"

#include "shared/data/MDM.h"

namespace formfour {

namespace {

constexpr int AllValues = 16;

QStringList ValueNames(int count, const QString& prefix = QString())
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << prefix + QStringLiteral("VAL%1").arg(n);
    return names;
}

}   // namespace

int ValueColumns(TLayoutMode mode)
{
    return mode == Order399 ? AllValues : 7;
}

QString RowLayoutSelect(TLayoutMode mode)
{
    // the enterprise and year ride along as columns: the update statement takes them from the row
    return QStringLiteral("select S.NAME, S.ID, S.IND, S.NOEDIT, cast(:KODP as varchar(18)) KODP, "
                          "cast(:YEAR_ as smallint) YEAR_, %1 from FORMFOUR_STR S left join FORMFOUR F "
                          "on F.IND = S.IND and F.KODP = :KODP and F.YEAR_ = :YEAR_ where S.PR = %2 order by S.IND")
        .arg(ValueNames(ValueColumns(mode), QStringLiteral("F.")).join(QStringLiteral(", ")))
        .arg(OrderOfMode(mode));
}

QString RowLayoutModify(TLayoutMode mode)
{
    const QStringList names = ValueNames(ValueColumns(mode));
    return QStringLiteral("update or insert into FORMFOUR (KODP, YEAR_, IND, %1) values (:KODP, :YEAR_, :IND, :%2) "
                          "matching (KODP, YEAR_, IND)")
        .arg(names.join(QStringLiteral(", ")), names.join(QStringLiteral(", :")));
}

bool OldLayoutEntered(const QString& kodp, const QString& region)
{
    if (!mdm::DM)
        return false;
    const int rows = mdm::DM->GetIntSQL(QStringLiteral("select count(*) from SPISOKKR where KODP = ?"), 0, {kodp});
    const int own = mdm::DM->GetIntSQL(QStringLiteral("select count(*) from SPISOKKR where KODP = ? and NGDU = ?"), 0,
                                       {kodp, region});
    return rows == 1 && own == 1 && EnterpriseSubordination(kodp) == 0;
}

QString OldLayoutSelect()
{
    return QStringLiteral("select * from F04OC where KODP = :KODP and YEAR_ = :YEAR_ and REG = :REG");
}

QString OldLayoutSumSelect()
{
    QStringList sums;
    for (int n = 1; n <= 35; ++n)
        sums << QStringLiteral("sum(Z%1) Z%1").arg(n);
    return QStringLiteral("select max(KODP) KODP, max(REG) REG, max(YEAR_) YEAR_, %1 from F04OC where YEAR_ = :YEAR_ "
                          "and (KODP = :KODP or KODP in (select KODP from SPISOKLEV(:KODP))) and REG starting with :REG")
        .arg(sums.join(QStringLiteral(", ")));
}

int SectorCode(const QString& kodp, int year)
{
    return mdm::DM ? mdm::DM->GetIntSQL(QStringLiteral("select VAL1 from FORMFOUR where KODP = ? and YEAR_ = ? and IND = 1"),
                                        0, {kodp, year})
                   : 0;
}

void WriteSector(const QString& kodp, int year, int code)
{
    mdm::DM->ExecSQL(QStringLiteral("update or insert into FORMFOUR (KODP, YEAR_, IND, VAL1) values (?, ?, 1, ?) "
                                    "matching (KODP, YEAR_, IND)"),
                     {kodp, year, code});
}

bool HasFormData(const QString& kodp, int year)
{
    return mdm::DM
           && mdm::DM->GetIntSQL(QStringLiteral("select count(*) from FORMFOUR where KODP = ? and YEAR_ = ?"), 0,
                                 {kodp, year})
                  > 0;
}

void FillFromDatabase(const QString& kodp, int year, const QString& region)
{
    mdm::DM->ExecSQL(QStringLiteral("execute procedure FILL_F04OC(?, ?, ?)"), {kodp, year, region});
}

int SumSubdivisions(const QString& kodp, int year, const QStringList& codes)
{
    QStringList others = codes;
    others.removeAll(kodp);
    others.removeDuplicates();
    if (others.isEmpty())
        return 0;
    const QStringList names = ValueNames(AllValues);
    QStringList sums;
    for (const QString& name : names)
        sums << QStringLiteral("sum(%1)").arg(name);
    QStringList marks;
    for (qsizetype i = 0; i < others.size(); ++i)
        marks << QStringLiteral("?");
    int written = 0;
    for (int ind = 102; ind <= 110; ++ind) {
        QVariantList params{year, ind};
        for (const QString& code : others)
            params << code;
        const auto rows = mdm::DM->QueryRows(QStringLiteral("select %1 from FORMFOUR where YEAR_ = ? and IND = ? and KODP in (%2)")
                                                 .arg(sums.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                                             params);
        QVariantList values{kodp, year, ind};
        values += rows.empty() ? QVariantList(AllValues) : rows.front();
        mdm::DM->ExecSQL(QStringLiteral("update or insert into FORMFOUR (KODP, YEAR_, IND, %1) values (?, ?, ?, %2) "
                                        "matching (KODP, YEAR_, IND)")
                             .arg(names.join(QStringLiteral(", ")), QStringList(AllValues, QStringLiteral("?")).join(QStringLiteral(", "))),
                         values);
        ++written;
    }
    return written;
}

}   // namespace formfour

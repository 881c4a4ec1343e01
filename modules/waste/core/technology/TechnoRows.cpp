#include "modules/waste/core/technology/TechnoRows.h"

#include "modules/waste/core/DM.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"

#include <QList>
#include <utility>

namespace waste {

namespace {

// The rows of a select on the data module's statement object, each as its column texts.
QList<QStringList> ReadRows(const QString& sql, const QVariantList& params)
{
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    DM->MainTR.EnsureStarted();
    query.SetSQL(sql);
    query.Prepare();
    for (int i = 0; i < params.size() && i < query.ParamCount(); ++i)
        query.Params(i).SetAsVariant(params[i]);
    QList<QStringList> rows;
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        QStringList row;
        for (int column = 0; column < query.FieldCount(); ++column)
            row.append(query.Fields(column).AsString());
        rows.append(row);
    }
    query.Close();
    return rows;
}

void SetText(TDataSet* rows, const char* field, const QString& value)
{
    TField* target = rows->FieldByName(QString::fromLatin1(field));
    if (value.isEmpty())
        target->Clear();
    else
        target->SetAsString(value);
}

bool Editing(TDataSet* rows)
{
    return rows->State() == dsEdit || rows->State() == dsInsert;
}

}   // namespace

std::optional<TStructElement> ReadStructElement(const QString& kodp, const QString& elementId)
{
    const QList<QStringList> rows =
        ReadRows(QStringLiteral("select NZ, KPP, KTP, KTO, OKPP, KOD34, IN_ from GETALLSTRUCDATP(?) where ID=?"),
                 {kodp, elementId});
    if (rows.isEmpty())
        return std::nullopt;
    const QStringList& row = rows.first();
    return TStructElement{row[0], row[1], row[2], row[3], row[4], row[5], row[6]};
}

TInventoryChoice ReadInventoryChoice(const QString& line)
{
    const QString text = line.trimmed();
    if (text.startsWith(QLatin1Char('-')))
        return {text.mid(1).trimmed(), QString()};
    return {DM->GetSqlValue(QStringLiteral("select ID1 from SPRINVPS where ID=?"), QVariantList{text}), text};
}

bool TechnoCodesEmpty(TDataSet* rows)
{
    for (const char* field : TechnoCodeFields)
        if (!rows->FieldByName(QString::fromLatin1(field))->AsString().trimmed().isEmpty())
            return false;
    return true;
}

TTechnoRowBuilder::TTechnoRowBuilder(TDataSet* rows, QString kodp, QString wasteDirectoryId)
    : Insert([](TDataSet* set) { set->Append(); }), rows_(rows), kodp_(std::move(kodp)),
      wasteDirectoryId_(std::move(wasteDirectoryId))
{
}

void TTechnoRowBuilder::startRow()
{
    if (!Editing(rows_))
        Insert(rows_);
}

void TTechnoRowBuilder::setCodes(const QString& elementId, const TStructElement& element)
{
    SetText(rows_, "ID_PR", elementId);
    SetText(rows_, "NZ", element.Nz);
    SetText(rows_, "KP", element.Kpp);
    SetText(rows_, "KTP", element.Ktp);
    SetText(rows_, "KTO", element.Kto);
}

void TTechnoRowBuilder::AppendWT(const QString& elementId, const QString& rawMaterialId)
{
    if (!elementId.isEmpty()) {
        const std::optional<TStructElement> element = ReadStructElement(kodp_, elementId);
        if (!element)
            return;
        if (rawMaterialId.isEmpty()) {
            startRow();
            setCodes(elementId, *element);
            SetText(rows_, "KOBM", element->Okpp);
            EnsureProcessLink(element->Ktp);
            return;
        }
        const QList<QStringList> raw =
            ReadRows(QStringLiteral("select OKPS, IDS from SPRINVPS where ID=?"), {rawMaterialId});
        startRow();
        setCodes(elementId, *element);
        SetText(rows_, "KOBS", raw.value(0).value(0));
        SetText(rows_, "ID_WASTECATPR", raw.value(0).value(1));
        EnsureProcessLink(element->Ktp);
        rows_->Post();
        return;
    }
    if (rawMaterialId.isEmpty())
        return;
    const QList<QStringList> places = ReadRows(
        QStringLiteral("select S.ID, P.OKPS, P.IDS from SPRINVPS P join SPRSTRUC S on S.KOD=P.IN_ "
                       "where P.ID=? and S.KODP=? and S.TYP=6 order by S.ID"),
        {rawMaterialId, kodp_});
    for (const QStringList& place : places) {
        const std::optional<TStructElement> element = ReadStructElement(kodp_, place[0]);
        if (!element)
            continue;
        startRow();
        setCodes(place[0], *element);
        SetText(rows_, "KOBS", place[1]);
        SetText(rows_, "ID_WASTECATPR", place[2]);
        SetText(rows_, "KOBM34", element->Kod34);
        EnsureProcessLink(element->Ktp);
        rows_->Post();
    }
}

void TTechnoRowBuilder::EnsureProcessLink(const QString& processCode)
{
    if (processCode.trimmed().isEmpty())
        return;
    const QString present = DM->GetSqlValue(QStringLiteral("select count(*) from WASTECATPR where ID1=? and KTP=?"),
                                            QVariantList{wasteDirectoryId_, processCode});
    if (!present.isEmpty() && present != QLatin1String("0"))
        return;
    DM->ExecSql(QStringLiteral("insert into WASTECATPR (ID, ID1, KTP) values (?, ?, ?)"),
                {DM->NewId(), wasteDirectoryId_, processCode});
}

void TTechnoRowBuilder::UpdateEquipment(const QString& rowId)
{
    const QString element = DM->GetSqlValue(QStringLiteral("select ID_PR from WASTE_TECHNO where ID=?"), QVariantList{rowId});
    if (element.isEmpty())
        return;
    const std::optional<TStructElement> found = ReadStructElement(kodp_, element);
    const QString number = found ? found->InventoryNumber : QString();
    if (number.isEmpty() || number == QLatin1String("0") || number == QLatin1String(" "))
        return;
    if (DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_EQUIPMENT where IN_=? and IDM=?"), QVariantList{number, rowId}) !=
        QLatin1String("0"))
        return;
    DM->ExecSql(QStringLiteral("insert into WASTE_EQUIPMENT (IDM, IN_, KOB, MAR, NKOB) "
                               "select first 1 ?, IN_, KOB, MAR, NKOB from SPRINV where IN_=? and KODP=?"),
                {rowId, number, kodp_});
}

void TTechnoRowBuilder::SetPickedValue(const QString& field, const QString& value)
{
    rows_->FieldByName(field)->SetAsString(value);
    if (field.compare(QLatin1String("ID_WASTECATPR"), Qt::CaseInsensitive) == 0) {
        const QList<QStringList> raw =
            ReadRows(QStringLiteral("select KEI, GOST, NAMEGOST from SPRPSR where ID=?"), {value});
        SetText(rows_, "KEI", raw.value(0).value(0));
        SetText(rows_, "GOST", raw.value(0).value(1));
        SetText(rows_, "NAMEGOST", raw.value(0).value(2));
    } else if (field.compare(QLatin1String("ID_SPRPPR"), Qt::CaseInsensitive) == 0) {
        SetText(rows_, "KOBM34", DM->GetSqlValue(QStringLiteral("select KOD34 from SPRPPR where ID=?"), QVariantList{value}));
    }
}

void TTechnoRowBuilder::ChangeGOST(const QString& rowId)
{
    if (!rows_->Locate(QStringLiteral("ID"), rowId, {}))
        return;
    const QString product = rows_->FieldByName(QStringLiteral("ID_SPRPPR"))->AsString();
    if (product.isEmpty())
        return;
    const QList<QStringList> standard =
        ReadRows(QStringLiteral("select GOST, NAMEGOST from SPRPPR where ID=?"), {product});
    if (!Editing(rows_))
        rows_->Edit();
    SetText(rows_, "GOST", standard.value(0).value(0));
    SetText(rows_, "NAMEGOST", standard.value(0).value(1));
    rows_->Post();
}

void CopyTechnoRow(const QString& rowId)
{
    DM->ExecSql(QStringLiteral("insert into WASTE_TECHNO (IDM, NZ, KTP, KP, KTO, ID_WASTECATPR, ID_SPRPPR, KODP) "
                               "select IDM, NZ, KTP, KP, KTO, ID_WASTECATPR, ID_SPRPPR, KODP from WASTE_TECHNO where ID=?"),
                {rowId});
}

int AddSecondaryWastes(const TInventoryScope& scope)
{
    const bool project = scope.Mode() == TSelectionMode::Project;
    // The technologies that take in a waste of the window's list.
    const QList<QStringList> technologies =
        project ? ReadRows(QStringLiteral(
                               "select T.ID, T.KTP from WASTE_TECHNLIST T where exists(select * from WASTE_TECHREC R "
                               "where R.ID_TECHN=T.ID and R.ID_LIMIT=? and exists(select * from LIMIT_PHSV L "
                               "where L.ID_LIMIT=R.ID_LIMIT and L.ID_WASTE=R.ID_WASTE))"),
                           {scope.ProjectId})
                : ReadRows(QStringLiteral(
                               "select T.ID, T.KTP from WASTE_TECHNLIST T where exists(select * from WASTE_TECHREC R "
                               "where R.ID_TECHN=T.ID and R.ID_LIMIT is null and exists(select * from LIMIT_PHSV L "
                               "where L.ID_WASTE=R.ID_WASTE and L.KODP=? and L.REG starting ? and L.YEAR_=1 and "
                               "L.ID_LIMIT is null and L.DATEN<=? and (L.DATEK>=? or L.DATEK is null)))"),
                           {scope.Kodp, scope.Region, scope.PeriodEnd, scope.PeriodStart});
    int added = 0;
    for (const QStringList& technology : technologies) {
        const QList<QStringList> secondary = ReadRows(
            QStringLiteral("select ID_WASTE from WASTE_SECONDW where IDM=? and "
                           "exists(select * from KLOTX where KLOTX.ID=WASTE_SECONDW.ID_WASTE)"),
            {technology[0]});
        for (const QStringList& waste : secondary) {
            QString row;
            switch (scope.Mode()) {
            case TSelectionMode::Project:
                row = DM->GetSqlValue(QStringLiteral("select first 1 ID from LIMIT_PHSV where ID_WASTE=? and "
                                                     "(WKIND=2 or WKIND=3) and ID_LIMIT=?"),
                                      QVariantList{waste[0], scope.ProjectId});
                break;
            case TSelectionMode::Period:
                row = DM->GetSqlValue(QStringLiteral("select first 1 ID from LIMIT_PHSV where ID_WASTE=? and "
                                                     "(WKIND=2 or WKIND=3) and KODP=? and REG starting ? and YEAR_=1 and "
                                                     "ID_LIMIT is null and DATEN<=? and (DATEK>=? or DATEK is null)"),
                                      QVariantList{waste[0], scope.Kodp, scope.Region, scope.PeriodEnd, scope.PeriodStart});
                break;
            case TSelectionMode::Year:
                row = DM->GetSqlValue(QStringLiteral("select first 1 ID from LIMIT_PHSV where ID_WASTE=? and "
                                                     "(WKIND=2 or WKIND=3) and KODP=? and REG starting ? and YEAR_=? and "
                                                     "ID_LIMIT is null"),
                                      QVariantList{waste[0], scope.Kodp, scope.Region, scope.Year});
                break;
            }
            if (row.isEmpty()) {
                row = DM->NewId();
                const QVariant start = project ? QVariant() : QVariant(scope.PeriodStart);
                const int year = project ? scope.Year : scope.Mode() == TSelectionMode::Period ? 1 : scope.Year;
                DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, ID_WASTE, WKIND, ID_LIMIT, DATEN, "
                                           "YEAR_) values (?, ?, ?, ?, 3, ?, ?, ?)"),
                            {row, scope.Kodp, scope.Region, waste[0], project ? QVariant(scope.ProjectId) : QVariant(),
                             start, year});
                ++added;
            }
            if (DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_TECHNO where IDM=? and SECOND_WID=?"),
                                QVariantList{row, technology[0]}) == QLatin1String("0"))
                DM->ExecSql(QStringLiteral("insert into WASTE_TECHNO (IDM, SECOND_WID, KTP, KODP) values (?, ?, ?, ?)"),
                            {row, technology[0], technology[1].isEmpty() ? QVariant() : QVariant(technology[1]),
                             scope.Kodp});
        }
    }
    DM->MainTR.CommitRetaining();
    return added;
}

}   // namespace waste

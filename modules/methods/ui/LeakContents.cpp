#include "modules/methods/ui/LeakContents.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodRowForm.h"

#include "shared/data/kvMemoryData.h"

#include "platform/text/Encoding.h"

namespace methodbook {

namespace {

QVariant Id(std::int64_t id) { return QVariant::fromValue<qlonglong>(id); }

}   // namespace

TLeakContents::TLeakContents(const QString& table, std::int64_t calculationId, QWidget* parent)
    : Table(new TValueTable({QStringLiteral("Код ЗВ"), QStringLiteral("Наименование ЗВ"), QStringLiteral("Содержание, %")},
                            parent)),
      table_(table), id_(calculationId)
{
    Table->setObjectName(QStringLiteral("Contents"));
    Table->OnValue = [this](const QVariant& kdzv, double pr) { SetContent(kdzv.toInt(), pr); };
}

void TLeakContents::Load(int storedNumber)
{
    const QString stored = GetMethodStoredData(storedNumber, id_);
    if (!stored.isEmpty()) {
        TkvMemoryData packet;
        packet.LoadFromText(ToWin1251(stored));
        for (packet.First(); !packet.Eof(); packet.Next()) {
            TField* pr = packet.FindField(QStringLiteral("PR"));
            DM->ExecSQL(QStringLiteral("insert into %1 (ID, KDZV, PR) values (:ID, :KDZV, :PR)").arg(table_),
                        {Id(id_), packet.FieldByName(QStringLiteral("KDZV"))->AsInteger(),
                         pr && !pr->IsNull() ? QVariant(pr->AsFloat()) : QVariant()});
        }
        DM->ExecSQL(QStringLiteral("delete from METODICS where ID = :ID and NUM = :NUM"), {Id(id_), storedNumber});
    } else if (DM->GetIntSQL(QStringLiteral("select count(*) from %1 where ID = :ID").arg(table_), 0, {Id(id_)}) == 0) {
        for (int code : DefaultLeakPollutants())
            Add(code);
    }
    Refill();
}

void TLeakContents::Refill()
{
    Table->Fill(TMethodRowForm::QueryRows(
                    QStringLiteral("select Z.KDZV, (select first 1 K.NAMEK from KLZAV K where K.KDZV = cast(Z.KDZV as "
                                   "varchar(10))) as NZV, Z.PR from %1 Z where Z.ID = :ID order by Z.KDZV")
                        .arg(table_),
                    {Id(id_)}),
                QStringLiteral("KDZV"), {QStringLiteral("KDZV"), QStringLiteral("NZV")}, QStringLiteral("PR"));
}

std::vector<TLeakContent> TLeakContents::Contents() const
{
    std::vector<TLeakContent> list;
    for (const QVariantMap& row : TMethodRowForm::QueryRows(
             QStringLiteral("select KDZV, PR from %1 where ID = :ID order by KDZV").arg(table_), {Id(id_)}))
        list.push_back({row.value(QStringLiteral("KDZV")).toInt(), row.value(QStringLiteral("PR")).toDouble()});
    return list;
}

void TLeakContents::SetContent(int kdzv, double pr)
{
    DM->ExecSQL(QStringLiteral("update %1 set PR = :PR where ID = :ID and KDZV = :KDZV").arg(table_), {pr, Id(id_), kdzv});
}

void TLeakContents::Add(int kdzv)
{
    DM->ExecSQL(QStringLiteral("insert into %1 (ID, KDZV) values (:ID, :KDZV)").arg(table_), {Id(id_), kdzv});
}

void TLeakContents::Remove(int kdzv)
{
    DM->ExecSQL(QStringLiteral("delete from %1 where ID = :ID and KDZV = :KDZV").arg(table_), {Id(id_), kdzv});
}

}   // namespace methodbook

/*
 * Keeps the pollutant contents of one calculation in a table the caller names. Load fills the
 * table from a stored packet or with the defaults and opens the grid, so it has to run before
 * Refresh and Contents. Edits go through the grid's data set, while Contents reads the posted rows
 * back by query.
 */
#include "modules/methods/ui/LeakContents.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"

namespace methodbook {

namespace {

}   // namespace

bool TakeOverStoredList(int storedNumber, std::int64_t calculationId, const QString& table, const QStringList& columns)
{
    const QString stored = GetMethodStoredData(storedNumber, calculationId);
    if (stored.isEmpty())
        return false;
    TkvMemoryData packet;
    packet.LoadFromText(ToWin1251(stored));
    // The table and column names come from the calling window; the values are bound.
    const QString insert = QStringLiteral("insert into %1 (ID, %2) values (:ID, :%3)")
                               .arg(table, columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :")));
    for (packet.First(); !packet.Eof(); packet.Next()) {
        // The values follow the placeholders, ID first. For the columns KDZV and PR the text ends
        // in "(ID, KDZV, PR) values (:ID, :KDZV, :PR)", so at least one column must be given.
        QVariantList values{IdParam(calculationId)};
        for (const QString& column : columns) {
            TField* field = packet.FindField(column);
            // A column the packet lacks still adds an empty value, which keeps the values level
            // with the placeholders.
            values << (field && !field->IsNull() ? field->AsVariant() : QVariant());
        }
        DM->ExecSQL(insert, values);
    }
    // The packet goes last, so an insert that throws does not reach this deletion. Once it is
    // gone, a later Load cannot append the same rows again.
    DM->ExecSQL(QStringLiteral("delete from METODICS where ID = :ID and NUM = :NUM"), {IdParam(calculationId), storedNumber});
    return true;
}

// Rows is declared before table_ and so is built first; its arguments must use the parameter,
// because table_ does not exist yet at that point.
TLeakContents::TLeakContents(QWidget* owner, const QString& caption, const QString& table, std::int64_t calculationId)
    : Rows(std::make_unique<TDetailRows>(
          owner, caption, QStringLiteral("select * from %1 where ID = :ID order by KDZV").arg(table), table,
          std::vector<std::pair<QString, QString>>{{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")},
                                                   {QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ")},
                                                   {QStringLiteral("PR"), QStringLiteral("Содержание, %")}})),
      table_(table), id_(calculationId)
{
    Rows->Grid->setObjectName(QStringLiteral("Contents"));
    TDetailRows* rows = Rows.get();
    rows->Grid->OnSelectedList = [rows](QObject*, TLookupList*& list) {
        // the code and the name columns pick a pollutant; the content is typed
        if (rows->Grid->SelectedIndex() > 1)
            return;
        rows->Grid->SetSelectedIndex(0);
        list = PollutantPicker(rows->Source);
    };
    rows->ReadAgainAfterPost(QStringLiteral("KDZV"));   // the name comes from the classifier
}

void TLeakContents::Load(int storedNumber)
{
    // The stored list has priority, and the rows are counted only when there was none. A packet
    // without rows also counts as taken over, so no defaults are added then.
    if (!TakeOverStoredList(storedNumber, id_, table_, {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("PR")}) &&
        DM->GetIntSQL(QStringLiteral("select count(*) from %1 where ID = :ID").arg(table_), 0, {IdParam(id_)}) == 0) {
        for (int code : DefaultLeakPollutants())
            DM->ExecSQL(QStringLiteral("insert into %1 (ID, KDZV) values (:ID, :KDZV)").arg(table_), {IdParam(id_), code});
    }
    Rows->Open(id_);
    Rows->Data->FieldByName(QStringLiteral("NZV"))->ReadOnly = true;
}

void TLeakContents::Refresh()
{
    Rows->ReadAgain(QStringLiteral("KDZV"));
}

std::vector<TLeakContent> TLeakContents::Contents() const
{
    // The query below sees only what was posted. An empty PR comes back as 0.
    if (IsEditing(Rows->Data.get()))
        Rows->Data->Post();
    std::vector<TLeakContent> list;
    for (const QVariantMap& row : TMethodRowForm::QueryRows(
             QStringLiteral("select KDZV, PR from %1 where ID = :ID order by KDZV").arg(table_), {IdParam(id_)}))
        list.push_back({row.value(QStringLiteral("KDZV")).toInt(), row.value(QStringLiteral("PR")).toDouble()});
    return list;
}

}   // namespace methodbook

#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"

#include <QMessageBox>
#include <QPushButton>

namespace hydrouse {

namespace {

void CommitRetaining()
{
    if (mdm::DM && mdm::DM->MainTR.InTransaction())
        mdm::DM->MainTR.CommitRetaining();
}

}   // namespace

void StartEdit(TDataSet& dataSet)
{
    if (!dataSet.Active() || dataSet.State() == dsEdit || dataSet.State() == dsInsert)
        return;
    if (const TDataSource* master = dataSet.DataSource(); master && master->DataSet() && master->DataSet()->IsEmpty())
        throw EAbort();
    if (dataSet.IsEmpty())
        dataSet.Insert();
    else
        dataSet.Edit();
}

void PostAndCommit(TDataSet& dataSet, bool commit)
{
    if (dataSet.Active() && (dataSet.State() == dsEdit || dataSet.State() == dsInsert))
        dataSet.Post();
    if (commit)
        CommitRetaining();
}

void ConfirmAndDelete(TDataSet& dataSet, const QString& question)
{
    if (dataSet.State() == dsInsert) {
        dataSet.Cancel();
        return;
    }
    if (!dataSet.Active() || dataSet.IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    question.isEmpty() ? QStringLiteral("Вы уверены в удалении данной записи?") : question,
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    if (box.exec() != QMessageBox::Ok)
        return;
    dataSet.Delete();
    CommitRetaining();
}

void ConfirmAndDelete(TDataSet& dataSet)
{
    ConfirmAndDelete(dataSet, QString());
}

QString FieldText(TDataSet* dataSet, const char* name)
{
    TField* field = dataSet->FindField(QLatin1String(name));
    return field ? field->AsString() : QString();
}

bool HasRecords(const TDataSet* dataSet)
{
    return dataSet->Active() && !dataSet->IsEmpty();
}

}   // namespace hydrouse

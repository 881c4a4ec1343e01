#include "modules/tables/ui/SludgeLocation.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/TablesUi.h"

#include <QMessageBox>

namespace tables {

QString EnsureLocation(const QString& object, const QString& defaultLocation, int kind, QWidget* parent)
{
    if (TS.ReadOnly || object.isEmpty())
        return {};
    const QString table = kind == 0 ? QStringLiteral("waste_kltempstore") : QStringLiteral("waste_technlist");
    QString location = DM->GetSQL(QStringLiteral("select reg from %1 where id = :ID").arg(table), {object});
    if (!location.isEmpty())
        return location;
    const QString prefix = kind == 0   ? QStringLiteral("У объекта временного хранения")
                         : kind == 1 ? QStringLiteral("У производства по использованию отходов")
                                     : QStringLiteral("У производства по обезвреживанию отходов");
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"),
                    prefix + QStringLiteral(" не заполнено поле \"Местоположение\". Заполнить по умолчанию?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    location = box.exec() == QMessageBox::Yes
                 ? defaultLocation
                 : SelectFromClassifier(QStringLiteral("KLCITY"), QString(), defaultLocation.left(2), false, true, false);
    if (location.isEmpty())
        return {};
    DM->ExecQuerySQL(QStringLiteral("update %1 set reg = :REG where id = :ID").arg(table), {location, object});
    DM->MainTR.CommitRetaining();
    return location;
}

}   // namespace tables

#include "shared/forms/OpenerTable.h"

#include <QMessageBox>
#include <QStringList>

QVariant TOpenerTable::Run(const QString& name, const QVariantList& args) const
{
    const auto opener = openers_.constFind(name);
    if (opener != openers_.constEnd())
        return (*opener)(args);
    QStringList values;
    for (const QVariant& arg : args)
        values << arg.toString();
    QMessageBox box(QMessageBox::Information, caption_,
                    QStringLiteral("Окно этой задачи в модуле пока недоступно: %1(%2)")
                        .arg(name, values.join(QStringLiteral(", "))),
                    QMessageBox::Ok);
    box.exec();
    return QVariant();
}

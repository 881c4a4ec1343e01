/*
 * Builds a dialog of six line edits and turns their texts into one filter condition. Accepting
 * stores the condition for the caller to read after exec() returns, while clearing empties just
 * the edits and leaves the dialog open.
 */
#include "modules/tables/ui/FEconsheetFilt.h"

#include "modules/tables/core/PassportFilter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tables {

TFEconsheetFilt::TFEconsheetFilt(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FEconsheetFilt"));
    setWindowTitle(QStringLiteral("Выберите природопользователей"));
    auto* form = new QFormLayout(this);
    const auto edit = [&](const QString& label, const char* name) {
        auto* line = new QLineEdit(this);
        line->setObjectName(QLatin1String(name));
        form->addRow(label, line);
        return line;
    };
    KodEdit = edit(QStringLiteral("Код природопользователя"), "KodEdit");
    InnEdit = edit(QStringLiteral("ИНН"), "InnEdit");
    OgrnEdit = edit(QStringLiteral("ОГРН"), "OgrnEdit");
    OkpoEdit = edit(QStringLiteral("ОКПО"), "OkpoEdit");
    OkvedEdit = edit(QStringLiteral("ОКВЭД"), "OkvedEdit");
    NameEdit = edit(QStringLiteral("Краткое наименование"), "NameEdit");
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& text, const char* name) {
        auto* push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        // In a dialog push buttons are auto-default, so without this Enter in an edit would press
        // one of them.
        push->setAutoDefault(false);
        buttons->addWidget(push);
        return push;
    };
    connect(button(QStringLiteral("Принять"), "AcceptButton"), &QPushButton::clicked, this, &TFEconsheetFilt::Accept);
    // Only this button empties Condition. Escape also rejects but keeps the earlier text, so a
    // caller has to check the result of exec() too.
    connect(button(QStringLiteral("Отменить"), "CancelButton"), &QPushButton::clicked, this, [this] {
        Condition.clear();
        reject();
    });
    connect(button(QStringLiteral("Очистить"), "ClearButton"), &QPushButton::clicked, this, &TFEconsheetFilt::Clear);
    form->addRow(buttons);
}

void TFEconsheetFilt::Accept()
{
    // The texts are matched by position, so their order must agree with PassportFilterCondition.
    // Condition is set before accept(), which ends exec().
    Condition = PassportFilterCondition({KodEdit->text(), InnEdit->text(), OgrnEdit->text(), OkpoEdit->text(),
                                         OkvedEdit->text(), NameEdit->text()});
    accept();
}

void TFEconsheetFilt::Clear()
{
    for (QLineEdit* line : {KodEdit, InnEdit, OgrnEdit, OkpoEdit, OkvedEdit, NameEdit})
        line->clear();
}

}   // namespace tables

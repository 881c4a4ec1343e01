#include "modules/waste/ui/limits/LimitPages.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitDefaults.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/ui/DBEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace waste {

namespace {

// The signature rows: caption and the first button of the row; a row of a position has a second
// button for the full name.
struct TSignatureRow
{
    const char* Caption;
    int FirstButton;
    bool FullName;
};
const TSignatureRow SignatureRows[] = {
    {"Лицо, утверждающее лимит:", 1, true},
    {"Начальник отдела:", 3, true},
    {"Лимиты подготовил(а):", 5, true},
    {"Ответственный за\r\nпродление лимитов:", 7, true},
    {"Место подписания приказа:", 9, false},
    {"Орган утверждающий приказ:", 10, false},
};

}   // namespace

QToolButton* NewSmallButton(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

QWidget* NewLimitProjectFields(QWidget* parent, TDataSource* limit, bool registration)
{
    auto* group = new QGroupBox(QStringLiteral("Сведения о ПНООЛР"), parent);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Год разработки проекта:"), NewFieldEdit(group, limit, "LY1", WS.ReadOnly));
    form->addRow(QStringLiteral("Год окончания\r\nпроекта:"), NewFieldEdit(group, limit, "LY2", WS.ReadOnly));
    if (registration)
        form->addRow(QStringLiteral("Номер\r\nрегистрации:"), NewFieldEdit(group, limit, "LREGN", WS.ReadOnly));
    TDBEdit* note = NewFieldEdit(group, limit, "NOTE", WS.ReadOnly);
    note->setToolTip(QStringLiteral("Не обязательно для заполнения"));
    form->addRow(QStringLiteral("Примечание:"), note);
    return group;
}

QWidget* NewLimitSignaturesPage(QWidget* parent, TDataSource* limit, int buttons, const std::function<void(int)>& fill,
                                const std::function<void(int)>& save)
{
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const TSignatureRow& signature : SignatureRows) {
        if (signature.FirstButton > buttons)
            break;
        grid->addWidget(new QLabel(QString::fromUtf8(signature.Caption), page), row, 0);
        int column = 1;
        const int last = signature.FullName ? signature.FirstButton + 1 : signature.FirstButton;
        for (int button = signature.FirstButton; button <= last; ++button) {
            if (button != signature.FirstButton)
                grid->addWidget(new QLabel(QStringLiteral("ФИО:"), page), row, column++);
            const QString field = SignatureColumn(button);
            TDBEdit* edit = NewFieldEdit(page, limit, field.toLatin1().constData(), WS.ReadOnly);
            grid->addWidget(edit, row, column++, 1, signature.FullName ? 1 : 4);
            column += signature.FullName ? 0 : 3;
            QToolButton* load = NewSmallButton(page, QStringLiteral("Fill%1Button").arg(button), QStringLiteral("..."),
                                               QStringLiteral("Заполнить значением по умолчанию"));
            QToolButton* store = NewSmallButton(page, QStringLiteral("Save%1Button").arg(button), QStringLiteral("S"),
                                                QStringLiteral("Сохранить как значение по умолчанию"));
            for (QToolButton* guarded : {load, store})
                guarded->setEnabled(!WS.ReadOnly);
            QObject::connect(load, &QToolButton::clicked, page, ShowingErrors(page, [fill, button] { fill(button); }));
            QObject::connect(store, &QToolButton::clicked, page, ShowingErrors(page, [save, button] { save(button); }));
            grid->addWidget(load, row, column++);
            grid->addWidget(store, row, column++);
        }
        ++row;
    }
    grid->setRowStretch(row, 1);
    return page;
}

void FillLimitSignature(TDataSet* limit, int button)
{
    if (WS.ReadOnly || !limit->Active() || limit->IsEmpty())
        return;
    const QString column = SignatureColumn(button);
    const QString value = ReadLimitDefault(column, WS.Region);
    EditUnlessEditing(limit);
    if (value.isEmpty())
        limit->FieldByName(column)->Clear();
    else
        limit->FieldByName(column)->SetAsString(value);
    limit->Post();
}

void SaveLimitSignatureDefault(TInventoryWnd* window, TDataSet* limit, int button)
{
    if (WS.ReadOnly || window->Ask(QStringLiteral("Сохранить данное значение как значение по умолчанию?")) != QMessageBox::Yes)
        return;
    window->FinishEditing();
    const QString column = SignatureColumn(button);
    SaveLimitDefault(column, WS.Region, CurrentText(limit, column.toLatin1().constData()));
    DM->WriteJournalRecord(SignatureDefaultNote(button), LimitJournalTask, QStringLiteral("LIM_DEF_PARAMS"), WS.Region, 0);
}

}   // namespace waste

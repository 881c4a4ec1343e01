#include "modules/fees/ui/payments/NoticeSettingsWnd.h"

#include "modules/fees/core/payments/NonIdentList.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentPickers.h"

#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

QPushButton* Button(QWidget* parent, QHBoxLayout* row, const QString& caption, const char* name)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    row->addWidget(button);
    return button;
}

// "Ok" and "Отмена" at the right of a row under the dialog's content.
QHBoxLayout* ButtonRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    layout->addLayout(row);
    return row;
}

}   // namespace

TSetUpFillWnd::TSetUpFillWnd(QWidget* owner, const TSetRes& settings) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SetUpFillWnd"));
    setWindowTitle(QStringLiteral("Настройка заполнения уведомления из начислений"));
    Result.CheckKpp = Result.CheckOkato = Result.CheckTotal = false;
    Result.Cancelled = true;
    auto* layout = new QVBoxLayout(this);
    KppBox = Named(new QCheckBox(QStringLiteral("Проверять соответствие КПП"), this), "KppBox");
    OkatoBox = Named(new QCheckBox(QStringLiteral("Проверять соответствие ОКАТО/ОКТМО"), this), "OkatoBox");
    TotalBox = Named(new QCheckBox(QStringLiteral("Проверять соответствие итоговой суммы"), this), "TotalBox");
    KppBox->setChecked(settings.CheckKpp);
    OkatoBox->setChecked(settings.CheckOkato);
    TotalBox->setChecked(settings.CheckTotal);
    for (QCheckBox* box : {KppBox, OkatoBox, TotalBox})
        layout->addWidget(box);
    layout->addWidget(
        new QLabel(QStringLiteral("Относить платеж, для которого не найдено соответствующее начисление на КБК:"), this));
    auto* kbkRow = new QHBoxLayout;
    KbkEdit = Named(new QLineEdit(settings.DefaultKbk, this), "KbkEdit");
    KbkEdit->setMaxLength(20);
    kbkRow->addWidget(KbkEdit, 1);
    KbkButton = Button(this, kbkRow, QStringLiteral("..."), "KbkButton");
    KbkButton->setToolTip(QStringLiteral("Выбор КБК"));
    layout->addLayout(kbkRow);
    QHBoxLayout* buttons = ButtonRow(layout);
    OkButton = Button(this, buttons, QStringLiteral("Ok"), "OkButton");
    OkButton->setDefault(true);
    CancelButton = Button(this, buttons, QStringLiteral("Отмена"), "CancelButton");

    connect(KbkButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                const QString kbk = PickKbkCode();
                if (!kbk.isEmpty())
                    KbkEdit->setText(kbk);
            }));
    connect(OkButton, &QPushButton::clicked, this, [this] {
        Result = {KppBox->isChecked(), OkatoBox->isChecked(), TotalBox->isChecked(), false, KbkEdit->text().trimmed()};
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TSetRes EditNoticeFillSettings(const TSetRes& settings)
{
    TSetUpFillWnd window(nullptr, settings);
    window.exec();
    return window.Result;
}

TStSelectorWnd::TStSelectorWnd(QWidget* owner, int tag) : TVestraForm(owner), Answer(tag)
{
    setObjectName(QStringLiteral("StSelectorWnd"));
    setWindowTitle(QStringLiteral("Отбор по статусу"));
    auto* layout = new QVBoxLayout(this);
    const QStringList items = NoticeStatusItems();
    for (int i = 0; i < items.size(); ++i) {
        auto* box = Named(new QCheckBox(items[i], this), "StatusBox");
        box->setObjectName(QStringLiteral("StatusBox%1").arg(i));
        box->setChecked(i == tag);
        box->setEnabled(i != 0);
        // a click, not the dialog's own ticking, makes the choice
        connect(box, &QCheckBox::clicked, this, [this, i] { choose(i); });
        layout->addWidget(box);
        StatusBoxes.push_back(box);
    }
    QHBoxLayout* buttons = ButtonRow(layout);
    ClearButton = Button(this, buttons, QStringLiteral("Очистить"), "ClearButton");
    OkButton = Button(this, buttons, QStringLiteral("Ok"), "OkButton");
    OkButton->setDefault(true);
    CancelButton = Button(this, buttons, QStringLiteral("Отмена"), "CancelButton");
    connect(ClearButton, &QPushButton::clicked, this, [this] { choose(-1); });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        Answer = -1;
        reject();
    });
}

void TStSelectorWnd::choose(int tag)
{
    for (int i = 0; i < int(StatusBoxes.size()); ++i)
        StatusBoxes[i]->setChecked(i == tag);
    Answer = tag;
}

int SelectByStatus(int tag)
{
    TStSelectorWnd window(nullptr, tag);
    window.exec();
    return window.Answer;
}

TAutoCreateSetWnd::TAutoCreateSetWnd(QWidget* owner, int flags) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("AutoCreateSetWnd"));
    setWindowTitle(QStringLiteral("Правила переноса уведомлений в Администрирование платежей"));
    auto* layout = new QVBoxLayout(this);
    const QStringList captions{
        QStringLiteral("Автоматически формировать уведомления в блоке \"Администрирование платежей\" при выгрузке "
                       "уведомлений"),
        QStringLiteral("Обновлять ранее сформированные уведомления"),
        QStringLiteral("Устанавливать статус \"Подлежит уточнению\" при переносе")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions[i], this);
        box->setObjectName(QStringLiteral("FlagBox%1").arg(1 << i));
        box->setChecked(flags >= 0 && (flags & (1 << i)));
        layout->addWidget(box);
        FlagBoxes.push_back(box);
    }
    FlagBoxes[2]->setEnabled(false);
    FlagBoxes[2]->hide();
    QHBoxLayout* buttons = ButtonRow(layout);
    OkButton = Button(this, buttons, QStringLiteral("Ok"), "OkButton");
    OkButton->setDefault(true);
    CancelButton = Button(this, buttons, QStringLiteral("Отмена"), "CancelButton");
    connect(OkButton, &QPushButton::clicked, this, [this] {
        Result = 0;
        for (int i = 0; i < int(FlagBoxes.size()); ++i)
            if (FlagBoxes[i]->isChecked())
                Result |= 1 << i;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int EditAutoCreateSettings(int flags)
{
    TAutoCreateSetWnd window(nullptr, flags);
    window.exec();
    return window.Result;
}

}   // namespace feecalc

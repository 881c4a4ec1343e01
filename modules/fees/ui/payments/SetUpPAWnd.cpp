/*
 * Two modal dialogs, each run by a function that returns an int. The account settings are read for
 * a mode before the window opens and are saved by its "Ok" button, while the result only tells how
 * it was closed. The loading rules store nothing themselves: a bit mask comes in as the initial
 * ticks and a new mask goes back to the caller.
 */
#include "modules/fees/ui/payments/SetUpPAWnd.h"

#include "modules/fees/core/payments/AccountSettings.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/PaymentHelp.h"

#include "platform/ui/MessageBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// The button joins the end of the row, so the order of the calls is the order on screen.
QPushButton* DialogButton(QWidget* parent, QHBoxLayout* row, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    row->addWidget(button);
    return button;
}

QCheckBox* NamedBox(QWidget* parent, const QString& caption, const char* name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

}   // namespace

// Modes 1 and 2 look the same and differ only in the settings that mode_ makes ReadSettings and
// Save use.
TSetUpPAWnd::TSetUpPAWnd(QWidget* owner, int mode) : TVestraForm(owner), mode_(mode)
{
    setObjectName(QStringLiteral("SetUpPAWnd"));
    setWindowTitle(mode == 0 ? QStringLiteral("Настройка лицевого счета") : QStringLiteral("Настройка отбора по ОКАТО"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("Отбор по ОКАТО/ОКТМО"), this);
    group->setObjectName(QStringLiteral("OkatoRadioGroup"));
    auto* groupLayout = new QVBoxLayout(group);
    OkatoGroup = new QButtonGroup(this);
    const QStringList names = OkatoSelectionModeNames();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QRadioButton(names[i], group);
        groupLayout->addWidget(item);
        // The explicit id makes the checked id equal to the index in OkatoSelectionModeNames, and
        // that index is what is saved as OkatoMode. Without it the group would hand out negative
        // ids of its own.
        OkatoGroup->addButton(item, i);
    }
    columns->addWidget(group);
    auto* switches = new QVBoxLayout;
    KppBox = NamedBox(this, QStringLiteral("Выключить анализ КПП"), "KppBox");
    AddInfoBox = NamedBox(this, QStringLiteral("Показывать доп. информацию"), "AddInfoBox");
    LegendBox = NamedBox(this, QStringLiteral("Скрыть легенду"), "LegendBox");
    for (QCheckBox* box : {KppBox, AddInfoBox, LegendBox}) {
        switches->addWidget(box);
        // The boxes exist in each mode, so ReadSettings can fill them without asking, but only the
        // personal account shows them.
        box->setVisible(mode == 0);
    }
    switches->addStretch(1);
    columns->addLayout(switches);
    layout->addLayout(columns);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = DialogButton(this, buttons, QStringLiteral("Ok"), "OkButton");
    OkButton->setDefault(true);
    CancelButton = DialogButton(this, buttons, QStringLiteral("Отмена"), "CancelButton");
    HelpButton = DialogButton(this, buttons, QStringLiteral("Помощь"), "HelpButton");
    HelpButton->setShortcut(QKeySequence(Qt::Key_F1));
    layout->addLayout(buttons);
    setFixedWidth(mode == 0 ? 560 : 300);

    // Saving comes first: if it throws, the two lines after it are skipped and the dialog stays
    // open with the user's choices.
    connect(OkButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                Save();
                ClosedBy = 0;
                accept();
            }));
    // Esc and the close box reject the dialog without passing through here and leave ClosedBy at
    // 0, so a 0 does not prove that anything was saved.
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        ClosedBy = 1;
        reject();
    });
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowPaymentHelp(QStringLiteral("p10.htm#b03")); });
}

void TSetUpPAWnd::ReadSettings()
{
    const TAccountSettings settings = ReadAccountSettings(mode_);
    // The button is found by its id, so the stored mode must be an index into the list of names
    // used by the constructor.
    OkatoGroup->button(settings.OkatoMode)->setChecked(true);
    KppBox->setChecked(settings.KppAnalysisOff);
    AddInfoBox->setChecked(settings.ShowAddInfo);
    LegendBox->setChecked(settings.HideLegend);
}

void TSetUpPAWnd::Save()
{
    TAccountSettings settings;
    // With no button checked the group answers -1, which is saved as mode 0.
    settings.OkatoMode = qMax(0, OkatoGroup->checkedId());
    // In the other modes the switches keep the defaults of TAccountSettings, whatever the hidden
    // boxes hold.
    if (mode_ == 0) {
        settings.KppAnalysisOff = KppBox->isChecked();
        settings.ShowAddInfo = AddInfoBox->isChecked();
        settings.HideLegend = LegendBox->isChecked();
    }
    SaveAccountSettings(mode_, settings);
}

int ShowPersonalAccountSettings(int mode)
{
    // The wait window covers building the dialog and reading its settings. It has to go on both
    // paths, before the error travels on to the caller and before exec starts waiting for the
    // user.
    ShowWaitWindow();
    TSetUpPAWnd window(nullptr, mode);
    try {
        window.ReadSettings();
    } catch (...) {
        HideWaitWindow();
        throw;
    }
    HideWaitWindow();
    window.exec();
    return window.ClosedBy;
}

TLoadingSetUpWnd::TLoadingSetUpWnd(QWidget* owner, int flags) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("LoadingSetUpWnd"));
    setWindowTitle(QStringLiteral("Настройка правил загрузки"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Правила загрузки информации из расчетных документов"), this);
    auto* groupLayout = new QVBoxLayout(group);
    const QStringList captions = {
        QStringLiteral("Загружать платежные поручения с \"пустым\" КБК"),
        QStringLiteral("Загружать платежные поручения с КБК 180 (невыясненные платежи)"),
        QStringLiteral("Вести историю загрузок"),
        QStringLiteral("Не устанавливать статус \"Подлежащий уточнению\" при загрузке уведомлений"),
    };
    // A caption's position fixes its bit, so reordering the list would change the meaning of
    // existing masks.
    for (int i = 0; i < 4; ++i) {
        RuleBoxes[i] = new QCheckBox(captions[i], group);
        RuleBoxes[i]->setObjectName(QStringLiteral("RuleBox%1").arg(i + 1));
        // Box i shows bit i: flags 5, which is 1 + 4, ticks the first and the third box.
        RuleBoxes[i]->setChecked(flags & (1 << i));
        groupLayout->addWidget(RuleBoxes[i]);
    }
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    HelpButton = DialogButton(this, buttons, QStringLiteral("Помощь"), "HelpButton");
    HelpButton->setShortcut(QKeySequence(Qt::Key_F1));
    buttons->addStretch(1);
    OkButton = DialogButton(this, buttons, QStringLiteral("Ok"), "OkButton");
    OkButton->setDefault(true);
    CancelButton = DialogButton(this, buttons, QStringLiteral("Отмена"), "CancelButton");
    layout->addLayout(buttons);

    connect(OkButton, &QPushButton::clicked, this, [this] {
        // Built up from zero, so bits above the fourth in the incoming flags are not carried over.
        // Ticking the first, second and fourth box gives 1 + 2 + 8 = 11.
        Flags = 0;
        for (int i = 0; i < 4; ++i)
            if (RuleBoxes[i]->isChecked())
                Flags |= 1 << i;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        Flags = 0;
        reject();
    });
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowPaymentHelp(QStringLiteral("p19.htm")); });
}

// The flags passed in are only the starting ticks and are not returned on cancelling. "Ok" with no
// box ticked also gives 0, so the result alone does not tell the two apart.
int ShowLoadingRules(int flags)
{
    TLoadingSetUpWnd window(nullptr, flags);
    window.exec();
    return window.Flags;
}

}   // namespace feecalc

#include "modules/journal/ui/FilterWnd.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/TattlerState.h"

#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"

#include "platform/text/Convert.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tattler {

namespace {

// The value of an entry: the part before the first blank where the entries carry a name.
QString EntryValue(const QComboBox* box, bool named)
{
    if (box->currentIndex() <= 0)
        return QString();
    const QString text = box->currentText();
    return named ? text.section(QLatin1Char(' '), 0, 0) : text;
}

void SelectValue(QComboBox* box, const QString& value, bool named)
{
    box->setCurrentIndex(0);
    if (value.isEmpty())
        return;
    for (int i = 1; i < box->count(); ++i)
        if ((named ? box->itemText(i).section(QLatin1Char(' '), 0, 0) : box->itemText(i)) == value) {
            box->setCurrentIndex(i);
            return;
        }
}

}   // namespace

TFilterWnd::TFilterWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("FilterWnd"));
    setWindowTitle(QStringLiteral("Условия отбора"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto box = [&](const char* name, const QString& label) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setEditable(false);
        combo->setMinimumWidth(320);
        form->addRow(label, combo);
        return combo;
    };
    AppTypeBox = box("AppTypeBox", QStringLiteral("Программа:"));
    AppTypeBox->addItems({QStringLiteral("Любая"), QStringLiteral("Вестра"), QStringLiteral("ТАРВИК")});
    UserBox = box("UserBox", QStringLiteral("Пользователь:"));
    ComputerBox = box("ComputerBox", QStringLiteral("Рабочее место:"));
    TaskBox = box("TaskBox", QStringLiteral("Приложение:"));
    TableBox = box("TableBox", QStringLiteral("Таблица:"));
    KodpBox = box("KodpBox", QStringLiteral("Природо-\r\nпользователь:"));
    ActionBox = box("ActionBox", QStringLiteral("Действие:"));
    column->addLayout(form);

    OkAct = AddFormAction(this, "OkAct", QStringLiteral("Ok"), QStringLiteral("Применить фильтр"));
    CancelAct = AddFormAction(this, "CancelAct", QStringLiteral("Отмена"));
    CancelAct->setData(1);
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    connect(OkAct, &QAction::triggered, this, [this] {
        Confirmed = true;
        accept();
    });
    connect(CancelAct, &QAction::triggered, this, [this] { reject(); });
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("zarodad.chm"), QStringLiteral("t02.htm")); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QAction* action : {OkAct, CancelAct, HelpAct}) {
        auto* button = new QPushButton(action->text(), this);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setToolTip(action->toolTip());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
}

void TFilterWnd::PrepareFilter()
{
    const QDate start = Tattler.ReportPeriodStart;
    const QDate end = Tattler.ReportPeriodEnd;
    const auto fill = [&](QComboBox* box, const QString& all, TJournalList list) {
        box->clear();
        box->addItem(all);
        box->addItems(JournalListValues(*DM, list, start, end));
    };
    fill(UserBox, QStringLiteral("Все пользователи"), TJournalList::Users);
    fill(ComputerBox, QStringLiteral("Все рабочие места"), TJournalList::Computers);
    fill(TaskBox, QStringLiteral("Все приложения"), TJournalList::Tasks);
    fill(TableBox, QStringLiteral("Все таблицы"), TJournalList::Tables);
    fill(KodpBox, QStringLiteral("Все природопользователи"), TJournalList::Kodps);
    fill(ActionBox, QStringLiteral("Все действия"), TJournalList::Actions);
}

void TFilterWnd::ShowFilter(const TJournalFilter& filter)
{
    AppTypeBox->setCurrentIndex(filter.AppType >= 0 && filter.AppType < AppTypeBox->count() ? filter.AppType : 0);
    SelectValue(UserBox, filter.User, false);
    SelectValue(ComputerBox, filter.Computer, false);
    SelectValue(TaskBox, filter.Task, true);
    SelectValue(TableBox, filter.Table, false);
    SelectValue(KodpBox, filter.Kodp, true);
    SelectValue(ActionBox, filter.Action >= 0 ? QString::number(filter.Action) : QString(), true);
}

TJournalFilter TFilterWnd::ChosenFilter() const
{
    TJournalFilter filter;
    filter.AppType = AppTypeBox->currentIndex();
    filter.User = EntryValue(UserBox, false);
    filter.Computer = EntryValue(ComputerBox, false);
    filter.Task = EntryValue(TaskBox, true);
    filter.Table = EntryValue(TableBox, false);
    filter.Kodp = EntryValue(KodpBox, true);
    filter.Action = ActionBox->currentIndex() <= 0 ? -1 : StrToIntDef(EntryValue(ActionBox, true), 0);
    return filter;
}

bool ShowFilterDialog(TJournalFilter& filter)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    TFilterWnd dialog;
    dialog.PrepareFilter();
    dialog.ShowFilter(filter);
    FreeWaitForm(wait);
    dialog.ShowModal();
    if (dialog.Confirmed)
        filter = dialog.ChosenFilter();
    return dialog.Confirmed;
}

}   // namespace tattler

#include "modules/fees/ui/payments/SaldoManagerWnd.h"

#include "modules/fees/core/FeeText.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PaymentPickers.h"

#include "shared/forms/FormControls.h"

#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace feecalc {

namespace {

enum Column { KbkColumn, OkatoColumn, DebetColumn, CreditColumn };

QTableWidget* BalanceTable(QWidget* parent, const char* name)
{
    auto* table = Named(new QTableWidget(0, 4, parent), name);
    table->setHorizontalHeaderLabels({QStringLiteral("КБК"), QStringLiteral("ОКАТО/ОКТМО"), QStringLiteral("Дебет, руб."),
                                      QStringLiteral("Кредит, руб")});
    for (const auto& [column, width] : {std::pair{KbkColumn, 150}, {OkatoColumn, 90}, {DebetColumn, 80}, {CreditColumn, 80}})
        table->setColumnWidth(column, width);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

void FillRow(QTableWidget* table, int row, const TKbkBalance& balance, bool amountsEditable)
{
    const QStringList texts = {balance.Kbk, balance.Okato, MoneyText(balance.Debet), MoneyText(balance.Credit)};
    for (int column = 0; column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        if (!amountsEditable || column < DebetColumn)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, column, item);
    }
}

// |debit - credit| in red for a debt.
void ShowTotal(QLabel* label, Currency net, bool mismatch = false)
{
    label->setText(MoneyText(net < Currency() ? -net : net));
    QString style = net > Currency() ? QStringLiteral("color: red;") : QString();
    if (mismatch)
        style += QStringLiteral("background-color: fuchsia;");
    label->setStyleSheet(style);
}

}   // namespace

TSaldoManagerWnd::TSaldoManagerWnd(QWidget* owner, const QString& inn, const QString& kpp, const QString& territory,
                                   const QDate& balanceDate)
    : TVestraForm(owner), inn_(inn), kpp_(kpp.trimmed().isEmpty() ? QStringLiteral("1") : kpp.trimmed()),
      territory_(territory), date_(balanceDate)
{
    setObjectName(QStringLiteral("SaldoManagerWnd"));
    setWindowTitle(QStringLiteral("Сальдо по КБК, ОКАТО и ОКТМО"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("ИНН: ") + inn_ + QStringLiteral("   Сальдо на дату: ") +
                                     date_.toString(QStringLiteral("dd.MM.yyyy")) +
                                     QStringLiteral("   Отбор по ОКАТО/ОКТМО: ") + territory_,
                                 this),
                      0, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Сальдо в разрезе КБК"), this), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Заменить на:"), this), 1, 1);
    BalanceGrid = BalanceTable(this, "BalanceGrid");
    BalanceGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RedistributionGrid = BalanceTable(this, "RedistributionGrid");
    layout->addWidget(BalanceGrid, 2, 0);
    layout->addWidget(RedistributionGrid, 2, 1);
    BalanceTotal = Named(new QLabel(this), "BalanceTotal");
    RedistributionTotal = Named(new QLabel(this), "RedistributionTotal");
    layout->addWidget(BalanceTotal, 3, 0);
    layout->addWidget(RedistributionTotal, 3, 1);
    auto* buttons = new QHBoxLayout;
    CopyButton = Named(new QPushButton(QStringLiteral("Копировать"), this), "CopyButton");
    AddButton = Named(new QPushButton(QStringLiteral("Ввод"), this), "AddButton");
    DeleteButton = Named(new QPushButton(QStringLiteral("Удалить"), this), "DeleteButton");
    ChooseButton = Named(new QPushButton(QStringLiteral("Выбор"), this), "ChooseButton");
    ExecuteButton = Named(new QPushButton(QStringLiteral("Выполнить"), this), "ExecuteButton");
    BackButton = Named(new QPushButton(QStringLiteral("Назад"), this), "BackButton");
    for (QPushButton* button : {CopyButton, AddButton, DeleteButton, ChooseButton, ExecuteButton, BackButton})
        buttons->addWidget(button);
    layout->addLayout(buttons, 4, 0, 1, 2);

    connect(BalanceGrid, &QTableWidget::currentCellChanged, this, [this] { showTargets(); });
    connect(RedistributionGrid, &QTableWidget::itemChanged, this, ShowingErrors(this, [this] { readTargets(); }));
    connect(CopyButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CopyBalance(); }));
    connect(AddButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                const QString kbk = PickKbkCode();
                if (!kbk.isEmpty())
                    AddTarget(kbk);
            }));
    connect(DeleteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DeleteTarget(); }));
    connect(ChooseButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { ChooseForTarget(); }));
    connect(ExecuteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { Execute(); }));
    connect(BackButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSaldoManagerWnd::ReadBalances()
{
    Moves.clear();
    Currency net;
    const QList<TKbkBalance> balances = ReadKbkBalances(inn_, kpp_, territory_, date_);
    BalanceGrid->setRowCount(int(balances.size()));
    for (int row = 0; row < balances.size(); ++row) {
        FillRow(BalanceGrid, row, balances[row], false);
        Moves.append({balances[row], {}});
        net += balances[row].Debet - balances[row].Credit;
    }
    ShowTotal(BalanceTotal, net);
    if (!balances.isEmpty())
        BalanceGrid->setCurrentCell(0, 0);
    showTargets();
}

int TSaldoManagerWnd::currentSource() const
{
    const int row = BalanceGrid->currentRow();
    return row >= 0 && row < Moves.size() ? row : -1;
}

void TSaldoManagerWnd::showTargets()
{
    showing_ = true;
    const int source = currentSource();
    const QList<TKbkBalance> targets = source < 0 ? QList<TKbkBalance>() : Moves[source].Targets;
    RedistributionGrid->setRowCount(int(targets.size()));
    for (int row = 0; row < targets.size(); ++row)
        FillRow(RedistributionGrid, row, targets[row], true);
    showing_ = false;
    showTotals();
}

void TSaldoManagerWnd::readTargets()
{
    const int source = currentSource();
    if (showing_ || source < 0)
        return;
    QList<TKbkBalance>& targets = Moves[source].Targets;
    for (int row = 0; row < targets.size() && row < RedistributionGrid->rowCount(); ++row) {
        const auto amount = [this, row](int column) {
            const QTableWidgetItem* item = RedistributionGrid->item(row, column);
            return Currency::FromDouble(item ? item->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : 0);
        };
        targets[row].Debet = amount(DebetColumn);
        targets[row].Credit = amount(CreditColumn);
    }
    showTotals();
}

void TSaldoManagerWnd::showTotals()
{
    const int source = currentSource();
    Currency net;
    if (source >= 0)
        for (const TKbkBalance& target : Moves[source].Targets)
            net += target.Debet - target.Credit;
    ShowTotal(RedistributionTotal, net, source >= 0 && NetMismatch(Moves[source]));
    bool any = false;
    for (const TRedistribution& move : Moves)
        any = any || !move.Targets.isEmpty();
    ExecuteButton->setEnabled(any);
    CopyButton->setEnabled(source >= 0 && !Moves[source].Source.IsZero());
}

void TSaldoManagerWnd::CopyBalance()
{
    const int source = currentSource();
    if (source < 0 || Moves[source].Source.IsZero())
        return;
    CopySourceAsTarget(Moves[source]);
    showTargets();
}

void TSaldoManagerWnd::AddTarget(const QString& kbk)
{
    const int source = currentSource();
    if (source < 0)
        return;
    Moves[source].Targets.append({kbk, Moves[source].Source.Okato, {}, {}});
    showTargets();
}

void TSaldoManagerWnd::DeleteTarget()
{
    const int source = currentSource();
    const int row = RedistributionGrid->currentRow();
    if (source < 0 || row < 0 || row >= Moves[source].Targets.size())
        return;
    Moves[source].Targets.removeAt(row);
    showTargets();
}

void TSaldoManagerWnd::ChooseForTarget()
{
    const int source = currentSource();
    const int row = RedistributionGrid->currentRow();
    if (source < 0 || row < 0 || row >= Moves[source].Targets.size())
        return;
    if (RedistributionGrid->currentColumn() == KbkColumn) {
        if (const QString kbk = PickKbkCode(); !kbk.isEmpty())
            SetTargetKbk(kbk);
        return;
    }
    if (RedistributionGrid->currentColumn() != OkatoColumn)
        return;
    QMenu kinds(this);
    QAction* okato = kinds.addAction(QStringLiteral("ОКАТО"));
    QAction* oktmo = kinds.addAction(QStringLiteral("ОКТМО"));
    QAction* chosen = kinds.exec(ChooseButton->mapToGlobal(QPoint(0, ChooseButton->height())));
    if (chosen != okato && chosen != oktmo)
        return;
    const QString code = PickFromClassifier(QStringLiteral("klokato")).trimmed();
    CloseClassifier();
    if (!code.isEmpty())
        SetTargetTerritory(code, chosen == oktmo);
}

void TSaldoManagerWnd::SetTargetKbk(const QString& kbk)
{
    const int source = currentSource();
    const int row = RedistributionGrid->currentRow();
    if (source < 0 || row < 0 || row >= Moves[source].Targets.size())
        return;
    Moves[source].Targets[row].Kbk = kbk;
    showTargets();
    RedistributionGrid->setCurrentCell(row, KbkColumn);
}

void TSaldoManagerWnd::SetTargetTerritory(const QString& code, bool oktmo)
{
    const int source = currentSource();
    const int row = RedistributionGrid->currentRow();
    if (source < 0 || row < 0 || row >= Moves[source].Targets.size())
        return;
    Moves[source].Targets[row].Okato =
        oktmo ? PeekFirstValue(QStringLiteral("select OKTMO from klokato where kod = :pKOD"), {code}) : code;
    showTargets();
    RedistributionGrid->setCurrentCell(row, OkatoColumn);
}

void TSaldoManagerWnd::Execute()
{
    if (!AskYes(this, QStringLiteral("Выполнить реорганизацию начального сальдо?")))
        return;
    ShowWaitWindow();
    try {
        ReorganiseSaldo(inn_, kpp_, date_, Moves);
    } catch (...) {
        HideWaitWindow();
        throw;
    }
    HideWaitWindow();
    Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
         QStringLiteral("Реорганизация начального сальдо по КБК, ОКАТО/ОКТМО выполнена"));
    ReadBalances();
}

void ShowSaldoManager(const QString& inn, const QString& kpp, const QString& territory, const QDate& balanceDate)
{
    if (inn.trimmed().isEmpty())
        return;
    TSaldoManagerWnd window(nullptr, inn.trimmed(), kpp, territory, balanceDate);
    window.ReadBalances();
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
}

}   // namespace feecalc

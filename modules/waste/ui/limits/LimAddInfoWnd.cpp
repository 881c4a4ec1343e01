#include "modules/waste/ui/limits/LimAddInfoWnd.h"

#include "modules/waste/core/WasteUnits.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace waste {

namespace {

struct TMovementRow
{
    const char* Label;
    const char* Own;
    const char* Tonnes;
};
const TMovementRow MovementRows[] = {
    {"Нормативное\r\nобразование отхода:", "FACT", "NORM"},
    {"Поступление отхода:", "FACTP", "NORMP"},
    {"Передано другим\r\nпредприятиям:", "FACTS", "NORMS"},
    {"Использовано:", "FACTI", "NORMI"},
    {"Обезврежено:", "FACTO", "NORMO"},
};

const QString ReceiptHint = QStringLiteral("Лимит на поступление отходов выдается только предприятиям,\r\n"
                                           "занимающимся сбором и переработкой отходов");

}   // namespace

TLimAddInfoWnd::TLimAddInfoWnd(TDataSource* source) : TVestraForm(nullptr), source_(source)
{
    setObjectName(QStringLiteral("LimAddInfoWnd"));
    setWindowTitle(QStringLiteral("Дополнительная информация. Движение отхода"));
    auto* layout = new QVBoxLayout(this);
    auto* codes = new QGridLayout;
    const std::pair<const char*, const char*> names[] = {{"Отход, код по ФККО:", "KTV786"}, {"наименование:", "NKTV786"},
                                                         {"Код по РККО:", "KTV"},           {"наименование:", "NKTV"}};
    int row = 0;
    for (const auto& [label, field] : names) {
        codes->addWidget(new QLabel(QString::fromUtf8(label), this), row / 2, (row % 2) * 2);
        codes->addWidget(NewFieldEdit(this, source, field, true), row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    layout->addLayout(codes);
    auto* amounts = new QGridLayout;
    row = 0;
    const QString unit = source->DataSet() ? source->DataSet()->FieldByName(QStringLiteral("NKEI"))->AsString() : QString();
    for (const TMovementRow& movement : MovementRows) {
        amounts->addWidget(new QLabel(QString::fromUtf8(movement.Label), this), row, 0);
        TDBEdit* own = NewFieldEdit(this, source, movement.Own, false);
        amounts->addWidget(own, row, 1);
        amounts->addWidget(new QLabel(unit, this), row, 2);
        TDBEdit* tonnes = NewFieldEdit(this, source, movement.Tonnes, false);
        auto* tonneLabel = new QLabel(QStringLiteral("т"), this);
        amounts->addWidget(tonnes, row, 3);
        amounts->addWidget(tonneLabel, row, 4);
        TonneWidgets << tonnes << tonneLabel;
        if (row == 1) {
            own->setToolTip(ReceiptHint);
            tonnes->setToolTip(ReceiptHint);
        }
        ++row;
    }
    layout->addLayout(amounts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    // the module's help has no page of its own for this window
    auto* help = new QPushButton(QStringLiteral("Помощь"), this);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setEnabled(false);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    SetEIView();
}

TLimAddInfoWnd::~TLimAddInfoWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
}

void TLimAddInfoWnd::SetEIView()
{
    const QString kei = source_->DataSet() ? source_->DataSet()->FieldByName(QStringLiteral("KEI"))->AsString().trimmed() : QString();
    const bool shown = !kei.isEmpty() && kei.toInt() != TonneUnit;
    for (QWidget* widget : TonneWidgets)
        widget->setVisible(shown);
}

void ShowLimitAddInfoWnd(TDataSource* source)
{
    TLimAddInfoWnd window(source);
    window.exec();
}

}   // namespace waste

/*
 * Offers four classes of surroundings as radio buttons, with a read-only memo beside each, and
 * hands the index of the chosen one back to the caller. SelectTerritoryType builds the window on
 * the stack, fills the memos for the mode, preselects a class and runs it modally. Result is the
 * shared state: the radio group, SetItemIndex and the buttons write it, and the entry reads it
 * after exec returns. A press on a memo is caught by the event filter and ends in the same
 * selection as a press on its radio button.
 */
#include "modules/hazard/ui/explosion/SelectorPlaseWnd.h"

#include "modules/hazard/ui/HelpTopics.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// One memo line per item.
const QStringList Descriptions[4] = {
    {QStringLiteral("Наличие длинных труб, полостей, каверн, заполненных горючей смесью, при сгорании которой"),
     QStringLiteral("возможно ожидать формирование турбулентных струй продуктов сгорания с размером не менее"),
     QStringLiteral("трех размеров детонационной ячейки данной смеси")},
    {QStringLiteral("Сильно загроможденное пространство: наличие полузамкнутых объемов, высокая плотность"),
     QStringLiteral("размещения технологического оборудования, лес, большое количество повторяющихся"),
     QStringLiteral("препятствий.")},
    {QStringLiteral("Средне загроможденное пространство: отдельно стоящие технологические установки,"),
     QStringLiteral("резервуарный парк.")},
    {QStringLiteral("Слабо загроможденное и свободное пространство.")},
};

// Plain UTF-8 literals, so PrepareForMode turns them into text with fromUtf8; reading them as
// Latin-1 would garble the Cyrillic.
const char* const Numerals[4] = {
    "I класс загроможденности окружающего пространства",
    "II класс загроможденности окружающего пространства",
    "III класс загроможденности окружающего пространства",
    "IV класс загроможденности окружающего пространства",
};

}   // namespace

TSelectorPlaseWnd::TSelectorPlaseWnd(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("SelectorPlaseWnd"));
    setWindowTitle(QStringLiteral("Вид окружающей территории"));
    auto* column = new QVBoxLayout(this);
    auto* items = new QGridLayout;
    RadioGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Radios[i] = new QRadioButton(this);
        RadioGroup->addButton(Radios[i], i);
        Memos[i] = new QPlainTextEdit(this);
        Memos[i]->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        Memos[i]->setReadOnly(true);
        Memos[i]->setFixedHeight(64);
        Memos[i]->setMinimumWidth(560);
        // Mouse presses over a scroll area arrive at its viewport, not at the QPlainTextEdit
        // itself, so both the filter and the tag with the class index sit on the viewport.
        Memos[i]->viewport()->installEventFilter(this);
        Memos[i]->viewport()->setProperty("memoTag", i);
        items->addWidget(Radios[i], i, 0, Qt::AlignTop);
        items->addWidget(Memos[i], i, 1);
    }
    column->addLayout(items);
    // Moving the choice from class 1 to class 3 emits the signal for both buttons, (1, false) and
    // (3, true); the test on checked lets the newly chosen one alone set Result.
    connect(RadioGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Result = id;
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const char* captions[] = {"Ок", "Отмена", "Помощь"};
    for (int tag = 0; tag < 3; ++tag) {
        auto* button = new QPushButton(QString::fromUtf8(captions[tag]), this);
        connect(button, &QPushButton::clicked, this, [this, tag] { ActExecute(tag); });
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    setFixedSize(sizeHint());
}

void TSelectorPlaseWnd::PrepareForMode(int mode)
{
    for (int i = 0; i < 4; ++i) {
        Memos[i]->clear();
        if (mode == 0)
            Memos[i]->setPlainText(Descriptions[i].join(QLatin1Char('\n')));
        else if (mode == 1)
            Memos[i]->setPlainText(QString::fromUtf8(Numerals[i]));
    }
}

// Out-of-range indexes are pulled to the nearest end: 7 selects 3 and -2 selects 0. Result is set
// here as well, because a button that is checked already emits no toggle.
void TSelectorPlaseWnd::SetItemIndex(int index)
{
    Radios[qBound(0, index, 3)]->setChecked(true);
    Result = ItemIndex();
}

int TSelectorPlaseWnd::ItemIndex() const
{
    return RadioGroup->checkedId();
}

void TSelectorPlaseWnd::ActExecute(int tag)
{
    switch (tag) {
    case 0:
        Result = ItemIndex();
        accept();
        break;
    case 1:
        Result = -1;
        reject();
        break;
    default:
        // Help leaves both the window and Result as they are, unlike the two cases above, which
        // end the modal loop.
        OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("RD0340901.htm#t01"));
        break;
    }
}

void TSelectorPlaseWnd::MemoClick(int tag)
{
    SetItemIndex(tag);
}

bool TSelectorPlaseWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->property("memoTag").isValid())
        MemoClick(watched->property("memoTag").toInt());
    // The press is passed on rather than swallowed, so the memo still reacts to the mouse, for
    // instance to select its text.
    return TVestraForm::eventFilter(watched, event);
}

int SelectTerritoryType(int current, int mode, QWidget* parent)
{
    TSelectorPlaseWnd window(parent);
    window.PrepareForMode(mode);
    window.SetItemIndex(current < 0 ? 0 : current);
    window.exec();
    return window.Result;
}

}   // namespace heldra

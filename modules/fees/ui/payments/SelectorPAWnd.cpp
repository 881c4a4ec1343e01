/*
 * The dialog edits the module's SelectorRec in a modal round trip: ShowPaymentSelection loads the
 * record into the controls with Preset, and Confirm writes Values back before accepting, so any
 * other way of closing leaves the record as it was. The kind decides only which controls are
 * visible; hidden ones are still filled by Preset and read by Values. The Pick methods put a code
 * or a category chosen elsewhere into the controls, and SaveDefault stores the current controls
 * without touching SelectorRec or closing the window.
 */
#include "modules/fees/ui/payments/SelectorPAWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/FTypeWnd.h"
#include "modules/fees/ui/payments/PaymentHelp.h"
#include "modules/fees/ui/payments/PaymentPickers.h"
#include "modules/fees/ui/payments/NamedWidget.h"

#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace feecalc {

namespace {

// Stands in KBK and OKATO for a ticked "пустое" box, which keeps that choice apart from the empty
// text of a field nobody filled.
const QString NoValue = QStringLiteral("-1");
// Both are item indexes of QuarterBox and at the same time values of the record's Quarter: 0 is
// "неважно", 1 to 4 are the quarters and 5 is "год".
constexpr int QuarterAny = 0, QuarterYear = 5;

QToolButton* EllipsisButton(QWidget* parent, const char* name, const QString& hint = {})
{
    auto* button = Named(new QToolButton(parent), name);
    button->setText(QStringLiteral("..."));
    button->setToolTip(hint);
    return button;
}

// "пустое" clears and disables its field; unticked it enables it again.
void TieEmptyBox(QCheckBox* box, QLineEdit* edit, QToolButton* button)
{
    // The signal comes only when the tick changes, which works because box and field start out
    // unticked and enabled. Unticking does not bring back the text that ticking cleared.
    QObject::connect(box, &QCheckBox::toggled, edit, [edit, button](bool empty) {
        if (empty)
            edit->clear();
        edit->setEnabled(!empty);
        button->setEnabled(!empty);
    });
}

}   // namespace

// Controls are created for every kind and hidden at the end, so Preset and Values need no checks
// for missing widgets.
TSelectorPAWnd::TSelectorPAWnd(QWidget* owner, int kind) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SelectorPAWnd"));
    setWindowTitle(QStringLiteral("Условия отбора"));
    auto* layout = new QGridLayout(this);
    int row = 0;
    // Fills one grid row, with the caption in column 0, the field in 1 and the extras in 2 and 3,
    // then moves the shared row counter on. The caption is returned so that it can be hidden
    // together with its field.
    const auto line = [&](const QString& label, QWidget* field, QWidget* extra1 = nullptr, QWidget* extra2 = nullptr) {
        auto* caption = new QLabel(label, this);
        layout->addWidget(caption, row, 0);
        layout->addWidget(field, row, 1);
        if (extra1)
            layout->addWidget(extra1, row, 2);
        if (extra2)
            layout->addWidget(extra2, row, 3);
        ++row;
        return caption;
    };
    INNEdit = Named(new QLineEdit(this), "INNEdit");
    line(QStringLiteral("ИНН:"), INNEdit);
    KPPEdit = Named(new QLineEdit(this), "KPPEdit");
    line(QStringLiteral("КПП:"), KPPEdit);
    KBKEdit = Named(new QLineEdit(this), "KBKEdit");
    KBKEmptyBox = Named(new QCheckBox(QStringLiteral("пустое"), this), "KBKEmptyBox");
    KBKButton = EllipsisButton(this, "KBKButton", QStringLiteral("Выбор КБК"));
    line(QStringLiteral("КБК:"), KBKEdit, KBKEmptyBox, KBKButton);
    OrderEdit = Named(new QLineEdit(this), "OrderEdit");
    line(QStringLiteral("№ п/п:"), OrderEdit);
    FileEdit = Named(new QLineEdit(this), "FileEdit");
    line(QStringLiteral("Файл:"), FileEdit);
    OKATOEdit = Named(new QLineEdit(this), "OKATOEdit");
    OKATOEmptyBox = Named(new QCheckBox(QStringLiteral("пустое"), this), "OKATOEmptyBox");
    OKATOButton = EllipsisButton(this, "OKATOButton");
    line(QStringLiteral("ОКАТО/ОКТМО:"), OKATOEdit, OKATOEmptyBox, OKATOButton);
    OKATOMenu = Named(new QMenu(this), "OKATOMenu");
    // The two menu actions differ only in the flag: both pick a territory from the same
    // classifier, and true swaps its code for the OKTMO.
    connect(OKATOMenu->addAction(QStringLiteral("Код по ОКАТО")), &QAction::triggered, this,
            ShowingErrors(this, [this] { PickOkato(false); }));
    connect(OKATOMenu->addAction(QStringLiteral("Код по ОКТМО")), &QAction::triggered, this,
            ShowingErrors(this, [this] { PickOkato(true); }));
    CategoryEdit = Named(new QLineEdit(this), "CategoryEdit");
    CategoryEdit->setReadOnly(true);
    CategoryButton = EllipsisButton(this, "CategoryButton", QStringLiteral("Выбрать категорию плательщика"));
    QLabel* categoryLabel = line(QStringLiteral("Категория плательщиков:"), CategoryEdit, CategoryButton);
    AllButCategoryBox = Named(new QCheckBox(QStringLiteral("Все, кроме выбранной категории"), this), "AllButCategoryBox");
    // Boxes without a caption bypass the line helper, so they have to advance the row themselves
    // or the next control would land on top of them.
    layout->addWidget(AllButCategoryBox, row++, 1, 1, 3);
    QuarterBox = Named(new QComboBox(this), "QuarterBox");
    // The item's position is what goes into the record, so the order must agree with QuarterAny
    // and QuarterYear.
    QuarterBox->addItems({QStringLiteral("неважно"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4"), QStringLiteral("год")});
    auto* quarterTail = new QLabel(QStringLiteral("квартал (год)"), this);
    QLabel* quarterLabel = line(QStringLiteral("Платеж за:"), QuarterBox, quarterTail);
    NoticesBox = Named(new QComboBox(this), "NoticesBox");
    // Here too the position is the stored value, 0 to 4; inserting an item in the middle would
    // change the meaning of saved selections.
    NoticesBox->addItems({QStringLiteral("выгруженные"), QStringLiteral("не выгруженные"), QStringLiteral("все"),
                          QStringLiteral("с номерами уведомлений >1295"), QStringLiteral("без номеров уведомлений")});
    QLabel* noticesLabel = line(QStringLiteral("Уведомления:"), NoticesBox);
    NotListedBox = Named(new QCheckBox(QStringLiteral("Плательщик отсутствует в списке"), this), "NotListedBox");
    layout->addWidget(NotListedBox, row++, 1, 1, 3);

    auto* buttons = new QHBoxLayout;
    OkButton = Named(new QPushButton(QStringLiteral("Ok"), this), "OkButton");
    OkButton->setDefault(true);
    CancelButton = Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    SaveButton = Named(new QPushButton(QStringLiteral("Сохранить"), this), "SaveButton");
    HelpButton = Named(new QPushButton(QStringLiteral("Помощь"), this), "HelpButton");
    for (QPushButton* button : {SaveButton, OkButton, CancelButton, HelpButton})
        buttons->addWidget(button);
    layout->addLayout(buttons, row, 0, 1, 4);

    // Kind 0 alone offers the "not in the list" box and kind 1 alone the notices. Category and
    // quarter are missing only for kind 3, which therefore shows none of these three groups.
    NotListedBox->setVisible(kind == 0);
    for (QWidget* notices : std::initializer_list<QWidget*>{NoticesBox, noticesLabel})
        notices->setVisible(kind == 1);
    for (QWidget* category : std::initializer_list<QWidget*>{CategoryEdit, CategoryButton, categoryLabel,
                                                             AllButCategoryBox, QuarterBox, quarterTail, quarterLabel})
        category->setVisible(kind != 3);

    // Must be connected before Preset runs, because Preset relies on the tick to clear and disable
    // the field.
    TieEmptyBox(KBKEmptyBox, KBKEdit, KBKButton);
    TieEmptyBox(OKATOEmptyBox, OKATOEdit, OKATOButton);
    connect(KBKButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickKbk(); }));
    // The popup call returns at once; the choice arrives later through the actions' triggered
    // signals. The menu opens at the button's lower left corner.
    connect(OKATOButton, &QToolButton::clicked, this,
            [this] { OKATOMenu->popup(OKATOButton->mapToGlobal(QPoint(0, OKATOButton->height()))); });
    connect(CategoryButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickCategory(); }));
    connect(OkButton, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(SaveButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { SaveDefault(); }));
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowPaymentHelp(QStringLiteral("p080.htm#b05")); });
}

void TSelectorPAWnd::Preset(const TSelectorRec& record)
{
    // An index outside the list leaves the box with no selection: 4 is kept, while 5 becomes -1,
    // and Values then hands -1 back.
    NoticesBox->setCurrentIndex(record.Notices >= 0 && record.Notices < NoticesBox->count() ? record.Notices : -1);
    INNEdit->setText(record.INN);
    KPPEdit->setText(record.KPP);
    FileEdit->setText(record.FileName);
    // The tick is set before the text, so that "-1" clears and disables the field and is never
    // shown as a code. Any other value first unticks the box, which enables the field again.
    KBKEmptyBox->setChecked(record.KBK == NoValue);
    if (record.KBK != NoValue)
        KBKEdit->setText(record.KBK);
    OKATOEmptyBox->setChecked(record.OKATO == NoValue);
    if (record.OKATO != NoValue)
        OKATOEdit->setText(record.OKATO);
    AllButCategoryBox->setChecked(record.AllButCategory);
    NotListedBox->setChecked(record.PayerNotListed);
    // Anything outside 1 to 5 falls back to "неважно": 5 selects "год", 6 selects item 0.
    QuarterBox->setCurrentIndex(record.Quarter >= 1 && record.Quarter <= QuarterYear ? record.Quarter : QuarterAny);
    SetCategory(record.Category);
    // An order number confirmed earlier is dropped here, so unless it is typed again "Ok" stores
    // an empty one.
    OrderEdit->clear();
}

// Takes the texts as typed, without trimming or checking them. Confirm and SaveDefault both go
// through here, so what is used and what is saved follow the same rules.
TSelectorRec TSelectorPAWnd::Values() const
{
    TSelectorRec values;
    values.INN = INNEdit->text();
    values.KPP = KPPEdit->text();
    values.OrderNumber = OrderEdit->text();
    values.FileName = FileEdit->text();
    values.KBK = KBKEmptyBox->isChecked() ? NoValue : KBKEdit->text();
    values.OKATO = OKATOEmptyBox->isChecked() ? NoValue : OKATOEdit->text();
    values.Notices = NoticesBox->currentIndex();
    // Comes from the member and not from CategoryEdit, which shows only the category's name.
    values.Category = ChosenCategory;
    values.AllButCategory = AllButCategoryBox->isChecked();
    values.PayerNotListed = NotListedBox->isChecked();
    // A combo box without a selection reports -1, which becomes 0, "неважно".
    values.Quarter = qMax(0, QuarterBox->currentIndex());
    return values;
}

void TSelectorPAWnd::PickKbk()
{
    // An empty answer means that nothing was picked and keeps the code already in the field.
    const QString kbk = PickKbkCode();
    if (!kbk.isEmpty())
        KBKEdit->setText(kbk);
}

void TSelectorPAWnd::PickOkato(bool oktmo)
{
    const QString code = PickFromClassifier(QStringLiteral("klokato"));
    // Closed before the check, so that the classifier is also closed when nothing was picked.
    CloseClassifier();
    if (code.isEmpty())
        return;
    // The picked code is the KOD key of KLOKATO. It goes into the field as it is, or serves to
    // look up the OKTMO of the same row, which is trimmed before it is shown.
    OKATOEdit->setText(oktmo ? DM->QueryFirstValue(QStringLiteral("select OKTMO from KLOKATO where KOD = :KOD"), {code})
                                   .trimmed()
                             : code);
}

void TSelectorPAWnd::PickCategory()
{
    const int chosen = SelectPayerCategory(ChosenCategory, false);
    // Only -1 leaves the category alone; 0 is passed on and clears it.
    if (chosen != -1)
        SetCategory(chosen);
}

// The one place that changes the category, which keeps the number and the displayed name in step.
// Category 0 means none and needs no query.
void TSelectorPAWnd::SetCategory(int category)
{
    ChosenCategory = category;
    CategoryEdit->setText(category == 0 ? QString()
                                        : DM->QueryFirstValue(QStringLiteral("select NAME from PAYMENT_KIND where ID = :ID"),
                                                              {category}));
}

void TSelectorPAWnd::SaveDefault()
{
    // The saved text is built from the controls at this moment, so edits not yet confirmed with
    // "Ok" are included.
    if (AskYes(this, QStringLiteral("Сохранить текущую настройку отбора для дальнейшего использования по умолчанию?")))
        SavePaymentSelectionDefault(PaymentSelectionDefaultText(Values()));
}

void TSelectorPAWnd::Confirm()
{
    // Stored before accept, so that whoever reacts to the closing already finds the new selection
    // in the record.
    SelectorRec = Values();
    accept();
}

bool ShowPaymentSelection(int kind)
{
    // The window lives only for this call. Esc and the close box end in a rejected result, just
    // like "Отмена".
    TSelectorPAWnd window(nullptr, kind);
    window.Preset(SelectorRec);
    return window.exec() == QDialog::Accepted;
}

}   // namespace feecalc

/*
 * Builds a modal-style dialog that turns typed codes, a name and the state chosen for each of
 * three orders into a bound condition for a register query. Filter() takes a snapshot of the
 * widgets, Accept() passes it to BuildRegisterFilter and keeps the result in condition_, and the
 * caller reads that through Condition() after the dialog closes. Each showing empties condition_
 * first, so leaving by any way other than Accept() yields no condition. The widgets themselves
 * keep their values between showings until Clear() resets them.
 */
#include "modules/impact/ui/ImpactregFilt.h"

#include "modules/impact/ui/ImpactWidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

QDateEdit* NewDateEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QDateEdit(parent), name);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

QComboBox* StateList(QWidget* parent, const char* name)
{
    auto* list = Named(new QComboBox(parent), name);
    // The row order must match TRegisterFilter::TState: Filter() casts the row index straight to
    // that enum, and AddOrderRow compares it with Registered.
    list->addItems({QStringLiteral("все"), QStringLiteral("зарегистированные"), QStringLiteral("не зарегистированные")});
    return list;
}

// "по приказу № N" with its list and, when given, the period shown only for the registered ones.
void AddOrderRow(QFormLayout* form, const QString& caption, QComboBox* list, QDateEdit* from, QDateEdit* to)
{
    auto* row = new QHBoxLayout;
    row->addWidget(list);
    if (from) {
        auto* since = new QLabel(QStringLiteral("за период с"));
        auto* till = new QLabel(QStringLiteral("по"));
        for (QWidget* widget : std::initializer_list<QWidget*>{since, from, till, to})
            row->addWidget(widget);
        // Captures the pointers by value, because the lambda runs long after this function has
        // returned.
        const auto follow = [=](int index) {
            for (QWidget* widget : std::initializer_list<QWidget*>{since, from, till, to})
                widget->setVisible(index == TRegisterFilter::Registered);
        };
        QObject::connect(list, &QComboBox::currentIndexChanged, list, follow);
        // The signal fires only on a change, so the starting state is applied by hand. A freshly
        // filled list stands at row 0, "все", which hides the period.
        follow(list->currentIndex());
    }
    row->addStretch();
    form->addRow(caption, row);
}

}   // namespace

TFImpactregFilt::TFImpactregFilt(QWidget* parent)
    : QDialog(parent),
      CodeEdit(Named(new QLineEdit(this), "CodeEdit")),
      InnEdit(Named(new QLineEdit(this), "InnEdit")),
      OgrnEdit(Named(new QLineEdit(this), "OgrnEdit")),
      OkpoEdit(Named(new QLineEdit(this), "OkpoEdit")),
      OkvedEdit(Named(new QLineEdit(this), "OkvedEdit")),
      NameEdit(Named(new QLineEdit(this), "NameEdit")),
      List867(StateList(this, "List867")),
      List545(StateList(this, "List545")),
      List863(StateList(this, "List863")),
      From867(NewDateEdit(this, "From867")),
      To867(NewDateEdit(this, "To867")),
      From545(NewDateEdit(this, "From545")),
      To545(NewDateEdit(this, "To545")),
      AcceptButton(Named(new QPushButton(QStringLiteral("Принять"), this), "AcceptButton")),
      CancelButton(Named(new QPushButton(QStringLiteral("Отменить"), this), "CancelButton")),
      ClearButton(Named(new QPushButton(QStringLiteral("Очистить"), this), "ClearButton"))
{
    setObjectName(QStringLiteral("FImpactregFilt"));
    setWindowTitle(QStringLiteral("Укажите фильтр"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Код природопользователя"), CodeEdit);
    form->addRow(QStringLiteral("ИНН"), InnEdit);
    form->addRow(QStringLiteral("ОГРН"), OgrnEdit);
    form->addRow(QStringLiteral("ОКПО"), OkpoEdit);
    form->addRow(QStringLiteral("ОКВЭД"), OkvedEdit);
    form->addRow(QStringLiteral("Краткое наименование"), NameEdit);
    AddOrderRow(form, QStringLiteral("по приказу № 867"), List867, From867, To867);
    AddOrderRow(form, QStringLiteral("по приказу № 545"), List545, From545, To545);
    // This order has no period: the null dates make AddOrderRow leave out the labels, the editors
    // and the signal connection.
    AddOrderRow(form, QStringLiteral("по приказу № 863"), List863, nullptr, nullptr);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {AcceptButton, CancelButton, ClearButton})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    // The period labels were created without a parent; they become children of the dialog here,
    // when the form joins its layout.
    layout->addLayout(form);
    layout->addLayout(buttons);
    Clear();
    connect(AcceptButton, &QPushButton::clicked, this, &TFImpactregFilt::Accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClearButton, &QPushButton::clicked, this, &TFImpactregFilt::Clear);
}

void TFImpactregFilt::showEvent(QShowEvent* event)
{
    // Drops the previous result, so that after a cancel the caller does not get the condition of
    // an earlier acceptance.
    condition_ = {};
    QDialog::showEvent(event);
}

TRegisterFilter TFImpactregFilt::Filter() const
{
    TRegisterFilter f;
    f.Code = CodeEdit->text();
    f.Inn = InnEdit->text();
    f.Ogrn = OgrnEdit->text();
    f.Okpo = OkpoEdit->text();
    f.Okved = OkvedEdit->text();
    f.Name = NameEdit->text();
    f.State867 = static_cast<TRegisterFilter::TState>(List867->currentIndex());
    f.State545 = static_cast<TRegisterFilter::TState>(List545->currentIndex());
    f.State863 = static_cast<TRegisterFilter::TState>(List863->currentIndex());
    // The dates are copied whatever the state, even while their editors are hidden, so they mean
    // something only together with State867 and State545.
    f.From867 = From867->date();
    f.To867 = To867->date();
    f.From545 = From545->date();
    f.To545 = To545->date();
    return f;
}

void TFImpactregFilt::Accept()
{
    // Must precede accept(), which closes the dialog and emits accepted(): a handler reading
    // Condition() then already finds the new value.
    condition_ = BuildRegisterFilter(Filter());
    accept();
}

// Resets only the widgets; the dialog stays open and condition_ is untouched until Accept().
void TFImpactregFilt::Clear()
{
    for (QLineEdit* edit : {CodeEdit, InnEdit, OgrnEdit, OkpoEdit, OkvedEdit, NameEdit})
        edit->clear();
    for (QComboBox* list : {List867, List545, List863})
        list->setCurrentIndex(TRegisterFilter::All);
    for (QDateEdit* from : {From867, From545})
        from->setDate(QDate(1980, 1, 1));
    // Today is read at the moment of the call, so a dialog reused on a later day keeps the older
    // end date until it is cleared again.
    for (QDateEdit* to : {To867, To545})
        to->setDate(QDate::currentDate());
}

}   // namespace impactreg

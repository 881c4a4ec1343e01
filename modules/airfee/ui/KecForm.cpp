/*
 * Edits the factors of one dataset row and keeps the row's resulting coefficient in step with
 * them. The edits are bound to the row through a data source the form owns, and each change,
 * whether typed, ticked or picked from the factor list, ends in Calculate. The constructor fixes
 * two choices for the life of the form: the set of fields (stationary or mobile) and, by year,
 * which factors are visible. The row is put into editing but never posted here, so saving is left
 * to the caller.
 */
#include "modules/airfee/ui/KecForm.h"

#include "modules/airfee/core/FeeRules.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/LookupList.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace emissionfee {

namespace {

// The first year of the short form: 2015 still shows the first two factors, 2016 shows the third
// one alone with its own text.
constexpr int FirstYearOfNewFactors = 2016;

// Keeps an empty field apart from a stored 0, which AsFloat alone would not do.
TOptional FieldValue(TField* field)
{
    return field->IsNull() ? std::nullopt : TOptional(field->AsFloat());
}

// Runs Done when the watched window hides (the factor list closes).
class THideWatch : public QObject
{
public:
    THideWatch(QObject* parent, std::function<void()> done) : QObject(parent), done_(std::move(done)) {}

protected:
    // Passing the event on to the base class, which does not consume it, lets the watched window
    // hide as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            done_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> done_;
};

}   // namespace

// The mobile set replaces the result, second and third fields, while KEC1 is common to both sets.
// The row must outlive the form, which keeps a plain pointer to it.
TKecForm::TKecForm(QWidget* owner, TDataSet* row, bool mobile, int year)
    : TVestraForm(owner), row_(row), source_(new TDataSource(row)),
      result_(mobile ? QStringLiteral("KECP") : QStringLiteral("KEC")),
      second_(mobile ? QStringLiteral("KECP2") : QStringLiteral("KEC2")),
      third_(mobile ? QStringLiteral("KECP3") : QStringLiteral("KEC3"))
{
    setObjectName(QStringLiteral("KecForm"));
    setWindowTitle(QStringLiteral("Повышающий коэффициент"));
    // Closing frees the form, so it has to be created with new and its pointer must not be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    const bool before2016 = year < FirstYearOfNewFactors;
    auto* layout = new QVBoxLayout(this);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* factors = new QGridLayout(Panel1);
    auto* first = new QLabel(QStringLiteral("Коэффициент учитывающий экологический фактор (Кэф)"), Panel1);
    first->setWordWrap(true);
    factors->addWidget(first, 0, 0, 1, 2);
    Kec1Edit = BoundEdit(Panel1, source_, QStringLiteral("KEC1"), false, 80);
    Kec1Edit->setObjectName(QStringLiteral("Kec1Edit"));
    factors->addWidget(Kec1Edit, 0, 2);
    SelectButton = new QPushButton(QStringLiteral("Выбор коэффициента"), Panel1);
    SelectButton->setObjectName(QStringLiteral("SelectButton"));
    factors->addWidget(SelectButton, 0, 3);
    Kec2Check = new QCheckBox(Panel1);
    Kec2Check->setObjectName(QStringLiteral("Kec2Check"));
    factors->addWidget(Kec2Check, 1, 0);
    auto* second = new QLabel(
        QStringLiteral("Дополнительный коэффициент при выбросе ЗВ в атмосферный воздух городов (Кг)"), Panel1);
    second->setWordWrap(true);
    factors->addWidget(second, 1, 1);
    Kec2Edit = BoundEdit(Panel1, source_, second_, false, 80);
    Kec2Edit->setObjectName(QStringLiteral("Kec2Edit"));
    factors->addWidget(Kec2Edit, 1, 2);
    layout->addWidget(Panel1);

    auto* thirdRow = new QHBoxLayout;
    Kec3Check = new QCheckBox(this);
    Kec3Check->setObjectName(QStringLiteral("Kec3Check"));
    thirdRow->addWidget(Kec3Check);
    Kec3Label = new QLabel(
        QStringLiteral("Коэффициент для особо охраняемых природных территорий, лечебно оздоровительных местностей и "
                       "курортов, а также для районов Крайнего Севера и приравненых к ним местностей, Байкальской "
                       "природной территории и зон экологического бедствия (Кот)"),
        this);
    Kec3Label2016 = new QLabel(QStringLiteral("Коэффициент для территорий, водных объектов или их частей, подлежащих "
                                              "особой охране в сооствет- ствии с законодательством Российской Федерации "),
                               this);
    for (QLabel* label : {Kec3Label, Kec3Label2016}) {
        label->setWordWrap(true);
        thirdRow->addWidget(label, 1);
    }
    Kec3Edit = BoundEdit(this, source_, third_, false, 80);
    Kec3Edit->setObjectName(QStringLiteral("Kec3Edit"));
    thirdRow->addWidget(Kec3Edit);
    layout->addLayout(thirdRow);

    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(QStringLiteral("Повышающий коэффициент"), this), 1);
    ResultEdit = BoundEdit(this, source_, result_, true, 80);
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    resultRow->addWidget(ResultEdit);
    layout->addLayout(resultRow);
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    layout->addWidget(CloseButton, 0, Qt::AlignRight);

    Panel1->setVisible(before2016);
    Kec3Label->setVisible(before2016);
    Kec3Label2016->setVisible(!before2016);
    // The row has no field for the ticks; they are derived from the values, so an empty or zero
    // factor opens unticked and its edit disabled.
    Kec3Check->setChecked(FieldValue(row_->FieldByName(third_)).value_or(0) > 0);
    Kec3Edit->setEnabled(Kec3Check->isChecked());
    // From 2016 on the box is hidden and stays unticked, so a second factor left in the row goes
    // into the calculation as not applied.
    Kec2Check->setChecked(before2016 && FieldValue(row_->FieldByName(second_)).value_or(0) > 0);
    Kec2Edit->setEnabled(Kec2Check->isChecked());
    SelectButton->setEnabled(!ReadOnlyMode);

    factorList_ = MakeLookupList(this, source_, QStringLiteral("select kf, name from sprkec order by id"),
                                 QStringLiteral("KEC1,KF"), QStringLiteral("\"Экономические районы РФ\",\"Коэффициент\""),
                                 QStringLiteral("NAME;KF"));
    // A pick from the list does not make the edit emit editingFinished, so the hiding of the
    // list's window is taken as the moment to recalculate.
    factorList_->parentWidget()->installEventFilter(new THideWatch(this, [this] { Calculate(); }));

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(SelectButton, &QPushButton::clicked, this, guarded([this] {
                auto* data = static_cast<TkvIBDataSet*>(factorList_->DataSource()->DataSet());
                // The factor list is queried on first use and stays open for later clicks.
                if (!data->Active())
                    data->Open();
                // The row must be in editing before the list can write the chosen factor into
                // KEC1.
                row_->Edit();
                factorList_->DropDown(Kec1Edit, row_->FieldByName(QStringLiteral("KEC1")), QString());
            }));
    for (TDBEdit* edit : {Kec1Edit, Kec2Edit, Kec3Edit})
        connect(edit, &QLineEdit::editingFinished, this, guarded([this] { Calculate(); }));
    // The clicked signal comes from the user only, not from setChecked, so setting a box in code
    // never overwrites a factor.
    connect(Kec2Check, &QCheckBox::clicked, this, guarded([this] { SecondBoxClicked(); }));
    connect(Kec3Check, &QCheckBox::clicked, this, guarded([this] { ThirdBoxClicked(); }));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    adjustSize();
    // Brings the result in line with the factors at once, which also means the row is already in
    // editing when the form appears.
    Calculate();
}

TKecForm::~TKecForm()
{
    // The edits are child widgets and are destroyed later, by the base class, so they must let go
    // of the source before it is deleted.
    for (TDBEdit* edit : {Kec1Edit, Kec2Edit, Kec3Edit, ResultEdit})
        edit->SetDataSource(nullptr);
    delete source_;
}

void TKecForm::Calculate()
{
    // Moves text still held by the edits into the row first; otherwise the result would be built
    // from the previous values.
    for (TDBEdit* edit : {Kec1Edit, Kec2Edit, Kec3Edit})
        edit->UpdateRecord();
    if (row_->State() != dsEdit && row_->State() != dsInsert)
        row_->Edit();
    TField* first = row_->FieldByName(QStringLiteral("KEC1"));
    // An empty or zero first factor is stored as 1, so the row itself changes and not just the
    // result.
    if (FieldValue(first).value_or(0) == 0)
        first->SetAsFloat(1);
    row_->FieldByName(result_)->SetAsFloat(IncreasingCoefficientOf(
        FieldValue(first), Kec2Check->isChecked(), FieldValue(row_->FieldByName(second_)), Kec3Check->isChecked(),
        FieldValue(row_->FieldByName(third_))));
}

void TKecForm::SecondBoxClicked()
{
    if (row_->State() != dsEdit && row_->State() != dsInsert)
        row_->Edit();
    TField* second = row_->FieldByName(second_);
    // Unticking erases the factor. Ticking offers 1.2 only where there is no positive value: a
    // stored 1.1 is kept, an empty field or 0 becomes 1.2.
    if (!Kec2Check->isChecked())
        second->Clear();
    else if (FieldValue(second).value_or(0) <= 0)
        second->SetAsFloat(1.2);
    Kec2Edit->setEnabled(Kec2Check->isChecked());
    Calculate();
}

void TKecForm::ThirdBoxClicked()
{
    if (row_->State() != dsEdit && row_->State() != dsInsert)
        row_->Edit();
    TField* third = row_->FieldByName(third_);
    // Unlike the second factor, ticking writes 2 whatever was stored; the edit is then enabled, so
    // another value can be typed over it.
    if (Kec3Check->isChecked())
        third->SetAsFloat(2);
    else
        third->Clear();
    Kec3Edit->setEnabled(Kec3Check->isChecked());
    Calculate();
}

}   // namespace emissionfee

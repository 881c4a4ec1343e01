/*
 * Shows a window whose fields become an SQL condition for a list of enterprises held in the
 * caller's data set. BuildCondition turns the fields into text plus named values, and BuildSelect
 * and BuildCount wrap that condition into a list statement and a count. Apply opens the list
 * through OpenBound and then has Count update the label. The buttons reach their handlers by name
 * through CallHandler, the same way other code can trigger them.
 */
#include "shared/nav/filtr.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBTransaction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The conditions refer to B0002 by the alias b, so a template passed in by a caller has to use the
// same alias.
const QString DefaultTemplate = QStringLiteral(
    "select distinct b.KOD KODP, b.SNAZ NAIP, b.OWNERID NGDU from B0002 b left join SPISOKKR s on s.KODP = b.KOD "
    "where %s order by 1");

QLineEdit* AddEdit(QWidget* parent, QFormLayout* form, const char* name, const QString& caption)
{
    auto* edit = new QLineEdit(parent);
    // The object name is more than a label: BuildCondition forms the parameter name from it, such
    // as F_InnEdit for InnEdit.
    edit->setObjectName(QString::fromLatin1(name));
    form->addRow(caption, edit);
    return edit;
}

}   // namespace

void OpenBound(TkvIBDataSet& dataSet, const TBoundCondition& statement)
{
    // Closed before its statement is replaced, since the data set may still be open from the
    // previous filter.
    dataSet.Close();
    dataSet.SelectSQL().SetText(statement.Text);
    // Values whose parameter the statement lacks are passed over, which a template without a place
    // for the condition relies on.
    for (const auto& [name, value] : statement.Values)
        if (TParam* param = dataSet.Params().FindParam(name))
            param->SetValue(value);
    if (dataSet.Transaction())
        dataSet.Transaction()->EnsureStarted();
    dataSet.Open();
}

TFiltrForm::TFiltrForm(QWidget* owner, const QString& selectTemplate, TkvIBDataSet* dataSet)
    : QWidget(owner, Qt::Window), template_(selectTemplate.isEmpty() ? DefaultTemplate : selectTemplate),
      dataSet_(dataSet)
{
    setObjectName(QStringLiteral("FiltrForm"));
    setWindowTitle(QStringLiteral("Выборка природопользователей"));
    SetControlTag(this, KeepHiddenTag);
    resize(600, 480);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("FiltrPanel"));
    auto* form = new QFormLayout(panel);
    CodeEdit = AddEdit(panel, form, "CodeEdit", QStringLiteral("Код природопользователя"));
    InnEdit = AddEdit(panel, form, "InnEdit", QStringLiteral("ИНН"));
    OGRNEdit = AddEdit(panel, form, "OGRNEdit", QStringLiteral("ОГРН"));
    OKPOEdit = AddEdit(panel, form, "OKPOEdit", QStringLiteral("ОКПО"));
    OkvedEdit = AddEdit(panel, form, "OkvedEdit", QStringLiteral("ОКВЭД"));
    NameEdit = AddEdit(panel, form, "NameEdit", QStringLiteral("Краткое наименование"));
    StatusBox = new QComboBox(panel);
    StatusBox->setObjectName(QStringLiteral("StatusBox"));
    StatusBox->addItems({QStringLiteral("Все предприятия"), QStringLiteral("Только федеральные"),
                         QStringLiteral("Только субъектовые")});
    // No choice has the same effect as the first entry: neither adds a condition on the level.
    StatusBox->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Уровень"), StatusBox);
    HideBox = new QComboBox(panel);
    HideBox->setObjectName(QStringLiteral("HideBox"));
    HideBox->addItems({QStringLiteral("Не показывать скрытых"), QStringLiteral("Только скрытые"),
                       QStringLiteral("Показывать всех")});
    HideBox->setCurrentIndex(2);
    // While hidden, this box has no influence on the condition, whatever its index.
    HideBox->setVisible(false);
    form->addRow(HideBox);
    OkButton = new QPushButton(QStringLiteral("Применить"), panel);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    ClearButton = new QPushButton(QStringLiteral("Очистить"), panel);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    form->addRow(OkButton, ClearButton);
    layout->addWidget(panel);

    // Created without a parent, so the destructor has to delete it.
    DataSource = new TDataSource(dataSet_);
    KVGrid1 = new TKVGrid(this);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    TColumn* code = KVGrid1->Columns().Add(QStringLiteral("KODP"));
    code->SetTitle(QStringLiteral("Код"));
    code->SetWidth(117);
    TColumn* name = KVGrid1->Columns().Add(QStringLiteral("NAIP"));
    name->SetTitle(QStringLiteral("Наименование"));
    name->SetWidth(445);
    KVGrid1->SetDataSource(DataSource);
    layout->addWidget(KVGrid1, 1);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("StatusBar"));
    layout->addWidget(CountLabel);

    // The handler name is the object name plus Click, so OkButton leads to OkButtonClick. Renaming
    // a button without changing the table in handlers() would leave it without effect.
    for (QPushButton* button : {OkButton, ClearButton})
        connect(button, &QPushButton::clicked, this, [this, button] { CallHandler(button->objectName() + QStringLiteral("Click")); });
}

TFiltrForm::~TFiltrForm()
{
    // The grid is a child widget and outlives this destructor body, so it must let go of the data
    // source before that is deleted.
    KVGrid1->SetDataSource(nullptr);
    delete DataSource;
}

const std::map<QString, TFiltrForm::THandler>& TFiltrForm::handlers()
{
    static const std::map<QString, THandler> table{
        {QStringLiteral("OkButtonClick"), &TFiltrForm::OkButtonClick},
        {QStringLiteral("ClearButtonClick"), &TFiltrForm::ClearButtonClick},
    };
    return table;
}

bool TFiltrForm::CallHandler(const QString& name)
{
    const auto handler = handlers().find(name);
    if (handler == handlers().end())
        return false;
    handler->second(*this);
    return true;
}

// With a code, the text fields are ignored and the code alone picks the enterprise or its
// subdivisions. Without one, the fields apply and only enterprises that have no owner are listed.
// The region, the level and the hidden flag count in both cases.
TBoundCondition TFiltrForm::BuildCondition(const QString& code, bool itself) const
{
    TBoundCondition condition;
    QStringList parts;
    const auto add = [&](const QString& text, const QString& name, const QVariant& value) {
        // Text and value are added together so that each placeholder has its value. Conditions
        // with fixed numbers go straight into parts.
        parts << text;
        condition.Values.emplace_back(name, value);
    };
    if (!CurRegion.isEmpty())
        add(QStringLiteral("exists (select 1 from INREGION(b.KOD, :F_REG) r where r.RESULT = 1)"), QStringLiteral("F_REG"),
            CurRegion);
    if (!code.isEmpty()) {
        add(itself ? QStringLiteral("b.KOD = :F_CODE") : QStringLiteral("b.OWNERID = :F_CODE"), QStringLiteral("F_CODE"), code);
    } else {
        const std::pair<QLineEdit*, const char*> startings[] = {
            {CodeEdit, "b.KOD"}, {InnEdit, "b.INN"}, {OGRNEdit, "b.REGR"}, {OKPOEdit, "b.OKPO"}, {OkvedEdit, "b.OKOH1"}};
        for (const auto& [edit, column] : startings) {
            // Only trailing blanks are dropped; a leading one stays part of the prefix. Entering
            // 0000 in CodeEdit gives b.KOD starting with :F_CodeEdit with the value 0000.
            QString text = edit->text();
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            if (!text.isEmpty())
                add(QStringLiteral("%1 starting with :F_%2").arg(QLatin1String(column), edit->objectName()),
                    QStringLiteral("F_") + edit->objectName(), text);
        }
        // Both sides are put in upper case, so the case typed by the user does not matter.
        if (!NameEdit->text().trimmed().isEmpty())
            add(QStringLiteral("upper(b.SNAZ) containing :F_NAME"), QStringLiteral("F_NAME"),
                NameEdit->text().trimmed().toUpper());
        parts << QStringLiteral("(b.OWNERID is null or b.OWNERID = '')");
    }
    if (StatusBox->currentIndex() == 1)
        parts << QStringLiteral("b.STATUS = 1");
    else if (StatusBox->currentIndex() == 2)
        parts << QStringLiteral("(b.STATUS = 0 or b.STATUS is null)");
    // The indexes 0 and 1 are used directly as the value of b.HIDE, so the order of the entries
    // must not change. Index 2 shows all and adds nothing. Once the box has been shown explicitly,
    // its choice counts even while the window is closed.
    if (!HideBox->isHidden() && (HideBox->currentIndex() == 0 || HideBox->currentIndex() == 1))
        parts << QStringLiteral("b.HIDE = %1").arg(HideBox->currentIndex());
    condition.Text = parts.isEmpty() ? QStringLiteral("1 = 1") : parts.join(QStringLiteral(" and "));
    return condition;
}

TBoundCondition TFiltrForm::BuildSelect(const QString& code, bool itself) const
{
    TBoundCondition select = BuildCondition(code, itself);
    const qsizetype at = template_.indexOf(QStringLiteral("%s"));
    // Only the first %s is replaced, and the 2 skips its two characters. A template without one is
    // used as it stands.
    select.Text = at < 0 ? template_ : template_.left(at) + select.Text + template_.mid(at + 2);
    return select;
}

TBoundCondition TFiltrForm::BuildCount(const QString& code) const
{
    TBoundCondition count = BuildCondition(code, false);
    // Has its own from clause and does not follow the template, so joins in a caller's template do
    // not affect the number. The distinct is needed because the join with SPISOKKR can repeat an
    // enterprise.
    count.Text = QStringLiteral("select count(distinct b.KOD) from B0002 b left join SPISOKKR s on s.KODP = b.KOD where ")
        + count.Text;
    return count;
}

int TFiltrForm::Count(const QString& code)
{
    // A separate data set on the same transaction leaves the list open and on its row while
    // counting.
    TkvIBDataSet counter(dataSet_->Database(), dataSet_->Transaction());
    OpenBound(counter, BuildCount(code));
    const int count = counter.Eof() ? 0 : counter.Fields()[0]->AsInteger();
    CountLabel->setText(QStringLiteral("  Всего записей: %1").arg(count));
    return count;
}

void TFiltrForm::Apply()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OpenBound(*dataSet_, BuildSelect(QString(), false));
    QApplication::restoreOverrideCursor();
    // An empty code makes the count use the same conditions as the list just opened.
    Count(QString());
}

void TFiltrForm::OkButtonClick()
{
    Apply();
}

void TFiltrForm::ClearButtonClick()
{
    for (QLineEdit* edit : {CodeEdit, InnEdit, OGRNEdit, OKPOEdit, OkvedEdit, NameEdit})
        edit->clear();
    // These are the starting values from the constructor, so clearing brings back the unfiltered
    // list of enterprises without an owner.
    StatusBox->setCurrentIndex(-1);
    HideBox->setCurrentIndex(2);
    Apply();
}

void TFiltrForm::closeEvent(QCloseEvent* event)
{
    // Closing leaves the entered conditions alone; the number returns with the next Count.
    CountLabel->clear();
    QWidget::closeEvent(event);
}

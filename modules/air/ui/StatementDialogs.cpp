#include "modules/air/ui/StatementDialogs.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/data/Fields.h"
#include "platform/data/Params.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TListOsnPrForm::TListOsnPrForm(QWidget* owner, const QString& templateName) : QDialog(owner), templateName_(templateName)
{
    setObjectName(QStringLiteral("ListOsnPrForm"));
    setWindowTitle(QStringLiteral("show"));
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    auto* text = new QLabel(QStringLiteral("Список предприятий - основных источников загрязнения атмосферы выброс которых превышает "), this);
    text->setWordWrap(true);
    line->addWidget(text, 1);
    ThresholdEdit = new QLineEdit(QStringLiteral("0"), this);
    ThresholdEdit->installEventFilter(this);
    line->addWidget(ThresholdEdit);
    line->addWidget(new QLabel(QStringLiteral("т/год"), this));
    layout->addLayout(line);
    auto* buttons = new QHBoxLayout;
    PrintButton = new QPushButton(QStringLiteral("Печать"), this);
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    connect(PrintButton, &QPushButton::clicked, this, &TListOsnPrForm::PrintButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

double TListOsnPrForm::Threshold()
{
    bool valid = true;
    const double threshold = ReadPollutersThreshold(ThresholdEdit->text(), &valid);
    if (!valid)
        ThresholdEdit->setText(QStringLiteral("0"));
    return threshold;
}

void TListOsnPrForm::PrintButtonClick()
{
    PrintTemplate(templateName_, nullptr, PollutersThresholdVariable(Threshold()));
}

bool TListOsnPrForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ThresholdEdit && event->type() == QEvent::FocusOut)
        Threshold();
    return QDialog::eventFilter(watched, event);
}

TVubYearForm::TVubYearForm(const QString& selectSql) : QDialog(nullptr)
{
    setObjectName(QStringLiteral("VubYearForm"));
    setWindowTitle(QStringLiteral("Выбор года"));
    auto* layout = new QVBoxLayout(this);
    YearBox = new QComboBox(this);
    layout->addWidget(YearBox);
    auto* buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    CancelButton = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    TkvIBDataSet years(&DM->MainDB, &DM->MainTR);
    years.SelectSQL().SetText(selectSql);
    years.Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    years.Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    years.Open();
    for (years.First(); !years.Eof(); years.Next())
        YearBox->addItem(years.Fields()[0]->AsString());
    YearBox->setCurrentIndex(YearBox->count() - 1);
}

int SelectYear(const QString& selectSql)
{
    TVubYearForm form(selectSql.isEmpty()
                          ? QStringLiteral("select distinct year_ from b0316 where kodp=:KODP and reg=:REG order by 1")
                          : selectSql);
    if (form.exec() != QDialog::Accepted)
        return -1;
    return form.YearBox->currentIndex() < 0 ? 0 : form.YearBox->currentText().toInt();
}

namespace {

QGroupBox* ChoiceGroup(QWidget* owner, const QString& title, QRadioButton*& first, const QString& firstText,
                       QRadioButton*& second, const QString& secondText)
{
    auto* group = new QGroupBox(title, owner);
    auto* layout = new QVBoxLayout(group);
    first = new QRadioButton(firstText, group);
    second = new QRadioButton(secondText, group);
    layout->addWidget(first);
    layout->addWidget(second);
    first->setChecked(true);
    return group;
}

}   // namespace

TWatchpostForm::TWatchpostForm(QWidget* owner, const QString& pollutantName, int pollutantCode, int sourceNumber)
    : QDialog(owner), sourceNumber_(sourceNumber), pollutantCode_(pollutantCode)
{
    setObjectName(QStringLiteral("WatchpostForm"));
    setWindowTitle(QStringLiteral("Мониторинг"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Перенос из мониторинга концентрации (мг/м3) и мощности выброса (г/с)."), this));
    layout->addWidget(ChoiceGroup(this, QStringLiteral("Концентрации"), MaximumButton, QStringLiteral("Максимальные"),
                                  AverageButton, QStringLiteral("Средние")));
    SourceGroup = ChoiceGroup(this, QStringLiteral("Источники выбросов"), AllSourcesButton, QStringLiteral("Все"),
                              CurrentSourceButton, QStringLiteral("Текущий"));
    PollutantGroup = ChoiceGroup(this, QStringLiteral("Загрязняющие вещества"), AllPollutantsButton, QStringLiteral("Все"),
                                 CurrentPollutantButton, QStringLiteral("Текущее"));
    layout->addWidget(SourceGroup);
    layout->addWidget(PollutantGroup);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Перенос"), QDialogButtonBox::YesRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::clicked, this, [this, buttons](QAbstractButton* button) {
        if (buttons->buttonRole(button) == QDialogButtonBox::YesRole)
            done(QDialogButtonBox::Yes);
        else
            reject();
    });

    const WatchpostChoice initial = InitialWatchpostChoice(sourceNumber, pollutantCode);
    if (initial.currentSource) {
        CurrentSourceButton->setText(QStringLiteral("По источнику №") + QString::number(sourceNumber));
        CurrentSourceButton->setChecked(true);
    }
    if (initial.currentPollutant) {
        CurrentPollutantButton->setText(QStringLiteral("По веществу ") + QString::number(pollutantCode) + QLatin1Char(' ') +
                                        pollutantName);
        CurrentPollutantButton->setChecked(true);
    }
    connect(CurrentSourceButton, &QRadioButton::toggled, this, &TWatchpostForm::updateGroups);
    updateGroups();
}

WatchpostChoice TWatchpostForm::choice() const
{
    WatchpostChoice current;
    current.sourceNumber = sourceNumber_;
    current.pollutantCode = pollutantCode_;
    current.useMaximum = MaximumButton->isChecked();
    current.currentSource = CurrentSourceButton->isChecked();
    current.currentPollutant = CurrentPollutantButton->isChecked();
    return current;
}

void TWatchpostForm::updateGroups()
{
    const WatchpostChoice current = choice();
    SourceGroup->setEnabled(current.SourceGroupEnabled());
    PollutantGroup->setEnabled(current.PollutantGroupEnabled());
}

bool TWatchpostForm::UseMaximum() const { return choice().useMaximum; }
int TWatchpostForm::SelectedSource() const { return choice().SelectedSource(); }
int TWatchpostForm::SelectedPollutant() const { return choice().SelectedPollutant(); }

TMerMetodicForm::TMerMetodicForm(QObject* caller) : TEditTextForm(caller)
{
    setObjectName(QStringLiteral("MerMetodicForm"));
    setWindowTitle(QStringLiteral("Мероприятия"));
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from TEXT where KODP='99999999' and YEAR_=0 and ID=10"));
    kvDataSet->SetTablename(QStringLiteral("TEXT"));
    kvDataSet->AutoGen = true;
    auto storeText = kvDataSet->BeforePost;
    kvDataSet->BeforePost = [storeText](TDataSet* dataSet) {
        if (storeText)
            storeText(dataSet);
        // The shared row is found again by these keys, whoever typed it first.
        if (dataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(QStringLiteral("99999999"));
        if (dataSet->FieldByName(QStringLiteral("YEAR_"))->IsNull())
            dataSet->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(0);
        if (dataSet->FieldByName(QStringLiteral("ID"))->IsNull())
            dataSet->FieldByName(QStringLiteral("ID"))->SetAsInteger(10);
        if (dataSet->FieldByName(QStringLiteral("REG"))->IsNull())
            dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(QString());
    };
    RichEdit->SetDataField(QStringLiteral("TEXT"));
    FormCreate();
    for (QAction* hidden : {OpenAct, SaveAct, PrintAct})
        hidden->setVisible(false);
    EditItem->menuAction()->setVisible(false);
}

#include "modules/air/ui/DateKorForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/B302korForm.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

QDate CorrectionCardDate;

namespace {

const QString DatesSelect =
    QStringLiteral("select distinct dateizm from b0302kor where year_=:YEAR_ and kodp=:KODP and REG=:REG order by 1");

}   // namespace

TDateKorForm::TDateKorForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("DateKorForm"));
    setWindowTitle(QStringLiteral("Изменение параметров выбросов ЗВ"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Дата формирования изменений"), this), 0, 0);
    DateBox = new QListWidget(this);
    DateBox->setObjectName(QStringLiteral("DateBox"));
    layout->addWidget(DateBox, 1, 0, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("Сформировать на дату"), this), 0, 1);
    DateKor = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    DateKor->setObjectName(QStringLiteral("DateKor"));
    DateKor->setCalendarPopup(true);
    DateKor->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    layout->addWidget(DateKor, 1, 1);
    VubButton = new QPushButton(QStringLiteral("Выбор"), this);
    VubButton->setObjectName(QStringLiteral("VubAct"));
    DelButton = new QPushButton(QStringLiteral("Удалить"), this);
    DelButton->setObjectName(QStringLiteral("DelAct"));
    FormButton = new QPushButton(QStringLiteral("Сформировать"), this);
    FormButton->setObjectName(QStringLiteral("FormAct"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelAct"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {VubButton, DelButton, FormButton, CancelButton})
        buttons->addWidget(button);
    layout->addLayout(buttons, 4, 0, 1, 2);
    setFixedSize(460, 260);

    connect(VubButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(DelButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DelActExecute(); }));
    connect(FormButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { FormActExecute(); }));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(DateBox, &QListWidget::currentRowChanged, this, [this] {
        if (QListWidgetItem* item = DateBox->currentItem())
            DateKor->setDate(item->data(Qt::UserRole).toDate());
        UpdateButtons();
    });
    loadDates();
    DateKor->setDateTime(QDateTime::currentDateTime());
    UpdateButtons();
}

void TDateKorForm::loadDates()
{
    DateBox->clear();
    TIBSQL dates(&DM->MainDB, &DM->MainTR);
    dates.SetSQL(DatesSelect);
    dates.ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    dates.ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    dates.ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    for (dates.ExecQuery(); !dates.Eof(); dates.Next()) {
        const QDate date = dates.Fields(0).AsVariant().toDate();
        auto* item = new QListWidgetItem(date.toString(QStringLiteral("dd.MM.yyyy")), DateBox);
        item->setData(Qt::UserRole, date);
    }
    if (DateBox->count() > 0)
        DateBox->setCurrentRow(0);
}

void TDateKorForm::UpdateButtons()
{
    const bool selected = DateBox->currentItem() != nullptr;
    VubButton->setEnabled(selected);
    DelButton->setEnabled(selected && !ReadOnlyMode);
    FormButton->setEnabled(!ReadOnlyMode);
}

void TDateKorForm::VubActExecute()
{
    if (!DateBox->currentItem())
        return;
    ChosenDate = DateBox->currentItem()->data(Qt::UserRole).toDate();
    accept();
}

void TDateKorForm::DelActExecute()
{
    if (!DateBox->currentItem())
        return;
    const QDate date = DateBox->currentItem()->data(Qt::UserRole).toDate();
    if (QMessageBox::question(this, QStringLiteral("Внимание"),
                              Format(QStringLiteral("Удалить карточку за %s"), {DateBox->currentItem()->text()}),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    DM->ExecQuerySQL(QStringLiteral("delete from B0302KOR where KODP = :KODP and DATEIZM = :DATEIZM and REG = :REG"),
                     {CurKODP, date, CurRegion});
    loadDates();
    DM->MainTR.CommitRetaining();
    UpdateButtons();
}

void TDateKorForm::FormActExecute()
{
    const QDate date = DateKor->date();
    try {
        DM->ExecQuerySQL(QStringLiteral("execute procedure updatekor(:DATEIZM, :YEAR_, :KODP, :REG)"),
                         {date.toString(QStringLiteral("dd.MM.yyyy")), CurYear, CurKODP, CurRegion});
        DM->MainTR.CommitRetaining();
    } catch (...) {
        DM->MainTR.RollbackRetaining();
        throw;
    }
    ChosenDate = date;
    accept();
}

void ShowCorrectionCards()
{
    QPointer<TDateKorForm> dialog = new TDateKorForm;
    const bool chosen = dialog->exec() == QDialog::Accepted;
    const QDate date = dialog ? dialog->ChosenDate : QDate();
    delete dialog.data();
    if (!chosen)
        return;
    CorrectionCardDate = date;
    (new TB302korForm)->exec();
}

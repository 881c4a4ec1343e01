#include "modules/energy/ui/MeterWindows.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/PeriodPoverokUnit.h"
#include "shared/forms/PovDateUnit.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace powerdoc {

namespace {

// Device parameters outside blocks.
enum : int {
    NameParameter = 1,
    PeriodTextParameter = 3,
    NextDateParameter = 4,
    LatestReadingParameter = 5,
    PeriodCountParameter = 10,
    PeriodUnitParameter = 11
};

}   // namespace

TMeterDevice TMeterDevice::Parse(const QString& argument)
{
    const QStringList items = argument.split(QLatin1Char('|'));
    TMeterDevice device;
    device.Id = items.value(0).trimmed();
    device.Variant = items.value(1).trimmed().toInt();
    device.Kind = items.value(2).trimmed().toInt();
    return device;
}

TMeterWindowBase::TMeterWindowBase(const TMeterDevice& device, const QString& caption, const QString& closeCaption)
    : device_(device), parameters_(std::make_unique<TOBj_ParList>(device.Id, device.Variant))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    DeviceName = new QLabel(this);
    DeviceName->setObjectName(QStringLiteral("DeviceName"));
    DeviceName->setStyleSheet(QStringLiteral("font-weight: bold"));
    QString name = parameters_->GetText(NameParameter, 1);
    if (name.isEmpty())
        name = mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR where ID = ?"), {device.Id});
    DeviceName->setText(name);
    layout->addWidget(DeviceName);

    Rows = new TkvIBDataSet(&mdm::DM->MainDB, &mdm::DM->MainTR);
    source_ = new TDataSource(Rows);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetDataSource(source_);
    layout->addWidget(Grid, 1);

    auto* buttons = new QHBoxLayout;
    InsertButton = new QPushButton(QStringLiteral("Ввод"), this);
    InsertButton->setObjectName(QStringLiteral("InsertButton"));
    DeleteButton = new QPushButton(QStringLiteral("Удаление"), this);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    CloseButton = new QPushButton(closeCaption, this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(InsertButton);
    buttons->addWidget(DeleteButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(460, 380);
}

TMeterWindowBase::~TMeterWindowBase()
{
    delete Grid;
    delete source_;
    delete Rows;
}

bool TMeterWindowBase::deleteCurrent(const QString& question)
{
    if (!Rows->Active() || Rows->IsEmpty())
        return false;
    QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No, this);
    if (box.exec() != QMessageBox::Yes)
        return false;
    Rows->CanDelete = true;
    Rows->Delete();
    Rows->CanDelete = false;
    mdm::DM->MainTR.CommitRetaining();
    Rows->ReQuery();
    return true;
}

TCounterEquipInfo::TCounterEquipInfo(const TMeterDevice& device)
    : TMeterWindowBase(device, QStringLiteral("Поверки учитывающих приборов"), QStringLiteral("OK"))
{
    setObjectName(QStringLiteral("CounterEquipInfo"));
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Период поверки"), this), 0, 0);
    PeriodEdit = new QLineEdit(this);
    PeriodEdit->setObjectName(QStringLiteral("PeriodEdit"));
    PeriodEdit->setReadOnly(true);
    fields->addWidget(PeriodEdit, 0, 1);
    auto* periodButton = new QToolButton(this);
    periodButton->setObjectName(QStringLiteral("PeriodButton"));
    periodButton->setText(QStringLiteral("..."));
    fields->addWidget(periodButton, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("Дата следующей поверки"), this), 1, 0);
    NextDateEdit = new QLineEdit(this);
    NextDateEdit->setObjectName(QStringLiteral("NextDateEdit"));
    NextDateEdit->setReadOnly(true);
    fields->addWidget(NextDateEdit, 1, 1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, fields);

    Rows->SetTablename(QStringLiteral("EQUIP_POVDATE"));
    Rows->AutoGen = true;
    Rows->CanEdit = false;
    Rows->CanInsert = false;
    Rows->CanDelete = false;
    Rows->SelectSQL().SetText(QStringLiteral("select * from EQUIP_POVDATE where ID1 = :ID1 order by TESTDATE desc"));
    Rows->Params().ParamByName(QStringLiteral("ID1")).SetAsString(device.Id);
    AddGridColumn(Grid, QStringLiteral("POVDATE"), QStringLiteral("Плановая"));
    AddGridColumn(Grid, QStringLiteral("TESTDATE"), QStringLiteral("Фактическая"));
    Grid->ReadOnly = true;
    Rows->Open();

    showPeriod();
    NextDateEdit->setText(parameters_->GetText(NextDateParameter, device_.Kind));
    connect(periodButton, &QToolButton::clicked, this, [this] { ChangePeriod(); });
    connect(InsertButton, &QPushButton::clicked, this, [this] { InsertVerification(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteVerification(); });
}

void TCounterEquipInfo::showPeriod()
{
    PeriodEdit->setText(FormatCalibrationPeriod(parameters_->GetInt(PeriodCountParameter, device_.Kind),
                                                parameters_->GetInt(PeriodUnitParameter, device_.Kind)));
}

void TCounterEquipInfo::fitColumns()
{
    FitGridColumns(Grid, {1, 1});
}

void TCounterEquipInfo::resizeEvent(QResizeEvent* event)
{
    TMeterWindowBase::resizeEvent(event);
    fitColumns();
}

void TCounterEquipInfo::ChangePeriod()
{
    int count = parameters_->GetInt(PeriodCountParameter, device_.Kind);
    int unit = parameters_->GetInt(PeriodUnitParameter, device_.Kind);
    if (!EditCalibrationPeriod(count, unit, 0))
        return;
    parameters_->SetInt(PeriodCountParameter, device_.Kind, count);
    parameters_->SetInt(PeriodUnitParameter, device_.Kind, unit);
    showPeriod();
    parameters_->SetText(PeriodTextParameter, device_.Kind, PeriodEdit->text());
}

void TCounterEquipInfo::InsertVerification()
{
    TDateTime date = 0;
    if (!TryStrToDate(NextDateEdit->text(), date))
        date = Date();
    if (!EditCalibrationDate(date)) {
        fitColumns();
        return;
    }
    Rows->CanInsert = true;
    Rows->Append();
    Rows->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    Rows->FieldByName(QStringLiteral("ID1"))->SetAsString(device_.Id);
    Rows->FieldByName(QStringLiteral("TESTDATE"))->SetAsDateTime(date);
    Rows->FieldByName(QStringLiteral("POVDATE"))->SetAsString(NextDateEdit->text());
    Rows->Post();
    Rows->CanInsert = false;
    mdm::DM->MainTR.CommitRetaining();
    // Without a count the period gives no next date: it stays empty.
    const int count = parameters_->GetInt(PeriodCountParameter, device_.Kind);
    if (count == 0)
        parameters_->SetText(NextDateParameter, device_.Kind, QString());
    else
        parameters_->SetDate(NextDateParameter, device_.Kind,
                             NextCalibrationDate(count, parameters_->GetInt(PeriodUnitParameter, device_.Kind), date));
    NextDateEdit->setText(parameters_->GetText(NextDateParameter, device_.Kind));
    fitColumns();
}

void TCounterEquipInfo::DeleteVerification()
{
    if (deleteCurrent(QStringLiteral("Вы уверены в удалении записи о поверке прибора?")) && Rows->IsEmpty())
        parameters_->SetText(NextDateParameter, device_.Kind, QString());
    NextDateEdit->setText(parameters_->GetText(NextDateParameter, device_.Kind));
    fitColumns();
}

void TCounterEquipInfo::done(int result)
{
    if (Rows->State() == dsEdit || Rows->State() == dsInsert)
        Rows->Post();
    Rows->Close();
    mdm::DM->MainTR.CommitRetaining();
    TMeterWindowBase::done(result);
}

TEquipPok::TEquipPok(const TMeterDevice& device)
    : TMeterWindowBase(device, QStringLiteral("Показания прибора"), QStringLiteral("Выход"))
{
    setObjectName(QStringLiteral("EquipPok"));
    Rows->SetTablename(QStringLiteral("EQUIP_DATA"));
    Rows->AutoGen = true;
    Rows->CanInsert = false;
    Rows->CanDelete = false;
    Rows->SelectSQL().SetText(QStringLiteral("select * from EQUIP_DATA where ID1 = :ID1 order by CDATE"));
    Rows->Params().ParamByName(QStringLiteral("ID1")).SetAsString(device.Id);
    Rows->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    AddGridColumn(Grid, QStringLiteral("CDATE"), QStringLiteral("Дата снятия данных"));
    AddGridColumn(Grid, QStringLiteral("POK"), QStringLiteral("Показания"));
    Rows->Open();
    connect(InsertButton, &QPushButton::clicked, this, [this] { InsertReading(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteReading(); });
}

void TEquipPok::InsertReading()
{
    Rows->CanInsert = true;
    Rows->Append();
    // The row's own number from the database's sequence, so that the grid can edit it at once.
    Rows->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    Rows->FieldByName(QStringLiteral("ID1"))->SetAsString(device_.Id);
    Rows->FieldByName(QStringLiteral("CDATE"))->SetAsDateTime(Now());
    Rows->Post();
    Rows->CanInsert = false;
}

void TEquipPok::DeleteReading()
{
    deleteCurrent(QStringLiteral("Вы уверены в удалении записи о показаниях прибора?"));
    FitGridColumns(Grid, {1, 1});
}

void TEquipPok::done(int result)
{
    if (Rows->State() == dsEdit || Rows->State() == dsInsert)
        Rows->Post();
    parameters_->SetText(LatestReadingParameter, device_.Kind,
                         mdm::DM->GetSQL(QStringLiteral("select max(POK) from EQUIP_DATA where ID1 = ? and CDATE = "
                                                        "(select max(CDATE) from EQUIP_DATA where ID1 = ?)"),
                                         {device_.Id, device_.Id}));
    TMeterWindowBase::done(result);
}

void ShowMeterVerificationWindow(const QString& deviceArgument)
{
    TCounterEquipInfo window(TMeterDevice::Parse(deviceArgument));
    window.exec();
}

void ShowMeterReadingsWindow(const QString& deviceArgument)
{
    TEquipPok window(TMeterDevice::Parse(deviceArgument));
    window.exec();
}

}   // namespace powerdoc

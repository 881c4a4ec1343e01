#include "modules/landuse/ui/ZemMap.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/MapBinding.h"

#include "platform/data/DataSet.h"
#include "platform/ui/DBEdit.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace landuse {

namespace {

const QString DegreesCaption = QStringLiteral("Градусы (°)");
const QString PartsCaption = QStringLiteral("Градусы (° ' '')");

void PostAndCommit(TDataSet& dataSet)
{
    if (DM)
        DM->PostAndCommit(dataSet, true);
    else if (dataSet.State() == dsEdit || dataSet.State() == dsInsert)
        dataSet.Post();
}

}   // namespace

TFZemMap::TFZemMap(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FZemMap"));
    setWindowTitle(QStringLiteral("Привязка карты к координатам местности"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);

    const auto edit = [this](const QString& field, QWidget* parentWidget) {
        auto* created = new TDBEdit(parentWidget);
        created->setObjectName(field);
        created->SetDataSource(&DS);
        created->SetDataField(field);
        fieldEdits_ << created;
        return created;
    };
    const auto corner = [&](const QString& caption, const QString& prefix, int firstAngle) {
        auto* group = new QGroupBox(caption, this);
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel(QStringLiteral("X"), group), 0, 0);
        grid->addWidget(edit(prefix + QStringLiteral("x"), group), 0, 1, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Y"), group), 1, 0);
        grid->addWidget(edit(prefix + QStringLiteral("y"), group), 1, 1, 1, 3);
        const QStringList captions{QStringLiteral("СШ"), QStringLiteral("ВД")};
        for (int i = 0; i < 2; ++i) {
            const QString stem = AngleColumns.at(firstAngle + i);
            grid->addWidget(new QLabel(captions.at(i), group), 2 + i, 0);
            for (int part = 0; part < 3; ++part) {
                TDBEdit* partEdit = edit(stem + QLatin1Char("gms"[part]), group);
                partEdits_ << partEdit;
                grid->addWidget(partEdit, 2 + i, 1 + part);
            }
            auto* decimal = new QDoubleSpinBox(group);
            decimal->setObjectName(stem + QStringLiteral("Decimal"));
            decimal->setDecimals(6);
            decimal->setRange(-1e9, 360);
            decimal->setAlignment(Qt::AlignRight);
            decimal->setButtonSymbols(QAbstractSpinBox::NoButtons);
            decimal->hide();
            DecimalEdits << decimal;
            grid->addWidget(decimal, 2 + i, 1, 1, 3);
        }
        layout->addWidget(group);
    };
    corner(QStringLiteral("Координаты левого нижнего угла"), QStringLiteral("l"), 0);
    corner(QStringLiteral("Координаты правого верхнего угла"), QStringLiteral("h"), 2);

    auto* survey = new QGroupBox(QStringLiteral("Организация, проводившая съемку"), this);
    auto* surveyGrid = new QGridLayout(survey);
    surveyGrid->addWidget(new QLabel(QStringLiteral("Наименование"), survey), 0, 0);
    surveyGrid->addWidget(edit(QStringLiteral("orgsyem"), survey), 0, 1);
    surveyGrid->addWidget(new QLabel(QStringLiteral("Дата проведения"), survey), 1, 0);
    surveyGrid->addWidget(edit(QStringLiteral("dasyem"), survey), 1, 1);
    layout->addWidget(survey);

    auto* scale = new QGroupBox(QStringLiteral("Масштаб карты определения координат"), this);
    auto* scaleRow = new QHBoxLayout(scale);
    scaleRow->addWidget(new QLabel(QStringLiteral("1:"), scale));
    scaleRow->addWidget(edit(QStringLiteral("masht"), scale));
    layout->addWidget(scale);
    auto* sheet = new QGroupBox(QStringLiteral("Номенклатура"), this);
    (new QHBoxLayout(sheet))->addWidget(edit(QStringLiteral("nomenkl"), sheet));
    layout->addWidget(sheet);
    auto* program = new QGroupBox(QStringLiteral("Командная строка запуска внешней программы отображения карты-схемы"), this);
    (new QHBoxLayout(program))->addWidget(edit(QStringLiteral("vkart"), program));
    layout->addWidget(program);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Способ предоставления координат"), this));
    DegreesButton = new QPushButton(DegreesCaption, this);
    DegreesButton->setObjectName(QStringLiteral("DegreesButton"));
    buttons->addWidget(DegreesButton);
    buttons->addStretch();
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CancelButton = new QPushButton(QStringLiteral("Отменить"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    connect(DegreesButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { toggleDegrees(); }));
    connect(SaveButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { save(); }));
    connect(CancelButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { cancel(); }));
    fieldEdits_.constFirst()->setFocus();
}

void TFZemMap::showDecimal(bool on)
{
    decimalShown_ = on;
    for (QWidget* part : partEdits_)
        part->setVisible(!on);
    for (QDoubleSpinBox* decimal : DecimalEdits)
        decimal->setVisible(on);
    DegreesButton->setText(on ? PartsCaption : DegreesCaption);
}

void TFZemMap::toggleDegrees()
{
    TDataSet* record = DS.DataSet();
    if (!record)
        return;
    if (!decimalShown_) {
        for (int i = 0; i < DecimalEdits.size(); ++i)
            DecimalEdits.at(i)->setValue(RecordAngle(*record, AngleColumns.at(i)));
        showDecimal(true);
    } else {
        showDecimal(false);
        ConvertDecimalDegrees();
    }
}

void TFZemMap::ConvertDecimalDegrees()
{
    TDataSet* record = DS.DataSet();
    if (!record)
        return;
    TModuleData::StartEdit(*record);
    for (int i = 0; i < DecimalEdits.size(); ++i)
        StoreRecordAngle(*record, AngleColumns.at(i), DecimalEdits.at(i)->value());
    PostAndCommit(*record);
    TModuleData::StartEdit(*record);
}

void TFZemMap::save()
{
    if (TDataSet* record = DS.DataSet()) {
        if (decimalShown_)
            ConvertDecimalDegrees();
        PostAndCommit(*record);
    }
    accept();
}

void TFZemMap::cancel()
{
    if (TDataSet* record = DS.DataSet(); record && (record->State() == dsEdit || record->State() == dsInsert))
        record->Cancel();
    reject();
}

}   // namespace landuse

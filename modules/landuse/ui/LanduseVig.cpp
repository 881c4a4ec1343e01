#include "modules/landuse/ui/LanduseVig.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace landuse {

TFLanduseVig::TFLanduseVig(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FLanduseVig"));
    setWindowTitle(QStringLiteral("Укажите данные для выгрузки"));
    setFixedSize(731, 174);
    if (DM)
        DDS1.SetDataSet(&DM->DS1);
    auto* grid = new QGridLayout(this);
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    grid->addWidget(named(new QLabel(QStringLiteral("Заявка предоставляется:"), this), "Label8"), 0, 0);
    KVDBEdit7 = named(new TDBEdit(this), "KVDBEdit7");
    KVDBEdit7->SetDataSource(&DDS1);
    KVDBEdit7->SetDataField(QStringLiteral("namerpn"));
    KVDBEdit7->setReadOnly(true);
    KVDBEdit7->setStyleSheet(QStringLiteral("background: lightgray"));
    grid->addWidget(KVDBEdit7, 0, 1);
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    grid->addWidget(SpeedButton1, 0, 2);
    grid->addWidget(named(new QLabel(QStringLiteral("Должность ответственного за составление:"), this), "Label1"), 1, 0);
    Edit1 = named(new QLineEdit(this), "Edit1");
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("ФИО ответственного за составление:"), this), "Label2"), 2, 0);
    Edit2 = named(new QLineEdit(this), "Edit2");
    grid->addWidget(Edit2, 2, 1);
    SpeedButton2 = named(new QToolButton(this), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("..."));
    grid->addWidget(SpeedButton2, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = named(new QPushButton(QStringLiteral("Принять"), this), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Отменить"), this), "Button2");
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 3, 0, 1, 3);

    connect(SpeedButton1, &QToolButton::clicked, this, &TFLanduseVig::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFLanduseVig::SpeedButton2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFLanduseVig::SpeedButton1Click()
{
    TDataSet* card = DDS1.DataSet();
    if (!DM || !card)
        return;
    const QString id = SelectFromClassifier(QStringLiteral("klrpn"), QString(),
                                            card->FieldByName(QStringLiteral("kodrpn"))->AsString(), false, true);
    if (id.isEmpty())
        return;
    const QString code = DM->GetSQL(QStringLiteral("select RPN_CODE from klrpn where id = ?"), {id});
    TModuleData::StartEdit(*card);
    card->FieldByName(QStringLiteral("kodrpn"))->SetAsString(code);
    DM->PostAndCommit(*card, true);
    card->Refresh();
}

void TFLanduseVig::SpeedButton2Click()
{
    if (!DM)
        return;
    const QString id = SelectFromClassifier(QStringLiteral("sprdolj"), QStringLiteral("kodp=") + SqlTextLiteral(CurKODP),
                                            QString(), false, true);
    if (id.isEmpty())
        return;
    const std::vector<QVariantList> rows =
        DM->QueryRows(QStringLiteral("select ndolj, fio from sprdolj where id = ?"), {id});
    if (rows.empty())
        return;
    Edit1->setText(rows.front().value(0).toString());
    Edit2->setText(rows.front().value(1).toString());
}

}   // namespace landuse

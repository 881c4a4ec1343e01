#include "modules/production/ui/ProdrefoF.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefOb.h"
#include "modules/production/ui/ProdrefRoutines.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace prodref {

namespace {

QString Filter()
{
    return QStringLiteral("kodp=") + SqlTextLiteral(MS.Factory);
}

// A code chosen in the catlib classifier, left open for the next choice.
QString Classified(const char* classifier)
{
    return SelectFromClassifier(QString::fromLatin1(classifier), Filter(), QString(), !MS.ReadOnly, !MS.ReadOnly, false);
}

}   // namespace

TFProdrefoF::TFProdrefoF(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FProdrefoF"));
    setWindowTitle(QStringLiteral("Задайте фильтр"));
    auto* grid = new QGridLayout(this);
    CheckBox1 = new QCheckBox(QStringLiteral("Фильтр по оборудованию, в котором используются опасные вещества"), this);
    grid->addWidget(CheckBox1, 0, 0, 1, 3);
    const auto row = [&](int at, QCheckBox*& box, QLineEdit*& edit, const QString& caption) {
        box = new QCheckBox(caption, this);
        edit = new QLineEdit(this);
        grid->addWidget(box, at, 0);
        grid->addWidget(edit, at, 1);
    };
    row(1, CheckBox2, Edit2, QStringLiteral("Код производства"));
    row(2, CheckBox3, Edit3, QStringLiteral("Номер цеха"));
    row(3, CheckBox4, Edit4, QStringLiteral("Номер участка"));
    row(4, CheckBox5, Edit5, QStringLiteral("Тип, марка оборудования"));
    row(5, CheckBox6, Edit6, QStringLiteral("№ промплощадки"));
    row(6, CheckBox7, Edit7, QStringLiteral("Код тех.процесса"));
    Edit6->setReadOnly(true);
    Edit7->setReadOnly(true);
    grid->addWidget(chooser(Edit2, CheckBox2, [] { return Classified("prodref"); }), 1, 2);
    grid->addWidget(chooser(Edit3, CheckBox3, [] { return Classified("b0100"); }), 2, 2);
    grid->addWidget(chooser(Edit4, CheckBox4, [] { return Classified("klobj"); }), 3, 2);
    grid->addWidget(chooser(Edit5, CheckBox5,
                            [] {
                                const QString kob =
                                    PickInReferenceWindow([] { return new TFProdrefOb; }, false, QString()).value(0);
                                return kob.isEmpty() ? QString()
                                                     : DM->GetSQL(QStringLiteral("select mar from klobob where kodp=:kodp "
                                                                                 "and kob=:kob"),
                                                                  {MS.Factory, kob.section(QLatin1Char(';'), 0, 0)});
                            }),
                    4, 2);
    grid->addWidget(chooser(Edit6, CheckBox6,
                            [this] {
                                const QString id = Classified("lim_prom");
                                if (!id.isEmpty())
                                    SiteId = id;
                                return id.isEmpty() ? QString()
                                                    : DM->GetSQL(QStringLiteral("select number from lim_prom where id=:id"), {id});
                            }),
                    5, 2);
    grid->addWidget(chooser(Edit7, CheckBox7,
                            [this] {
                                const QString id = Classified("SPRTPR");
                                if (!id.isEmpty())
                                    ProcessId = id;
                                return id.isEmpty() ? QString()
                                                    : DM->GetSQL(QStringLiteral("select ktp from sprtprio where id=:id"), {id});
                            }),
                    6, 2);
    auto* acceptButton = new QPushButton(QStringLiteral("Принять"), this);
    acceptButton->setObjectName(QStringLiteral("AcceptButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отменить"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    grid->addWidget(acceptButton, 7, 1);
    grid->addWidget(cancel, 7, 2);
    connect(acceptButton, &QPushButton::clicked, this, [this] {
        if (OnClose)
            OnClose(true);
        QDialog::accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (OnClose)
            OnClose(false);
        reject();
    });
}

QToolButton* TFProdrefoF::chooser(QLineEdit* edit, QCheckBox* box, const std::function<QString()>& choose)
{
    auto* button = new QToolButton(this);
    button->setText(QStringLiteral("..."));
    connect(button, &QToolButton::clicked, this, [edit, box, choose] {
        const QString value = choose();
        if (value.isEmpty())
            return;
        edit->setText(value);
        box->setChecked(true);
    });
    return button;
}

bool TFProdrefoF::Accepts(TDataSet& unit) const
{
    const auto text = [&unit](const char* name) { return unit.FieldByName(QLatin1String(name))->AsString(); };
    if (CheckBox1->isChecked() &&
        DM->GetSQL(QStringLiteral("select first 1 id from sprinvps where kodp=:kodp and in_=:in_"),
                   {text("KODP"), text("IN_")})
            .isEmpty())
        return false;
    const std::pair<QCheckBox*, std::pair<const char*, QString>> conditions[] = {
        {CheckBox2, {"KPP", Edit2->text()}}, {CheckBox3, {"NZ", Edit3->text()}}, {CheckBox4, {"KOBJ", Edit4->text()}},
        {CheckBox5, {"MAR", Edit5->text()}}, {CheckBox6, {"IDPP", SiteId}},     {CheckBox7, {"IDKTP", ProcessId}}};
    for (const auto& [box, condition] : conditions)
        if (box->isChecked() && text(condition.first) != condition.second)
            return false;
    return true;
}

}   // namespace prodref

#include "modules/impact/ui/ImpactregZ2.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/RadioGroup.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

TFImpactregZ2* CurrentDialog = nullptr;   // one loading dialog at a time

QPlainTextEdit* Memo(QWidget* parent, const char* name, int height)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setFixedHeight(height);
    return memo;
}

}   // namespace

TFImpactregZ2* TFImpactregZ2::Current()
{
    return CurrentDialog;
}

TFImpactregZ2::TFImpactregZ2(QWidget* parent) : QDialog(parent)
{
    CurrentDialog = this;
    setObjectName(QStringLiteral("FImpactregZ2"));
    setWindowTitle(QStringLiteral("Выбор режима загрузки данных"));
    auto* layout = new QVBoxLayout(this);
    RadioGroup1 = new TRadioGroup(this, "RadioGroup1", QStringLiteral("Выберите режим работы"),
                                  {QStringLiteral("ручной выбор XML-файла с контролем содержимого"),
                                   QStringLiteral("автоматическая выборка всех XML-файлов из каталога"),
                                   QStringLiteral("выход")});
    RadioGroup1->OnClick = [this](int item) { RadioGroup1Click(item); };
    layout->addWidget(RadioGroup1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->hide();
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* form = new QFormLayout(TabSheet1);
    Edit1 = new QLineEdit(TabSheet1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(TabSheet1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Memo1 = Memo(TabSheet1, "Memo1", 40);
    Memo2 = Memo(TabSheet1, "Memo2", 56);
    Memo3 = Memo(TabSheet1, "Memo3", 40);
    Memo3->setReadOnly(true);
    SpeedButton6 = new QToolButton(TabSheet1);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("..."));
    connect(SpeedButton6, &QToolButton::clicked, this, &TFImpactregZ2::SpeedButton6Click);
    form->addRow(QStringLiteral("Код предприятия"), Edit1);
    form->addRow(QStringLiteral("ИНН"), Edit2);
    form->addRow(QStringLiteral("Краткое наименование"), Memo1);
    form->addRow(QStringLiteral("Полное наименование"), Memo2);
    auto* region = new QHBoxLayout;
    region->addWidget(Memo3, 1);
    region->addWidget(SpeedButton6);
    form->addRow(QStringLiteral("Регион"), region);
    LoadButton = new QPushButton(QStringLiteral("Загрузить"), TabSheet1);
    CancelButton = new QPushButton(QStringLiteral("Отменить"), TabSheet1);
    connect(LoadButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(LoadButton);
    buttons->addWidget(CancelButton);
    form->addRow(buttons);
    PageControl1->addTab(TabSheet1, QStringLiteral("Подтвердите данные создаваемого предприятия"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* protocol = new QVBoxLayout(TabSheet2);
    Memo4 = new QPlainTextEdit(TabSheet2);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setReadOnly(true);
    Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ExitButton = new QPushButton(QStringLiteral("Выход"), TabSheet2);
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::accept);
    protocol->addWidget(Memo4, 1);
    protocol->addWidget(ExitButton, 0, Qt::AlignRight);
    PageControl1->addTab(TabSheet2, QStringLiteral("Протокол загрузки данных"));
    PageControl1->hide();
    layout->addWidget(PageControl1, 1);
    // At first only the choice shows.
    resize(520, qMax(73, sizeHint().height()));
}

TFImpactregZ2::~TFImpactregZ2()
{
    if (CurrentDialog == this)
        CurrentDialog = nullptr;
}

void TFImpactregZ2::RadioGroup1Click(int item)
{
    mode_ = static_cast<TMode>(item);
    RadioGroup1->hide();
    PageControl1->setCurrentWidget(item == FileByFile ? TabSheet1 : TabSheet2);
    setWindowTitle(PageControl1->tabText(PageControl1->currentIndex()));
    PageControl1->show();
    resize(width(), qMax(187, sizeHint().height()));
    accept();
}

void TFImpactregZ2::ShowEnterprise(const QString& code, const QString& inn, const QString& shortName,
                                   const QString& fullName, const QString& regionCode, const QString& regionName)
{
    Edit1->setText(code);
    Edit2->setText(inn);
    Memo1->setPlainText(shortName);
    Memo2->setPlainText(fullName);
    Memo3->setPlainText(regionName);
    RegionCode = regionCode;
}

void TFImpactregZ2::SpeedButton6Click()
{
    const QString chosen = SelectFromClassifier(QStringLiteral("klcity"), QString(), RegionCode, false, false, true);
    if (chosen.isEmpty())
        return;
    RegionCode = chosen;
    Memo3->setPlainText(DM->GetSQL(QStringLiteral("select name from klreg where kod=:kod"), {chosen}));
}

void TFImpactregZ2::AddProtocolLine(const QString& text)
{
    Memo4->appendPlainText(text);
    QApplication::processEvents();
}

void ReportLoadMessage(const QString& text)
{
    if (TFImpactregZ2* dialog = TFImpactregZ2::Current(); dialog && dialog->Mode() == TFImpactregZ2::WholeFolder) {
        dialog->AddProtocolLine(text);
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), ModuleCaption, text);
}

}   // namespace impactreg

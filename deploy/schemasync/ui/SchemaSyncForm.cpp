#include "deploy/schemasync/ui/SchemaSyncForm.h"

#include "deploy/schemasync/StructureTransfer.h"

#include "platform/db/IBError.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace schemasync {

namespace {

bool ask(QWidget* parent, const QString& text, const QString& yes, const QString& no)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Сообщение"), QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, parent);
    QPushButton* accept = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(no, QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == accept;
}

}

TForm3::TForm3(const QStringList& arguments, const QString& settingsFolder, QWidget* parent)
    : QDialog(parent), switches_(ParseCommandLine(arguments)), arguments_(arguments)
{
    setWindowTitle(QStringLiteral("Обновление структуры базы"));
    setObjectName(QStringLiteral("Form3"));
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Файл"), this));
    FNameEdit = new QLineEdit(QStringLiteral("GDBData.dat"), this);
    FNameEdit->setObjectName(QStringLiteral("FNameEdit"));
    fileRow->addWidget(FNameEdit);
    FileButton = new QPushButton(QStringLiteral("..."), this);
    FileButton->setObjectName(QStringLiteral("FileButton"));
    fileRow->addWidget(FileButton);
    layout->addLayout(fileRow);

    BaseLabel = new QLabel(this);
    BaseLabel->setObjectName(QStringLiteral("BaseLabel"));
    layout->addWidget(BaseLabel);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label2);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    layout->addWidget(ProgressBar2);

    auto* group = new QGroupBox(QStringLiteral("Перечень удаленных записей"), this);
    auto* groupLayout = new QHBoxLayout(group);
    FullList = new QRadioButton(QStringLiteral("Полный"), group);
    FullList->setObjectName(QStringLiteral("FullList"));
    ShortList = new QRadioButton(QStringLiteral("не более 50 записей"), group);
    ShortList->setObjectName(QStringLiteral("ShortList"));
    ShortList->setChecked(true);
    group->setToolTip(QStringLiteral("Писать в файл отчета все записи\nили данные только из тех таблиц, \nгде число удаленных записей не более 50"));
    groupLayout->addWidget(FullList);
    groupLayout->addWidget(ShortList);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(switches_.Ext ? QStringLiteral("Выгрузить") : QStringLiteral("Обновить"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(QStringLiteral("Обновление стркутуры базы\nпо шаблону в указанном файле"));
    Button1 = new QPushButton(QStringLiteral("Выгрузить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Выгружает в указанный выше файл\nструктуру базы."));
    Button1->hide();
    Button3 = new QPushButton(QStringLiteral("Выход"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    layout->addLayout(buttons);
    Step = new QListWidget(this);
    Step->setObjectName(QStringLiteral("Step"));
    layout->addWidget(Step);
    Step->setVisible(switches_.Show);
    resize(352, switches_.Show ? 480 : 250);

    connect(FileButton, &QPushButton::clicked, this, &TForm3::chooseFile);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    session_.LogFolder = settingsFolder;
    session_.Options.Full = switches_.Full;
    session_.Options.NoBody = switches_.NoBody;
    session_.OnAction = [this](const QString& text) { Label2->setText(text); QApplication::processEvents(); };
    session_.OnStepLine = [this](const QString& text) { Step->addItem(text); Label1->setText(text); QApplication::processEvents(); };
    session_.OnStepProgress = [this](int position, int maximum) { ProgressBar1->setMaximum(maximum); ProgressBar1->setValue(position); };
    session_.OnRowProgress = [this](int position, int maximum) { ProgressBar2->setMaximum(maximum); ProgressBar2->setValue(position); };

    settingsFound_ = ReadRunSettings(settingsFolder, settings_);
    settings_.Auto = switches_.Auto;
    settings_.RepackOnly = switches_.Repack;
    settings_.NoCheck = switches_.NoCheck;
    settings_.Arguments = arguments;
    BaseLabel->setText(QStringLiteral("База ") + settings_.DbName);
    testConnection();
}

void TForm3::testConnection()
{
    bool connected = settingsFound_;
    if (connected) {
        try {
            TIBDatabase probe;
            probe.DatabaseName = settings_.DbName;
            probe.UserName = settings_.UserName;
            probe.Password = settings_.Password;
            probe.LcCtype = QStringLiteral("WIN1251");
            probe.Open();
            probe.Close();
        } catch (const EIBError&) {
            connected = false;
        }
    }
    Button1->setEnabled(connected);
    if (!connected) {
        BaseLabel->setStyleSheet(QStringLiteral("color: red"));
        Label1->setStyleSheet(QStringLiteral("color: red"));
        Label1->setText(QStringLiteral("База не найдена"));
    }
    Button2->setEnabled(connected && !switches_.Auto);
    Button3->setEnabled(!switches_.Auto);
}

void TForm3::chooseFile()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Файл со структурой базы"), QString(),
                                                      QStringLiteral("Файлы структуры (*.dat);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    FNameEdit->setText(file);
    Button2->setEnabled(settingsFound_ && QFileInfo::exists(file) && !switches_.Auto);
}

TRunPrompts TForm3::prompts()
{
    return {[this](const QString& text) { QMessageBox::information(this, QString(), QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'))); },
            [this](const QString& text) { return ask(this, text, QStringLiteral("Да"), QStringLiteral("Нет")); },
            [this](const QString& text) { return ask(this, text, QStringLiteral("OK"), QStringLiteral("Отмена")); }};
}

void TForm3::Button2Click()
{
    if (switches_.Ext) {
        Button1Click();
        return;
    }
    // The update runs once a start.
    started_ = true;
    Button2->setEnabled(false);
    Step->clear();
    session_.Options.AllDeletedRows = FullList->isChecked();
    settings_.StructureFile = FNameEdit->text();
    TUpdateRun run(session_, settings_, prompts());
    run.Run();
}

void TForm3::Button1Click()
{
    session_.Database.DatabaseName = settings_.DbName;
    session_.Database.UserName = settings_.UserName;
    session_.Database.Password = settings_.Password;
    if (!UnloadStructure(session_, FNameEdit->text())) {
        session_.Failed = true;
        return;
    }
    if (!switches_.Auto)
        QMessageBox::information(this, QString(), QStringLiteral("Выгрузка закончена"));
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (switches_.Auto && !started_) {
        started_ = true;
        QTimer::singleShot(0, this, [this] {
            Button2Click();
            accept();
        });
    }
}

}

#include "outside/host/HostWindow.h"

#include "outside/host/HostNavigator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

THostWindow::THostWindow(const THostSettings& settings, const QString& enterpriseName,
                         std::vector<THostModule> modules, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), settings_(settings), modules_(std::move(modules))
{
    setWindowTitle(QStringLiteral("Vestra"));
    resize(760, 480);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Модули программы:"), central));

    ModuleList = new QListWidget(central);
    ModuleList->setObjectName(QStringLiteral("ModuleList"));
    for (const THostModule& module : modules_) {
        auto* item = new QListWidgetItem(module.Name, ModuleList);
        item->setToolTip(module.FileName);
    }
    layout->addWidget(ModuleList, 1);
    layout->addWidget(new QLabel(QStringLiteral("Задачи модуля:"), central));
    TaskList = new QListWidget(central);
    TaskList->setObjectName(QStringLiteral("TaskList"));
    layout->addWidget(TaskList, 1);

    EmptyLabel = new QLabel(QStringLiteral("Модули не найдены в папке программы\n%1").arg(programFolder), central);
    EmptyLabel->setObjectName(QStringLiteral("EmptyLabel"));
    EmptyLabel->setVisible(modules_.empty());
    layout->addWidget(EmptyLabel);

    auto* taskRow = new QHBoxLayout;
    taskRow->addWidget(new QLabel(QStringLiteral("Строка задачи:"), central));
    TaskEdit = new QLineEdit(QStringLiteral("1;1;0"), central);
    TaskEdit->setObjectName(QStringLiteral("TaskEdit"));
    taskRow->addWidget(TaskEdit, 1);
    taskRow->addWidget(new QLabel(QStringLiteral("Год:"), central));
    YearBox = new QComboBox(central);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    taskRow->addWidget(YearBox);
    RunButton = new QPushButton(QStringLiteral("Запустить"), central);
    RunButton->setObjectName(QStringLiteral("RunButton"));
    taskRow->addWidget(RunButton);
    layout->addLayout(taskRow);
    NavigatorButton = new QPushButton(QStringLiteral("Навигатор предприятий"), central);
    NavigatorButton->setObjectName(QStringLiteral("NavigatorButton"));
    connect(NavigatorButton, &QPushButton::clicked, this, [this] { ShowHostNavigator(settings_, this); });
    layout->addWidget(NavigatorButton);
    setCentralWidget(central);

    DatabaseLabel = new QLabel(QStringLiteral("База данных: %1").arg(DatabaseOf(settings_)), this);
    DatabaseLabel->setObjectName(QStringLiteral("DatabaseLabel"));
    const QString enterprise = settings_.KODP.isEmpty() ? QStringLiteral("не задано")
                                                         : (settings_.KODP + QLatin1Char(' ') + enterpriseName).trimmed();
    EnterpriseLabel = new QLabel(QStringLiteral("Предприятие: %1    Год: %2").arg(enterprise, settings_.Year), this);
    EnterpriseLabel->setObjectName(QStringLiteral("EnterpriseLabel"));
    statusBar()->addWidget(DatabaseLabel, 1);
    statusBar()->addPermanentWidget(EnterpriseLabel);

    connect(ModuleList, &QListWidget::currentRowChanged, this, &THostWindow::updateRunButton);
    connect(ModuleList, &QListWidget::currentRowChanged, this, &THostWindow::showModuleTasks);
    connect(TaskList, &QListWidget::currentTextChanged, this,
            [this](const QString& task) {
                if (!task.isEmpty())
                    TaskEdit->setText(task + QStringLiteral(";1;0"));
            });
    connect(TaskList, &QListWidget::itemActivated, this, &THostWindow::runSelectedModule);
    connect(ModuleList, &QListWidget::itemActivated, this, &THostWindow::runSelectedModule);
    connect(RunButton, &QPushButton::clicked, this, &THostWindow::runSelectedModule);
    if (!modules_.empty())
        ModuleList->setCurrentRow(0);
    updateRunButton();
}

void THostWindow::updateRunButton()
{
    RunButton->setEnabled(ModuleList->currentRow() >= 0);
}

TShowArguments THostWindow::showArguments() const
{
    const QString year = YearBox->currentText().isEmpty() ? settings_.Year : YearBox->currentText();
    return {settings_.DBUser, settings_.DBPassword, DatabaseOf(settings_), settings_.KODP,
            year,             FirstRegion(settings_.Regions), TaskEdit->text().trimmed()};
}

void THostWindow::showModuleTasks()
{
    TaskList->clear();
    YearBox->clear();
    const int row = ModuleList->currentRow();
    if (row < 0 || row >= int(modules_.size()))
        return;
    const THostModule& module = modules_[size_t(row)];
    TaskList->addItems(ModuleTasks(module, showArguments()));
    YearBox->addItem(settings_.Year);
    for (const QString& year : ModuleTaskYears(module, settings_.KODP, FirstRegion(settings_.Regions)))
        if (year != settings_.Year)
            YearBox->addItem(year);
}

void THostWindow::runSelectedModule()
{
    const int row = ModuleList->currentRow();
    if (row < 0 || row >= int(modules_.size()))
        return;
    RunModule(modules_[size_t(row)], this, showArguments());
}

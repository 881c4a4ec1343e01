#include "outside/host/HostWindow.h"

#include "outside/host/ElidedLabel.h"
#include "outside/host/HostNavigator.h"
#include "outside/host/ModuleCaptions.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

THostWindow::THostWindow(const THostSettings& settings, const QString& enterpriseName,
                         std::vector<THostModule> modules, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), settings_(settings), enterpriseName_(enterpriseName), modules_(std::move(modules))
{
    settings_.Year = StartYear(settings_);
    setWindowTitle(QStringLiteral("Vestra"));
    resize(760, 480);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Модули программы:"), central));

    ModuleList = new QListWidget(central);
    ModuleList->setObjectName(QStringLiteral("ModuleList"));
    for (const THostModule& module : modules_) {
        auto* item = new QListWidgetItem(ModuleTitle(module), ModuleList);
        item->setToolTip(module.FileName);
    }
    layout->addWidget(ModuleList, 1);
    OpenedFromLabel = new QLabel(OpenedFromModulesText(programFolder), central);
    OpenedFromLabel->setObjectName(QStringLiteral("OpenedFromLabel"));
    OpenedFromLabel->setWordWrap(true);
    OpenedFromLabel->setVisible(!OpenedFromLabel->text().isEmpty());
    layout->addWidget(OpenedFromLabel);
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
    TaskEdit = new QLineEdit(central);
    TaskEdit->setObjectName(QStringLiteral("TaskEdit"));
    taskRow->addWidget(TaskEdit, 1);
    taskRow->addWidget(new QLabel(QStringLiteral("Год:"), central));
    YearBox = new QComboBox(central);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    YearBox->setEditable(true);
    YearBox->setValidator(new QIntValidator(0, 9999, YearBox));
    YearBox->addItem(settings_.Year);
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

    DatabaseLabel = new TElidedLabel(QStringLiteral("База данных: %1").arg(DatabaseOf(settings_)), this);
    DatabaseLabel->setObjectName(QStringLiteral("DatabaseLabel"));
    EnterpriseLabel = new QLabel(this);
    EnterpriseLabel->setObjectName(QStringLiteral("EnterpriseLabel"));
    showEnterprise();
    statusBar()->addWidget(DatabaseLabel, 1);
    statusBar()->addPermanentWidget(EnterpriseLabel);

    connect(ModuleList, &QListWidget::currentRowChanged, this, &THostWindow::updateRunButton);
    connect(ModuleList, &QListWidget::currentRowChanged, this, &THostWindow::showModuleTasks);
    connect(TaskList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* task) {
        if (task)
            TaskEdit->setText(task->data(Qt::UserRole).toString() + QStringLiteral(";1;0"));
    });
    connect(TaskEdit, &QLineEdit::textChanged, this, &THostWindow::updateRunButton);
    connect(YearBox, &QComboBox::currentTextChanged, this, &THostWindow::showEnterprise);
    connect(TaskList, &QListWidget::itemActivated, this, &THostWindow::runSelectedModule);
    connect(ModuleList, &QListWidget::itemActivated, this, &THostWindow::runSelectedModule);
    connect(RunButton, &QPushButton::clicked, this, &THostWindow::runSelectedModule);
    if (!modules_.empty())
        ModuleList->setCurrentRow(0);
    updateRunButton();
}

void THostWindow::updateRunButton()
{
    RunButton->setEnabled(ModuleList->currentRow() >= 0 && !TaskEdit->text().trimmed().isEmpty());
}

void THostWindow::showEnterprise()
{
    const QString enterprise = settings_.KODP.isEmpty() ? QStringLiteral("не задано")
                                                         : (settings_.KODP + QLatin1Char(' ') + enterpriseName_).trimmed();
    EnterpriseLabel->setText(QStringLiteral("Предприятие: %1    Год: %2").arg(enterprise, YearBox->currentText()));
}

TShowArguments THostWindow::showArguments() const
{
    return {settings_.DBUser, settings_.DBPassword, DatabaseOf(settings_), settings_.KODP,
            YearBox->currentText(), FirstRegion(settings_.Regions), TaskEdit->text().trimmed()};
}

// A module's own task string means nothing to another module; the year chosen holds for every one.
void THostWindow::showModuleTasks()
{
    TaskList->clear();
    TaskEdit->clear();
    const QString year = YearBox->currentText();
    const QSignalBlocker blocker(YearBox);
    YearBox->clear();
    YearBox->addItem(year);
    const int row = ModuleList->currentRow();
    if (row < 0 || row >= int(modules_.size()))
        return;
    const THostModule& module = modules_[size_t(row)];
    const TShowArguments arguments = showArguments();
    const QStringList tasks = ModuleTasks(module, arguments);   // read before the tree: the module keeps one answer
    const QHash<QString, QString> names = ModuleTaskNames(module, arguments);
    for (const QString& task : tasks) {
        const QString number = task.trimmed();
        const QString name = TaskName(names, number);
        auto* item = new QListWidgetItem(name.isEmpty() ? number : number + QStringLiteral("  ") + name, TaskList);
        item->setData(Qt::UserRole, number);
    }
    for (const QString& moduleYear : ModuleTaskYears(module, settings_.KODP, FirstRegion(settings_.Regions)))
        if (YearBox->findText(moduleYear) < 0)
            YearBox->addItem(moduleYear);
}

void THostWindow::runSelectedModule()
{
    const int row = ModuleList->currentRow();
    if (!RunButton->isEnabled() || row < 0 || row >= int(modules_.size()))
        return;
    RunModule(modules_[size_t(row)], this, showArguments());
}

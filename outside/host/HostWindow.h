#pragma once
// The host's main window: the module libraries found beside the program with the tasks and years
// each offers, and starting one of them with the connection and work context of the settings.

#include "outside/host/HostSettings.h"
#include "outside/host/ModuleCatalog.h"

#include <QMainWindow>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class THostWindow : public QMainWindow
{
    Q_OBJECT

public:
    THostWindow(const THostSettings& settings, const QString& enterpriseName, std::vector<THostModule> modules,
                const QString& programFolder, QWidget* parent = nullptr);

    QListWidget* ModuleList = nullptr;
    QListWidget* TaskList = nullptr;     // the chosen module's tasks; choosing one fills the task string
    QComboBox* YearBox = nullptr;        // the years of the module's data; the settings' year first
    QLabel* EmptyLabel = nullptr;
    QLineEdit* TaskEdit = nullptr;
    QPushButton* RunButton = nullptr;
    QPushButton* NavigatorButton = nullptr;
    QLabel* DatabaseLabel = nullptr;
    QLabel* EnterpriseLabel = nullptr;

private:
    void runSelectedModule();
    void updateRunButton();
    void showModuleTasks();
    TShowArguments showArguments() const;

    THostSettings settings_;
    std::vector<THostModule> modules_;
};

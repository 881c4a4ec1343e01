#pragma once
// The host's main window: the module libraries found beside the program with the tasks and years
// each offers, and starting one of them with the connection and work context of the settings.

#include "outside/host/HostSettings.h"
#include "outside/host/ModuleCatalog.h"

#include <QMainWindow>

#include <vector>

class QComboBox;
class QLabel;
class TElidedLabel;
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
    // The years of the module's data and the year chosen, which starts as the settings' year (the
    // current one when they give none) and stays when another module is chosen.
    QComboBox* YearBox = nullptr;
    QLabel* EmptyLabel = nullptr;
    QLabel* OpenedFromLabel = nullptr;   // the libraries beside the program that only other modules open
    QLineEdit* TaskEdit = nullptr;
    QPushButton* RunButton = nullptr;
    QPushButton* NavigatorButton = nullptr;
    TElidedLabel* DatabaseLabel = nullptr;   // the whole path of the database, elided in the middle
    QLabel* EnterpriseLabel = nullptr;

private:
    void runSelectedModule();
    void updateRunButton();
    void showModuleTasks();
    void showEnterprise();
    TShowArguments showArguments() const;

    THostSettings settings_;
    QString enterpriseName_;
    std::vector<THostModule> modules_;
};

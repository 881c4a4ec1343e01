#pragma once
// The developer of the enterprise's passport: one row of B0000 per enterprise and region (region 0
// when none is chosen), made empty on the first opening and saved with every edit.

#include <QWidget>

#include <memory>

class QAction;
class QStatusBar;
class QToolBar;
class QToolButton;
class TDataSource;
class TkvIBDataSet;

namespace naturecard {

class TPASP_ISF : public QWidget
{
    Q_OBJECT

public:
    explicit TPASP_ISF(QWidget* parent = nullptr);
    ~TPASP_ISF() override;

    std::unique_ptr<TkvIBDataSet> B0000;
    std::unique_ptr<TDataSource> B0000Source;
    QToolBar* TopToolBar;
    QAction *Action1, *Action3, *Action2, *HelpAct;
    QToolButton* ToolButton2;   // "Выход" while docked
    QStatusBar* StatusBar;

    // Prints the GOST form (Action1) or the modified form (Action3).
    void ActionExecute(const QAction* sender);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void postPending();
    QAction* toolButton2Action_ = nullptr;
};

// The region of the developer's row: the region code, or "0" without one.
QString DeveloperRegion();

// Task 7002: the developer's information, modal and maximised.
void ShowDeveloperInfo();

}   // namespace naturecard

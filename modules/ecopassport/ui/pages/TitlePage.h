#pragma once
// The passport's title page: who approves the passport and who agrees it, one row of PASP_TIT per
// enterprise and region, made on the first opening with the enterprise's short name. A change
// notice "EP_TITLE" reloads the row once.

#include <QWidget>

#include <memory>

class QAction;
class QStatusBar;
class QToolButton;
class TChangeListener;
class TDataSource;
class TkvIBDataSet;
struct TChangeNotice;

namespace naturecard {

class TPASP_TITF : public QWidget
{
    Q_OBJECT

public:
    explicit TPASP_TITF(QWidget* parent = nullptr);
    ~TPASP_TITF() override;

    std::unique_ptr<TkvIBDataSet> PASPTIT;
    std::unique_ptr<TDataSource> PASPTITSource;
    QAction *SaveAct, *Action1, *Action2, *HelpAct;
    QToolButton* ToolButton2;   // "Выход" while docked
    QStatusBar* StatusBar;
    TChangeListener* IBEvents;

    void SaveActExecute();
    void Action1Execute();
    void IBEventsEventAlert(const TChangeNotice& notice);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    bool changed() const;
    QAction* toolButton2Action_ = nullptr;
    bool alertsCancelled_ = false;
};

// Task 7000: the title page, modal and maximised.
void ShowTitlePage();

}   // namespace naturecard

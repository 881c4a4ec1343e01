#pragma once
// "Средняя масса потерь": the pipeline sections of one risk element (RISK_ELEM) with their
// characteristic, length and conditional leak probability; "Хар-ка участка" opens the section's
// card. It computes and writes nothing.

#include <QDialog>
#include <QPointer>
#include <memory>

class QAction;
class QToolBar;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

class TAverMassWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TAverMassWnd(const QString& elementId, QWidget* parent = nullptr);
    ~TAverMassWnd() override;

    void UpdateTable();
    void GetPIActExecute();   // "Хар-ка участка"
    void ResizeColumns(int grid);

    QString ElementId;
    QString Result;   // nothing sets it
    std::unique_ptr<TkvIBDataSet> RISK_ELEM;
    std::unique_ptr<TDataSource> DataSource;
    TKVGrid *KVGrid = nullptr, *DBGrid = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* GetPIButton = nullptr;
    QAction *GetPIAct = nullptr, *CloseAct = nullptr, *HelpAct = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Nothing for an empty element; the window is modal; the answer is always empty.
QString ShowAverMassWindow(QPointer<QWidget>& waitForm, const QString& elementId);

void RegisterAverMassEntry();

}   // namespace pipes

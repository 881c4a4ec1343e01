#pragma once
// «Задание эксперту на проведение ГЭЭ»: the sections or questions one commission member is to
// examine, with their dates, and the Word documents printed for the member from the templates of
// print mode 2, filled from the case's bookmark queries and never stored back.

#include "shared/forms/VestraForm.h"

#include <QStringList>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TDataSource;
class TDocumentHandOver;
class TKVGrid;
class TkvIBDataSet;

namespace expert {

class TPersonalTasksWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TPersonalTasksWnd(const QString& memberId);
    ~TPersonalTasksWnd() override;

    const QString MemberId;
    QString CaseId;
    QString SotrKod;
    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> DataSource;
    std::unique_ptr<TDocumentHandOver> HandOver;
    // The template of each item of the print menu built last, by position.
    QStringList PrintTemplateIds;
    TKVGrid* KVGrid;
    QToolBar* ToolBar;
    QAction *AddAct, *AddInfoAct, *FindAct, *PrintAct, *CloseAct, *DelAct;

    void UpdateTable(const QString& order);
    // The menu of documents: the templates of mode 2 by description, then «Настройка».
    QMenu* PrintMenu();
    void PrintItemClick(int position, const QString& caption);
    void CloseWord();
    void ResizeColumns();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// Nothing for an empty MemberId; otherwise the member's tasks, modally.
void ShowPersonalTasks(const QString& memberId);

}   // namespace expert

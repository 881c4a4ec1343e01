#pragma once
// The persons the cases name («Члены ГЭЭ и прочие лица»): the list where persons are added, edited,
// deleted and one is chosen, and their personal details («Дополнительная информация»), docked to the
// right of a wide list (following its current row) or shown as a window of their own.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace expert {

class TPersonAddInfoWnd : public TVestraForm
{
    Q_OBJECT

public:
    // Docked: follows the list's current row (Source); otherwise reads the person PersonId.
    TPersonAddInfoWnd(const QString& personId, TDataSource* source);
    ~TPersonAddInfoWnd() override;

    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> DataSource;
    bool Docked;
    QAction* CloseAct;
};

class TPersonListWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPersonListWnd();
    ~TPersonListWnd() override;

    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> DataSource;
    TKVGrid* KVGrid;
    QWidget* DockPanel;
    QPointer<TPersonAddInfoWnd> AddInfo;
    QString ChosenId;
    QAction *SelectAct, *AddAct, *FindAct, *AddInfoAct, *CloseAct, *DelAct;

    void UpdateTable(const QString& order);
    // «Доп. инф.»: undocks when docked; a list of 750 pixels or less shows the details modally;
    // otherwise they dock into the panel.
    void AddInfoActExecute();
    void ResizeColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void undock();
};

// The list on PersonId; the ID chosen with «Выбор», empty when closed otherwise.
QString SelectPerson(const QString& personId);
// The details of one person, modally.
void ShowPersonAddInfo(const QString& personId);

}   // namespace expert

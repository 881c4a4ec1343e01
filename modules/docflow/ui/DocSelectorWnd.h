#pragma once
// The list of the store's documents of one direction registered in a period, from which the user
// picks one: the counterpart of a document by direction.

#include <QDate>
#include <QDialog>
#include <QString>
#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace paperflow {

struct TChosenDocument
{
    QString Id;   // empty when the user left with «Назад»
    int Npp = 0;
    QDate OutDate;
};

class TDocSelectorWnd : public QDialog
{
    Q_OBJECT

public:
    TDocSelectorWnd(int kind, const QString& locateId, const QDate& periodStart, const QDate& periodEnd);
    ~TDocSelectorWnd() override;

    int Kind;
    QString LocateId;
    QDate PeriodStart, PeriodEnd;
    TChosenDocument Result;

    std::unique_ptr<TkvIBDataSet> Documents;   // DOCS_STORAGE of the store
    std::unique_ptr<TDataSource> DocumentsSource;
    TKVGrid* DBGrid;
    QLabel* StatusPanel;
    QAction *SelectAct, *PeriodAct, *FindAct, *BackAct;

    void UpdateTable(bool showWait);
    void Choose();
    void ChoosePeriod();
    void ResizeColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// The chosen document of the direction (0 incoming, 1 outgoing, 2 other) in the period, the list
// standing on LocateId when it holds it.
TChosenDocument ShowDocumentSelector(int kind, const QString& locateId, const QDate& periodStart, const QDate& periodEnd);

}   // namespace paperflow

#pragma once
// The register of an enterprise's storage sites and disposal objects: a viewer, the picker every
// window that places wastes at sites opens (SelectStorageSite), and a page of the docked host. An
// empty picker fills itself from the group's disposal-object cards; the current site's card docks
// below the list when the window is tall enough. TWasreRegWnd gives a site its register number.

#include "modules/waste/core/sites/SiteCondition.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QMenu;

namespace waste {

class TAddInfoWKLTSWnd;

class TWKLTSListWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    TWKLTSListWnd(QObject* owner, const QString& projectId, const QString& condition, const QString& locateId);
    ~TWKLTSListWnd() override;

    QString LocateId;
    QString Condition;
    QString Result;             // the chosen site's ID after "Выбор"
    bool Editable = true;       // adding, changing and deleting sites
    bool ConditionRefused = false;
    TkvIBDataSet* Sites;
    TDataSource* SiteSource;
    TKVGrid* Grid;
    QWidget* LowerPanel;
    QWidget* DockArea;
    QPointer<TAddInfoWKLTSWnd> Card;
    QAction* SelectAct;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* ClassifierAct;
    QAction* RegisterAct;
    QAction* PlaceAct;
    QAction* InfoAct;
    QAction* FindAct;
    QAction* PrintAct;
    QMenu* InsertMenu;
    QList<QWidget*> PickerButtons;

    // Re-reads the list ordered by the column, keeping the current row.
    void LoadSites(const QString& orderColumn = QStringLiteral("NOB"));
    // Sets the picker's rights: "Выбор" when selectable; adding, changing and deleting when editable.
    void SetPickerMode(bool selectable, bool editable);
    // Fills an empty list from the group's cards (the picker at start).
    void FillWhenEmpty();
    // Docks the current site's card when the client area is taller than 900 pixels.
    void PlaceCard();
    void AddSite(int source);   // 0 "KLOBRO", 1 a disposal-object card
    void ChangeSite();
    void DeleteSite();
    void RegisterSite();
    Q_INVOKABLE void ResizeColumns();
    Q_INVOKABLE void HostRowChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void updateActions();
    void applyCard(const QString& cardId);
    void setRowValue(const char* field, const QString& value);
    bool hostMode() const;
    // Appends a row through the window's own selection (a grid may start none).
    void appendRow();
    bool insertGuard_ = true;
    QString orderColumn_ = QStringLiteral("NOB");
    QList<TSiteComparison> comparisons_;
};

// "Регистрация объекта в государственном реестре": the site's register number.
class TWasreRegWnd final : public QDialog
{
    Q_OBJECT

public:
    explicit TWasreRegWnd(const QString& siteId, QWidget* parent = nullptr);

    QString SiteId;
    QLineEdit* NumberEdit;
    int Answer = 0;   // 0 saved or closed, 1 cancelled

    void AutoNumber();
    void Save();
};

// 0 after "Сохранить" (also when closed otherwise or without a site), 1 after "Отменить".
int ShowWasreRegWnd(const QString& siteId);

// The disposal-object library's picker of the region's and enterprise's objects: the chosen card's ID,
// empty without the library or a choice.
QString PickDisposalCard(const QString& current);
void RegisterSiteListWindows();

}   // namespace waste

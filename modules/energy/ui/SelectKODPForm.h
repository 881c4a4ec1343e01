#pragma once
// The energy passport loading wizard: the document's file, then the enterprise, the building and the
// passport it belongs to (each found in the database or created from the document), then its
// parameters. The tabs are hidden; "<< Назад" and "Вперед >>" walk the pages, and each page is
// prepared anew when entered. Records made on the way stay even when the window closes early.

#include "modules/energy/core/passport/EnergyPassport.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace powerdoc {

// The host's cards: creating a nature user from Name=Value lines, and choosing one of a region.
// Both answer the enterprise's code, empty when none. The bridge's by default.
struct TNatureUserCards
{
    std::function<QString(const QString& text)> Edit;
    std::function<QString(const QString& region)> Choose;
};
TNatureUserCards& NatureUserCards();

class TSelectKODPForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSelectKODPForm(QWidget* owner);
    ~TSelectKODPForm() override;

    // Prepares the current page.
    void SchemaSync() override;
    void GoBack();
    // On the last page, loads and closes.
    void GoForward();

    // The page's choose button: takes the list's current row.
    void ChooseCurrent();
    // "Создать новое" / "Создать новый" of the current page; on page 1 with a parent company it
    // only opens its menu.
    void CreateNew();
    // The parent company's menu items.
    void ChooseHeadEnterprise();
    void CreateHeadEnterprise();
    void CreateEnterprise();
    // Enables the buttons as the page and the choices allow (every 500 ms while shown).
    void UpdateButtons();

    QStackedWidget* Pages = nullptr;
    QLineEdit* FileEdit = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* CreateButtons[3] = {};
    QPushButton* ChooseButtons[3] = {};
    QAction* CreateEnterpriseItem = nullptr;
    QProgressBar* Progress = nullptr;
    TkvIBDataSet* PrList = nullptr;
    TkvIBDataSet* ObjList = nullptr;
    TkvIBDataSet* EPasp = nullptr;
    TKVGrid* Grids[3] = {};
    // The compared fields of pages 1 to 3 by the document value they show.
    QList<QWidget*> Fields[3];

    TXMLNode Document;
    QString ChosenEnterprise;
    QString ChosenHead;
    QString ChosenObject;
    QString ChosenPassport;
    int ChosenVariant = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();
    void showPage(int page);
    QWidget* buildFilePage();
    QWidget* buildListPage(int index, const QString& title, const QStringList& captions, const QString& listTitle,
                           const QString& createCaption, const QString& chooseCaption);
    QWidget* buildLoadPage();
    void setFieldText(int page, int field, const QString& text);
    QString fieldText(int page, int field) const;
    void prepareEnterprisePage();
    void prepareObjectPage();
    void preparePassportPage();
    void colourFields(int page);
    void createObject();
    void createPassport();
    void load();
    TkvIBDataSet* list(int page) const;

    QTimer* timer_ = nullptr;
    std::vector<int> columnWeights_[3];
    TDataSource* sources_[3] = {};
    QPointer<QWidget> content_;
};

// Creates the wizard over the owner, shows it modally and frees it.
void ShowPassportLoader(QWidget* owner);

}   // namespace powerdoc

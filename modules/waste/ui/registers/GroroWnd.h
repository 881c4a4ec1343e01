#pragma once
// The register of waste disposal objects (KLGRORO): a viewer, the picker other windows and modules
// choose an object in (SelectGroroObject), and the view by the registration numbers an object
// carries in other registers, whose "Паспорт" opens the object in the module keeping each register.
// From the current object it reaches the operating organisation, the disposal-object card, the
// licences, the expertise, the negative-impact objects, the fee module and the public registers.

#include "modules/waste/core/registers/RegisterData.h"
#include "modules/waste/core/registers/RegisterList.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include <QSet>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace waste {

enum class TGroroView { Register, RegistrationNumbers };

class TGROROWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    explicit TGROROWnd(TGroroView view = TGroroView::Register);
    ~TGROROWnd() override;

    TGroroView View;
    int Mode = 0;             // the picker returns ID (0) or GRORO (1)
    QString Result;           // after "Выбор"
    QString LocateText;
    QSet<QString> Marks;      // marked object IDs
    QString MainKodp;
    QStringList RegionKeys;
    TGroroFilter Filter;
    bool ConditionRefused = false;

    TkvIBDataSet* Objects;
    TDataSource* ObjectSource;
    TkvIBDataSet* Wastes;
    TDataSource* WasteSource;
    TKVGrid* Grid;
    TKVGrid* WasteGrid;
    QWidget* WastePanel;
    QComboBox* RegionBox;
    QComboBox* PurposeBox;
    QLabel* NameLabel;
    QLabel* InnLabel;
    QLineEdit* TerritoryEdit;
    QProgressBar* Progress;
    QLabel* CountLabel;

    QAction* SelectAct;
    QAction* UsedOnlyAct;
    QAction* MarkAct;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* ClassifierAct;
    QAction* FileClassifierAct;
    QAction* CopyAct;
    QAction* FindAct;
    QAction* SourceAct;
    QAction* AnalysisAct;
    QAction* SourceDataAct;
    QAction* CardAct;
    QAction* LicencesAct;
    QAction* ExpertiseAct;
    QAction* SanitaryAct;
    QAction* OnvAct;
    QAction* OnvDataAct;
    QAction* DeclarationAct;
    QAction* PaymentsAct;
    QAction* OrderListAct;
    QAction* PassportAct;
    QAction* ActiveAct;
    QAction* InactiveAct;
    QAction* ForbiddenAct;
    std::array<QAction*, 5> ClassActs{};
    std::array<QAction*, 3> OperationActs{};
    QMenu* PassportMenu = nullptr;

    // The picker's condition from another module (refused unless it parses).
    void SetCondition(const QString& condition);
    // Re-reads the list, keeping the current object (or locating LocateText the first time).
    void LoadObjects();
    void LoadWastes();
    // A filter item's condition in place of the others', then a reload.
    void ApplyExtra(const TNamedSql& condition);
    // "Действующие полигоны" (true) or "Недействующие полигоны".
    void ApplyValidity(bool active);
    void ClearFilters();
    void SetRegion(const QString& region);
    void ToggleMark();
    void ChooseOperator();
    void OpenCard();
    void ShowLicences();
    void ShowExpertise();
    void ShowSanitary();
    void ShowOnv();
    void PrintOrderList();
    void CopyObject();
    void DeleteRow();
    void Passport(int item);
    // What the window writes on close.
    void WriteMarks();
    TRegisterObject CurrentObject() const;
    QString Text(const char* field) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildActions();
    void buildWindow();
    void updateActions();
    void refreshTerritory();
    void fitColumns();
    void postObject(const char* field, const QString& value);
    void pickForFocusedColumn();
    QString enterpriseOfInn() const;
    bool wasteGridActive() const;
    bool registrationNumbers() const;
    QString orderField_;
    bool orderDescending_ = false;
    QString wasteOrder_;
    bool wasteDescending_ = false;
    bool located_ = false;
    TOpenRegisterWindow openMark_;
};

void RegisterGroroWindows();

}   // namespace waste

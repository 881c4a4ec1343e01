#pragma once
// "Мероприятия по регулированию выбросов в периоды НМУ": for each of the three regimes of adverse
// weather, the sources that cut their emissions, the measure each takes and by how much, the
// release sources concerned, the effect on each pollutant, and the print of the plan.

#include "shared/forms/Templ.h"

#include <QDialog>

class QComboBox;
class QLabel;
class TLookupList;

// The report of the plan of measures ("B302nmu.dbr").
class TP302nmuDM final : public QObject
{
    Q_OBJECT

public:
    explicit TP302nmuDM(QObject* owner) : QObject(owner) {}
    void PrintNmuMeasures();
};

class TB302nmuForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TB302nmuForm(QObject* caller = nullptr);
    ~TB302nmuForm() override;

    QComboBox* RegimeBox;       // "Режим"
    TkvIBDataSet* EffDS;        // RASTAFFEKT: SN1 to SN3
    TkvIBDataSet* B301nmu;      // the release sources of the current measure's source and regime
    TKVGrid* KobGrid;
    TLookupList* SourceList;    // sources without a measure in the regime
    TLookupList* KobList;       // release sources not chosen yet
    QAction* VubAct;            // "Выбор"
    QAction* RepeatAct;         // "Повтор"
    QAction* EmissionsAct;      // "Выбросы ЗВ"
    QAction* PrintNmuAct;       // "Мероприятия на период НМУ"
    int Regime = 1;

    // Regime 1, the year label, the effectiveness and the release sources.
    void CreateForm();
    void SetRegime(int regime);
    void OpenEnterprise(const QString& code);
    void VubActExecute();
    void RepeatActExecute();
    void EmissionsActExecute();
    void UpdateNmuActions();
    // Runs Body with the window's enterprise and region as the module's current ones.
    void WithWindowContext(const std::function<void()>& body);

private:
    void requery();

    TDataSource* kobSource_;
    TDataSource* effSource_;
};

// "Выбор мероприятия": the measures of the regime of the owner's current row.
class TVubMer23Form final : public QDialog
{
    Q_OBJECT

public:
    explicit TVubMer23Form(TB302nmuForm* owner);
    ~TVubMer23Form() override;

    TkvIBDataSet* MerDS;
    TKVGrid* DBGrid;
    QAction* VubAct;    // "Выбор"

    void VubActExecute();

private:
    TB302nmuForm* owner_;
    TDataSource* source_;
};

// "Выбросы загрязняющих веществ в атмосферу": the pollutants of the owner's current source with the
// effect of its measure; only the method of analysis is edited.
class TB304nmuForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TB304nmuForm(TB302nmuForm* owner);

    TLookupList* MethodList;
    QAction* VubAct;   // "Выбор"
    double Percent = 0;   // SN of the owner's current row
};

// The measures window docked in the enterprise navigator.
void ShowNmuMeasuresWindow();

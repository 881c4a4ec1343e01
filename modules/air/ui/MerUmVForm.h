#pragma once
// "Мероприятия для достижения предельно допустимых выбросов ЗВ": the measures of the work year by
// pollutant and source of the enterprise in a chosen region, with the norms and the planned and
// actual emissions of the year and the year before and the reductions derived from them; and the
// picker of the pollutant and source of a new measure.

#include "shared/forms/Templ.h"

class QListWidget;
class TLookupList;

// "Выбор загрязняющего вещества": the pollutants of the sources of the module's enterprise and
// region that have no measure of the year yet.
class TVuborZVIstForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TVuborZVIstForm(QObject* caller = nullptr);

    QAction *ChooseAct, *BackAct;   // "Выбор", "Назад"
};

class TMerUmVForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TMerUmVForm(QObject* caller = nullptr);

    QListWidget* RegionList;   // " Субъект РФ"
    TkvIBDataSet* RegionDS;
    QAction *InputAct, *ChoiceAct, *GroupAct, *AssessmentAct, *ProductionAct, *PrintSubstancesAct, *PrintProductionsAct;
    TLookupList *GroupList, *AssessmentList;

    void OpenEnterprise(const QString& code);
    // The region of the list box chosen: the module's region, the measures again.
    void ChooseRegion(int row);
    // "  Ввод  ": the picker, then a new measure (or the empty current one) for its choice.
    void InputActExecute();
    // "Выбор": the picker's choice for the current measure.
    void ChoiceActExecute();
    // A new measure, or the current one when it has no pollutant yet, for the pollutant and source.
    void AddMeasure(const QString& kdzv, int niz);
    void ProductionActExecute();
    void Print(const QString& templateName);

private:
    bool pick(QString& kdzv, int& niz);
    void openRegions();
    void calcMeasure(TDataSet* data);
    void dropDown(TLookupList* list, const QString& field);
};

// Whether the enterprise has a measure of the work year at a source in the region.
bool MeasuresExist(const QString& enterprise, const QString& region);
// The measures docked in the enterprise navigator (task 324); the navigator greys the enterprises
// without measures.
void ShowPdvMeasuresWindow();

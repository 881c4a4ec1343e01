#pragma once
// Two read-only statements of an enterprise for a chosen reporting year: its stationary sources of
// the statistical statement ("Сведения о стационарных источниках выбросов"), printed for it or for
// the head enterprise with its subdivisions, and its pollutants with the previous year's actual,
// the year's planned and the permissible emissions. Choosing a year makes it the module's year.

#include "shared/forms/Templ.h"

class QComboBox;

// The year list of both statements: the nine years around the work year, the work year chosen.
class TReportingYearForm : public TKvForm
{
    Q_OBJECT

public:
    QComboBox* YearBox;   // "Отчетный год"

    // The year becomes the module's and the data is read again for it.
    void ChooseYear(const QString& year);
    void OpenEnterprise(const QString& code);

protected:
    explicit TReportingYearForm(QObject* caller);
    virtual void yearChanged() {}
};

class TSvedStacIstForm final : public TReportingYearForm
{
    Q_OBJECT

public:
    TSvedStacIstForm(QObject* caller, const QString& openingEnterprise);

    QString OpeningEnterprise;
    QAction *PrintAct, *AllSubdivisionsAct;   // "Печать", "Все подразделения"

    void UpdatePrintItems();
    void PrintActExecute();
    void AllSubdivisionsActExecute();
};

class TSvedZVForm final : public TReportingYearForm
{
    Q_OBJECT

public:
    explicit TSvedZVForm(QObject* caller = nullptr);

    QLabel* NameLabel;   // "Наименование ЗВ" of the current row
    QAction* PrintAct;

    void PrintActExecute();

protected:
    void yearChanged() override;
};

// The statements docked in the enterprise navigator (tasks 348 and 349).
void ShowStationarySourcesWindow();
void ShowPollutantStatementWindow();

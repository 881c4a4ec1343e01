#pragma once
// The small dialogs of the statements: the threshold of the list of main polluters, the year
// picker, the options of a transfer from monitoring and the text of measures shared by all
// enterprises.

#include "modules/air/core/StatementDialogRules.h"

#include "shared/forms/EditText.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Prints the list of enterprises whose emissions pass the typed threshold, t/year.
class TListOsnPrForm final : public QDialog
{
    Q_OBJECT

public:
    TListOsnPrForm(QWidget* owner, const QString& templateName);

    QLineEdit* ThresholdEdit;
    QPushButton* PrintButton;
    QPushButton* CloseButton;

    // The threshold of the edit; a text that is no number becomes "0".
    double Threshold();
    void PrintButtonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString templateName_;
};

// "Выбор года": the years of SelectSql (with the parameters KODP and REG), the last preselected.
class TVubYearForm final : public QDialog
{
    Q_OBJECT

public:
    explicit TVubYearForm(const QString& selectSql);

    QComboBox* YearBox;
    QPushButton* OkButton;
    QPushButton* CancelButton;
};

// The chosen year: -1 when not accepted, 0 when no year was there to choose.
int SelectYear(const QString& selectSql = QString());

// "Мониторинг": what a transfer from monitoring takes.
class TWatchpostForm final : public QDialog
{
    Q_OBJECT

public:
    TWatchpostForm(QWidget* owner, const QString& pollutantName, int pollutantCode, int sourceNumber);

    QRadioButton *MaximumButton, *AverageButton;
    QRadioButton *AllSourcesButton, *CurrentSourceButton;
    QRadioButton *AllPollutantsButton, *CurrentPollutantButton;
    QGroupBox *SourceGroup, *PollutantGroup;

    bool UseMaximum() const;
    int SelectedSource() const;
    int SelectedPollutant() const;

private:
    WatchpostChoice choice() const;
    void updateGroups();

    int sourceNumber_;
    int pollutantCode_;
};

// "Мероприятия": the text of measures shared by all enterprises.
class TMerMetodicForm final : public TEditTextForm
{
    Q_OBJECT

public:
    explicit TMerMetodicForm(QObject* caller = nullptr);
};

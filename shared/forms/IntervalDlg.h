#pragma once
// The period dialog "Выбор периода": a date range chosen as a calendar quarter, a month, a day or a
// free interval, optionally stretched back to the start of the year, quarter or month, shown in
// words. Every module opens it through SelectPeriodWithPresets or SelectQuarterPeriod.

#include "platform/text/DateTime.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Answers a text about the range on screen (for instance whether journals hold data in it).
using TPeriodCheck = std::function<QString(TDateTime startDate, TDateTime endDate)>;

class TIntervalDlgWnd : public QDialog
{
    Q_OBJECT

public:
    // Mode bits: the kinds the list offers.
    enum TModes { ModeQuarter = 1, ModeMonth = 2, ModeDay = 4, ModeInterval = 8, ModeAll = 15 };
    // Kinds, as indexes of the kind list under the modes 15 and 1.
    enum TKind { KindQuarter = 0, KindMonth = 1, KindDay = 2, KindInterval = 3 };

    explicit TIntervalDlgWnd(QWidget* parent = nullptr);

    void SetModes(int modes);
    void SetCheckCallback(TPeriodCheck check);
    void SetInterval(TDateTime startDate, TDateTime endDate);
    void GetNames();

    int Kind() const;
    void SetKind(int kind);
    TDateTime StartDate() const;
    TDateTime EndDate() const;

    // The module's help routine: book and topic; none: "Помощь" does nothing.
    std::function<void(const QString& book, const QString& topic)> ShowHelp;
    QString Text;   // the caller's text, kept with the dialog

    QLabel* CaptionPanel;
    QListWidget* KindList;
    QLineEdit* QuarterEdit;
    QToolButton* QuarterPrevButton;
    QToolButton* QuarterNextButton;
    QLineEdit* MonthEdit;
    QToolButton* MonthPrevButton;
    QToolButton* MonthNextButton;
    QDateEdit* DayEdit;
    QDateEdit* StartEdit;
    QDateEdit* EndEdit;
    QCheckBox* YearBox;
    QCheckBox* QuarterBox;
    QCheckBox* MonthBox;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;
    QPlainTextEdit* CheckText;

private:
    void KindReaction();
    void BoxReaction(QCheckBox* box);
    void StepQuarter(int step);
    void StepMonth(int step);
    void DayChanged();
    void StartChanged();
    void UpdateControls();
    void SetStart(TDateTime date);
    void SetEnd(TDateTime date);
    void SetBoxQuietly(QCheckBox* box, bool checked);
    // The start for the end date as the ticked box says, or fallback when none is ticked.
    TDateTime StretchedStart(TDateTime end, TDateTime fallback) const;

    int modes_ = 0;
    QList<int> kinds_;          // the kind of each list entry
    TPeriodCheck check_;
    TDateTime acceptedStart_ = 0;
    bool reacting_ = false;     // controls set by the dialog itself run no reaction
};

// Runs the dialog with every kind on the two dates. On "ОК" writes the chosen range back, the start
// moved to the first day of the end date's year, quarter or month when the matching box is ticked,
// and returns 0; on "Отмена" leaves both dates and returns -1.
int SelectPeriodWithPresets(TDateTime& startDate, TDateTime& endDate, const QString& text = {},
                            const TPeriodCheck& check = {});
// The same, with the dialog set up by the caller (its help, the kind it opens on) before it shows.
using TPeriodDialogSetup = std::function<void(TIntervalDlgWnd& dialog)>;
int SelectPeriodWithPresets(TDateTime& startDate, TDateTime& endDate, const TPeriodDialogSetup& setup);
// The same with quarters only and no stretching of the start.
int SelectQuarterPeriod(TDateTime& startDate, TDateTime& endDate, const QString& text = {},
                        const TPeriodCheck& check = {});

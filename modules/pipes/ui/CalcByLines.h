#pragma once
// "Расчет объема разлива по участкам": the small progress window of the spill volumes of an accident
// scenario, segment by segment, with "Отмена" between hole rows.

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace pipes {

class TCalcByLinesWnd : public QWidget
{
    Q_OBJECT

public:
    TCalcByLinesWnd(const QString& accidentId, QWidget* parent = nullptr);

    // The run; any error ends it with the result "0".
    void MakeCalc();
    // "Отмена": the result "0", the run stops before its next hole row.
    void CloseActExecute();

    QString AccidentId;
    QString Result = QStringLiteral("0");
    QLabel* InfoLabel = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* Button1 = nullptr;

private:
    bool cancelled_ = false;
};

// The window over the accident: shown (not modally) while it runs, the wait window freed when it
// shows; answers "1" after a complete run, "0" otherwise.
QString RunCalcByLines(QPointer<QWidget>& waitForm, const QString& accidentId);

void RegisterCalcByLinesEntry();

}   // namespace pipes

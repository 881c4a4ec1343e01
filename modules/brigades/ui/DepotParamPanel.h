#pragma once
// The parameter grid of the fire-depot window: the values of the selected plan object in the
// current variant, one row per parameter task 1811 gives its kind, with the memo of the row and its
// help. Typed values are stored by their type; a reference cell picks through the classifier
// library, and a material picked for a fire source or installation brings its properties along.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QPlainTextEdit;
class QTableWidget;
class TDataSource;
class TObjParGrid;
class TkvIBDataSet;

namespace brigadeplan {

class TDepotParamPanel : public QWidget
{
    Q_OBJECT

public:
    // The data set belongs to the window (its connection and transaction).
    TDepotParamPanel(TkvIBDataSet* rows, QWidget* parent);
    ~TDepotParamPanel() override;

    // Reopens the grid on the object and variant; a room first gets the values its figure gives.
    void Open(const QString& object, int kind, const QString& objectName, int variant);
    void Close();
    // Goes to the row of the parameter; false when the grid does not list it.
    bool LocateParameter(int parId);
    // The typed text of the current row, as the value cell stores it.
    void EnterValue(const QString& typed);
    // The reference cell's button: picks the code through the classifier library and stores it.
    void PickReference();
    // After a stored value or a saved variant row: the object's stored results are to be
    // recalculated and a room takes again what its figure gives.
    void ObjectChanged();

    TkvIBDataSet* OBJ_PAR;
    TObjParGrid* ParGrid;
    QTableWidget* ZoneGrid;   // a possible zone's member objects, in place of the grid
    QPlainTextEdit* Memo;
    QAction* actSprav;

    // The area of the figure the scheme shows for the object, 0 without one.
    std::function<double()> FigureArea;
    // Ctrl+Shift+F11: the scheme shows the cursor's coordinates, or stops showing them.
    std::function<void()> ToggleCoordinates;
    // Ctrl+Shift+F12: the scheme's current object is drawn as its hit mask over the plan.
    std::function<void()> ShowLayerMask;
    // A question with Yes/No and an empty caption.
    std::function<bool(const QString& text)> Ask;
    // The chosen code of the named classifier, empty when cancelled; the library's picker unless set.
    std::function<QString(const QString& classifier, const QString& current)> PickCode;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(const char* field) const;
    int number(const char* field, int absent = 0) const;
    void rowChanged();
    void fitColumns();
    void calcFields();
    void store(const QString& value);
    void reopen();
    // Reopens and returns to the parameter that was current.
    void reopenKeeping();

    std::unique_ptr<TDataSource> source_;
    QString object_;
    QString objectName_;
    int kind_ = 0;
    int variant_ = 0;
    int lock_ = 0;
};

}   // namespace brigadeplan

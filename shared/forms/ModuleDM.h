#pragma once
// What the shared windows ask of a module's data module: its connection and main transaction, new
// identifiers, the check of a lost connection, the enterprise name and the list of the module's
// open windows. Each module's data module derives from TModuleDM and registers itself when it is
// made; the shared windows reach it through ModuleDM().

#include <QString>
#include <QStringList>
#include <functional>

#include <memory>

class QWidget;
class TChangeListener;
class TIBDatabase;
class TIBTransaction;
class TkvIBDataSet;

class TModuleDM
{
public:
    TModuleDM();
    TModuleDM(const TModuleDM&) = delete;
    TModuleDM& operator=(const TModuleDM&) = delete;
    virtual ~TModuleDM();

    TIBDatabase* MainDB = nullptr;
    TIBTransaction* MainTR = nullptr;

    // A new unique identifier: "select ID from GENID"; raises what the query raises.
    virtual QString NewId();
    // True at once while MainDB answers; otherwise the reconnect window: when the connection comes
    // back MainDB is connected anew and the answer is True, when the user gives up the answer is
    // False after OnReconnectBroken ran, or, without one, the application ends.
    virtual bool CheckConnection();
    std::function<void()> OnReconnectBroken;
    // PredprName := the full name of CurKODP in B0002, empty without one.
    virtual void LoadEnterpriseName();

    // The component names of the module's open windows, while the change-notice port ([DBPARAMS]
    // PORT, 30009 unless set) is not 0; a name is listed once.
    const QStringList& OpenWindows() const { return openWindows_; }
    void RegisterOpenWindow(const QWidget* form);
    void UnregisterOpenWindow(const QWidget* form);
    int NoticePort = 30009;

    // The change-notice listener on NoticePort: a module's Show starts it when its task begins and
    // stops it when the task ends. Nothing starts while NoticePort is 0.
    void StartListener();
    void StopListener();
    TChangeListener& ChangeListener();

private:
    QStringList openWindows_;
    std::unique_ptr<TChangeListener> listener_;
};

// The module's data module; none until one registers.
TModuleDM* ModuleDM();
void SetModuleDM(TModuleDM* dm);

// In read-only mode the data set may not delete, insert or edit; otherwise it keeps its rights.
void ApplyReadOnlyMode(TkvIBDataSet* dataSet);

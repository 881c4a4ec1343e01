#pragma once
// The base window of the newer modules. It keeps the window's work record (enterprise, region,
// year, period and a few modes), takes it from the window that opened it, re-reads its data
// through SchemaSync when the enterprise, region or year changes, gives its data sets the module's
// connection, can move its content panel into a panel of a host window and back, minimises and
// restores the module's windows together, and offers a nested redraw lock and small services.

#include "platform/text/DateTime.h"
#include "platform/ui/ControlTag.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class QVBoxLayout;
class TkvIBDataSet;
class TPredpr;
class TVestraForm;

// The work record of a window.
struct TDataRecord
{
    QString KODP;
    QString Reg;
    QString Text3;   // not used by the base window
    QString MainReg;
    std::int32_t Number = 0;   // not used by the base window
    std::int32_t Year = 0;
    std::int32_t Quart = 0;
    TVestraForm* Form = nullptr;   // a linked window
    bool ShowGuiv = false;
    TDateTime BDate = 0;
    TDateTime EDate = 0;
    std::int32_t DateMode = 0;
    std::int32_t RegMode = 0;
    std::shared_ptr<QStringList> KODPs;   // shared with a window the record was copied to
};

// What a host asks of a window placed in its panel (the host's move, size and raise request).
enum class THostRequest { MoveTo = 0, Resize = 1, Raise = 3 };

// Windows of this tag stay as they are when the module's windows are restored together.
inline constexpr int KeepHiddenTag = 555;

class TVestraForm : public QDialog
{
    Q_OBJECT

public:
    // Caller: the calling window or object (or none); a TVestraForm caller hands its context down.
    explicit TVestraForm(QObject* caller = nullptr, bool takeForeground = false);
    ~TVestraForm() override;

    // ---- the work record ----
    const TDataRecord& Work() const { return work_; }
    void SetWork(const TDataRecord& work) { work_ = work; }   // no notice
    QString KODP() const { return work_.KODP; }
    void SetKODP(const QString& code);
    QString Reg() const;
    void SetReg(const QString& region);
    QString MainReg() const { return work_.MainReg; }
    void SetMainReg(const QString& region);
    int Year() const { return work_.Year; }
    void SetYear(int year);
    QString YearS() const { return QString::number(work_.Year); }
    int Quart() const { return work_.Quart; }
    void SetQuart(int quarter) { work_.Quart = quarter; }
    bool ShowGuiv() const { return work_.ShowGuiv; }
    void SetShowGuiv(bool value);
    TDateTime BDate() const { return work_.BDate; }
    void SetBDate(TDateTime date);
    TDateTime EDate() const { return work_.EDate; }
    void SetEDate(TDateTime date);
    QString BDateS() const;
    QString EDateS() const;
    QString Dates() const { return BDateS(); }
    int DateMode() const { return work_.DateMode; }
    void SetDateMode(int mode);
    int RegMode() const { return work_.RegMode; }
    void SetRegMode(int mode);
    TVestraForm* Form() const { return work_.Form; }
    void SetForm(TVestraForm* form) { work_.Form = form; }
    QString qKODP() const { return QLatin1Char('\'') + work_.KODP + QLatin1Char('\''); }
    QString qReg() const { return QLatin1Char('\'') + work_.Reg + QLatin1Char('\''); }
    // Created on first use.
    QStringList& KODPs();
    void SetKODPs(std::shared_ptr<QStringList> codes);
    bool isKODPsSet() const { return kodpsSet_; }
    // Sets enterprise, region and year without notice, making the enterprise card when none.
    void SetWorkContext(const QString& kodp, const QString& reg, int year);

    // ---- further state ----
    TPredpr* Predpr() const { return predpr_.get(); }
    TVestraForm* ParentForm() const { return parentForm_; }
    QObject* Caller() const { return caller_; }
    QObject* HintObj = nullptr;
    bool pDocForm = false;   // a document window: its region is stored unchanged
    bool TransREG = false;   // Reg answers the enterprise's own region for an 11-character code
    QPointer<QWidget> DockedPanel;   // the host's panel that takes the content when docked
    QPointer<QWidget> DocPanel;      // the window's own panel that holds its content
    bool AutoDocing() const { return autoDocing_; }
    bool hasFilter() { return getHasFilter(); }
    QStringList Filter() { return getFilter(); }

    // ---- operations descendants refine ----
    virtual QStringList getFilter() { return {}; }
    virtual bool getHasFilter() { return false; }
    virtual void SchemaSync() {}   // re-read after a change of enterprise, region or year
    virtual void CloseForm() {}    // a host is about to free this child window
    virtual void ResizeForm() {}   // the host changed size
    virtual void CheckSave() {}
    virtual void SetInit() {}
    virtual void ChangeData(int kind) {}   // 1 KODP, 2 Reg, 3 MainReg, 4 Year, 6 ShowGuiv, 7-10 period
    virtual void SetAutoDocing(bool value) { autoDocing_ = value; }
    virtual void DocFormState(TVestraForm* form, int state) {}
    // The content is about to go into a host's panel (true) or has come back (false).
    virtual void DockedModeChanged(bool docked) {}
    // The rectangle on the screen this window offers a window dragged over it, when it takes
    // docked windows: its client area.
    virtual QRect GetSiteInfo() const { return {mapToGlobal(QPoint(0, 0)), size()}; }

    // ---- services ----
    void StartUpdate();
    void StopUpdate();
    int UpdateLevel() const { return updateLevel_; }
    static void StopDraw(QWidget* window);
    static void StartDraw(QWidget* window);
    // Stacks the container's visible children by their tags 1, 2, ... from the top.
    void SetOrderView(QWidget* container);
    // Re-reads every open data set of the window marked with tag 1 (not one being edited), staying
    // on its record, and clears the mark.
    void UpdateDataSet();
    void SetToTop();
    // Makes DocPanel, filling the window without margins, and answers its layout for the content.
    QVBoxLayout* CreateDocPanel();
    void DockToHost();       // DocPanel goes into DockedPanel; the window hides
    void UndockFromHost();   // DocPanel comes back; the window shows
    // Docks the content into a host's panel (which keeps it in its layout).
    void ManualDock(QWidget* panel);
    // Takes the content back into a window of its own, 640 by 480 at first.
    void Float();
    bool Docked() const { return docked_; }
    // A host's request: move (low word top, high word left), resize (low height, high width), raise.
    void HostRequest(int kind, quint32 value);
    int ShowMessageBox(const QString& text, const QString& caption, int buttons);
    int ShowModal();

    // The key handling of the window: Enter and Down move to the next control (not from a push
    // button), Up to the previous one. Answers whether the key was used.
    bool FormKeyDown(int key);

    // A data set of the window on the module's connection and transaction, owned by the window.
    TkvIBDataSet* CreateDataSet();
    const std::vector<std::unique_ptr<TkvIBDataSet>>& DataSets() const { return dataSets_; }

    // This window minimised the module's windows together; activating it again restores them.
    bool MinimizedApplication() const { return minimizedApp_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createCard();
    void minimizeApplication();
    void restoreApplication();

    TDataRecord work_;
    QPointer<QObject> caller_;
    TVestraForm* parentForm_ = nullptr;
    std::unique_ptr<TPredpr> predpr_;
    bool kodpsSet_ = false;
    bool autoDocing_ = false;
    int updateLevel_ = 0;
    bool destroying_ = false;
    bool minimizedApp_ = false;
    bool registered_ = false;
    bool docked_ = false;   // in the module's list of open windows
    QPointer<QWidget> previousForeground_;
    std::vector<std::unique_ptr<TkvIBDataSet>> dataSets_;
};

// The application's top-level windows from the top of the stacking order down, as far as it can be
// told: Qt keeps no stacking order, so the active window counts as the topmost, then the newest
// first, as a new window opens above the others.
QWidgetList TopLevelWindowsFromTop();

// A window docked into a closing host: taken back out of the host's panel, closed when visible and
// freed once the events in hand are done (whoever walks the top-level windows now keeps a live one).
void FreeDockedWindow(TVestraForm* window);

// The first TVestraForm of the module still alive; none when there is none.
TVestraForm* FirstVestraForm();

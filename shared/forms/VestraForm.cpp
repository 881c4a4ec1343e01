#include "shared/forms/VestraForm.h"

#include "shared/data/Predpr.h"
#include "shared/data/TabUtil.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"

#include "platform/text/Exception.h"
#include "platform/text/Format.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

TVestraForm* firstForm = nullptr;
bool minimizingTogether = false;   // the windows going down with the one the user minimised
const QSize FloatingSize(640, 480);

QString regionOfEnterprise(const QString& kodp)
{
    return GetSQL(QStringLiteral("select first 1 NGDU from SPISOKKR where KODP = :KODP order by NGDU"), {kodp});
}

}   // namespace

QWidgetList TopLevelWindowsFromTop()
{
    QHash<const QWindow*, QWidget*> widgets;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (const QWindow* handle = widget->windowHandle())
            widgets.insert(handle, widget);
    QWidgetList order;
    if (QWidget* active = QApplication::activeWindow())
        order << active;
    const QWindowList windows = QGuiApplication::topLevelWindows();   // in the order of creation
    for (auto at = windows.rbegin(); at != windows.rend(); ++at)
        if (QWidget* widget = widgets.value(*at); widget && !order.contains(widget))
            order << widget;
    // Windows never shown have no handle yet: they lie below the rest.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!order.contains(widget))
            order << widget;
    return order;
}

TVestraForm* FirstVestraForm()
{
    return firstForm;
}

TVestraForm::TVestraForm(QObject* caller, bool takeForeground) : QDialog(nullptr, Qt::Window), caller_(caller)
{
    if (takeForeground && QApplication::activeWindow() != this) {
        previousForeground_ = QApplication::activeWindow();
        SetToTop();
    }
    if (!firstForm)
        firstForm = this;
    if (auto* parent = qobject_cast<TVestraForm*>(caller)) {
        parentForm_ = parent;
        SetWorkContext(parent->KODP(), parent->Reg(), parent->Year());
    }
}

TVestraForm::~TVestraForm()
{
    destroying_ = true;
    if (docked_)
        delete DocPanel;   // the content lives in the host's panel
    hide();
    if (TModuleDM* dm = ModuleDM(); dm && registered_)
        dm->UnregisterOpenWindow(this);
    if (firstForm == this)
        firstForm = nullptr;
    if (previousForeground_) {
        previousForeground_->raise();
        previousForeground_->activateWindow();
    }
}

// ---- the work record ----

void TVestraForm::createCard()
{
    if (predpr_ || work_.KODP.isEmpty())
        return;
    try {
        predpr_ = std::make_unique<TPredpr>(work_.KODP);
    } catch (const Exception& e) {
        TraceLog(QStringLiteral("Enterprise card of ") + work_.KODP + QStringLiteral(": ") + e.Message);
    }
}

void TVestraForm::SetWorkContext(const QString& kodp, const QString& reg, int year)
{
    work_.KODP = kodp;
    work_.Reg = reg;
    work_.Year = year;
    createCard();
}

void TVestraForm::SetKODP(const QString& code)
{
    work_.KODP = code;
    createCard();
    ChangeData(1);
    SchemaSync();
}

QString TVestraForm::Reg() const
{
    if (!work_.KODP.isEmpty() && work_.Reg.length() == 11 && TransREG)
        return regionOfEnterprise(work_.KODP);
    return work_.Reg;
}

void TVestraForm::SetReg(const QString& region)
{
    if (pDocForm || work_.KODP.isEmpty()) {
        work_.Reg = region;
    } else {
        work_.Reg = GetSQL(QStringLiteral("select NGDU from SPISOKKR where KODP = :KODP and NGDU = :NGDU"),
                           {work_.KODP, region});
        if (work_.Reg.isEmpty())
            work_.Reg = regionOfEnterprise(work_.KODP);
    }
    ChangeData(2);
    SchemaSync();
}

void TVestraForm::SetMainReg(const QString& region)
{
    work_.MainReg = region;
    ChangeData(3);
    SchemaSync();
}

void TVestraForm::SetYear(int year)
{
    work_.Year = year;
    ChangeData(4);
    SchemaSync();
}

void TVestraForm::SetShowGuiv(bool value)
{
    work_.ShowGuiv = value;
    ChangeData(6);
}

void TVestraForm::SetBDate(TDateTime date)
{
    work_.BDate = date;
    ChangeData(7);
}

void TVestraForm::SetEDate(TDateTime date)
{
    work_.EDate = date;
    ChangeData(8);
}

void TVestraForm::SetDateMode(int mode)
{
    work_.DateMode = mode;
    ChangeData(9);
}

void TVestraForm::SetRegMode(int mode)
{
    work_.RegMode = mode;
    ChangeData(10);
}

QString TVestraForm::BDateS() const
{
    return DateToStr(work_.BDate);
}

QString TVestraForm::EDateS() const
{
    return DateToStr(work_.EDate);
}

QStringList& TVestraForm::KODPs()
{
    if (!work_.KODPs)
        work_.KODPs = std::make_shared<QStringList>();
    return *work_.KODPs;
}

void TVestraForm::SetKODPs(std::shared_ptr<QStringList> codes)
{
    kodpsSet_ = codes && !codes->isEmpty();
    work_.KODPs = std::move(codes);
}

// ---- services ----

void TVestraForm::StartUpdate()
{
    if (updateLevel_++ == 0)
        setUpdatesEnabled(false);
}

void TVestraForm::StopUpdate()
{
    if (updateLevel_ > 0)
        --updateLevel_;
    if (updateLevel_ == 0) {
        setUpdatesEnabled(true);
        update();
    }
}

void TVestraForm::StopDraw(QWidget* window)
{
    window->setUpdatesEnabled(false);
}

void TVestraForm::StartDraw(QWidget* window)
{
    window->setUpdatesEnabled(true);
    window->repaint();
}

void TVestraForm::SetOrderView(QWidget* container)
{
    std::vector<QWidget*> children;
    int largest = 0;
    for (QObject* object : container->children()) {
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow()) {
            children.push_back(child);
            largest = std::max(largest, ControlTag(child));
        }
    }
    StartUpdate();
    int top = -1;
    for (int tag = 1; tag <= largest; ++tag) {
        const auto child = std::find_if(children.begin(), children.end(),
                                        [tag](const QWidget* w) { return ControlTag(w) == tag; });
        if (child == children.end() || (*child)->isHidden())
            continue;
        (*child)->move((*child)->x(), top);
        top += (*child)->height();
    }
    StopUpdate();
}

void TVestraForm::UpdateDataSet()
{
    for (const auto& dataSet : dataSets_) {
        if (!dataSet->Active() || dataSet->Tag != 1 || dataSet->VerRequired || dataSet->State() == dsEdit ||
            dataSet->State() == dsInsert)
            continue;
        dataSet->DisableControls();
        const TDataSetNotifyEvent afterScroll = std::move(dataSet->AfterScroll);
        dataSet->AfterScroll = nullptr;
        const TBookmark bookmark = dataSet->GetBookmark();
        try {
            dataSet->ReQuery();
            if (!bookmark.isEmpty() && dataSet->BookmarkValid(bookmark))
                dataSet->GotoBookmark(bookmark);
        } catch (...) {
            dataSet->AfterScroll = afterScroll;
            dataSet->EnableControls();
            throw;
        }
        dataSet->AfterScroll = afterScroll;
        dataSet->EnableControls();
        if (afterScroll)
            afterScroll(dataSet.get());
        dataSet->Tag = 0;
    }
}

void TVestraForm::SetToTop()
{
    raise();
    activateWindow();
}

QVBoxLayout* TVestraForm::CreateDocPanel()
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    DocPanel = new QWidget(this);
    DocPanel->setObjectName(QStringLiteral("DocPanel"));
    frame->addWidget(DocPanel);
    auto* content = new QVBoxLayout(DocPanel);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    return content;
}

void TVestraForm::DockToHost()
{
    if (!DocPanel || !DockedPanel)
        return;
    docked_ = true;   // the hook already sees the new state, as on undocking
    DockedModeChanged(true);
    DocPanel->setParent(DockedPanel);
    if (QLayout* layout = DockedPanel->layout())
        layout->addWidget(DocPanel);
    DocPanel->show();
    hide();
    // Shown while docked (its actions and open-window entry live on), but never as an empty window.
    setAttribute(Qt::WA_DontShowOnScreen);
}

void TVestraForm::UndockFromHost()
{
    if (!DocPanel)
        return;
    DocPanel->setParent(this);
    if (QLayout* own = layout())
        own->addWidget(DocPanel);
    DocPanel->show();
    docked_ = false;
    DockedModeChanged(false);
    setAttribute(Qt::WA_DontShowOnScreen, false);
    show();
}

void FreeDockedWindow(TVestraForm* window)
{
    if (!window)
        return;
    window->UndockFromHost();
    if (window->isVisible())
        window->close();
    window->deleteLater();
}

void TVestraForm::ManualDock(QWidget* panel)
{
    DockedPanel = panel;
    DockToHost();
}

void TVestraForm::Float()
{
    if (!docked_)
        return;
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(FloatingSize);
    UndockFromHost();
}

void TVestraForm::HostRequest(int kind, quint32 value)
{
    const int low = static_cast<int>(value & 0xFFFF);
    const int high = static_cast<int>(value >> 16);
    switch (static_cast<THostRequest>(kind)) {
    case THostRequest::MoveTo: move(high, low); break;
    case THostRequest::Resize: resize(high, low); break;
    case THostRequest::Raise: raise(); break;
    default: break;
    }
}

int TVestraForm::ShowMessageBox(const QString& text, const QString& caption, int buttons)
{
    return QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::StandardButtons(buttons), this).exec();
}

int TVestraForm::ShowModal()
{
    SetToTop();
    return exec();
}

bool TVestraForm::FormKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        if (qobject_cast<QPushButton*>(focusWidget()))
            return false;
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return false;
}

TkvIBDataSet* TVestraForm::CreateDataSet()
{
    TModuleDM* dm = ModuleDM();
    dataSets_.push_back(std::make_unique<TkvIBDataSet>(dm ? dm->MainDB : nullptr, dm ? dm->MainTR : nullptr));
    return dataSets_.back().get();
}

// ---- the window ----

// Listed under its component name, which a descendant gives it after this class is made.
void TVestraForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (TModuleDM* dm = ModuleDM(); dm && !registered_) {
        dm->RegisterOpenWindow(this);
        registered_ = true;
    }
}

// Keys the controls leave alone come here; Escape does not close the window as a dialog's would.
void TVestraForm::keyPressEvent(QKeyEvent* event)
{
    if (FormKeyDown(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// Only the window the user minimised restores the others: those it takes along start nothing.
void TVestraForm::minimizeApplication()
{
    minimizedApp_ = true;
    minimizingTogether = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->showMinimized();
    minimizingTogether = false;
}

// Every window comes back, from the bottom up, but dialogs and windows tagged to stay.
void TVestraForm::restoreApplication()
{
    minimizedApp_ = false;
    const QWidgetList windows = TopLevelWindowsFromTop();
    for (auto at = windows.rbegin(); at != windows.rend(); ++at) {
        QWidget* window = *at;
        if (window->windowType() == Qt::Dialog || ControlTag(window) == KeepHiddenTag)
            continue;
        if (window->isMinimized())
            window->showNormal();
    }
}

void TVestraForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (destroying_)
        return;
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !minimizedApp_ && !minimizingTogether &&
        !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
        minimizeApplication();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow() && minimizedApp_)
        restoreApplication();
}

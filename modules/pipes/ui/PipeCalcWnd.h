#pragma once
// The frame of the pipelines module's calculation windows: one accident or calculation record of the
// register (HELDRA_FAILURE) and its parameter row for the window's method (HELDRA_INFO, made when
// missing), the pipeline section the accident lies on (B3009), the header band, the tool bars, the
// place choice and section card through the risk library, the route profile with the accident's
// section in red, the help pages, the descriptor rows of the record and the save that stamps the
// record with the method code. Every post commits at once. The windows of the methods derive from
// it and give their body, data sets, calculation and where they differ.

#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/AccidentCalc.h"

#include "platform/host/WindowHandle.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;
class QVBoxLayout;
class TDataSource;
class TKVDBEdit;
class TKVDBMemo;
class TkvIBDataSet;

namespace pipes {

class TPipeCalcWnd : public QDialog
{
    Q_OBJECT

public:
    ~TPipeCalcWnd() override;

    // The opening steps: the record, the parameter row (inserted when missing), the profile, the
    // section and the window's own data sets; then the header and the rights of the task variant.
    void OpenData();

    void SaveAll();
    // Replaces the record's descriptor rows by the window's lines.
    void AddDescriptor();
    virtual void Sel01ActExecute();
    // The accident lies on the section: the parameter row's IDT, the record's ADD_ID and PLACE;
    // then the section and the profile follow.
    void SetPlace(const QString& sectionId);
    // The same without the section and the profile.
    void StorePlace(const QString& sectionId);
    virtual void TPActExecute();
    // The place chosen in the pipeline register instead of the risk library's list: stored without
    // the section re-read or the profile drawn.
    void ChoosePlaceInRegister();
    // The register in browse mode on the record's place; nothing for no place.
    void ShowPlaceInRegister();
    void ShowMetActExecute();
    virtual void HelpActExecute();
    virtual void CloseActExecute();
    // The route profile of the accident's pipeline with its section in red; only while the image
    // panel shows.
    void DrowImage();

    QString FieldText(TDataSet* data, const QString& column) const;
    double FieldValue(TDataSet* data, const QString& column) const;
    // A column of the parameter row: 0 for NULL.
    double Param(const QString& column) const;
    void SetParam(const QString& column, const QVariant& value);
    void PostParams();

    int MethodCode = 0;
    QString RecordId;
    QString ParamRowId;
    bool ReadOnly = false;   // the task variant 2
    TAccidentCalc Accident;
    TkvIBDataSet* HELDRA_FAILURE = nullptr;
    TkvIBDataSet* HELDRA_INFO = nullptr;
    std::unique_ptr<TkvIBDataSet> kvIBDataSet3009;
    std::unique_ptr<TDataSource> DataSourceTF, DataSourceTI, DataSource;

    QToolBar *ToolBar1 = nullptr, *ToolBar2 = nullptr;
    QAction *Sel01Act = nullptr, *TPAct = nullptr, *CalcAct = nullptr, *AddAct = nullptr, *DelAct = nullptr,
            *PrintAct = nullptr, *ShowMetAct = nullptr, *HelpAct = nullptr, *CloseAct = nullptr;
    QLabel* TimeLabel = nullptr;
    TKVDBEdit *DateEdit = nullptr, *TimeEdit = nullptr, *PlaceEdit = nullptr;
    TKVDBMemo* NoteEdit = nullptr;
    QWidget* HeaderPanel = nullptr;
    QWidget* ImagePanel = nullptr;
    QScrollArea* ProfileBox = nullptr;
    QPointer<QWidget> ProfileImage;
    QLabel* StatusHint = nullptr;

protected:
    TPipeCalcWnd(const QString& name, const QString& caption, int methodCode, const QString& recordId,
                 const QString& paramRowId, QWidget* parent = nullptr);

    // The body under the header band.
    void SetBody(QWidget* body);
    // A read-only edit of a data source's column for the body.
    TKVDBEdit* DataEdit(QWidget* parent, TDataSource* source, const QString& column, bool readOnly);
    // The columns the section is read with.
    virtual QString SectionColumns() const { return QStringLiteral("*"); }
    // The window's detail data sets: opened with the rest and told the rights of the task variant.
    virtual void OpenDetails() {}
    virtual void SetDetailRights(bool) {}
    // The last opening step: the window's own rights of its actions.
    virtual void Opened() {}
    // Posts what is pending, in the window's order; by default section, parameter row, record.
    virtual void PostPending();
    // The descriptor rows; none writes none.
    virtual QList<TResultLine> DescriptorLines() const { return {}; }
    // The help pages of the help file; an empty help page leaves "Помощь" without effect.
    virtual QString HelpFile() const { return QStringLiteral("met1996.chm"); }
    virtual QString MethodPage() const { return QStringLiteral("met1996_1.htm"); }
    virtual QString HelpPage() const { return QString(); }

    void PostIfPending(TDataSet* data);

private:
    void buildFrame(const QString& caption);
    void openSection();

    QVBoxLayout* column_ = nullptr;
};

// The opener's steps around a window made by Make: nothing for an empty or "0" record id; else the
// window opens its data, shows maximised and modal, and the wait window goes.
// Closed reads what the window leaves to its caller before it goes.
void ShowPipeCalcWindow(TWindowCall& call, const std::function<std::unique_ptr<TPipeCalcWnd>()>& make,
                        const std::function<void(TPipeCalcWnd&)>& closed = {});

// Registers the opener of a window made from the method code, record id and parameter-row id.
template <class Window>
void RegisterPipeCalcEntry(const QString& entry)
{
    RegisterWindowEntry(entry, [](TWindowCall& call) {
        ShowPipeCalcWindow(call, [&call] {
            return std::make_unique<Window>(call.MethodCode, call.RecordId, call.ParamRowId, ApplicationWindow());
        });
        return QString();
    });
}

}   // namespace pipes

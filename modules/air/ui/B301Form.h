#pragma once
// The release-source card: the release sources of one emission source and, for the current one,
// its pollutants with concentration and emissions; how the emissions were obtained (measurement,
// normative document, method of the method library); and on closing after changes the transfer of
// the sums into the emission source.

#include "shared/forms/Templ.h"

class QLabel;
class QMenu;
class QToolButton;
class TDBEdit;
class TDBMemo;
class TKVGrid;

class TB301Form final : public TKvForm
{
    Q_OBJECT

public:
    // EmissionSource: the caller's current emission source (B0302 row); Period: -1 plan, 0 year,
    // 1 to 4 quarter; PollutantFilter: 0 all pollutants, else that code only.
    TB301Form(QObject* caller, TDataSet* emissionSource, int period, int pollutantFilter);
    ~TB301Form() override;

    TDataSource* ParentSource;
    TkvIBDataSet* ZVDataSet;
    TDataSource* ZVSource;
    TkvIBDataSet* RegDS;
    TDataSource* RegSource;
    TkvIBDataSet* SprInv;
    TKVGrid* ZVGrid;
    TDBMemo* MetodMemo;
    QToolButton* RastetButton;
    QToolButton* KPButton;
    QToolButton* ObjButton;
    QToolButton* KTPButton;
    QMenu* RastetMenu;
    QAction* VubAct;
    QAction* SvodAct;
    QAction* GroupRastAct;
    QAction* RasttgAct;
    QAction* OborudAct;
    QAction* InstrZamAct;
    QAction* VubMetAct;
    QAction* MetAct;
    QAction* RastetAct;
    QAction* DelZadezAct;

    int KV() const { return kv_; }
    int PollutantFilter() const { return filter_; }

    void UpdateCardActions();
    void VubActExecute();
    void RasttgActExecute();
    void OborudActExecute();
    void InstrZamActExecute();
    void VubMetActExecute();
    void MetActExecute();
    void RastetActExecute();
    void DelZadezActExecute();
    void SvodActExecute();
    void GroupRastActExecute();
    // Writes a result packet of the method library into the current release source.
    void TransferResult(const QByteArray& packet);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createHeader();
    QWidget* createPollutantPanel();
    void pickClassifier(const QString& klName, const QString& codeField, bool enterpriseFilter);
    void pickPollutant();
    void copyReleaseSource();
    void startCalculation(qint64 calculation);
    void openEntryWindow();
    void pollutantsOpened();
    void locateFilteredPollutant();
    void setNumberText(TField* field, const QString& text);
    bool transferToEmissionSource();
    QVariant sourceVolume() const;

    TDataSet* emissionSource_;
    int kv_;
    int filter_;
    QString sourcesSort_;
    QString pollutantsSort_;
};

// The card for the emission source, modally.
void ShowReleaseSourceCard(QObject* caller, TDataSet* emissionSource, int period, int pollutantFilter);

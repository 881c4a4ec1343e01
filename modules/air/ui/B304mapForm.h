#pragma once
// The results of the dispersion calculations per pollutant and site: "Карты рассеивания" keeps the
// map pictures and the largest ground concentration, "Источники, дающие наибольший вклад в
// загрязнение атмосферы" the concentrations in the residential and protection zones with the
// sources of largest contribution.

#include "shared/forms/Templ.h"

#include <QByteArray>

class QLabel;
class QScrollArea;
class TLookupList;

// The picture file as JPEG of quality 100; a file that is no JPEG is read as a picture of its own
// kind and converted. Empty when it is no picture at all.
QByteArray MapPictureAsJpeg(const QString& fileName);

class TB304mapForm final : public TKvForm
{
    Q_OBJECT

public:
    // BlobField: the picture field shown ("MAP").
    TB304mapForm(QObject* caller, const QString& blobField = QStringLiteral("MAP"));

    QScrollArea* MapBox;
    QLabel* MapLabel;
    QAction *OpenAct, *SaveAct, *SaveToDBAct;

    // The picture of the file into the current row's map, posted.
    void LoadMap(const QString& fileName);
    void ShowMap();
    void UpdateMapActions();

private:
    QString blobField_;
};

class TB304maxForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TB304maxForm(QObject* caller);
    ~TB304maxForm() override;

    TkvIBDataSet* IstDS;
    TKVGrid* IstGrid;
    QAction *VubAct, *PrintAct, *Print2Act;
    TLookupList* PollutantList;
    TLookupList* SourceList;

    // "Перечень источников": the pollutants with their sources through B304max.dbr.
    void PrintActExecute();
    void VubActExecute();

private:
    TDataSource* istSource_;
};

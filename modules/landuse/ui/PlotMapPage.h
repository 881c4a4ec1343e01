#pragma once
// The map page of the farm and forest windows: one map picture (ZEMKART of kind 2, farm land, or 6,
// a forest plan) of the enterprise or the project, with a red point on the current record of the
// mark source (the plots, or the farm window's monitoring sites); "Привязать поз." stores the next
// click on the picture into that record.

#include "platform/data/DataSource.h"

#include <QWidget>
#include <memory>
#include <optional>

class TDataSet;
class TkvIBDataSet;

namespace landuse {

class TLandMapPanel;

class TPlotMapPage : public QWidget
{
    Q_OBJECT

public:
    TPlotMapPage(QWidget* parent, int kind, bool readOnly);
    ~TPlotMapPage() override;

    const int Kind;
    TLandMapPanel* Map = nullptr;
    std::unique_ptr<TkvIBDataSet> Maps;   // the map row
    TDataSource MapSource;

    // The record whose point the picture shows; marks of the previous source are hidden.
    void SetMarkSource(TDataSet* source);
    TDataSet* MarkSource() const { return markSource_; }

    // A new viewer, the map row of the enterprise and region (the project's when given) and, with
    // LoadPicture, its picture.
    void Open(const QString& kodp, const QString& reg, int year, std::optional<qlonglong> project, bool loadPicture);
    void Close();
    // The mark of the source's current record hidden or shown.
    void ShowMark(bool show);

    // "Загрузить карту": the map row made first when there is none (kept even when no picture is
    // then chosen), then the picture.
    void LoadPicture();
    // "Привязать карту": the row made when there is none, then the binding dialog.
    void BindMap();

private:
    void ensureMapRow();

    const bool readOnly_;
    TDataSet* markSource_ = nullptr;
    QString kodp_, reg_;
    int year_ = 0;
    std::optional<qlonglong> project_;
};

}   // namespace landuse

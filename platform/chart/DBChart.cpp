/*
 * Keeps a chart widget in step with the data sets its series read. Changed binds one link per
 * distinct data set, and the links report openings, closings and finished edits to DataSetChanged,
 * which queues a single refresh for the event loop. Two flags shared by these steps merge repeated
 * notices and ignore those caused by the chart's own reading.
 */
#include "platform/chart/DBChart.h"

#include "platform/data/DataSource.h"
#include "platform/text/Exception.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

class TDBChart::TSeriesDataLink final : public TDataLink
{
public:
    TSeriesDataLink(TDBChart& chart, TDataSet* dataSet) : chart_(chart), dataSet_(dataSet), source_(dataSet)
    {
        SetDataSource(&source_);
    }
    // Detaches before source_ is destroyed, as the base class would otherwise still point to a
    // dead member.
    ~TSeriesDataLink() override { SetDataSource(nullptr); }

    // The address bound at creation, kept even when the data set has been freed; use it for
    // comparison only.
    TDataSet* BoundDataSet() const { return dataSet_; }

protected:
    void ActiveChanged() override { chart_.DataSetChanged(); }
    void DataSetChanged() override { chart_.DataSetChanged(); }
    void DataSetScrolled(int) override {}
    void EditingChanged() override
    {
        if (!Editing())
            chart_.DataSetChanged();   // posted or cancelled
    }

private:
    TDBChart& chart_;
    TDataSet* dataSet_;
    TDataSource source_;
};

TDBChart::TDBChart(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 150);
}

// Defined here, where the link class is complete, because destroying links_ needs its definition.
TDBChart::~TDBChart() = default;

void TDBChart::RefreshData()
{
    // Must come before the series are read, since they would follow pointers to freed data sets.
    ForgetFreedDataSets();
    TChart::RefreshData();
}

void TDBChart::Changed()
{
    BindDataSets();
    update();
}

void TDBChart::BindDataSets()
{
    std::vector<TDataSet*> dataSets;
    for (int i = 0; i < SeriesCount(); ++i)
        if (TDataSet* dataSet = Series(i)->DataSource;
            dataSet && std::find(dataSets.begin(), dataSets.end(), dataSet) == dataSets.end())
            dataSets.push_back(dataSet);
    // Unchanged bindings keep their links. The comparison depends on order, and both lists follow
    // the order in which series first name a data set.
    const bool same = dataSets.size() == links_.size() &&
                      std::equal(dataSets.begin(), dataSets.end(), links_.begin(),
                                 [](TDataSet* dataSet, const auto& link) { return link->BoundDataSet() == dataSet; });
    if (same)
        return;
    links_.clear();
    for (TDataSet* dataSet : dataSets)
        links_.push_back(std::make_unique<TSeriesDataLink>(*this, dataSet));
}

void TDBChart::DataSetChanged()
{
    if (refreshing_ || refreshPending_)
        return;   // the chart's own reading, or a refresh already asked for
    refreshPending_ = true;
    // Three posts in one turn of the loop lead to one refresh. With this as context object, the
    // call is dropped if the chart is destroyed first.
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        refreshing_ = true;
        try {
            RefreshData();
        } catch (const Exception&) {
            // A data set reopened without the series' fields: the chart shows nothing rather than
            // letting the error out of the event loop.
            for (int i = 0; i < SeriesCount(); ++i)
                Series(i)->Clear();
            update();
        }
        refreshing_ = false;
    });
}

void TDBChart::ForgetFreedDataSets()
{
    for (const auto& link : links_) {
        if (link->DataSet())
            continue;   // a freed data set leaves its source without one
        for (int i = 0; i < SeriesCount(); ++i)
            if (Series(i)->DataSource == link->BoundDataSet())
                Series(i)->DataSource = nullptr;
    }
}

void TDBChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), BackColor);
    Draw(painter, QRectF(rect()));
}

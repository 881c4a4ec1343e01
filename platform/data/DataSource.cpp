/*
 * Passes a data set's events on to the links of its controls and tracks whether each link is
 * active or editing. An event enters at TDataSource::DataEvent and goes to the registered links,
 * then to the source's own handlers; a state change takes the separate path through UpdateState.
 * Each link keeps a window of rows, starting at firstRecord_, inside the data set's record
 * buffers, while the active record it reads and moves belongs to the data set.
 */
#include "platform/data/DataSource.h"

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"

#include <algorithm>

namespace {

bool isEditState(TDataSetState state)
{
    return state == dsEdit || state == dsInsert || state == dsSetKey;
}

}   // namespace

// ---- TDataSource ----

TDataSource::TDataSource(TDataSet* dataSet)
{
    SetDataSet(dataSet);
}

TDataSource::~TDataSource()
{
    // The list is emptied before the links are told, and each link loses its source first, so its
    // UpdateState finds no source and turns it inactive.
    const std::vector<TDataLink*> links = links_;
    links_.clear();
    for (TDataLink* link : links) {
        link->dataSource_ = nullptr;
        link->UpdateState();
    }
    if (dataSet_)
        dataSet_->RemoveDataSource(this);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    // Checked before anything changes, so a refused data set leaves the old connection in place.
    if (dataSet && dataSet->DependsOn(this))
        throw EDatabaseError((Name.isEmpty() ? QString() : Name + QStringLiteral(": ")) +
                             QStringLiteral("Circular datalinks are not allowed"));
    if (dataSet_)
        dataSet_->RemoveDataSource(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->AddDataSource(this);
    UpdateState();
}

void TDataSource::SetEnabled(bool value)
{
    enabled_ = value;
    UpdateState();
}

void TDataSource::Edit()
{
    if (AutoEdit && state_ == dsBrowse)
        dataSet_->Edit();
}

bool TDataSource::IsLinkedTo(const TDataSet* dataSet) const
{
    return dataSet_ && (dataSet_ == dataSet || dataSet_->DependsOnDataSet(dataSet));
}

void TDataSource::UpdateState()
{
    const TDataSetState state = enabled_ && dataSet_ ? dataSet_->State() : dsInactive;
    if (state == state_)
        return;
    const TDataSetState prior = state_;
    state_ = state;
    // A notification may destroy or detach links, so the loop runs over a copy and calls only
    // those still registered.
    const std::vector<TDataLink*> links = links_;
    for (TDataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->UpdateState();
    if (OnStateChange)
        OnStateChange(this);
    if (prior == dsInactive && OnDataChange)
        OnDataChange(this, nullptr);
}

void TDataSource::FieldsDestroyed()
{
    for (TDataLink* link : links_)
        link->FieldsDestroyed();
}

void TDataSource::DataEvent(TDataEvent event, TField* field, int distance)
{
    // Handled ahead of the inactive test, since this event is what wakes an inactive source.
    if (event == deUpdateState) {
        UpdateState();
        return;
    }
    if (state_ == dsInactive)
        return;
    const std::vector<TDataLink*> links = links_;
    for (TDataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->DataEvent(event, field, distance);
    switch (event) {
    case deFieldChange:
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (OnDataChange)
            OnDataChange(this, event == deFieldChange || event == deRecordChange ? field : nullptr);
        break;
    case deUpdateRecord:
        if (OnUpdateData)
            OnUpdateData(this);
        break;
    default: break;
    }
}

// ---- TDataLink ----

TDataLink::~TDataLink()
{
    // The virtual notifications are not called here: the derived part is already gone, so its
    // overrides could not run.
    if (dataSource_) {
        auto& links = dataSource_->links_;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
        if (dataSource_->dataSet_)
            dataSource_->dataSet_->UpdateBufferCount();
    }
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == dataSource_)
        return;
    if (dataSource_) {
        auto& links = dataSource_->links_;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
        if (dataSource_->dataSet_)
            dataSource_->dataSet_->UpdateBufferCount();
    }
    dataSource_ = source;
    if (dataSource_) {
        dataSource_->links_.push_back(this);
        if (dataSource_->dataSet_)
            dataSource_->dataSet_->UpdateBufferCount();
    }
    UpdateState();
}

TDataSet* TDataLink::DataSet() const
{
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

void TDataLink::SetBufferCount(int value)
{
    if (value < 1 || value == bufferCount_)
        return;
    bufferCount_ = value;
    if (active_) {
        // Fitted twice: first the new size against the present buffers, then again because
        // UpdateBufferCount may change the buffer count or active record that the range depends
        // on.
        UpdateRange();
        DataSet()->UpdateBufferCount();
        UpdateRange();
    }
}

int TDataLink::ActiveRecord() const
{
    return active_ ? DataSet()->activeRecord_ - firstRecord_ : 0;
}

void TDataLink::SetActiveRecord(int value)
{
    // Writes the data set's own active record without any notification, so a caller that moves it
    // to read another row must set the old row back.
    if (active_)
        DataSet()->activeRecord_ = value + firstRecord_;
}

int TDataLink::RecordCount() const
{
    return active_ ? std::min(DataSet()->recordCount_ - firstRecord_, bufferCount_) : 0;
}

bool TDataLink::Edit()
{
    if (!ReadOnly && dataSource_)
        dataSource_->Edit();
    return editing_;
}

void TDataLink::UpdateRecord()
{
    updating_ = true;
    try {
        UpdateData();
    } catch (...) {
        // Without this reset, a throwing UpdateData would leave the link deaf to later field
        // changes.
        updating_ = false;
        throw;
    }
    updating_ = false;
}

void TDataLink::UpdateState()
{
    const TDataSetState state = dataSource_ ? dataSource_->State() : dsInactive;
    // Active is settled first because editing is derived from it.
    setActive(state != dsInactive);
    setEditing(active_ && isEditState(state));
}

void TDataLink::setActive(bool value)
{
    if (active_ == value)
        return;
    active_ = value;
    if (value)
        UpdateRange();
    else
        firstRecord_ = 0;
    ActiveChanged();
}

void TDataLink::setEditing(bool value)
{
    if (editing_ != value) {
        editing_ = value;
        EditingChanged();
    }
}

// Keeps the link's window of rows inside the data set's buffers and around the current record.
void TDataLink::UpdateRange()
{
    const TDataSet* dataSet = DataSet();
    const int active = dataSet->activeRecord_;
    // The window must contain the active record and, where possible, end within the buffers. With
    // active 7, a link of 5 rows and 10 buffers, min is 3 and max is 5, so a first row of 0
    // becomes 3. The inner std::max below keeps the bounds ordered, as std::clamp requires.
    const int min = std::max(0, active - bufferCount_ + 1);
    const int max = std::min(active, std::max(0, dataSet->bufferCount_ - bufferCount_));
    firstRecord_ = std::clamp(firstRecord_, min, std::max(min, max));
}

void TDataLink::DataEvent(TDataEvent event, TField* field, int distance)
{
    if (!active_)
        return;
    switch (event) {
    case deFieldChange:
    case deRecordChange:
        if (!updating_)
            RecordChanged(field);
        break;
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange: {
        const int oldFirst = firstRecord_;
        if (event == deDataSetScroll)
            firstRecord_ += distance;
        UpdateRange();
        // Reports only the part of the scroll that the window did not absorb. With 5 rows, 9
        // buffers, active record 5, old first row 3 and distance 2, the first row goes to 5, is
        // clamped to 4, and the link is told 1.
        if (event == deDataSetScroll)
            DataSetScrolled(distance - (firstRecord_ - oldFirst));
        else if (event == deLayoutChange)
            LayoutChanged();
        else
            DataSetChanged();
        break;
    }
    case deUpdateRecord: UpdateRecord(); break;
    case deCheckBrowseMode: CheckBrowseMode(); break;
    case deFocusControl: FocusControl(field); break;
    case deUpdateState: UpdateState(); break;
    }
}

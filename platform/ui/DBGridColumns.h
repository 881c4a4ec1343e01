#pragma once
// The columns of a data grid. Until a window declares columns, the grid shows default columns, one
// for each visible field of the data set, rebuilt whenever the fields change. A declared column
// names its field; what it does not set (title, width, alignment) it takes from the field.

#include "platform/data/DataSetTypes.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TDBGridColumns;
class TField;

// The button a column's cell editor shows: a drop-down arrow when the column has a pick list
// (cbsAuto), an ellipsis that fires the grid's edit-button event, or none.
enum TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };

class TColumn
{
public:
    explicit TColumn(TDBGridColumns* owner) : owner_(owner) {}
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;
    virtual ~TColumn() = default;

    QStringList PickList;   // values the cell editor offers in its drop-down list
    TColumnButtonStyle ButtonStyle = cbsAuto;
    // The button the editor shows for this column's current settings.
    bool HasPickList() const { return ButtonStyle == cbsAuto && !PickList.isEmpty(); }

    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    TField* Field() const { return field_; }   // while the data set is open and has the field

    QString Title() const;   // the field's display label unless set
    void SetTitle(const QString& title);
    int Width() const { return width_; }   // pixels; 0: from the field's display width
    void SetWidth(int width);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    TAlignment Alignment() const;   // the field's
    TAlignment TitleAlignment() const { return titleAlignment_; }
    void SetTitleAlignment(TAlignment alignment);
    QColor Color() const { return color_; }   // invalid: the grid's base colour
    void SetColor(const QColor& color);

protected:
    TAlignment titleAlignment_ = taLeftJustify;

private:
    friend class TDBGridColumns;

    TDBGridColumns* owner_;
    QString fieldName_;
    TField* field_ = nullptr;
    QString title_;
    bool titleSet_ = false;
    int width_ = 0;
    bool visible_ = true;
    bool readOnly_ = false;
    QColor color_;
};

class TDBGridColumns
{
public:
    // What a change touches: which columns there are, or only how they look.
    enum class Change { Layout, Attributes };

    using TColumnFactory = std::function<std::unique_ptr<TColumn>(TDBGridColumns* owner)>;

    explicit TDBGridColumns(std::function<void(Change)> onChange) : onChange_(std::move(onChange)) {}

    // The class of the columns made from now on (a grid of the modules makes its own); none: TColumn.
    void SetColumnFactory(TColumnFactory factory) { factory_ = std::move(factory); }

    int Count() const { return static_cast<int>(list_.size()); }
    TColumn* operator[](int index) const { return list_[index].get(); }

    // The first declared column switches the grid from default columns to the declared ones;
    // clearing returns to the default columns.
    TColumn* Add(const QString& fieldName = QString());
    void Clear();
    bool Customized() const { return customized_; }

    // Default columns follow the data set's visible fields; every column finds its field again
    // (none while the data set is closed).
    void Update(const TDataSet* dataSet);
    void ForgetFields();   // the data set's fields are going: every column shows nothing

private:
    friend class TColumn;

    void changed(Change change) const;
    std::unique_ptr<TColumn> newColumn(const QString& fieldName);

    TColumnFactory factory_;
    std::vector<std::unique_ptr<TColumn>> list_;
    bool customized_ = false;
    std::function<void(Change)> onChange_;
};

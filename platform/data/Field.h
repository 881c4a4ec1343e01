#pragma once
// A field of a data set: one column (or computed value) of the current record, with the value
// conversions, texts and events that controls and code use. The concrete classes per type are in
// FieldClasses.h; a data set owns its fields.

#include "platform/data/DataSetTypes.h"
#include "platform/text/Convert.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>

class TDataSet;
class TField;

using TFieldNotifyEvent = std::function<void(TField* sender)>;
using TFieldGetTextEvent = std::function<void(TField* sender, QString& text, bool displayText)>;
using TFieldSetTextEvent = std::function<void(TField* sender, const QString& text)>;

// The message of a value a field refuses: the reason, then the label users know the field by
// («abc» не является числом: «Масса, кг»).
QString FieldValueMessage(const QString& reason, const QString& label);
// A field's message naming another label instead: a grid column's own title for the field's label.
QString RelabelFieldValueMessage(const QString& message, const QString& label, const QString& newLabel);

class TField
{
public:
    virtual ~TField() = default;
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    TFieldType DataType() const { return dataType_; }
    // 1-based number of the data field's definition while the data set is open; 0 otherwise.
    int FieldNo() const { return fieldNo_; }

    QString FieldName;
    TFieldKind FieldKind = fkData;
    int Size = 0;          // characters of a string, decimals of a BCD value, bytes of Bytes
    int Precision = 0;     // digits of a BCD value; significant digits shown of a float
    bool ReadOnly = false;
    bool Required = false;
    QString Origin;        // "TABLE.COLUMN" of a column read from a database
    int Tag = 0;
    TAlignment Alignment = taLeftJustify;
    QString DisplayFormat; // FormatFloat pattern of numbers, FormatDateTime pattern of dates
    QString EditFormat;    // FormatFloat pattern of numbers being edited (DisplayFormat when empty)
    QString EditMask;      // see EditMask.h
    // What an editor lets the user type: any character, or only those of a whole or a decimal
    // number. Numeric fields take their kind's; a text column that holds numbers may be given one.
    enum class TTypedChars { Any, Integer, Number };
    TTypedChars TypedChars = TTypedChars::Any;

    // A lookup field shows LookupResultField of the LookupDataSet record whose LookupKeyFields
    // equal this record's KeyFields (lists separated by ";").
    TDataSet* LookupDataSet = nullptr;
    QString KeyFields;
    QString LookupKeyFields;
    QString LookupResultField;

    bool Calculated() const { return FieldKind == fkCalculated; }
    bool Lookup() const { return FieldKind == fkLookup; }
    virtual bool IsBlob() const { return false; }

    // Properties that change what grids show tell the data set's controls.
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? FieldName : displayLabel_; }
    void SetDisplayLabel(const QString& value);
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const { return displayWidth_ > 0 ? displayWidth_ : DefaultDisplayWidth(); }
    void SetDisplayWidth(int value);

    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;
    TFieldNotifyEvent OnValidate;   // may raise to refuse the value, which the field then shows
    TFieldNotifyEvent OnChange;

    // The value in its native form (FieldValue.h); false when NULL.
    bool GetData(QVariant& native) const;
    void SetData(const QVariant& native);

    bool IsNull() const;
    void Clear() { SetData(QVariant()); }

    virtual QString AsString() const;
    virtual void SetAsString(const QString& value);
    virtual int AsInteger() const;
    virtual void SetAsInteger(int value);
    virtual qint64 AsLargeInt() const;
    virtual void SetAsLargeInt(qint64 value);
    virtual double AsFloat() const;
    virtual void SetAsFloat(double value);
    virtual Currency AsCurrency() const;
    virtual void SetAsCurrency(Currency value);
    virtual TDateTime AsDateTime() const;
    virtual void SetAsDateTime(TDateTime value);
    virtual bool AsBoolean() const;
    virtual void SetAsBoolean(bool value);
    virtual QByteArray AsBytes() const;
    virtual void SetAsBytes(const QByteArray& value);
    virtual QVariant AsVariant() const;       // variant form, invalid when NULL
    virtual void SetAsVariant(const QVariant& value);

    // Text is what an edit shows and takes, DisplayText what a grid shows; OnGetText and OnSetText
    // replace the field's own conversions.
    QString Text() const { return textOf(false); }
    void SetText(const QString& text);
    QString DisplayText() const { return textOf(true); }

    // The value before the current edit and the value being entered (variant form).
    QVariant OldValue() const;
    QVariant NewValue() const;

    bool CanModify() const;
    // Whether ch may be typed into the field's editor (control characters always may).
    bool IsValidChar(QChar ch) const;
    void FocusControl();

    // Raises EConvertError for a text that is not a value of the kind, naming the field by its label.
    [[noreturn]] void ConvertError(const QString& text, TValueKind kind) const;

    // Called by data sets: OnValidate sees native as the field's value while it runs.
    void Validate(const QVariant& native);

protected:
    explicit TField(TFieldType type) : dataType_(type) {}

    virtual void GetText(QString& text, bool displayText) const;
    virtual void SetTextValue(const QString& text);
    virtual int DefaultDisplayWidth() const { return 10; }

    [[noreturn]] void AccessError(const char* typeName) const;
    // Reads the value or the type's zero when NULL.
    template <class T> T valueOr(T zero) const
    {
        QVariant v;
        return GetData(v) ? v.value<T>() : zero;
    }

    TFieldType dataType_;

private:
    friend class TDataSet;
    friend class TFields;

    void layoutChanged();
    QString textOf(bool displayText) const;

    TDataSet* dataSet_ = nullptr;
    int fieldNo_ = 0;
    int calcIndex_ = -1;
    bool visible_ = true;
    QString displayLabel_;
    int displayWidth_ = 0;
    const QVariant* validating_ = nullptr;
};

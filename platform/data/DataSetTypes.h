#pragma once
// The enumerations and small types shared by data sets, fields, data sources and links.

#include <QByteArray>
#include <QFlags>

enum TDataSetState {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsSetKey,
    dsCalcFields,
    dsFilter,
    dsNewValue,
    dsOldValue,
    dsInternalCalc
};

enum TFieldType {
    ftUnknown,
    ftString,
    ftFixedChar,
    ftWideString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftLargeint,
    ftAutoInc,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBlob,
    ftMemo,
    ftBytes
};

// Data: a column of the data set; Calculated and Lookup: computed per record by the data set;
// InternalCalc: computed, but stored with the record by the data set that supports it.
enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

// What a data set tells its data sources (and they their links).
enum TDataEvent {
    deFieldChange,      // a field's value changed (field given)
    deRecordChange,     // the active record changed in place (field given or none)
    deDataSetChange,    // the records shown changed as a whole
    deDataSetScroll,    // the record window moved (distance given)
    deLayoutChange,     // fields were added, removed, shown or hidden
    deUpdateRecord,     // controls must write their pending edits into the fields
    deUpdateState,      // the state changed
    deCheckBrowseMode,  // the data set is about to leave the current record or state
    deFocusControl      // the control of a field should take the focus (field given)
};

// Reading a record from a concrete data set's cursor.
enum TGetMode { gmCurrent, gmNext, gmPrior };
enum TGetResult { grOK, grBOF, grEOF, grError };

// Where a record buffer stands: on a record, before the first, after the last, or a new record.
enum TBookmarkFlag { bfCurrent, bfBOF, bfEOF, bfInserted };

// The answer of an error handler (OnPostError, OnEditError, OnDeleteError).
enum TDataAction { daFail, daAbort, daRetry };

enum TResyncModeFlag { rmExact = 1, rmCenter = 2 };
Q_DECLARE_FLAGS(TResyncMode, TResyncModeFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TResyncMode)

enum TBlobStreamMode { bmRead, bmWrite, bmReadWrite };

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A bookmark is the concrete data set's own identification of a record; empty means none.
using TBookmark = QByteArray;

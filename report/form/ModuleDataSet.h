#pragma once
// A data set of a module as the engine reads it: every operation is a request to the module's
// data-set callback with the module's own index (the request codes of the engine's interface).

#include "report/expr/RepDataIntf.h"

#include <QByteArray>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

// Code, the module's index, argument (text or buffer); the answer.
using TDataSetCallbackFunc = std::intptr_t (*)(int code, int index, const char* arg);

// While set, the value texts and labels the modules return are read in the DOS code page (a
// template's OEM setting, for the build of that template).
void SetOemDataTexts(bool oem);

class TModuleDataSet : public IRepDataSet
{
public:
    enum : int {
        dsEof = 1, dsBof = 2, dsNext = 3, dsPrior = 4, dsFirst = 5, dsFieldIndex = 7, dsFieldValue = 8,
        dsOpen = 10, dsRecordText = 12, dsRecordCount = 13, dsRecordNumber = 14, dsGoTo = 15, dsFieldLabel = 16,
        dsCrossColumns = 17, dsGetParams = 18, dsSetParams = 19, dsRefresh = 20, dsValueLength = 21
    };

    TModuleDataSet(TDataSetCallbackFunc callback, int index, int id);
    ~TModuleDataSet() override;

    int Index() const { return index_; }
    // The request as the engine makes it; no exception of the module passes.
    std::intptr_t Request(int code, const QByteArray& arg = {});
    QString RequestText(int code, const QString& arg);

    QString GetValue(const QString& fieldName) override;
    QString GetLabel(const QString& fieldName) override;
    qintptr GetHandle() override { return reinterpret_cast<qintptr>(this); }
    int GetID() override { return id_; }
    void SetID(int id) override { id_ = id; }
    void AddDetail(IRepDataSet* detail) override;
    // Sends the parameters, runs the module's data set again and brings the details up to date.
    void Reopen() override;
    void SetMaster(IRepDataSet* master) override { master_ = master; }
    // A step that does not reach the end re-binds the details to the new record.
    bool Next() override;
    void Open() override;
    bool Eof() override { return Request(dsEof) != 0; }
    void First() override { Request(dsFirst); }
    IRepField* FieldByName(const QString& fieldName) override;
    bool UpdateParams() override;
    bool NextDiffers(const QString& fieldName, const QString& text) override;
    IRepDataSet* GetMaster() override { return master_; }
    bool AllDetailsEof() override;
    int DetailCount() override { return static_cast<int>(details_.size()); }
    IRepDataSet* GetDetail(int index) override;
    int ValueLength(const QString& fieldName) override;

private:
    class TField;

    TDataSetCallbackFunc callback_;
    int index_;
    int id_;
    IRepDataSet* master_ = nullptr;
    std::vector<IRepDataSet*> details_;
    std::map<QString, std::unique_ptr<TField>> fields_;
    QStringList params_;   // NAME=value lines as last read and bound

    void SendParams();
    void RefreshDetails();
};

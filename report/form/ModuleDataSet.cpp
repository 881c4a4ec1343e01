/*
 * Turns the engine's data-set calls into numbered requests to a module's callback and decodes the
 * text answers. A master and its details are linked by parameter lines: when the master moves or
 * reopens, each detail compares its lines with the master's current field values and reopens if
 * one has changed. Field objects hold a name and no value, so a read asks the module about its
 * current record.
 */
#include "report/form/ModuleDataSet.h"

#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

namespace {

// Size of the buffer for the parameter lines; the reader stops at this length even if no zero byte
// is found.
constexpr int ParamsBufferSize = 1024;

// Set for the build of a template whose data are in the DOS code page.
bool OemDataTexts = false;

// The answer is the address of a zero-terminated string, or 0 for no text. The bytes are decoded
// into a new string at once, so nothing here keeps the module's pointer.
QString TextAt(std::intptr_t answer)
{
    const auto* text = reinterpret_cast<const char*>(answer);
    if (!text)
        return {};
    const QByteArrayView bytes(text, static_cast<qsizetype>(qstrlen(text)));
    return OemDataTexts ? FromCp866(bytes) : FromWin1251(bytes);
}

}   // namespace

void SetOemDataTexts(bool oem)
{
    OemDataTexts = oem;
}

// Owned by its data set, which it refers back to, so a pointer to it must not be used after the
// set is gone.
class TModuleDataSet::TField final : public IRepField
{
public:
    TField(TModuleDataSet& owner, QString name) : owner_(owner), name_(std::move(name)) {}

    QString GetFieldText() override { return owner_.GetValue(name_); }
    int CopyFieldText(QString& text) override
    {
        text = GetFieldText();
        return static_cast<int>(text.size());
    }
    QString GetFieldLabel() override { return owner_.GetLabel(name_); }
    int GetDataSetNumber() override { return owner_.GetID(); }
    QString GetFieldName() override { return name_; }

private:
    TModuleDataSet& owner_;
    QString name_;
};

TModuleDataSet::TModuleDataSet(TDataSetCallbackFunc callback, int index, int id)
    : callback_(callback), index_(index), id_(id)
{
}

TModuleDataSet::~TModuleDataSet() = default;

std::intptr_t TModuleDataSet::Request(int code, const QByteArray& arg)
{
    // Without a callback the set acts as empty: end, beginning, next and prior answer 1, so a loop
    // over records stops at once, and other requests answer 0.
    if (!callback_)
        return code >= dsEof && code <= dsPrior ? 1 : 0;
    try {
        return callback_(code, index_, arg.isNull() ? nullptr : arg.constData());
    } catch (...) {
        return 0;
    }
}

QString TModuleDataSet::RequestText(int code, const QString& arg)
{
    return TextAt(Request(code, ToWin1251(arg)));
}

QString TModuleDataSet::GetValue(const QString& fieldName)
{
    return RequestText(dsFieldValue, fieldName);
}

QString TModuleDataSet::GetLabel(const QString& fieldName)
{
    return RequestText(dsFieldLabel, fieldName);
}

void TModuleDataSet::AddDetail(IRepDataSet* detail)
{
    details_.push_back(detail);
    detail->SetMaster(this);
}

// Fields are cached under the upper-case name, so Name and NAME give the same object. A negative
// index from the module means there is no such field; that answer is null and is not cached.
IRepField* TModuleDataSet::FieldByName(const QString& fieldName)
{
    const QString key = fieldName.toUpper();
    if (const auto found = fields_.find(key); found != fields_.end())
        return found->second.get();
    if (Request(dsFieldIndex, ToWin1251(key)) < 0)
        return nullptr;
    return fields_.emplace(key, std::make_unique<TField>(*this, fieldName)).first->second.get();
}

void TModuleDataSet::SendParams()
{
    Request(dsSetParams, ToWin1251(params_.join(QLatin1String("\r\n"))));
}

void TModuleDataSet::RefreshDetails()
{
    for (IRepDataSet* detail : details_)
        if (detail->UpdateParams())
            detail->Reopen();
}

void TModuleDataSet::Reopen()
{
    // The parameters must arrive before the refresh that uses them, and the details come last
    // because they read the new current record.
    SendParams();
    Request(dsRefresh);
    RefreshDetails();
}

bool TModuleDataSet::Next()
{
    // A nonzero answer means the end was reached; the details then stay as they were.
    const bool end = Request(dsNext) != 0;
    if (!end)
        RefreshDetails();
    return end;
}

void TModuleDataSet::Open()
{
    if (UpdateParams())
        SendParams();
    Request(dsOpen);
}

bool TModuleDataSet::UpdateParams()
{
    if (!master_)
        return false;
    QByteArray buffer(ParamsBufferSize, '\0');
    if (Request(dsGetParams, buffer) > 0) {
        TStringList lines;
        lines.SetText(FromWin1251(QByteArrayView(buffer.constData(), static_cast<qsizetype>(qstrnlen(buffer.constData(), ParamsBufferSize)))));
        params_ = lines.ToQStringList();
    }
    bool changed = false;
    // With the line DEPT=10 and a master value of 12 the line becomes DEPT=12 and the result is
    // true. A line without an equals sign counts as having an empty value, and a name the master
    // lacks is left alone.
    for (QString& line : params_) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? line : line.left(equals);
        IRepField* field = master_->FieldByName(name);
        if (!field)
            continue;
        const QString value = field->GetFieldText();
        if (value != (equals < 0 ? QString() : line.mid(equals + 1))) {
            line = name + QLatin1Char('=') + value;
            changed = true;
        }
    }
    return changed;
}

bool TModuleDataSet::NextDiffers(const QString& fieldName, const QString& text)
{
    // A look ahead: the details stay bound to the current record.
    if (Eof() || Request(dsNext) != 0)
        return false;
    const bool differs = GetValue(fieldName) != text;
    Request(dsPrior);
    return differs;
}

// Also true when there are no details.
bool TModuleDataSet::AllDetailsEof()
{
    for (IRepDataSet* detail : details_)
        if (!detail->Eof())
            return false;
    return true;
}

IRepDataSet* TModuleDataSet::GetDetail(int index)
{
    return index >= 0 && index < DetailCount() ? details_[index] : nullptr;
}

int TModuleDataSet::ValueLength(const QString& fieldName)
{
    return static_cast<int>(Request(dsValueLength, ToWin1251(fieldName)));
}

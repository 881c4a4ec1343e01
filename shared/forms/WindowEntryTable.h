#pragma once
// The windows a module library's entries open, by name: each window registers its opener, and the
// entry opens it with a call record of the module's own kind (which carries the wait window to free
// in WaitForm). A name without an opener opens nothing and answers an empty text.

#include "shared/forms/WaitWindow.h"

#include <QString>
#include <functional>
#include <map>

template <class Call>
class TWindowEntryTable
{
public:
    using Entry = std::function<QString(Call& call)>;

    void Register(const QString& name, Entry entry) { entries_[name] = std::move(entry); }
    void Unregister(const QString& name) { entries_.erase(name); }
    // Runs the opener; the wait window is freed afterwards when the opener left it.
    QString Open(const QString& name, Call& call)
    {
        QString result;
        const auto found = entries_.find(name);
        if (found != entries_.end() && found->second)
            result = found->second(call);
        FreeWaitForm(call.WaitForm);
        return result;
    }

private:
    std::map<QString, Entry> entries_;
};

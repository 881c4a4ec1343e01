#pragma once
// The text of a data set's statement as lines. Every change calls OnChange, which the owning data
// set sets (the select's change closes and unprepares it); code that must change a text without
// that takes OnChange away for the moment and puts it back.

#include <QString>
#include <QStringList>
#include <functional>

class TSQLStrings
{
public:
    std::function<void()> OnChange;

    int Count() const { return static_cast<int>(lines_.size()); }
    const QString& operator[](int index) const { return lines_[index]; }
    void SetStrings(int index, const QString& line);
    void Add(const QString& line);
    void Delete(int index);
    void Clear();

    QString Text() const { return lines_.join(QLatin1Char('\n')); }
    void SetText(const QString& text);   // split at line breaks (CR LF, CR or LF)
    bool IsBlank() const { return Text().trimmed().isEmpty(); }

private:
    void changed();

    QStringList lines_;
};

#pragma once
// The parameters of one calculation of a method: the method's dictionary (SPRMETODICSPAR) with this
// calculation's values (METODICDATA), read and written by parameter number or name. Every value is
// written at once (update or insert, in the data module's transaction), so a calculation reopens with
// its last values.

#include <QString>
#include <optional>
#include <vector>

namespace damrisk {

class TMetodicInfo
{
public:
    // The method is the one of the accident's register row (KIND - 999); an identifier naming no row
    // raises the database's error.
    explicit TMetodicInfo(const QString& calculationId);

    // By number: the value's text by its type (empty without such a parameter), as an integer (0 for
    // a text that is none); a type-1 parameter stores the number the text reads as (0 for none).
    QString GetTextByNum(int num);
    int GetIntByNum(int num);
    void SetTextByNum(int num, const QString& text);
    void SetIntByNum(int num, int value);

    // By name, in any case: as by number, except that an integer parameter reads as stored.
    QString GetText(const QString& name);
    int GetInt(const QString& name);
    // The text read as a number, rounded to the parameter's decimals (halves to even).
    double GetFloat(const QString& name);
    void SetFloat(const QString& name, double value);
    void SetInt(const QString& name, int value);

    int Count() const { return int(rows_.size()); }
    // "name=value as stored" of the parameter at that position (from 1); empty past the end.
    QString GetPairByIndex(int index);

    void CommitRetaining();
    // Commits retaining and drops the rows.
    void Release();

private:
    struct TParameter
    {
        int Num = 0;
        QString Name;                // lower case
        int Typ = 0;
        std::optional<int> Prec;
        QString Val;
        int MetodicId = 0;
    };

    TParameter* locateNum(int num);
    TParameter* locateName(const QString& name);
    QString typedText(const TParameter& row, bool byName) const;
    void store(TParameter* row, const QString& value);

    QString calculationId_;
    std::vector<TParameter> rows_;
    std::size_t current_ = 0;   // rows_.size(): after the last row
};

}   // namespace damrisk

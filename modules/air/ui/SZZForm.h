#pragma once
// The sanitary protection zone of the emission sources, for all of the caller's sources at once or
// source by source; and the conversion of the enterprise's local site coordinates into the city
// system with the converted ends of every source.

#include "shared/forms/VestraForm.h"

class QComboBox;
class QLineEdit;
class TDataSet;
class TDataSource;
class TDBEdit;
class TKVGrid;
class TkvMemoryData;

class TSZZForm final : public TVestraForm
{
    Q_OBJECT

public:
    // Sources: the caller's emission sources (B0302 rows).
    TSZZForm(QObject* caller, TDataSet* sources);
    ~TSZZForm() override;

    QLineEdit* SZZEdit;
    TKVGrid* DBGrid;

    // Writes the edit's number into SSS of every source when its text changed since it was entered.
    void SZZEditExit();

private:
    TDataSet* sources_;
    TDataSource* source_;
    QString enteredText_;
};

class TCoordForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TCoordForm(QObject* caller = nullptr);
    ~TCoordForm() override;

    TkvIBDataSet* CoordDS;
    TkvIBDataSet* SourcesDS;
    TkvMemoryData* Converted;   // NIZ, NKIZ and the converted X1, Y1, X2, Y2 of every source
    TDBEdit* UgolEdit;
    TDBEdit* OXEdit;
    TDBEdit* OYEdit;
    QComboBox* RaspBox;
    TKVGrid* SourceGrid;

    // Reads the sources again and converts their ends with the current axes.
    void Recompute();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TDataSource* coordSource_;
    TDataSource* convertedSource_;
};

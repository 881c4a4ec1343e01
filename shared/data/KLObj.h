#pragma once
// Binding of a classifier library: catlib by default, or any module library that offers the same
// picker exports. The library is loaded from the module's folder; every export it lacks (all of
// them when the library is missing) gets a silent stand-by, so a missing library shows no picker,
// raises nothing and answers the code "0".

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>

class TStringList;

// The library's functions. Each one is callable: a missing export holds its stand-by.
struct TKLFunctions
{
    ShowKlFunc ShowKl;
    ShowKlMFunc ShowKlM;
    ShowKlMsFunc ShowKlMs;
    ShowISTFunc ShowIST;
    ShowISTFunc OsnObShow;
    GetKlFunc GetKl;
    GetKlMFunc GetKlM;
    SetFactoryFunc SetFactory;
    SetParamFunc SetParam;
    GetKlSVParFunc GetKlSVPar;
    CloseKlFunc CloseKl;
};

class TKLObj
{
public:
    // An empty name means "catlib.dll". Loads the library at once.
    explicit TKLObj(const QString& libraryName = QString());
    ~TKLObj();   // Unload
    TKLObj(const TKLObj&) = delete;
    TKLObj& operator=(const TKLObj&) = delete;

    // Loads ProgramPath + LibraryName when that file exists, binds the exports and hands the
    // library the application window. On a loaded library it only counts one more reference.
    void Load();
    // Drops one reference; the last one ends the library's work (CloseKl, SetHandle with none)
    // and frees it. The functions fall back to their stand-bys.
    void Unload();

    // Shows the classifier for the enterprise FactoryCode over the module's database account and
    // puts the chosen code into Code ("0" without a library). Each Name=Value line of Fields then
    // gets the chosen row's value of that field.
    void ShowClassifier(const QString& classifierName, const QString& factoryCode, const QString& filter,
                        const QString& position, TStringList* fields, bool flag1, bool flag2, QString& code);
    // The chosen row's value of the field; empty when the library has none.
    QString GetKlValue(const QString& fieldName);
    // The value of the field of the row of that code among those the last multiple pick chose;
    // empty when there is none.
    QString GetKlMValue(const QString& fieldName, const QString& code);
    void SetParam(const QString& name, const QString& value);

    QString LibraryName;
    LibraryHandle Handle() const { return handle_; }
    int RefCount() const { return refCount_; }
    TKLFunctions Functions;

private:
    LibraryHandle handle_ = nullptr;
    int refCount_ = 0;
};

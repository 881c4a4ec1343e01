#include "modules/production/ui/SubstanceLibraries.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/core/RawMaterials.h"
#include "modules/production/ui/ProdrefRoutines.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QMessageBox>
#include <QSet>
#include <QWidget>
#include <QVector>

namespace prodref {

std::function<TSubstanceLibrary(const QString& fileName)> LoadSubstanceLibrary = [](const QString& fileName) {
    TSubstanceLibrary library;
    library.Handle = LoadLibraryFrom(MS.ProgramFolder.isEmpty() ? QString() : MS.ProgramFolder + QLatin1Char('/'),
                                     fileName);
    library.Loaded = library.Handle != nullptr;
    library.SetHandle = LibraryFunction<SetHandleFunc>(library.Handle, "SetHandle");
    library.ShowKl = LibraryFunction<ShowKlFunc>(library.Handle, "ShowKl");
    library.ShowKlM = LibraryFunction<ShowKlMFunc>(library.Handle, "ShowKlM");
    library.Show = LibraryFunction<ShowFunc>(library.Handle, "Show");
    library.SetParam = LibraryFunction<SetParamFunc>(library.Handle, "SetParam");
    return library;
};

namespace {

void SayErrorInLibrary()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), QStringLiteral("Ошибка в DLL"), QMessageBox::Ok);
    box.exec();
}

// Runs the call with the library loaded and given the application window; the library loses its
// window and is freed after. Nothing when it does not load or no data module is held.
void WithLibrary(const QString& fileName, const std::function<void(TSubstanceLibrary&)>& call)
{
    TSubstanceLibrary library = LoadSubstanceLibrary(fileName);
    if (!library.Loaded || !DM)
        return;
    if (library.SetHandle)
        library.SetHandle(ApplicationWindow());
    call(library);
    if (library.SetHandle)
        library.SetHandle(nullptr);
    FreeLibraryHandle(library.Handle);
}

QString ShortStringPick(ShowKlFunc showKl, const char* classifier, bool editable, const QString& filter)
{
    unsigned char result[ShortStringSize] = {};
    const unsigned char initial[ShortStringSize] = {};
    showKl(result, ToWin1251(DM->MainDB.UserName).constData(), ToWin1251(DM->MainDB.Password).constData(),
           ToWin1251(DM->MainDB.DatabaseName).constData(), classifier, editable ? 1 : 0, editable ? 1 : 0,
           ToWin1251(filter).constData(), initial);
    return FromShortString(result);
}

}   // namespace

QString PickSubstanceLines(bool editable, const QString& enterprise)
{
    QString lines;
    WithLibrary(QStringLiteral("wastecat.dll"), [&](TSubstanceLibrary& library) {
        if (!library.ShowKlM)
            return SayErrorInLibrary();
        QVector<char> buffer(ShowKlMBufferSize, '\0');
        const unsigned char initial[ShortStringSize] = {};
        const std::int32_t count = library.ShowKlM(
            ToWin1251(DM->MainDB.UserName).constData(), ToWin1251(DM->MainDB.Password).constData(),
            ToWin1251(DM->MainDB.DatabaseName).constData(), "KLSV", buffer.data(), editable ? 1 : 0, editable ? 1 : 0,
            ToWin1251(enterprise).constData(), initial);
        if (count > 0)
            lines = FromWin1251(buffer.constData());
    });
    return lines;
}

QString PickSubstance(bool editable, const QString& enterprise)
{
    QString chosen;
    WithLibrary(QStringLiteral("wastecat.dll"), [&](TSubstanceLibrary& library) {
        if (!library.ShowKl)
            return SayErrorInLibrary();
        chosen = ShortStringPick(library.ShowKl, "KLSV", editable, enterprise);
    });
    return chosen;
}

void ShowSubstanceCard(const QString& code, bool catalogue, bool editable, const QString& enterprise)
{
    WithLibrary(QStringLiteral("substinfo.dll"), [&](TSubstanceLibrary& library) {
        if (!library.ShowKl)
            return SayErrorInLibrary();
        const QString quoted = QLatin1Char('\'') + code + QLatin1Char('\'');
        ShortStringPick(library.ShowKl, catalogue ? "KLSV" : "KLSVP", editable,
                        catalogue ? quoted : quoted + QStringLiteral(";'") + enterprise + QLatin1Char('\''));
    });
}

void AddChosenSubstances(TkvIBDataSet& composition, QWidget& owner, bool editable, const QString& enterprise)
{
    DM->PostAndCommit(composition, false);
    const QList<TChosenSubstance> chosen = ReadChosenSubstances(PickSubstanceLines(editable, enterprise));
    if (chosen.isEmpty())
        return;
    owner.setEnabled(false);
    QSet<QString> present;
    for (composition.First(); !composition.Eof(); composition.Next())
        present.insert(composition.FieldByName(QStringLiteral("KOD_KOM"))->AsString().trimmed());
    try {
        for (const TChosenSubstance& substance : chosen) {
            if (present.contains(substance.Code))
                continue;
            present.insert(substance.Code);
            composition.Append();
            composition.FieldByName(QStringLiteral("KOD_KOM"))->SetAsString(substance.Code);
            composition.FieldByName(QStringLiteral("NAME"))->SetAsString(substance.Name);
            composition.FieldByName(QStringLiteral("PROC_VV"))->SetAsInteger(substance.Own ? 0 : 1);
            composition.Post();
        }
    } catch (...) {
        owner.setEnabled(true);
        throw;
    }
    DM->MainTR.CommitRetaining();
    owner.setEnabled(true);
}

void ShowOtherModuleTask(const QString& libraryName, const QString& task, const QString& extra, const QString& params)
{
    WithLibrary(libraryName, [&](TSubstanceLibrary& library) {
        if (library.SetParam)
            for (const QString& item : params.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                library.SetParam(ToWin1251(item.section(QLatin1Char('='), 0, 0)).constData(),
                                 ToWin1251(item.section(QLatin1Char('='), 1)).constData());
        CloseClassifier();
        if (!library.Show)
            return SayErrorInLibrary();
        QString taskText = task + QStringLiteral(";1") + (MS.ReadOnly ? QStringLiteral(";1") : QStringLiteral(";0"));
        if (!extra.isEmpty())
            taskText += QLatin1Char(';') + extra;
        library.Show(ToWin1251(DM->MainDB.UserName).constData(), ToWin1251(DM->MainDB.Password).constData(),
                     ToWin1251(DM->MainDB.DatabaseName).constData(), ToWin1251(MS.Factory).constData(),
                     QByteArray::number(MS.Year).constData(), ToWin1251(MS.Region).constData(),
                     ToWin1251(taskText).constData());
    });
}

}   // namespace prodref

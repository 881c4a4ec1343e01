/*
 * Runs one classifier pick from start to end: bind the shared library object, hand over the
 * parameter lines, show the window, copy the chosen row's values into the caller's lines, release.
 * The two public picks differ only in the arguments they give to Pick. The binding, its use count
 * and the library name are module-wide state without locking, so a pick started inside another
 * works on the same library object. A name has to be set before the first bind, which is when it
 * is read.
 */
#include "shared/objpar/ClassifierPick.h"

#include "shared/data/KLObj.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/text/StringList.h"

#include <QScopeGuard>
#include <QStringList>
#include <memory>

namespace {

std::unique_ptr<TKLObj> binding;
int uses = 0;
QString libraryName;

// Hands the parameter lines to the library; the enterprise of the pick: the KODP line's, else the
// module's.
QString PassParams(TKLObj& library, const QString& paramsText)
{
    QString kodp = CurKODP;
    TStringList lines;
    lines.SetText(paramsText);
    for (int i = 0; i < lines.Count(); ++i) {
        const QString name = lines.Names(i);
        // A KODP line is kept back as the return value and not set as a parameter; with several
        // such lines the last one wins.
        if (name.compare(QLatin1String("KODP"), Qt::CaseInsensitive) == 0)
            kodp = lines.ValueFromIndex(i);
        else if (!name.isEmpty())
            library.SetParam(name, lines.ValueFromIndex(i));
    }
    return kodp;
}

QString Pick(const QString& classifierName, const QString& kodp, const QString& filter, const QString& position,
             const QString& paramsText, TStringList* fields, bool fillAlways, bool flag1, bool flag2,
             const QString& trace)
{
    BindClassifierLibrary();
    // The guard releases on every way out, and only after the field values below have been read
    // from the still bound library.
    const auto release = qScopeGuard([] { ReleaseClassifierLibrary(); });
    TKLObj& library = *binding;
    const QString passed = PassParams(library, paramsText);
    if (!trace.isEmpty())
        TraceLog(trace);
    QString code;
    // The caller's kodp goes first, then the KODP line, then CurKODP.
    library.ShowClassifier(classifierName, kodp.isEmpty() ? passed : kodp, filter, position.left(255), nullptr,
                           flag1, flag2, code);
    // Lines are rewritten in place as name, separator, value; a line without a name stays as it
    // was.
    if (fields && (fillAlways || !code.isEmpty()))
        for (int i = 0; i < fields->Count(); ++i)
            if (const QString name = fields->Names(i); !name.isEmpty())
                fields->SetStrings(i, name + fields->NameValueSeparator + library.GetKlValue(name));
    return code;
}

}   // namespace

void BindClassifierLibrary()
{
    if (uses++ == 0)
        binding = std::make_unique<TKLObj>(libraryName);
}

void ReleaseClassifierLibrary()
{
    // The name is cleared on each release, a nested one included, while the bound object lives
    // until the count reaches 0.
    libraryName.clear();
    if (uses > 0 && --uses == 0)
        binding.reset();
}

void SetClassifierLibraryName(const QString& name)
{
    libraryName = name;
}

QString GetClassifierLibraryName()
{
    return libraryName.isEmpty() ? QStringLiteral("catlib.dll") : libraryName;
}

TKLObj* ClassifierLibrary()
{
    return binding.get();
}

QString SelectClassifierCode(const QString& classifierName, const QString& filter, const QString& position,
                             const QString& paramsText, TStringList* fields, bool flag1, bool flag2)
{
    return Pick(classifierName, QString(), filter, position, paramsText, fields, false, flag1, flag2, QString());
}

QString GetSPR1(const QString& classifierName, const QString& kodp, const QString& filter, const QString& position,
                const QString& paramsText, TStringList* fields, bool flag1, bool flag2)
{
    // The text is built before Pick runs, because the release inside Pick clears the library name.
    const QString trace = QStringLiteral("GetSPR1 dll=\"%1\" \"%2\" \"%3\" \"%4\" \"%5\"")
                              .arg(GetClassifierLibraryName(), classifierName, filter, position, paramsText);
    return Pick(classifierName, kodp, filter, position, paramsText, fields, true, flag1, flag2, trace);
}

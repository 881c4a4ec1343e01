#include "deploy/vestra5/JavaUtils.h"

#include "platform/files/IniFile.h"
#include "platform/host/JavaNativeInterface.h"
#include "platform/host/Library.h"
#include "platform/text/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QThread>

namespace vestra5 {

namespace {

const QString DefaultJvmLibrary = QStringLiteral("jvm.dll");
const QString ErrorCaption = QStringLiteral("Ошибка");

QString javaVersion;
TJavaVM* machine = nullptr;
TJavaEnv* environment = nullptr;

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('/');
}

void ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text);
    box.activateWindow();
    box.raise();
    box.exec();
}

// The registry's Java keys where the system keeps a registry.
QString RegistryJavaValue(const QString& subKey, const QString& value)
{
#ifdef Q_OS_WIN
    const QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Runtime Environment") + subKey,
                        QSettings::NativeFormat);
    return key.value(value).toString();
#else
    Q_UNUSED(subKey);
    Q_UNUSED(value);
    return QString();
#endif
}

#ifdef Q_OS_WIN
// The folder of the runtime library's folder ("...\bin\client\jvm.dll" gives "...\bin\"); empty
// for a bare file name.
QString RuntimeParentFolder(const QString& library)
{
    if (!library.contains(QLatin1Char('/')) && !library.contains(QLatin1Char('\\')))
        return QString();
    return WithSeparator(QFileInfo(QFileInfo(library).path()).path());
}
#endif

}   // namespace

QString KeptJavaVersion()
{
    return javaVersion;
}

QString FindJvmLibrary(const QString& programFolder)
{
    QString path = DefaultJvmLibrary;
    javaVersion = RegistryJavaValue(QString(), QStringLiteral("CurrentVersion"));
    if (!javaVersion.isEmpty()) {
        if (const QString runtime = RegistryJavaValue(QLatin1Char('\\') + javaVersion, QStringLiteral("RuntimeLib"));
            !runtime.isEmpty())
            path = runtime;
        return path;
    }
    const TIniFile ini(WithSeparator(programFolder) + QStringLiteral("vestra.ini"));
    return ini.ReadString(QStringLiteral("APPPARAMS"), QStringLiteral("JvmPath"), QString());
}

QString CollectJarFiles(const QString& baseFolder, const QString& relativeFolder)
{
    const QString relative = WithSeparator(relativeFolder);
    QString result;
    QDirIterator entries(WithSeparator(baseFolder) + relative,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QString name = entry.fileName();
        if (entry.isDir() && !entry.isSymLink() && !name.startsWith(QLatin1Char('.'))) {
            result += CollectJarFiles(baseFolder, relative + name);
            continue;
        }
        if (name.toLower().indexOf(QLatin1String(".jar"), 1) >= 1)
            result += QLatin1Char(';') + relative + name;
    }
    return result;
}

QString BuildClassPath(const QString& baseFolder, const QStringList& classFolders, const QString& explicitClassPath,
                       const QString& extraEntries)
{
    if (!explicitClassPath.isEmpty())
        return explicitClassPath;
    QString collected;
    for (const QString& folder : classFolders)
        if (!folder.isEmpty())
            collected += CollectJarFiles(baseFolder, folder);
    return (extraEntries.isEmpty() ? QStringLiteral(".") : QStringLiteral(".;") + extraEntries) + collected;
}

QString SecurityPolicyOption(const QString& baseFolder)
{
    const QString folder = WithSeparator(baseFolder);
    if (QFileInfo::exists(folder + QStringLiteral("java.policy")))
        return QStringLiteral("-Djava.security.policy=java.policy ");
    if (QFileInfo::exists(folder + QStringLiteral(".java.policy")))
        return QStringLiteral("-Djava.security.policy=.java.policy ");
    return QString();
}

void StartJavaVM(const QString& baseFolder, const QStringList& classFolders, const QString& explicitClassPath,
                 const QString& extraEntries)
{
    const QString base = baseFolder.isEmpty() ? QStringLiteral("./") : WithSeparator(baseFolder);
    const QString classPath = BuildClassPath(base, classFolders, explicitClassPath, extraEntries);
    const QString policy = SecurityPolicyOption(base);
    QDir::setCurrent(base);   // the class path's entries are relative to it
    const QString library = FindJvmLibrary(base);

#ifdef Q_OS_WIN
    // The runtime's own C runtime library, loaded ahead so the runtime finds it.
    const LibraryHandle cRuntime = LoadLibraryFile(RuntimeParentFolder(library) + QStringLiteral("msvcr71.dll"));
#else
    const LibraryHandle cRuntime = nullptr;   // the system's C library serves every runtime here
#endif
    const LibraryHandle runtime = LoadLibraryFile(library);
    if (!runtime)
        throw Exception(QStringLiteral("LoadLibrary failed trying to load %1").arg(library));
    const auto create = reinterpret_cast<JNI_CreateJavaVMFunc>(LibraryExport(runtime, "JNI_CreateJavaVM"));
    for (const char* name : {"JNI_CreateJavaVM", "JNI_GetDefaultJavaVMInitArgs", "JNI_GetCreatedJavaVMs"})
        if (!LibraryExport(runtime, name))
            throw Exception(QStringLiteral("GetProcAddress failed to locate %1 in library %2")
                                .arg(QLatin1String(name), library));

    QByteArray classPathOption = (QStringLiteral("-Djava.class.path=") + classPath).toUtf8();
    QByteArray policyOption = policy.toUtf8();
    TJavaVMOption options[2] = {{classPathOption.data(), nullptr}, {policyOption.data(), nullptr}};
    TJavaVMInitArgs arguments{JniVersion14, 2, options, 0};
    const std::int32_t result = create(&machine, &environment, &arguments);
    FreeLibraryHandle(cRuntime);
    if (result < 0) {
        machine = nullptr;
        environment = nullptr;
        QString message = QStringLiteral("Error loading JavaVM, error code = %1").arg(result);
        if (library == DefaultJvmLibrary)
            message += QStringLiteral("\r\nПопробуйте переустановить Java.");
        throw Exception(message);
    }
}

bool RunJavaMain(const QString& baseFolder, const QStringList& classFolders, const QString& mainClass,
                 const QStringList& leadingArguments, const QStringList& arguments, const QString& extraEntries,
                 const QString& explicitClassPath)
{
    try {
        StartJavaVM(baseFolder, classFolders, explicitClassPath, extraEntries);
        const TJavaEnvFunctions& jni = *environment->Functions;
        const QString slashed = QString(mainClass).replace(QLatin1Char('.'), QLatin1Char('/'));
        const TJavaObject hostClass = jni.FindClass(environment, slashed.toUtf8().constData());
        if (!hostClass) {
            jni.ExceptionClear(environment);
            ShowBox(QMessageBox::Critical, ErrorCaption, QStringLiteral("Can't find class: ") + slashed);
            return false;
        }
        const TJavaMethod mainMethod = jni.GetStaticMethodID(environment, hostClass, "main", "([Ljava/lang/String;)V");
        if (!mainMethod) {
            jni.ExceptionClear(environment);
            ShowBox(QMessageBox::Critical, ErrorCaption, QStringLiteral("Can't find method: main"));
            return false;
        }
        const QStringList all = leadingArguments + arguments;
        const TJavaObject stringClass = jni.FindClass(environment, "java/lang/String");
        const TJavaObject array = jni.NewObjectArray(environment, static_cast<std::int32_t>(all.size()), stringClass, nullptr);
        for (int i = 0; i < all.size(); ++i)
            jni.SetObjectArrayElement(environment, array, i, jni.NewStringUTF(environment, all[i].toUtf8().constData()));
        const TJavaMethod isRun = jni.GetStaticMethodID(environment, hostClass, "isRun", "()Z");
        TJavaValue mainArgument;
        mainArgument.Object = array;
        jni.CallStaticVoidMethodA(environment, hostClass, mainMethod, &mainArgument);
        for (;;) {
            PumpPaintMessages();
            QThread::msleep(1000);
            const bool running = isRun && jni.CallStaticBooleanMethodA(environment, hostClass, isRun, nullptr);
            if (jni.ExceptionCheck(environment)) {
                jni.ExceptionClear(environment);
                break;
            }
            if (!running)
                break;
        }
        return true;
    } catch (const Exception& error) {
        ShowBox(QMessageBox::Critical, ErrorCaption, error.Message);
        if (IsJavaTooOld())
            ShowBox(QMessageBox::Warning, QStringLiteral("Внимание"),
                    QStringLiteral("Установите Java Runtime Environment версии 1.8 или выше"));
        return false;
    }
}

bool IsJavaVersionTooOld(const QString& version)
{
    return version.isEmpty() || version < QLatin1String("1.8");
}

bool IsJavaTooOld()
{
    return IsJavaVersionTooOld(javaVersion);
}

void PumpPaintMessages()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

}   // namespace vestra5

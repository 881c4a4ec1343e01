// Stand-in of the Java runtime library (jvm.so), for the launcher: one virtual machine per process,
// which knows the class String and the host's main class korveco.shell.vestra.Main. The host's
// classes are the host program vestra in the current folder (the launcher makes the program folder
// current): main starts it with the String array as its arguments, isRun tells whether it still
// runs. The class path and the security policy are taken and kept; any other option is refused.

#include "platform/host/JavaNativeInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>

#define JVM_EXPORT extern "C" __attribute__((visibility("default")))

// One structure serves all three kinds of object, and a handle given to the launcher is simply a
// pointer to it. Elements holds such handles without owning them.
struct TJavaObjectData
{
    enum class TKind { Class, String, Array } Kind;
    QString Text;                        // the class's slashed name, or the string
    std::vector<TJavaObject> Elements;   // an array's
};

struct TJavaMethodData
{
    QString Name;
};

struct TJavaVM
{
    QString ClassPath;
    QString SecurityPolicy;
};

namespace {

constexpr std::int32_t JniOk = 0;
constexpr std::int32_t JniError = -1;
constexpr std::int32_t JniVersionError = -3;
constexpr std::int32_t JniExists = -5;

const QString HostClass = QStringLiteral("korveco/shell/vestra/Main");
const QString StringClass = QStringLiteral("java/lang/String");

std::unique_ptr<TJavaVM> machine;
// A deque keeps its elements in place when it grows at the end, so handles given out earlier stay
// valid; a vector would move them.
std::deque<TJavaObjectData> objects;   // live as long as the machine: the process
TJavaMethodData mainMethod{QStringLiteral("main")};
TJavaMethodData isRunMethod{QStringLiteral("isRun")};
QProcess* host = nullptr;              // never freed: the host outlives nothing but the process
// Set by any call that fails and kept until ExceptionClear; a later call that succeeds does not
// reset it.
bool pendingException = false;

QString HostProgram()
{
#ifdef Q_OS_WIN
    return QDir::current().filePath(QStringLiteral("vestra.exe"));
#else
    return QDir::current().filePath(QStringLiteral("vestra"));
#endif
}

TJavaObject NewObject(TJavaObjectData::TKind kind, const QString& text)
{
    objects.push_back({kind, text, {}});
    return &objects.back();
}

// The host's class exists only while its program is an executable file in the current folder, so a
// missing host shows up here and not first at main. Each lookup makes a new object, which is why
// classes are compared by Text and not by handle.
TJavaObject FindClass(TJavaEnv*, const char* slashedName)
{
    const QString name = QString::fromUtf8(slashedName);
    if (name == StringClass || (name == HostClass && QFileInfo(HostProgram()).isExecutable()))
        return NewObject(TJavaObjectData::TKind::Class, name);
    pendingException = true;   // NoClassDefFoundError
    return nullptr;
}

// Both the name and the signature must match exactly, and the class String has no methods here.
// The two addresses returned are what the Call functions compare against later.
TJavaMethod GetStaticMethodID(TJavaEnv*, TJavaObject javaClass, const char* name, const char* signature)
{
    if (javaClass && javaClass->Text == HostClass) {
        if (qstrcmp(name, "main") == 0 && qstrcmp(signature, "([Ljava/lang/String;)V") == 0)
            return &mainMethod;
        if (qstrcmp(name, "isRun") == 0 && qstrcmp(signature, "()Z") == 0)
            return &isRunMethod;
    }
    pendingException = true;   // NoSuchMethodError
    return nullptr;
}

TJavaObject NewStringUTF(TJavaEnv*, const char* utf8)
{
    return NewObject(TJavaObjectData::TKind::String, QString::fromUtf8(utf8));
}

TJavaObject NewObjectArray(TJavaEnv*, std::int32_t length, TJavaObject, TJavaObject initial)
{
    TJavaObject array = NewObject(TJavaObjectData::TKind::Array, {});
    // A negative length is taken as 0, and each slot starts with the same initial handle, which
    // may be null.
    array->Elements.assign(static_cast<std::size_t>(qMax(0, length)), initial);
    return array;
}

void SetObjectArrayElement(TJavaEnv*, TJavaObject array, std::int32_t index, TJavaObject value)
{
    if (!array || index < 0 || static_cast<std::size_t>(index) >= array->Elements.size()) {
        pendingException = true;   // ArrayIndexOutOfBoundsException
        return;
    }
    array->Elements[static_cast<std::size_t>(index)] = value;
}

// Starts the host once per process. As host is set before the start is known to have worked, a
// failed start also uses up the one attempt, and a second call only raises an exception.
void CallStaticVoidMethodA(TJavaEnv*, TJavaObject, TJavaMethod method, const TJavaValue* args)
{
    if (method != &mainMethod || host) {
        pendingException = true;
        return;
    }
    QStringList arguments;
    if (args && args[0].Object)
        for (const TJavaObject element : args[0].Object->Elements)
            arguments << (element ? element->Text : QString());
    host = new QProcess;
    host->setProcessChannelMode(QProcess::ForwardedChannels);
    host->start(HostProgram(), arguments);
    // Waits without a time limit, so an isRun call made right after main does not find the process
    // still unstarted.
    if (!host->waitForStarted(-1))
        pendingException = true;
}

std::uint8_t CallStaticBooleanMethodA(TJavaEnv*, TJavaObject, TJavaMethod method, const TJavaValue*)
{
    if (method != &isRunMethod) {
        pendingException = true;
        return 0;
    }
    if (!host)
        return 0;
    // Without a running event loop QProcess notices the end of its process only in a wait; a wait
    // of 0 updates the state without blocking.
    host->waitForFinished(0);
    return host->state() != QProcess::NotRunning;
}

std::uint8_t ExceptionCheck(TJavaEnv*)
{
    return pendingException;
}

void ExceptionClear(TJavaEnv*)
{
    pendingException = false;
}

// The entries are matched by position, so their order must follow the declaration of
// TJavaEnvFunctions.
const TJavaEnvFunctions functions{FindClass, GetStaticMethodID, NewStringUTF, NewObjectArray, SetObjectArrayElement,
                                  CallStaticVoidMethodA, CallStaticBooleanMethodA, ExceptionCheck, ExceptionClear};
TJavaEnv environment{&functions};

}   // namespace

// The options are read into a separate object that becomes the machine only at the end. A refused
// option therefore leaves no machine and does not touch vm or env, and the launcher can try again.
JVM_EXPORT std::int32_t JNI_CreateJavaVM(TJavaVM** vm, TJavaEnv** env, TJavaVMInitArgs* args)
{
    if (machine)
        return JniExists;
    if (!args || args->Version < 0x10002)
        return JniVersionError;
    auto created = std::make_unique<TJavaVM>();
    const QString classPathOption = QStringLiteral("-Djava.class.path=");
    const QString policyOption = QStringLiteral("-Djava.security.policy=");
    // The text after the equals sign is kept, so -Djava.class.path=a.jar stores a.jar; a repeated
    // option replaces the earlier value. Empty options are skipped, and an unknown one is an error
    // unless IgnoreUnrecognized is set.
    for (std::int32_t i = 0; i < args->OptionCount; ++i) {
        const QString option = QString::fromUtf8(args->Options[i].OptionString);
        if (option.startsWith(classPathOption))
            created->ClassPath = option.mid(classPathOption.size());
        else if (option.startsWith(policyOption))
            created->SecurityPolicy = option.mid(policyOption.size()).trimmed();
        else if (!option.isEmpty() && !args->IgnoreUnrecognized)
            return JniError;
    }
    machine = std::move(created);
    *vm = machine.get();
    *env = &environment;
    return JniOk;
}

JVM_EXPORT std::int32_t JNI_GetDefaultJavaVMInitArgs(void*)
{
    return JniOk;
}

// The count is given even when size is 0, so a caller can ask how many there are before providing
// room; vms is written only if there is a machine and a place for it.
JVM_EXPORT std::int32_t JNI_GetCreatedJavaVMs(TJavaVM** vms, std::int32_t size, std::int32_t* count)
{
    *count = machine ? 1 : 0;
    if (machine && size > 0)
        vms[0] = machine.get();
    return JniOk;
}

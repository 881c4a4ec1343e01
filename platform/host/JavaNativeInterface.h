#pragma once
// The native interface of the Java runtime, as far as the launcher uses it: the runtime library's
// three exports that create the virtual machine, and the environment's calls that find a class and
// its static methods, build a String array and call the methods. The runtime on this system is the
// suite's own stand-in (outside/jvm); this is the interface the two agree on.

#include <cstdint>

struct TJavaObjectData;
using TJavaObject = TJavaObjectData*;   // a class, a string or an array; null: none
struct TJavaMethodData;
using TJavaMethod = TJavaMethodData*;

union TJavaValue
{
    std::uint8_t Boolean;
    std::int32_t Int;
    TJavaObject Object;
};

struct TJavaEnv;
struct TJavaEnvFunctions
{
    TJavaObject (*FindClass)(TJavaEnv* env, const char* slashedName);
    TJavaMethod (*GetStaticMethodID)(TJavaEnv* env, TJavaObject javaClass, const char* name, const char* signature);
    TJavaObject (*NewStringUTF)(TJavaEnv* env, const char* utf8);
    TJavaObject (*NewObjectArray)(TJavaEnv* env, std::int32_t length, TJavaObject elementClass, TJavaObject initial);
    void (*SetObjectArrayElement)(TJavaEnv* env, TJavaObject array, std::int32_t index, TJavaObject value);
    void (*CallStaticVoidMethodA)(TJavaEnv* env, TJavaObject javaClass, TJavaMethod method, const TJavaValue* args);
    std::uint8_t (*CallStaticBooleanMethodA)(TJavaEnv* env, TJavaObject javaClass, TJavaMethod method,
                                             const TJavaValue* args);
    // Whether the last call raised a Java exception; clearing forgets it.
    std::uint8_t (*ExceptionCheck)(TJavaEnv* env);
    void (*ExceptionClear)(TJavaEnv* env);
};

struct TJavaEnv
{
    const TJavaEnvFunctions* Functions;
};

struct TJavaVM;

struct TJavaVMOption
{
    char* OptionString;
    void* ExtraInfo;
};

struct TJavaVMInitArgs
{
    std::int32_t Version;
    std::int32_t OptionCount;
    TJavaVMOption* Options;
    std::uint8_t IgnoreUnrecognized;
};

constexpr std::int32_t JniVersion14 = 0x10004;

// The runtime library's exports; a negative result is a failure code.
using JNI_CreateJavaVMFunc = std::int32_t (*)(TJavaVM** vm, TJavaEnv** env, TJavaVMInitArgs* args);
using JNI_GetDefaultJavaVMInitArgsFunc = std::int32_t (*)(void* args);
using JNI_GetCreatedJavaVMsFunc = std::int32_t (*)(TJavaVM** vms, std::int32_t size, std::int32_t* count);

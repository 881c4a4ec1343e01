#pragma once
// The client library's handle type, spelled here so that headers need not pull in <ibase.h>
// (its many macros would leak into every user). IBApi.cpp checks that both agree.

#if defined(_LP64) || defined(__LP64__) || defined(__arch64__) || defined(_WIN64)
using TIBHandle = unsigned int;
#else
using TIBHandle = void*;
#endif

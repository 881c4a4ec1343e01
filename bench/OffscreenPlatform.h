#pragma once
// Benchmarks that open windows run on machines without a display: they take the offscreen platform
// unless one is chosen in QT_QPA_PLATFORM. Call before the application object exists.

#include <QtGlobal>

inline void ChooseOffscreenPlatformUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

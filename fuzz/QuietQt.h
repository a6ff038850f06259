#pragma once

#include <QtGlobal>
#include <cstdio>

// Qt warns about every odd file name (an embedded NUL, say), which floods the fuzzer's output; only
// a fatal message, which aborts, is still shown.
inline void silenceQtWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

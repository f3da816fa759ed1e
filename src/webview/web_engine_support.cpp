/*
 * Tells whether the embedded browser may start for this user.
 */
#include "webview/web_engine_support.h"

#include <QString>
#include <unistd.h>

bool webEngineCanRun() {
    return geteuid() != 0 || qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX") == QLatin1String("1");
}

#pragma once

// Whether the embedded browser can start here: it refuses to run as root unless its sandbox is
// turned off (QTWEBENGINE_DISABLE_SANDBOX=1); the plain views then stand in.
bool webEngineCanRun();

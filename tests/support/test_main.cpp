#include "platform/program_folder.h"
#include "platform/report_engine.h"
#include "support/scripted_interaction.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program runs offscreen, with a temporary home so that nothing outside it is touched.
// A scripted interaction with no answers stands for the whole run: a dialog that a test did not
// expect fails that test instead of waiting for a user.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/.runtime").toUtf8());
    // Settings of the machine running the tests must not reach out: no update address, and no
    // desktop calculator started by a test.
    qputenv("VELMORA_UPDATE_URL", "");
    // The embedded database engine keeps its lock files in the home too.
    qputenv("FIREBIRD_LOCK", (home.path() + "/firebird").toUtf8());
    for (const char* mapService : {"VELMORA_GEOCODER_URL", "VELMORA_ROUTES_URL", "VELMORA_MAP_TILES_URL",
                                   "VELMORA_WEATHER_TILES_URL", "VELMORA_TRAFFIC_TILES_URL"})
        qputenv(mapService, "");
    // Portals and links come from the settings file the tests write.
    for (const char* address :
         {"VELMORA_PORTAL_AUTH_URL", "VELMORA_PORTAL_CANDIDATE_URL", "VELMORA_PORTAL_CLIENT_ID",
          "VELMORA_PORTAL_STATE", "VELMORA_PORTAL_NONCE", "VELMORA_PORTAL_LEAVE_URL",
          "VELMORA_PORTAL_MICRO_URL", "VELMORA_SITE_URL", "VELMORA_GUIDE_STORE_URL", "VELMORA_FACEBOOK_URL",
          "VELMORA_TWITTER_URL", "VELMORA_PINTEREST_URL", "VELMORA_APPLE_STORE_URL",
          "VELMORA_GOOGLE_STORE_URL", "VELMORA_ANDROID_APP_ID"})
        qunsetenv(address);
    // The web map's tests run the embedded browser offscreen, as root on build machines.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("VELMORA_CALCULATOR", (home.path() + "/aucune-calculatrice").toUtf8());
    QApplication app(argc, argv);
    // Files an earlier release kept beside the program are looked for in the home, not in the build.
    setProgramFolder(home.path() + "/programme");
    setReportTemplatesFolder(QStringLiteral(VELMORA_SOURCE_DIR "/reports"));
    ::testing::InitGoogleTest(&argc, argv);
    ScriptedInteraction noDialogExpected;
    return RUN_ALL_TESTS();
}

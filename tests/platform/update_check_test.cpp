/*
 * Checks the update check from version comparison up to the window that offers the download.
 * compareVersions and readUpdateControlFile are tested alone on tables. UpdateCheck is then run
 * against a fresh LoopbackHttpServer for each case. Each case checks both whether an offer came
 * back and how many requests reached the server, so an answer that is right for the wrong reason
 * still fails. Further tests pin where the control file's address comes from, the cap on the
 * timeout, and the two buttons of UpdateWindow, whose URL opener is swapped for one that only
 * records.
 */
#include "dialogs/update_window.h"
#include "platform/update_check.h"
#include "store/system_helpers.h"
#include "support/loopback_http_server.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The only path the server is given content for, so any request that yields an offer must arrive
// at exactly this path.
const QString controlPath = QStringLiteral("/velmora/update.txt");

// A well-formed control file offering `version`; its address and notes are what every offer in the
// run test must carry back.
QByteArray controlFile(const QString& version) {
    return "version=" + version.toUtf8() + "\nurl=https://downloads.example/velmora\nnotes=Corrections.\n";
}

TEST(UpdateCheck, VersionsCompareNumberByNumber) {
    const struct {
        const char* a;
        const char* b;
        std::optional<int> expected;
    } cases[] = {
        {"4.3.10.0", "4.3.9.0", 1},
        {"4.3.1.0", "4.3.1.1", -1},
        {"4.3", "4.3.0.0", 0},
        {"5", "4.99.99.99", 1},
        {" 4.3.2 ", "4.3.1.0", 1},
        {"4.x", "4.3", {}},
        {"", "4.3", {}},
        {"4..3", "4.3", {}},
        {"-4.3", "4.3", {}},
        {"4.+3", "4.3", {}},
        {"4.3 beta", "4.3", {}},
        {"4.3.", "4.3", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(UpdateCheck, ControlFileIsReadLeniently) {
    // A byte-order mark, CRLF line ends, lines starting with '#' or ';', a section header, an
    // unknown key and a line without '=' must all be passed over. The key matches whatever its
    // case and the value is trimmed. Only the first '=' splits, so the address keeps "?id=4320"
    // and the notes keep "=  fixes." with its inner spaces. A repeated notes key adds a line
    // rather than replacing the first.
    const QByteArray content = "\xEF\xBB\xBF# Velmora\r\n[release]\r\n  VERSION = 4.3.2.0 \r\n"
                               "Url=https://downloads.example/velmora?id=4320\r\nchannel=stable\r\n"
                               "no equals sign here\r\n\r\nnotes=Corrections =  fixes.\r\n; comment\r\n"
                               "notes=Nouvelle page de frais.\r\n";
    const auto offer = readUpdateControlFile(content, "4.3.1.0");
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->version, "4.3.2.0");
    EXPECT_EQ(offer->downloadUrl, QUrl("https://downloads.example/velmora?id=4320"));
    EXPECT_EQ(offer->notes, "Corrections =  fixes.\nNouvelle page de frais.");
}

TEST(UpdateCheck, ControlFileWithoutANewerVersionAndAWebAddressIsNoOffer) {
    const char* cases[] = {
        "version=4.3.1.0\nurl=https://d.example/v",   // same version
        "version=4.3.0.9\nurl=https://d.example/v",   // older
        "version=4.3.2.0",                            // no address
        "url=https://d.example/v",                    // no version
        "version=latest\nurl=https://d.example/v",    // not a version
        "version=4.3.2.0\nurl=file:///usr/bin/xterm", // a local program, not a download
        "version=4.3.2.0\nurl=javascript:alert(1)",   // not a web address
        "version=4.3.2.0\nurl=https://",              // no host
        "\x89PNG\r\n\x1a\n\xff\xfe=\x01<html>",       // garbage
    };
    for (const char* content : cases)
        EXPECT_FALSE(readUpdateControlFile(content, "4.3.1.0")) << content;
}

TEST(UpdateCheck, AnswersYesOnlyForANewerVersionServedInTime) {
    // The check speaks only to web servers, even about a local file that offers a newer version.
    QTemporaryDir folder;
    // The local file offers 999.0, so the "local file" case gives no offer only because the check
    // refuses an address that is not on a web server.
    QFile localFile(folder.filePath("update.txt"));
    ASSERT_TRUE(localFile.open(QIODevice::WriteOnly));
    localFile.write(controlFile("999.0"));
    localFile.close();

    enum class Target { Server, SilentServer, ClosedPort, LocalFile, Nothing };
    // Some cases reach the server and must still give nothing: a 404 whose body offers a newer
    // version, a body that is not a control file, a body padded past 200 KiB, and a server that
    // takes the request but never answers. The closed port, local file and empty address must give
    // nothing with no request reaching this server.
    const struct {
        const char* name;
        Target target;
        int status;
        QByteArray body;
        bool expectOffer;
        bool expectRequest;
    } cases[] = {
        {"newer", Target::Server, 200, controlFile("999.0"), true, true},
        {"same", Target::Server, 200, controlFile(versionLogiciel()), false, true},
        {"older", Target::Server, 200, controlFile("1.0"), false, true},
        {"404 with a newer body", Target::Server, 404, controlFile("999.0"), false, true},
        {"garbage", Target::Server, 200, QByteArrayLiteral("\x00\xff<html>=\x01\x00version"), false, true},
        {"too large", Target::Server, 200, controlFile("999.0") + QByteArray(200 * 1024, '#'), false, true},
        {"no answer", Target::SilentServer, 200, controlFile("999.0"), false, true},
        {"refused connection", Target::ClosedPort, 0, {}, false, false},
        {"local file", Target::LocalFile, 0, {}, false, false},
        {"no address", Target::Nothing, 0, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, so its request list holds only this case's requests.
        LoopbackHttpServer server;
        server.respond(controlPath, c.status, c.body);
        // A silent server holds the request unanswered, so only the timeout ends the run.
        server.setSilent(c.target == Target::SilentServer);
        UpdateCheck check(versionLogiciel());
        // Kept well under the five-second cap so the silent case stays short.
        check.setTimeout(300ms);
        switch (c.target) {
        case Target::Server:
        case Target::SilentServer:
            check.setControlFileUrl(server.url(controlPath));
            break;
        case Target::ClosedPort:
            check.setControlFileUrl(LoopbackHttpServer::closedPortUrl(controlPath));
            break;
        case Target::LocalFile:
            check.setControlFileUrl(QUrl::fromLocalFile(localFile.fileName()));
            break;
        case Target::Nothing:
            check.setControlFileUrl(QUrl());
            break;
        }

        // true lets the check contact the address; the turned-off test shows that false sends
        // nothing.
        const auto offer = check.run(true);
        EXPECT_EQ(offer.has_value(), c.expectOffer);
        // For the closed port the request is aimed elsewhere, so this server counts none even
        // though the table gave it a response.
        EXPECT_EQ(server.requests().size(), c.expectRequest ? 1 : 0);
        if (offer) {
            EXPECT_EQ(offer->version, "999.0");
            EXPECT_EQ(offer->downloadUrl, QUrl("https://downloads.example/velmora"));
            EXPECT_EQ(offer->notes, "Corrections.");
            EXPECT_EQ(server.requests().front().method, "GET");
            EXPECT_EQ(server.requests().front().path, controlPath);
        }
    }
}

TEST(UpdateCheck, TurnedOffContactsNothing) {
    LoopbackHttpServer server;
    server.respond(controlPath, 200, controlFile("999.0"));
    UpdateCheck check(versionLogiciel());
    check.setControlFileUrl(server.url(controlPath));
    // With checking turned off, run gives no offer and leaves the server untouched, even though
    // the address is valid and offers 999.0.
    EXPECT_FALSE(check.run(false));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(UpdateCheck, AddressComesFromTheBuildSettingUnlessTheEnvironmentNamesOne) {
    // The variable's earlier state is saved here and put back before any expectation runs, so a
    // failing check cannot leave the environment changed for other tests.
    const bool wasSet = qEnvironmentVariableIsSet("VELMORA_UPDATE_URL");
    const QByteArray saved = qgetenv("VELMORA_UPDATE_URL");
    qunsetenv("VELMORA_UPDATE_URL");
    const QUrl builtIn = UpdateCheck(versionLogiciel()).controlFileUrl();
    qputenv("VELMORA_UPDATE_URL", "http://127.0.0.1:9/velmora/update.txt");
    const QUrl fromEnvironment = UpdateCheck(versionLogiciel()).controlFileUrl();
    // A variable that is set but empty is not the same as an unset one: it must clear the address
    // rather than fall back to the built-in one.
    qputenv("VELMORA_UPDATE_URL", "");
    const QUrl emptiedByEnvironment = UpdateCheck(versionLogiciel()).controlFileUrl();
    if (wasSet)
        qputenv("VELMORA_UPDATE_URL", saved);
    else
        qunsetenv("VELMORA_UPDATE_URL");

#ifdef VELMORA_DEFAULT_UPDATE_URL
    EXPECT_EQ(builtIn, QUrl(QStringLiteral(VELMORA_DEFAULT_UPDATE_URL)));
#else
    // Unless the build names one, no address is built in.
    EXPECT_TRUE(builtIn.isEmpty());
#endif
    EXPECT_EQ(fromEnvironment, QUrl("http://127.0.0.1:9/velmora/update.txt"));
    // An empty variable turns off even an address the build names.
    EXPECT_TRUE(emptiedByEnvironment.isEmpty());
}

TEST(UpdateCheck, TimeoutIsCappedAtFiveSeconds) {
    UpdateCheck check(versionLogiciel());
    // The default is the cap itself. 30 s is cut to 5000 ms, while 300 ms, below the cap, is kept
    // as given.
    EXPECT_EQ(check.timeout(), 5000ms);
    check.setTimeout(30s);
    EXPECT_EQ(check.timeout(), 5000ms);
    check.setTimeout(300ms);
    EXPECT_EQ(check.timeout(), 300ms);
}

TEST(UpdateWindow, DownloadOpensTheAddressThroughTheOpenerAndLaterDoesNot) {
    // The notes hold markup so the test can check that the window shows them as plain text, tags
    // included, in the QPlainTextEdit named "notes".
    const UpdateOffer offer{"4.3.2.0", QUrl("https://downloads.example/velmora"), "<b>Corrections</b>"};
    QList<QUrl> opened;

    UpdateWindow download(offer);
    // The opener only records what it is given, so the test sees exactly which address the button
    // would open.
    download.setUrlOpener([&](const QUrl& url) { opened.append(url); });
    EXPECT_EQ(download.downloadButton()->text(), "Télécharger");
    download.downloadButton()->click();
    EXPECT_EQ(opened, QList<QUrl>{offer.downloadUrl});
    // Download both opens the address and accepts the window; Later opens nothing and rejects it.
    EXPECT_EQ(download.result(), QDialog::Accepted);
    ASSERT_NE(download.findChild<QPlainTextEdit*>("notes"), nullptr);
    EXPECT_EQ(download.findChild<QPlainTextEdit*>("notes")->toPlainText(), "<b>Corrections</b>");

    opened.clear();
    UpdateWindow later(offer);
    later.setUrlOpener([&](const QUrl& url) { opened.append(url); });
    EXPECT_EQ(later.laterButton()->text(), "Plus tard");
    later.laterButton()->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(later.result(), QDialog::Rejected);
}

} // namespace

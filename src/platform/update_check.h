#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

// The start-up question "is a newer version published?", asked of an update control file over HTTP.
//
// The control file is a small UTF-8 text of `key=value` lines, for example:
//
//     # Velmora
//     version=4.3.2.0
//     url=https://example.org/velmora/download
//     notes=Corrections du calcul des allocations.
//     notes=Nouvelle page de frais.
//
// It is read leniently: keys are case-insensitive and may carry spaces around "=", blank lines,
// lines starting with "#" or ";", "[section]" lines and unknown keys are ignored, and line ends may be
// LF or CRLF. Repeated `notes` lines make several lines of notes; for `version` and `url` the last one
// wins. `version` is a dotted version of numbers; `url` must be an http or https address. A file
// without both is not an offer.
//
// No address is built in: it comes from the build setting VELMORA_DEFAULT_UPDATE_URL (empty unless
// defined at compile time), replaced by the environment variable VELMORA_UPDATE_URL when that is set;
// set but empty, it turns the check off.
// The address must be an http or https one; while none is configured the check contacts nothing.

// A published version newer than the running one.
struct UpdateOffer {
    QString version;
    QUrl downloadUrl;
    QString notes;
};

// What a check found: a newer version (with its offer), none newer, no address configured, or a
// question that could not be answered (no connection, an HTTP error, a file that is not a control
// file).
enum class UpdateStatus { Newer, UpToDate, NotConfigured, Failed };
struct UpdateAnswer {
    UpdateStatus status = UpdateStatus::Failed;
    std::optional<UpdateOffer> offer;
};

// Compares two dotted versions number by number, missing numbers counting as 0 ("4.3" equals
// "4.3.0.0"). Returns a negative number, 0 or a positive number as `a` is older than, equal to or newer
// than `b`; nothing when either text is not a dotted version of numbers.
std::optional<int> compareVersions(const QString& a, const QString& b);

// Reads a control file; the offer when it names a valid version newer than `runningVersion` and a
// valid download address, nothing otherwise (same or older version, missing or bad fields, garbage).
std::optional<UpdateOffer> readUpdateControlFile(const QByteArray& content, const QString& runningVersion);

// One update check. Every failure (no address, refused connection, an HTTP error, a bad control file,
// no answer in time) answers "no update"; a check never takes much longer than its timeout.
class UpdateCheck {
public:
    static constexpr std::chrono::milliseconds maximumTimeout{5000};

    // A check against the configured address (environment, else the build setting), with the longest
    // timeout, comparing with `runningVersion`, the running program's version.
    explicit UpdateCheck(const QString& runningVersion);

    // Replaces the control file's address; an empty address turns the check into "no update".
    void setControlFileUrl(const QUrl& url) { m_url = url; }
    const QUrl& controlFileUrl() const { return m_url; }

    // Sets how long the check waits for the whole answer; values above maximumTimeout are lowered to it.
    void setTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds timeout() const { return m_timeout; }

    // Fetches the control file and returns the offer of a newer version, or nothing. With `enabled`
    // false (the user turned the check off) it contacts nothing. Waits in a local event loop that
    // leaves user input to the windows untouched.
    std::optional<UpdateOffer> run(bool enabled) const;
    // The same question asked on demand, telling apart why no offer came.
    UpdateAnswer ask() const;

private:
    QUrl m_url;
    std::chrono::milliseconds m_timeout = maximumTimeout;
    QString m_runningVersion;
};

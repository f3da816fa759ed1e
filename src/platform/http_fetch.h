#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <chrono>

class QNetworkRequest;

// One GET that waits at most `timeout` in a local event loop that leaves user input to the windows
// untouched, reading at most `maximumSize` bytes.
struct HttpAnswer {
    // False when no whole answer came in time.
    bool finished = false;
    // The HTTP status; 0 when none came.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    // The answer was longer than allowed: its body is not given.
    bool tooLarge = false;
};
HttpAnswer fetchWithDeadline(const QNetworkRequest& request, std::chrono::milliseconds timeout,
                             qint64 maximumSize);

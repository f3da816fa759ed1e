/*
 * Serves canned HTTP answers on the loopback interface. Each accepted socket is wired to serve,
 * which gathers the socket's bytes in m_pending until the header and the announced body are in.
 * serve then records the request and, unless silent, writes the response registered for the path
 * and closes the connection. A socket drops its buffer when it disconnects.
 */
#include "support/loopback_http_server.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// A status outside this list still gets a reason phrase, the word Status.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    // Port 0 lets the system pick a free port, which url reads back.
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0)) << m_server.errorString().toStdString();
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several connections, so every waiting one is taken.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The sockets die with m_server, after the members their handlers use.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->disconnect(this);
}

void LoopbackHttpServer::respond(const QString& path, int status, const QByteArray& body,
                                 const QByteArray& contentType) {
    m_responses.insert(path, Response{status, body, contentType});
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

QUrl LoopbackHttpServer::closedPortUrl(const QString& path) {
    // Listening on port 0 and then closing yields a port that was free a moment before.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}

void LoopbackHttpServer::serve(QTcpSocket* socket) {
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    // The bytes may arrive over several readyRead signals, so nothing is parsed until the blank
    // line that ends the header is seen.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;

    Request request;
    // The lines are split on line feeds, and trimming drops the carriage return left at the end of
    // each.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = QString::fromUtf8(requestLine.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A repeated header keeps its last value, and lines with no colon, or starting with one,
        // are skipped.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype bodyLength = request.headers.value("content-length", "0").toLongLong();
    // Waits for the whole body: with the header ending at offset 50 and a Content-Length of 10, 64
    // bytes must be buffered; a missing Content-Length counts as 0.
    if (buffer.size() < headerEnd + 4 + bodyLength) return;
    request.body = buffer.mid(headerEnd + 4, bodyLength);
    buffer.clear();
    m_requests.append(request);
    if (m_silent) return;

    // The query is stripped before the lookup, so /a?b=1 finds the answer for /a; an unknown path
    // gets the default response, a 404 with an empty body.
    const Response response = m_responses.value(QUrl(request.path).path(), Response{});
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                        reasonPhrase(response.status) + "\r\nContent-Type: " + response.contentType +
                        "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + response.body;
    socket->write(answer);
    socket->disconnectFromHost();
}

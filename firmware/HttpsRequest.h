#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QSslSocket;

// How long an HTTPS transfer may take: from the request to the first byte
// of the answer (name look-up, connection and TLS handshake included), the
// longest silence after that, and the whole transfer, redirects included.
struct HttpsDeadlines
{
    int firstByteMs = 0;
    int silenceMs = 0;
    int overallMs = 0;
};
Q_DECLARE_METATYPE(HttpsDeadlines)

// One GET over HTTPS with bounds on everything the server controls: the
// size of the headers and of the body, and the time (HttpsDeadlines).
// Redirects are followed to HTTPS addresses only. The request speaks
// HTTP/1.0 (the body ends with its length or with the connection, never in
// chunks) and keeps no connection. The server's certificate must verify;
// a refused one ends the request with the reasons.
//
// Qt's own network access keeps every header line a server sends, without
// bound, until the process runs out of memory: the update server is a
// stranger, so the firmware downloads take this instead.
class HttpsRequest : public QObject
{
    Q_OBJECT

public:
    // Far above what a server sends with a file (a few hundred bytes to a
    // few KiB), and small enough to hold in memory at once.
    static constexpr qsizetype kMaxHeaderSize = 64 * 1024;
    static constexpr int kMaxRedirects = 5;

    // maxBody: the largest body taken; a longer one ends the request with
    // bodyTooLarge().
    HttpsRequest(const QUrl &url, qint64 maxBody, const HttpsDeadlines &deadlines, QObject *parent = nullptr);
    ~HttpsRequest() override;

    // Refused at once (with finished() from the event loop) unless the URL
    // is an HTTPS address.
    void start();
    // Ends the request without finished().
    void abort();

    static bool isHttps(const QUrl &url);

    QUrl url() const { return m_url; }
    bool isFinished() const { return m_finished; }
    // Empty after a whole body with status 200.
    QString errorString() const { return m_error; }
    // The body was longer than maxBody (announced or sent).
    bool bodyTooLarge() const { return m_tooLarge; }
    // The address was no HTTPS one; nothing was opened.
    bool refusedScheme() const { return m_refusedScheme; }
    QByteArray body() const { return m_body; }

signals:
    void finished();

private:
    void connectTo(const QUrl &url);
    void onEncrypted();
    void onReadyRead();
    void onDisconnected();
    bool readHeaders();
    void finish(const QString &error);
    void dropSocket();
    void restartSilence();
    static QString seconds(int milliseconds);

    QUrl m_url;
    QUrl m_current;
    qint64 m_maxBody;
    HttpsDeadlines m_deadlines;
    std::unique_ptr<QSslSocket> m_socket;
    QTimer m_firstByte;
    QTimer m_silence;
    QTimer m_overall;
    QByteArray m_head;
    QByteArray m_body;
    QList<QSslError> m_sslErrors;
    QString m_error;
    qint64 m_contentLength = -1;
    int m_status = 0;
    int m_redirects = 0;
    bool m_headersRead = false;
    bool m_finished = false;
    bool m_tooLarge = false;
    bool m_refusedScheme = false;
};

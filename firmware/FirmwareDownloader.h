#pragma once

#include "FirmwareInfo.h"
#include "HttpsRequest.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class Firmware;
class QJsonArray;

// One package download, as FirmwareDownloader::download hands it out. It
// ends once: in loaded(), with its package to take, or in failed(), with
// its error. Whoever holds it alone gets its package; a download that is
// deleted before its end drops its package when it arrives.
class FirmwareDownload : public QObject
{
    Q_OBJECT

public:
    ~FirmwareDownload() override;

    const FirmwareInfo &info() const { return m_info; }
    bool isFinished() const { return m_finished; }
    // Empty unless the download failed.
    QString errorString() const { return m_errorString; }
    // The loaded package until it is taken; nullptr before loaded(), after
    // failed() and once taken.
    const Firmware *firmware() const { return m_firmware.get(); }
    std::unique_ptr<Firmware> takeFirmware();

signals:
    void loaded();
    void failed(const QString &message);

private:
    friend class FirmwareDownloader;
    explicit FirmwareDownload(const FirmwareInfo &info);
    void finishLoaded(std::unique_ptr<Firmware> firmware);
    void finishFailed(const QString &message);

    FirmwareInfo m_info;
    std::unique_ptr<Firmware> m_firmware;
    QString m_errorString;
    bool m_finished = false;
};

// Fetches the update index "/upd-fw.json" from the update server over HTTPS,
// keeps its entries, and downloads, verifies and loads a chosen package.
// One downloader serves every device tab: each download is an object of its
// own that carries its entry and ends with its own package, so downloads of
// two tabs neither mix their packages nor check one against the other's
// hash. A package is read from the bytes that arrived. Every transfer
// has deadlines and size bounds (HttpsRequest); packages come only from
// HTTPS addresses.
class FirmwareDownloader : public QObject
{
    Q_OBJECT

public:
    enum IndexState : int32_t {
        NoIndex = 0,    // never requested, or the last request failed
        IndexRequested = 1,
        IndexLoaded = 2,
    };

    // The update server; GEARWARDEN_UPDATE_SERVER ("host" or "host:port")
    // points the program at another one.
    static constexpr const char *kDefaultUpdateServer = "update.velmora.example";
    static constexpr const char *kUpdateServerVariable = "GEARWARDEN_UPDATE_SERVER";
    static QUrl indexUrl();

    // Bounds of what the server may send, checked on the announced length
    // and on what has arrived, before anything is parsed: a reply that
    // passes one is cut off there. An index entry is some 300 bytes of JSON
    // and a maker lists each release for each hardware and type: tens to a
    // few hundred entries. 1 MiB holds over 3000 of them, the entry count is
    // bounded at 2048 (each one is logged as it is read). A package is
    // bounded by what a device's flash can take (Firmware::kMaxPackageSize).
    static constexpr qint64 kMaxIndexSize = 1 << 20;
    static constexpr qsizetype kMaxIndexEntries = 2048;

    // The deadlines of a transfer. The slowest link a racer may update from
    // is taken as 16 KiB/s (mobile data at the edge of coverage); a server
    // that answers at all does so within seconds, and TCP itself retries a
    // lost segment within about 30 s. So: 30 s to the first byte and 30 s
    // of silence at most; the whole index (a few KiB, at most 1 MiB: 64 s
    // at that rate) within 2 minutes, the whole package (at most 4 MiB:
    // 256 s) within 5 minutes.
    using Deadlines = HttpsDeadlines;
    static constexpr Deadlines kIndexDeadlines{30000, 30000, 120000};
    static constexpr Deadlines kPackageDeadlines{30000, 30000, 300000};

    explicit FirmwareDownloader(QObject *parent = nullptr);
    ~FirmwareDownloader() override;

    // Other deadlines for the requests started from now on (tests).
    void setDeadlines(const Deadlines &index, const Deadlines &package);

    void refresh();
    // Reads body as the update server's answer to the index request.
    void readIndex(const QByteArray &body);
    // Downloads the entry's package; the download ends with it or with the
    // reason why not (a failure is also signalled by error()).
    std::unique_ptr<FirmwareDownload> download(const FirmwareInfo &info);

    QString errorString() const { return m_errorString; }
    QList<FirmwareInfo> firmwareList() const { return m_firmwareList; }
    int32_t indexState() const { return m_indexState; }

signals:
    // Any failure, the index's or a download's; the text is errorString().
    void error();
    void refreshFinished();
    // The index request failed (also signalled by error()).
    void refreshFailed();

private:
    void onIndexFinished(HttpsRequest *request);
    void onDownloadFinished(HttpsRequest *request);
    void fail(const QString &text);
    void failIndex(const QString &text);
    void failDownload(HttpsRequest *request, const QString &text);
    void parseIndex(const QJsonArray &array);

    // What a package download was asked for, and the download it ends.
    struct PendingDownload
    {
        FirmwareInfo info;
        QPointer<FirmwareDownload> download;
    };

    QString m_errorString;
    QByteArray m_lastReply;
    int32_t m_indexState = NoIndex;
    QList<FirmwareInfo> m_firmwareList;
    QHash<HttpsRequest *, PendingDownload> m_downloads;
    Deadlines m_indexDeadlines = kIndexDeadlines;
    Deadlines m_packageDeadlines = kPackageDeadlines;
};

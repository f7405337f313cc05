#pragma once

#include "DfuProtocol.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaType>
#include <QString>

#include <cstdint>

// The step of a DFU transfer that updateStatus reports.
enum StateM : int32_t {
    StateSelectInit = 0,
    StateCreateInit = 1,
    StateSetPrn = 2,
    StateUploadInit = 3,
    StateCheckInit = 4,
    StateExecuteInit = 5,
    StateSelectMain = 6,
    StateCreateMain = 7,
    StateUploadMain = 8,
    StateCheckMain = 9,
    StateExecuteMain = 10,
};
Q_DECLARE_METATYPE(StateM)

// The client side of one Secure DFU transfer, bytes in and bytes out: the
// init packet as one command object, then the image in data objects of
// 4096 bytes (fewer when the bootloader takes less) sent as packets of 128
// bytes (fewer when one write of the link carries less), every packet
// confirmed by the bootloader's CRC-32. It knows nothing of the link: its
// transport writes what it asks for and hands it every control point
// notification. A transfer ends in transferFinished() or transferFailed()
// (once: later notifications are ignored); a new link resumes it where the
// bootloader's answers say it stands.
class DfuEngine
{
    Q_DECLARE_TR_FUNCTIONS(DFUUpdater)

public:
    // What the engine needs of the link, and what it tells.
    class Transport
    {
    public:
        virtual ~Transport() = default;
        virtual void writeControlPoint(const QByteArray &request) = 0;
        virtual void writePacket(const QByteArray &packet) = 0;
        // Bytes one write of the link carries.
        virtual int linkPayload() const = 0;
        virtual void stepChanged(StateM state, uint32_t progress) = 0;
        virtual void transferFailed(const QString &message) = 0;
        // The bootloader executed the whole image.
        virtual void transferFinished() = 0;
    };

    explicit DfuEngine(Transport &transport) : m_transport(transport) {}

    void setPackage(const QByteArray &init, const QByteArray &image);
    // A new transfer of the package: the resumes it tried are forgotten.
    void beginTransfer();
    // The link reached the bootloader's control point with notifications
    // on: the transfer starts (or resumes) with a Select of the command
    // object.
    void linkReady();
    // One notification of the control point.
    void onResponse(const QByteArray &value);
    // The transfer ended outside the engine (the link): later
    // notifications are ignored.
    void stop() { m_active = false; }
    // Back to the first step, nothing sent.
    void reset();

    StateM state() const { return m_state; }
    bool isActive() const { return m_active; }

    // A result code with its name, as error texts show it.
    static QString resultText(uint8_t result);

private:
    void onSelectResponse(const QByteArray &value);
    void onCreateResponse(const QByteArray &value);
    void onSetPrnResponse(const QByteArray &value);
    void onChecksumResponse(const QByteArray &value);
    void onExecuteResponse(const QByteArray &value);

    void selectObject(dfu::ObjectType type);
    void createObject(dfu::ObjectType type);
    void executeObject(dfu::ObjectType type);
    void setState(StateM state);
    void sendData(dfu::ObjectType type, uint32_t offset);
    // False (after failing) when value holds fewer than needed bytes.
    bool hasLength(const QByteArray &value, int needed, const char *request);
    void fail(const QString &message);
    uint32_t progressOf(uint32_t offset) const;

    Transport &m_transport;
    StateM m_state = StateSelectInit;
    // Between linkReady and the transfer's end.
    bool m_active = false;
    uint32_t m_offset = 0;
    // The Execute asked for is the image's last.
    bool m_finished = false;
    // Set PRN is answered on this link; before that no packet goes out.
    bool m_prnSet = false;
    dfu::ObjectType m_pendingType = dfu::CommandObject;
    uint32_t m_pendingOffset = 0;
    // The data object size in use: kDataObjectSize or the smaller maximum
    // of the bootloader.
    uint32_t m_dataObjectSize = dfu::kDataObjectSize;
    // The command object was created again because the kept image did not
    // match the package; a second mismatch ends the transfer.
    bool m_restarted = false;
    // The Execute sent for an object that ends where a resumed image stands;
    // a bootloader that already executed it may have created the next one.
    bool m_resumeExecute = false;

    // The package's two blobs with the CRC of what the device confirmed.
    dfu::PrefixCrc m_init;
    dfu::PrefixCrc m_image;
};

#include "DfuEngine.h"

#include "FirmwareLogging.h"
#include "LinkDiagnostics.h"

#include <QtEndian>

#include <utility>

using namespace dfu;

namespace {

// A byte of a notification as the error texts show it: signed decimal.
int signedByte(const QByteArray &value, int index)
{
    return int(qint8(value.at(index)));
}

bool isDataState(StateM state)
{
    return state >= StateCreateMain && state <= StateExecuteMain;
}

} // namespace

void DfuEngine::setPackage(const QByteArray &init, const QByteArray &image)
{
    m_finished = false;
    m_init.setData(init);
    m_image.setData(image);
}

void DfuEngine::beginTransfer()
{
    m_restarted = false;
    m_resumeExecute = false;
    // An Execute of the last object that went unanswered says nothing of
    // what the bootloader holds now: its Select answer tells again.
    m_finished = false;
}

void DfuEngine::linkReady()
{
    m_prnSet = false;
    m_dataObjectSize = kDataObjectSize;
    m_active = true;
    selectObject(CommandObject);
}

void DfuEngine::reset()
{
    m_active = false;
    m_finished = false;
    m_offset = 0;
    m_state = StateSelectInit;
}

void DfuEngine::onResponse(const QByteArray &value)
{
    if (!m_active)
        return;
    switch (m_state) {
    case StateSelectInit:
    case StateSelectMain:
        onSelectResponse(value);
        break;
    case StateCreateInit:
    case StateCreateMain:
        onCreateResponse(value);
        break;
    case StateSetPrn:
        onSetPrnResponse(value);
        break;
    case StateUploadInit:
    case StateCheckInit:
    case StateUploadMain:
    case StateCheckMain:
        onChecksumResponse(value);
        break;
    case StateExecuteInit:
    case StateExecuteMain:
        onExecuteResponse(value);
        break;
    }
}

bool DfuEngine::hasLength(const QByteArray &value, int needed, const char *request)
{
    if (value.size() >= needed)
        return true;
    fail(tr("Response to %1 too short: %2 bytes instead of %3 (%4)")
             .arg(QLatin1String(request))
             .arg(value.size())
             .arg(needed)
             .arg(hexBytes(value)));
    return false;
}

void DfuEngine::fail(const QString &message)
{
    m_active = false;
    m_transport.transferFailed(message);
}

QString DfuEngine::resultText(uint8_t result)
{
    static const struct
    {
        uint8_t code;
        const char *name;
    } kResults[] = {
        {ResultInvalidOpcode, QT_TRANSLATE_NOOP("DFUUpdater", "invalid opcode")},
        {ResultSuccess, QT_TRANSLATE_NOOP("DFUUpdater", "success")},
        {ResultOpcodeNotSupported, QT_TRANSLATE_NOOP("DFUUpdater", "opcode not supported")},
        {ResultInvalidParameter, QT_TRANSLATE_NOOP("DFUUpdater", "invalid parameter")},
        {ResultInsufficientResources, QT_TRANSLATE_NOOP("DFUUpdater", "insufficient resources")},
        {ResultInvalidObject, QT_TRANSLATE_NOOP("DFUUpdater", "invalid object")},
        {ResultUnsupportedType, QT_TRANSLATE_NOOP("DFUUpdater", "unsupported type")},
        {ResultOperationNotPermitted, QT_TRANSLATE_NOOP("DFUUpdater", "operation not permitted")},
        {ResultOperationFailed, QT_TRANSLATE_NOOP("DFUUpdater", "operation failed")},
        {ResultExtendedError, QT_TRANSLATE_NOOP("DFUUpdater", "extended error")},
    };
    QString name = tr("unknown result");
    for (const auto &known : kResults) {
        if (known.code == result)
            name = tr(known.name);
    }
    return QStringLiteral("%1 (%2)").arg(result).arg(name);
}

void DfuEngine::onSelectResponse(const QByteArray &value)
{
    if (value.size() < int(sizeof(s_DfuSelectResponse))) {
        fail(tr("Select response incorrect size: %1 instead of 15").arg(value.size()));
        return;
    }
    if (value.at(1) != char(DfuOpcode::Select) || value.at(2) != char(ResultSuccess)) {
        fail(tr("Select response incorrect header: %1 %2 instead of 6 1")
                 .arg(signedByte(value, 1))
                 .arg(signedByte(value, 2)));
        return;
    }
    const auto response = fromBytes<s_DfuSelectResponse>(value);
    const uint32_t maximumSize = qFromLittleEndian(response.maximumSize);
    const uint32_t offset = qFromLittleEndian(response.offset);
    const uint32_t crc = qFromLittleEndian(response.crc32);

    const bool command = m_state == StateSelectInit;
    PrefixCrc &local = command ? m_init : m_image;
    const auto length = uint32_t(local.data().size());
    // An offset beyond the local object cannot match it.
    const bool crcMatches = offset <= length && local.of(offset) == crc;

    if (command) {
        // Creating the command object makes the bootloader discard all it
        // received, the image included.
        if (!crcMatches || offset == 0 || maximumSize < kCommandObjectSizeNeeded) {
            qCDebug(lcDfu) << "crc or size is incorrect,  recreating object";
            m_offset = 0;
            createObject(CommandObject);
            return;
        }
        qCDebug(lcDfu) << "crc32 is correct";
        if (offset == length) {
            qCDebug(lcDfu) << "Init uploaded successfully";
            executeObject(CommandObject);
        } else {
            qCDebug(lcDfu) << "Resuming sending Init packet...";
            sendData(CommandObject, offset);
        }
        return;
    }

    if (maximumSize == 0) {
        fail(tr("Select response reports a maximum object size of 0"));
        return;
    }
    m_dataObjectSize = qMin(maximumSize, kDataObjectSize);
    if (offset == 0) {
        // Nothing received: a bootloader takes packets only into an object
        // that was created.
        qCDebug(lcDfu) << "crc or size is incorrect,  recreating object";
        m_offset = 0;
        createObject(DataObject);
        return;
    }
    if (!crcMatches) {
        // The kept image is not this package's. Where the bootloader's own
        // objects begin is not known here, so start over: a new command
        // object discards the image on the bootloader's side.
        if (m_restarted) {
            fail(tr("CRC32 is incorrect\n Expected: %1\nReceived: %2")
                     .arg(QString::number(local.of(qMin(offset, length)), 16), QString::number(crc, 16)));
            return;
        }
        qCDebug(lcDfu) << "crc or size is incorrect,  recreating object";
        m_restarted = true;
        m_offset = 0;
        createObject(CommandObject);
        return;
    }

    qCDebug(lcDfu) << "crc32 is correct";
    m_offset = offset;
    if (offset == length) {
        qCDebug(lcDfu) << "Firmware uploaded successfully";
        m_finished = true;
        executeObject(DataObject);
        return;
    }
    qCDebug(lcDfu) << "Resuming sending Firmware packet...";
    if (offset % m_dataObjectSize == 0) {
        // The object that ends here may not have been executed yet.
        m_resumeExecute = true;
        executeObject(DataObject);
        return;
    }
    sendData(DataObject, offset);
}

void DfuEngine::onCreateResponse(const QByteArray &value)
{
    if (!hasLength(value, int(sizeof(s_DfuResponseHeader)), "Create"))
        return;
    if (value.at(1) != char(DfuOpcode::Create) || value.at(2) != char(ResultSuccess)) {
        fail(tr("Create response incorrect header: %1 %2 instead of 1 1")
                 .arg(signedByte(value, 1))
                 .arg(signedByte(value, 2)));
        return;
    }
    qCDebug(lcDfu) << "Object created";
    if (m_state == StateCreateInit)
        sendData(CommandObject, 0);
    else
        sendData(DataObject, m_offset);
}

void DfuEngine::onSetPrnResponse(const QByteArray &value)
{
    if (!hasLength(value, 2, "Set PRN"))
        return;
    if (value.at(1) != char(DfuOpcode::SetPrn)) {
        fail(tr("Unexpected response for Set PRN command: %1").arg(signedByte(value, 1)));
        return;
    }
    // Without receipts the transfer would wait for ever.
    if (!hasLength(value, int(sizeof(s_DfuResponseHeader)), "Set PRN"))
        return;
    if (value.at(2) != char(ResultSuccess)) {
        fail(tr("Set PRN refused by the bootloader: %1").arg(resultText(uint8_t(value.at(2)))));
        return;
    }
    m_prnSet = true;
    sendData(m_pendingType, m_pendingOffset);
}

void DfuEngine::onChecksumResponse(const QByteArray &value)
{
    if (!hasLength(value, 2, "Calculate checksum"))
        return;
    if (value.at(1) != char(DfuOpcode::CalculateChecksum)) {
        fail(tr("Unexpected data in upload state: %1").arg(hexBytes(value)));
        return;
    }
    // A receipt due for a packet that the bootloader refused.
    if (value.size() >= int(sizeof(s_DfuResponseHeader)) && value.at(2) != char(ResultSuccess)) {
        fail(tr("Packet refused by the bootloader: %1").arg(resultText(uint8_t(value.at(2)))));
        return;
    }
    if (!hasLength(value, int(sizeof(s_DfuChecksumResponse)), "Calculate checksum"))
        return;
    const auto response = fromBytes<s_DfuChecksumResponse>(value);
    const uint32_t offset = qFromLittleEndian(response.offset);
    const uint32_t crc = qFromLittleEndian(response.crc32);

    const bool init = m_state == StateUploadInit || m_state == StateCheckInit;
    PrefixCrc &local = init ? m_init : m_image;
    const auto length = uint32_t(local.data().size());
    const uint32_t localCrc = offset <= length ? local.of(offset) : local.of(length);
    if (offset > length || localCrc != crc) {
        fail(tr("CRC32 is incorrect\n Expected: %1\nReceived: %2")
                 .arg(QString::number(localCrc, 16), QString::number(crc, 16)));
        return;
    }

    if (init) {
        if (offset == length) {
            qCDebug(lcDfu) << "Init was succesfully uploaded. Now Executing";
            executeObject(CommandObject);
        } else {
            qCDebug(lcDfu) << "upload in progress, CRC is correct so far";
        }
        return;
    }

    if (offset == length) {
        qCDebug(lcDfu) << "Firmware was succesfully uploaded. Now Executing";
        m_finished = true;
        executeObject(DataObject);
        return;
    }
    m_offset = offset;
    if (offset % m_dataObjectSize != 0) {
        qCDebug(lcDfu) << "upload in progress, CRC is correct so far";
        sendData(DataObject, offset);
    } else {
        qCDebug(lcDfu) << "Object chunk uploaded. Executing";
        executeObject(DataObject);
    }
}

void DfuEngine::onExecuteResponse(const QByteArray &value)
{
    if (!hasLength(value, 2, "Execute"))
        return;
    if (value.at(1) != char(DfuOpcode::Execute)) {
        fail(tr("Unexpected response for execute state: %1").arg(signedByte(value, 1)));
        return;
    }
    if (!hasLength(value, int(sizeof(s_DfuResponseHeader)), "Execute"))
        return;
    const bool resumed = std::exchange(m_resumeExecute, false);
    if (resumed && value.at(2) == char(ResultOperationNotPermitted) && !m_finished) {
        // The object ending at the offset was executed and the next one
        // created before the link was lost: create it anew.
        createObject(DataObject);
        return;
    }
    if (value.at(2) != char(ResultSuccess)) {
        fail(tr("Execute response incorrect result: %1 instead of 1").arg(signedByte(value, 2)));
        return;
    }

    if (m_state == StateExecuteInit) {
        selectObject(DataObject);
    } else if (m_finished) {
        qCDebug(lcDfu) << "Update finished successufly";
        qCDebug(lcDfu) << "I hope..";
        m_active = false;
        m_offset = 0;
        m_transport.transferFinished();
    } else {
        createObject(DataObject);
    }
}

uint32_t DfuEngine::progressOf(uint32_t offset) const
{
    const qsizetype length = m_image.data().size();
    if (length == 0)
        return 0;
    return uint32_t(float(offset) / float(length) * 100.0f);
}

void DfuEngine::selectObject(ObjectType type)
{
    setState(type == CommandObject ? StateSelectInit : StateSelectMain);
    m_transport.writeControlPoint(selectRequest(type));
}

void DfuEngine::createObject(ObjectType type)
{
    uint32_t size = 0;
    if (type == CommandObject) {
        setState(StateCreateInit);
        size = uint32_t(m_init.data().size());
    } else {
        setState(StateCreateMain);
        const auto length = uint32_t(m_image.data().size());
        size = qMin(length - qMin(m_offset, length), m_dataObjectSize);
        qCDebug(lcDfu) << "Creating new object chunk" << size << m_offset;
    }
    m_transport.writeControlPoint(createRequest(type, size));
}

void DfuEngine::executeObject(ObjectType type)
{
    setState(type == CommandObject ? StateExecuteInit : StateExecuteMain);
    m_transport.writeControlPoint(executeRequest());
}

void DfuEngine::setState(StateM state)
{
    m_transport.stepChanged(state, isDataState(state) ? progressOf(m_offset) : 0);
    m_state = state;
}

void DfuEngine::sendData(ObjectType type, uint32_t offset)
{
    // Receipts are a setting of the link: a new link starts without them.
    if (!m_prnSet) {
        m_pendingType = type;
        m_pendingOffset = offset;
        setState(StateSetPrn);
        m_transport.writeControlPoint(setPrnRequest());
        return;
    }

    qCDebug(lcDfu).noquote() << QStringLiteral("transferring data. Start at: ") + QString::number(offset, 16);
    const QByteArray &data = (type == CommandObject ? m_init : m_image).data();
    if (type == CommandObject) {
        setState(StateUploadInit);
        qCDebug(lcDfu).noquote() << "load init current firmware file"
                                 << QStringLiteral("%1@%2").arg(data.size()).arg(offset);
        // The rest of the init packet in writes as long as the link carries;
        // the bootloader appends them to the one command object.
        const qsizetype chunk = m_transport.linkPayload();
        for (qsizetype at = offset; at < data.size(); at += chunk)
            m_transport.writePacket(data.mid(at, chunk));
    } else {
        setState(StateUploadMain);
        qCDebug(lcDfu).noquote() << "load main current firmware file"
                                 << QStringLiteral("%1@%2").arg(data.size()).arg(offset);
        // A packet fits one write of the link and never runs past the end
        // of its data object.
        const uint32_t objectEnd = (offset / m_dataObjectSize + 1) * m_dataObjectSize;
        const uint32_t packet = qMin(kPacketSize, uint32_t(m_transport.linkPayload()));
        m_transport.writePacket(data.mid(offset, qMin(packet, objectEnd - offset)));
    }
}

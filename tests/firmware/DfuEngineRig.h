#pragma once

// A DfuEngine driven against a bootloader made of bytes, for the engine's
// test and its fuzz target.

#include "DfuEngine.h"
#include "DfuProtocol.h"

#include "Crc32.h"

#include <QStringList>
#include <QtEndian>

#include <deque>
#include <functional>

namespace dfutest {

inline QByteArray le32(uint32_t value)
{
    const uint32_t le = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&le), 4);
}

// A bootloader as bytes: it answers every control point request and every
// packet (one receipt each) the way a Secure DFU bootloader does. Data it
// received but did not execute is lost when it restarts.
struct Bootloader
{
    uint32_t maximumSize = 4096;
    QByteArray command;
    QByteArray image;
    int executed = 0; // bytes of the image executed

    static QByteArray header(dfu::DfuOpcode request, uint8_t result = dfu::ResultSuccess)
    {
        const char bytes[] = {char(dfu::DfuOpcode::Response), char(request), char(result)};
        return QByteArray(bytes, sizeof bytes);
    }
    QByteArray &object(uint8_t type) { return type == dfu::CommandObject ? command : image; }

    QByteArray answer(const QByteArray &request)
    {
        switch (dfu::DfuOpcode(request.at(0))) {
        case dfu::DfuOpcode::Select: {
            const QByteArray &data = object(uint8_t(request.at(1)));
            return header(dfu::DfuOpcode::Select) + le32(maximumSize) + le32(uint32_t(data.size()))
                   + le32(checksum::crc32(data));
        }
        case dfu::DfuOpcode::Create:
            if (request.at(1) == dfu::CommandObject) {
                command.clear();
                image.clear();
                executed = 0;
            } else {
                image.truncate(executed);
            }
            return header(dfu::DfuOpcode::Create);
        case dfu::DfuOpcode::SetPrn:
            return header(dfu::DfuOpcode::SetPrn);
        case dfu::DfuOpcode::Execute:
            executed = int(image.size());
            return header(dfu::DfuOpcode::Execute);
        default:
            return header(dfu::DfuOpcode(request.at(0)), dfu::ResultOpcodeNotSupported);
        }
    }
    static QByteArray receipt(const QByteArray &data)
    {
        return header(dfu::DfuOpcode::CalculateChecksum) + le32(uint32_t(data.size())) + le32(checksum::crc32(data));
    }
    void restart() { image.truncate(executed); }
};

// Drives one engine against a Bootloader, notification by notification,
// and records what the engine did. hostile may replace the nth
// notification (counted from 1).
struct Rig : DfuEngine::Transport
{
    struct Write
    {
        bool packet;
        QByteArray value;
    };

    DfuEngine engine{*this};
    Bootloader bootloader;
    int payload = 20;
    std::deque<Write> pending;
    QList<QByteArray> requests;
    QList<QByteArray> packets;
    QStringList failures;
    int finishes = 0;
    int writesAfterEnd = 0;
    int notifications = 0;
    std::function<QByteArray(int, const QByteArray &)> hostile;
    uint8_t lastType = dfu::CommandObject;

    bool ended() const { return finishes + failures.size() > 0; }
    void writeControlPoint(const QByteArray &request) override
    {
        writesAfterEnd += ended();
        requests.append(request);
        pending.push_back({false, request});
    }
    void writePacket(const QByteArray &packet) override
    {
        writesAfterEnd += ended();
        packets.append(packet);
        pending.push_back({true, packet});
    }
    int linkPayload() const override { return payload; }
    void stepChanged(StateM, uint32_t) override {}
    void transferFailed(const QString &message) override { failures.append(message); }
    void transferFinished() override { ++finishes; }

    // Answers until nothing is pending, or until the link drops at the
    // first write that lostAt picks (which the bootloader never sees).
    void run(const std::function<bool(const Write &)> &lostAt = {})
    {
        while (!pending.empty()) {
            const Write write = pending.front();
            if (lostAt && lostAt(write)) {
                pending.clear();
                return;
            }
            pending.pop_front();
            QByteArray answer;
            if (write.packet) {
                QByteArray &data = bootloader.object(lastType);
                data.append(write.value);
                answer = bootloader.receipt(data);
            } else {
                if (write.value.at(0) == char(dfu::DfuOpcode::Select)
                    || write.value.at(0) == char(dfu::DfuOpcode::Create))
                    lastType = uint8_t(write.value.at(1));
                answer = bootloader.answer(write.value);
            }
            ++notifications;
            if (hostile)
                answer = hostile(notifications, answer);
            engine.onResponse(answer);
        }
    }
};

} // namespace dfutest

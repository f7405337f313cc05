// Control point answers of a DFU bootloader, changed in flight: the DFU
// engine runs a whole transfer against a bootloader made of bytes while the
// input replaces, cuts or passes each answer. Whatever it gets, the engine
// must end the transfer once (an error or a finish) and ask for nothing
// after its end, never crash.

#include "FuzzSupport.h"

#include "DfuEngineRig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::startApplication();
    fuzz::Reader input(data, size);

    dfutest::Rig rig;
    // Image objects of 256 bytes: the image below takes two.
    rig.bootloader.maximumSize = 256;
    rig.hostile = [&input](int, const QByteArray &honest) {
        QByteArray answer = honest;
        if (input.atEnd())
            return answer;
        const std::uint8_t how = input.byte();
        switch (how & 3) {
        case 0: // as the bootloader sent it
            break;
        case 1: // another answer
            answer = input.piece();
            break;
        case 2: // cut short
            answer.truncate(how >> 2);
            break;
        case 3: // one byte changed
            if (!answer.isEmpty())
                answer[(how >> 2) % answer.size()] = char(input.byte());
            break;
        }
        return answer;
    };
    QByteArray init(40, '\0');
    QByteArray image(300, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    for (int i = 0; i < init.size(); ++i)
        init[i] = char(i * 3 + 1);
    rig.engine.setPackage(init, image);
    rig.engine.beginTransfer();
    rig.engine.linkReady();
    rig.run();
    if (rig.finishes + rig.failures.size() > 1 || rig.writesAfterEnd > 0)
        std::abort();
    return 0;
}

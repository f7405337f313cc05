// A firmware package as a user might pick it from the disk, and as a
// download hands it over in memory: both read the same.

#include "FuzzSupport.h"

#include "Firmware.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::startApplication();
    const Firmware firmware(fuzz::writeScratchFile(QStringLiteral("package.zip"), data, size));
    (void)firmware.statusText();
    if (firmware.isLoaded() && (firmware.initData().isEmpty() || firmware.imageData().isEmpty()))
        fuzz::mismatch("a package loaded without its init packet or image");

    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Firmware downloaded(bytes, QStringLiteral("package.zip"));
    if (downloaded.status() != firmware.status() || downloaded.initData() != firmware.initData()
        || downloaded.imageData() != firmware.imageData())
        fuzz::mismatch("a package read from memory differs from the same package read from its file");
    return 0;
}

// What the update server answers for the update index, handed to the
// downloader as the body of its index request. (A package download is checked
// against the index's hash first; the package itself is fuzz_firmware's.)

#include "FuzzSupport.h"

#include "FirmwareDownloader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::startApplication();
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));

    FirmwareDownloader downloader;
    downloader.readIndex(body);
    (void)downloader.firmwareList();
    return 0;
}

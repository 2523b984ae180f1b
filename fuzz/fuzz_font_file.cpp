// libFuzzer target: any bytes as NUMBERS.EV2 must read or be refused cleanly, and a
// record read must be of a size the font dialog offers and be stored back as the file's
// own form and read back the same. Any 60 bytes, also a record the loader refuses, must
// make a Qt font of an offered size without undefined behaviour.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/qt/qt_font.h"
#include "shell/font_file.h"

namespace {

// The font database needs an application; no screen is needed. The application must go
// before Qt's per-thread font cache does, or the cache's fonts are never freed: its end
// is registered after a first font has made that cache.
void startQt() {
    static int argc = 1;
    static char name[] = "fuzz_font_file";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = nullptr;
    if (app)
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(argc, argv);
    (void)QFontMetrics(QFont()).height();
    std::atexit([] { delete app; });
}

void checkQtFont(const LogFont& record) {
    const QFont font = qFontFromLogFont(record);
    if (record.lfHeight < 0)
        fuzz::check(font.pixelSize() >= kMinFontPixels && font.pixelSize() <= kMaxFontPixels);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startQt();
    // The input's bytes where a file holds its record, whatever the rest says.
    LogFont raw{};
    constexpr size_t kRecordAt = 12;
    if (size > kRecordAt)
        std::memcpy(&raw, data + kRecordAt, std::min(size - kRecordAt, sizeof raw));
    checkQtFont(raw);

    MemoryFiles& folder = fuzz::freshFolder();
    folder.files[kFontFileName] = fuzz::bytesOf(data, size);
    LogFont font{};
    if (!loadFontFile(font))
        return 0;
    fuzz::check(fontHeightOffered(font.lfHeight));
    checkQtFont(font);
    fuzz::check(saveFontFile(font) && folder.files[kFontFileName] == fontFileBytes(font));
    LogFont again{};
    fuzz::check(loadFontFile(again) && std::memcmp(&again, &font, sizeof font) == 0);
    return 0;
}

// The parents' settings file: whatever it holds, the album gets settings within their
// bounds, what it writes over the file reads back as the same settings, and a text goes back
// in the form it came in.
#include "album/ParentSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::PutFile(ParentSettings::FILE_NAME, data, size);
    const ParentSettings settings = LoadParentSettings(path);
    FUZZ_CHECK(settings.music >= MUSIC_NORMAL && settings.music <= MUSIC_OFF);
    FUZZ_CHECK(settings.quit == QUIT_BY_CLICK || settings.quit == QUIT_BY_HOLD);
    FUZZ_CHECK(settings.printGap >= 0 && settings.printGap <= ParentSettings::MAX_PRINT_GAP);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') == std::string::npos)
        FUZZ_CHECK(ReadSettingsText(WriteSettingsText(settings, text)) == settings);
    // What is read as text goes back in its own form and reads the same again.
    const SettingsFileText file = DecodeSettingsFile(text);
    if (file.state == SettingsFileState::TEXT) {
        const SettingsFileText back = DecodeSettingsFile(EncodeSettingsFile(file.text, file.form));
        FUZZ_CHECK(back.state == SettingsFileState::TEXT && back.form == file.form &&
                   back.text == file.text);
    }
    return 0;
}

#include "tools/kit/Commands.h"

#include "sound/MidiBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct KitRun {
    int code;
    std::string out;
};

KitRun CheckMusic(std::vector<std::string> args) {
    args.insert(args.begin(), "check-music");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    testing::internal::CaptureStdout();
    const int code = CheckMusicCommand(static_cast<int>(argv.size()), argv.data());
    return {code, testing::internal::GetCapturedStdout()};
}

TEST(CheckMusicCommand, PrintsOneLineAndExitsWithTheVerdict) {
    TempDir dir;
    const std::string good = dir.File("good.mid"), broken = dir.File("broken.mid");
    WriteBytes(good, MidiFileBytes(0, 96, {SimpleTrack()}));
    WriteBytes(broken, MidiFileBytes(0, 96, {SimpleTrack(), SimpleTrack()}));
    const struct {
        std::string path;
        int code;
        std::string out;
    } cases[] = {
        {good, 0, "music OK: format 0, 1 tracks, division 96, 0.5 seconds\n"},
        {broken, 1, "Error due to inconsistent information in MIDI header chunk.\n"},
        {dir.File("absent.mid"), 1, "File cannot be loaded for reading.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const KitRun run = CheckMusic({c.path});
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(CheckMusicCommand, WantsExactlyOneFile) {
    EXPECT_EQ(CheckMusic({}).code, 2);
    EXPECT_EQ(CheckMusic({"a.mid", "b.mid"}).code, 2);
}

} // namespace

/*
 * Turns the settings file's `children` line into a list of picture names and back, and chooses the
 * folder the albums live in. Reading and writing share one test for what counts as a `children`
 * line, so the line a save replaces is the line a load finds. Names pass through the picture table
 * on the way in, and the list then holds the table's own spelling, which later comparisons rely
 * on. The choice of folder works on facts gathered beforehand and touches no disk; a small record
 * in the roaming folder, written and parsed here too, tells it whose albums lie there.
 */
#include "album/Children.h"

#include "album/ParentSettings.h"

#include "album/SettingsFile.h"
#include "base/Log.h"
#include "files/FileManager.h"

#include <cctype>
#include <sstream>

// Names must be in small letters, since a search lowers only the name it looks for. They are also
// what the settings file stores: rename an entry and a line with the old name is passed over at
// the next read.
const std::array<ChildPicture, 16> ChildPictures = {{
    {"bee", 0},
    {"dog", 1},
    {"horse", 6},
    {"cat", 10},
    {"bear", 15},
    {"rabbit", 20},
    {"kite", 24},
    {"owl", 30},
    {"sun", 35},
    {"frog", 87},
    {"duck", 95},
    {"car", 105},
    {"snail", 189},
    {"fox", 198},
    {"apple", 214},
    {"star", 221},
}};

namespace {

std::string Lower(std::string text) {
    // `tolower` is undefined for negative values, which a plain `char` beyond ASCII can have,
    // hence the cast.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    // Text of blanks alone ends here; `substr` would throw on a start of `npos`.
    if (begin == std::string::npos)
        return std::string();
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// The value of a `children = ...` line; false for any other line.
bool ChildrenValue(const std::string& line, std::string* value) {
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed[0] == '#')
        return false;
    const size_t equals = trimmed.find('=');
    // Only the part before the first `=` is compared, trimmed and lowered, so `  Children=Bee`
    // counts as well.
    if (equals == std::string::npos || Lower(Trimmed(trimmed.substr(0, equals))) != CHILDREN_KEY)
        return false;
    *value = trimmed.substr(equals + 1);
    // A comment may end the line.
    const size_t hash = value->find('#');
    if (hash != std::string::npos)
        value->erase(hash);
    return true;
}

// " Bee cow BEE dog" gives bee, dog: cow is logged and skipped, and the second BEE is already in
// the list.
std::vector<std::string> ParseNames(const std::string& value) {
    std::vector<std::string> children;
    std::istringstream words(value);
    std::string word;
    while (words >> word) {
        const ChildPicture* picture = FindChildPicture(word);
        if (picture == nullptr) {
            WriteLog("ReadChildrenText: \"%s\" is no picture of the album; passed over",
                     word.c_str());
            continue;
        }
        bool named = false;
        for (const std::string& child : children)
            named = named || child == picture->name;
        // A repeated name uses up no place; names beyond `MAX_CHILDREN` are dropped without a log
        // line.
        if (!named && children.size() < MAX_CHILDREN)
            children.push_back(picture->name);
    }
    return children;
}

} // namespace

const ChildPicture* FindChildPicture(const std::string& name) {
    const std::string key = Lower(name);
    for (const ChildPicture& picture : ChildPictures) {
        if (key == picture.name)
            return &picture;
    }
    return nullptr;
}

const ChildPicture* ChildPictureOf(const std::vector<std::string>& children, size_t child) {
    // The bounds check also turns `NO_CHILD` into null, as it is the largest `size_t`.
    return child < children.size() ? FindChildPicture(children[child]) : nullptr;
}

std::vector<std::string> ReadChildrenText(const std::string& text) {
    std::vector<std::string> children;
    for (const std::string& line : SettingsLines(text)) {
        std::string value;
        // Assigned, not appended: a later `children =` with no names empties the list.
        if (ChildrenValue(line, &value))
            children = ParseNames(value);
    }
    return children;
}

std::string WriteChildrenText(const std::vector<std::string>& children,
                              const std::string& previous) {
    std::string line = std::string(CHILDREN_KEY) + " =";
    for (const std::string& child : children)
        line += " " + child;
    std::string text;
    bool written = false;
    // The new line takes the place of the first `children` line and later ones are dropped; one
    // left behind would win at the next read, where the last line counts.
    for (const std::string& old : SettingsLines(previous)) {
        std::string value;
        if (!ChildrenValue(old, &value)) {
            text += old + "\r\n";
        } else if (!written && !children.empty()) {
            text += line + "\r\n";
            written = true;
        } else {
            written = true;
        }
    }
    // Reached with `written` still false only when the old text had no `children` line, so the
    // heading is not added again at each save.
    if (!written && !children.empty())
        text += "# The children's albums, first child first: pictures' names.\r\n" + line + "\r\n";
    return text;
}

std::vector<std::string> LoadChildren(const std::string& settingsPath) {
    return ReadChildrenText(ReadSettingsFile(settingsPath).text);
}

SettingsFileWrite SaveChildren(const std::string& settingsPath,
                               const std::vector<std::string>& children) {
    const SettingsFileWrite write =
        WriteSettingsFile(settingsPath, [&](const std::string& previous) {
            return WriteChildrenText(children, previous);
        });
    if (!write.written)
        WriteLog("SaveChildren: %s cannot be written", settingsPath.c_str());
    return write;
}

size_t ChildByName(const std::vector<std::string>& children, const std::string& name) {
    const ChildPicture* picture = FindChildPicture(name);
    // An unknown name leaves `picture` null, the loop never runs and the answer is `NO_CHILD`.
    for (size_t child = 0; picture != nullptr && child < children.size(); ++child) {
        if (children[child] == picture->name)
            return child;
    }
    return NO_CHILD;
}

AlbumPlaceChoice ChooseAlbumPlace(const AlbumPlaceFacts& facts) {
    AlbumPlaceChoice choice;
    // With no roaming folder known, the default stands, beside the program, even if that folder
    // cannot be written.
    if (!facts.roamingKnown)
        return choice;
    // An album that went to the roaming folder while the program's folder could not be
    // written stays the album, also once the folder can be written again: it holds the newest
    // stickers. One made before the record is this copy's when this copy has an album to
    // have made it from, or nowhere else to keep one.
    const bool ours = facts.roamingOwner == ROAMING_FOR_THIS_COPY ||
                      (facts.roamingOwner == ROAMING_FOR_NOBODY_KNOWN &&
                       (facts.albumBesideProgram || !facts.programFolderWritable));
    if (facts.albumInRoaming && ours) {
        choice.place = ALBUM_IN_ROAMING;
        // An album with no record gets one now, so later starts recognise it without having to
        // infer the owner.
        choice.claimRoaming = facts.roamingOwner != ROAMING_FOR_THIS_COPY;
        return choice;
    }
    // A folder that can be written keeps its own album, or starts one: a copy of the program
    // on a stick never takes the album another copy keeps in the roaming folder.
    if (facts.programFolderWritable)
        return choice;
    // Here the program's folder cannot be written, and the roaming folder holds either no album or
    // another copy's. In the second case both flags below stay false, so nothing is copied over
    // that album and its record keeps its owner.
    choice.place = ALBUM_IN_ROAMING;
    // Another copy's roaming album is the only place left; it stays that copy's.
    choice.copyFromBeside = facts.albumBesideProgram && !facts.albumInRoaming;
    choice.claimRoaming = !facts.albumInRoaming;
    return choice;
}

namespace {
// Windows names a folder in any mix of capital and small letters, with or without a last
// separator.
std::string FolderKey(std::string folder) {
    // Makes `C:\Album\` and `c:\album` compare equal.
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return Lower(folder);
}
} // namespace

std::string RoamingRecordText(const std::string& programFolder) {
    return "# The program whose albums these are.\r\nprogram = " + programFolder + "\r\n";
}

// The first `program` line decides, unlike `children`, where the last does. The value is not cut
// at `#`, which a folder's name may contain, and a further `=` in the path stays part of it.
RoamingOwner RoamingOwnerOf(const std::string& recordText, const std::string& programFolder) {
    for (const std::string& line : SettingsLines(recordText)) {
        const std::string trimmed = Trimmed(line);
        const size_t equals = trimmed.find('=');
        if (trimmed.empty() || trimmed[0] == '#' || equals == std::string::npos ||
            Lower(Trimmed(trimmed.substr(0, equals))) != "program")
            continue;
        return FolderKey(Trimmed(trimmed.substr(equals + 1))) == FolderKey(programFolder)
                   ? ROAMING_FOR_THIS_COPY
                   : ROAMING_FOR_OTHER_COPY;
    }
    return ROAMING_FOR_NOBODY_KNOWN;
}

RoamingOwner ReadRoamingOwner(const std::string& roamingFolder, const std::string& programFolder) {
    const SettingsFileText record =
        ReadSettingsFile(roamingFolder + CFileManager::NativeName(ROAMING_RECORD_NAME));
    return RoamingOwnerOf(record.text, programFolder);
}

bool ClaimRoamingFolder(const std::string& roamingFolder, const std::string& programFolder) {
    const std::string text = RoamingRecordText(programFolder);
    // The previous text is ignored and the whole record replaced, so no older `program` line can
    // stay ahead of the new one.
    return WriteSettingsFile(roamingFolder + CFileManager::NativeName(ROAMING_RECORD_NAME),
                             [&](const std::string&) { return text; })
        .written;
}

bool LogWithAlbums(const AlbumPlaceFacts& facts, const AlbumPlaceChoice& choice) {
    // Both halves matter: albums can stay in the roaming folder after the program's folder has
    // become writable again, and the log then lies beside the program.
    return !facts.programFolderWritable && choice.place == ALBUM_IN_ROAMING;
}

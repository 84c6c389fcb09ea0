/*
 * Packs the album's files into one ZIP held in memory and unpacks it again, without touching the
 * disk. IsAlbumFileName knows the permitted shapes of a name, and ReadAlbumArchive asks it about
 * every entry after the first, so one odd name refuses the whole archive. MakeAlbumArchive writes
 * the first entry through MarkText and MarkedForm reads it back, so those two must change
 * together. Reading checks size, ZIP, mark, form and names in that order, and hands out files only
 * when the last check has passed.
 */
#include "album/AlbumArchive.h"

#include "album/Catalogue.h"
#include "album/ChildShelf.h"
#include "album/Children.h"
#include "album/Initialization.h"
#include "album/KeptAlbums.h"
#include "album/PageFile.h"

#include <algorithm>

namespace {

// Kept sets are numbered as the album numbers them; nine digits are more than it ever makes.
constexpr size_t MAX_NUMBER_DIGITS = 9;

// Without a backslash find_last_of gives npos, and npos + 1 is 0, so the whole name comes back.
// "\a\b.txt" gives "b.txt".
std::string Last(const char* relativeName) {
    const std::string name = relativeName;
    return name.substr(name.find_last_of('\\') + 1);
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Digits only, no leading zero; from `least` on.
bool IsNumber(const std::string& text, int least) {
    // The length limit comes before the conversion: nine digits, at most 999999999, fit a 32-bit
    // long, so std::stol below cannot overflow. The empty check also keeps text[0] in range.
    if (text.empty() || text.size() > MAX_NUMBER_DIGITS || text[0] == '0')
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return std::stol(text) >= least;
}

// `base` itself, or `base` and a number from 2 on: the names kept-aside copies take.
bool IsNumberedName(const std::string& name, const std::string& base) {
    // substr is reached only when the name starts with the base. For base "x", "x" and "x2" pass,
    // while "x1" is below 2 and "x02" has a leading zero.
    return StartsWith(name, base) &&
           (name.size() == base.size() || IsNumber(name.substr(base.size()), 2));
}

// A page file, the stickers-used file, or a damaged page kept aside beside them.
bool IsSaveFileName(const std::string& name) {
    // The file name constants carry folders, so each is cut to its last part before it is compared
    // with one part of an archive name.
    std::vector<std::string> saves = {Last(StickersUsedFileName)};
    for (const char* page : PageFileNames)
        saves.push_back(Last(page));
    for (const std::string& save : saves)
        if (name == save || IsNumberedName(name, save + PAGE_FILE_DAMAGED_SUFFIX))
            return true;
    return false;
}

// "N", "restored-N" in the cleared sets; "N" in the replaced ones.
bool IsKeptSetName(const std::string& folder, const std::string& set) {
    // A cleared set may be "3" or the prefix followed by "3"; both count from 1. The prefix is cut
    // off only after StartsWith has found it.
    if (folder == Last(CLEARED_FOLDER))
        return IsNumber(set, 1) || (StartsWith(set, RESTORED_PREFIX) &&
                                    IsNumber(set.substr(std::string(RESTORED_PREFIX).size()), 1));
    return folder == Last(REPLACED_FOLDER) && IsNumber(set, 1);
}

// Splits at each '/' and always gives at least one part, so callers may read parts[0] unasked.
// "a/b/c" gives three parts, "a" gives one, and "a/" gives "a" and an empty part.
std::vector<std::string> Parts(const std::string& name) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', begin)) {
        parts.push_back(name.substr(begin, slash - begin));
        begin = slash + 1;
    }
    parts.push_back(name.substr(begin));
    return parts;
}

// One child's album from `at` on: the options file, the save folder's files and its kept
// sets' files.
bool IsInAlbum(const std::vector<std::string>& parts, size_t at) {
    // `at` must not be past the end, or this unsigned subtraction wraps. IsAlbumFileName passes 0,
    // or 2 once it has seen at least three parts.
    const size_t left = parts.size() - at;
    if (left == 1)
        return parts[at] == Last(CInitialization::FILE_NAME);
    if (parts[at] != "save002")
        return false;
    // Two parts are a file directly in the save folder, four are save folder, kept folder, set and
    // file. Three parts match neither shape and are refused.
    if (left == 2)
        return IsSaveFileName(parts[at + 1]);
    return left == 4 && IsKeptSetName(parts[at + 1], parts[at + 2]) &&
           IsSaveFileName(parts[at + 3]);
}

// A child's album folder under "albums": the child's own, or one kept aside on removal.
bool IsChildFolderName(const std::string& folder) {
    // Only names built from the known pictures pass, so an archive cannot bring in a child folder
    // the album would not make itself.
    for (const ChildPicture& picture : ChildPictures)
        if (folder == picture.name ||
            IsNumberedName(folder, std::string(picture.name) + REMOVED_SUFFIX))
            return true;
    return false;
}

// For form 1 the text is "Pastelle 2 album", then "form = 1", each line ending in "\r\n".
// MarkedForm depends on this order of lines.
std::string MarkText() {
    return std::string(ALBUM_ARCHIVE_MARK_TEXT) +
           "\r\nform = " + std::to_string(ALBUM_ARCHIVE_FORM) + "\r\n";
}

std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// The form the first entry names, or 0 when it is no album's mark.
int MarkedForm(const std::vector<uint8_t>& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    const size_t end = text.find('\n');
    // Trimming also takes off the '\r' before the '\n', so the mark is recognised with either kind
    // of line ending.
    if (end == std::string::npos || Trimmed(text.substr(0, end)) != ALBUM_ARCHIVE_MARK_TEXT)
        return 0;
    // When the second line has no '\n', find gives npos and the count stays larger than the text;
    // substr then takes what is left. end + 1 is at most the text's size, which substr accepts.
    const std::string line = Trimmed(text.substr(end + 1, text.find('\n', end + 1) - end - 1));
    const size_t equals = line.find('=');
    if (equals == std::string::npos || Trimmed(line.substr(0, equals)) != "form")
        return 0;
    const std::string number = Trimmed(line.substr(equals + 1));
    return IsNumber(number, 1) ? std::stoi(number) : 0;
}

} // namespace

bool IsAlbumFileName(const std::string& name) {
    // This comes before any look at the parts, so the shape checks below see only names that
    // IsSafeEntryName accepts.
    if (!IsSafeEntryName(name))
        return false;
    if (name == ARCHIVE_SETTINGS_NAME)
        return true;
    const std::vector<std::string> parts = Parts(name);
    // A name outside "albums" is judged from its first part, as an album lying directly in the
    // albums' folder; a child's album has the same shape two parts further in.
    if (parts[0] != "albums")
        return IsInAlbum(parts, 0);
    if (name == "albums/" + Last(OWNER_RECORD_NAME))
        return true;
    return parts.size() >= 3 && IsChildFolderName(parts[1]) && IsInAlbum(parts, 2);
}

std::vector<uint8_t> MakeAlbumArchive(std::vector<ZipEntry> files) {
    // The mark is inserted after the sort, so it stays first whatever the other names are.
    // ReadAlbumArchive looks for it only there.
    std::sort(files.begin(), files.end(),
              [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    ZipEntry mark;
    mark.name = ALBUM_ARCHIVE_MARK_NAME;
    const std::string text = MarkText();
    mark.bytes.assign(text.begin(), text.end());
    files.insert(files.begin(), std::move(mark));
    return WriteZip(files);
}

AlbumArchiveRead ReadAlbumArchive(const std::vector<uint8_t>& bytes) {
    AlbumArchiveRead read;
    if (bytes.size() > MAX_ALBUM_FILE_BYTES) {
        read.fault = AlbumFileFault::TOO_LARGE;
        return read;
    }
    ZipLimits limits;
    // The first entry besides the files.
    limits.maxEntries = MAX_ALBUM_FILE_ENTRIES + 1;
    limits.maxEntryBytes = MAX_ALBUM_ENTRY_BYTES;
    limits.maxTotalBytes = MAX_ALBUM_FILE_BYTES;
    ZipRead zip = ReadZip(bytes, limits);
    // There is no default case, so a compiler that warns about unhandled enum values can point
    // here when ZipFault grows. A fault left out would fall through to the checks below.
    switch (zip.fault) {
    case ZipFault::NONE:
        break;
    case ZipFault::NOT_A_ZIP:
        read.fault = AlbumFileFault::NOT_AN_ALBUM;
        return read;
    case ZipFault::TOO_MANY_ENTRIES:
    case ZipFault::TOO_LARGE:
        read.fault = AlbumFileFault::TOO_LARGE;
        return read;
    case ZipFault::TRUNCATED:
    case ZipFault::SIZES_LIE:
    case ZipFault::BAD_CRC:
    case ZipFault::UNSUPPORTED:
    case ZipFault::UNSAFE_NAME:
    case ZipFault::DUPLICATE_NAME:
        read.fault = AlbumFileFault::DAMAGED;
        return read;
    }
    if (zip.entries.empty() || zip.entries.front().name != ALBUM_ARCHIVE_MARK_NAME) {
        read.fault = AlbumFileFault::NOT_AN_ALBUM;
        return read;
    }
    const int form = MarkedForm(zip.entries.front().bytes);
    // With form 1 known, a marked 2 is NEWER; 0, which MarkedForm gives for any text it does not
    // recognise, is NOT_AN_ALBUM.
    if (form != ALBUM_ARCHIVE_FORM) {
        read.fault =
            form > ALBUM_ARCHIVE_FORM ? AlbumFileFault::NEWER : AlbumFileFault::NOT_AN_ALBUM;
        return read;
    }
    // Starts at 1 because the mark itself is not an album file name. Returning from here leaves
    // read.files empty, as the header promises.
    for (size_t k = 1; k < zip.entries.size(); ++k) {
        if (!IsAlbumFileName(zip.entries[k].name)) {
            read.fault = AlbumFileFault::FOREIGN_FILES;
            return read;
        }
    }
    // The entries are moved, not copied, so their bytes are not held twice; zip must not be read
    // after this.
    read.files.assign(std::make_move_iterator(zip.entries.begin() + 1),
                      std::make_move_iterator(zip.entries.end()));
    return read;
}

// Only the NOT_PUT_BACK words hold {file}, which the caller fills in. The return after the switch
// serves a value outside the enum.
const char* AlbumFileFaultWords(AlbumFileFault fault) {
    switch (fault) {
    case AlbumFileFault::NONE:
        return "";
    case AlbumFileFault::NOT_READ:
        return "The file cannot be read. Nothing was changed.";
    case AlbumFileFault::NOT_AN_ALBUM:
        return "This file is not an album file of Pastelle 2. Nothing was changed.";
    case AlbumFileFault::DAMAGED:
        return "This album file is damaged: it was cut short or changed. Nothing was changed.";
    case AlbumFileFault::NEWER:
        return "This album file was made by a newer Pastelle 2, which this one cannot read. "
               "Nothing was changed.";
    case AlbumFileFault::FOREIGN_FILES:
        return "This file holds files that are not the album's, so it is not opened. Nothing "
               "was changed.";
    case AlbumFileFault::TOO_LARGE:
        return "This file is far too large to be an album file. Nothing was changed.";
    case AlbumFileFault::NOT_KEPT_ASIDE:
        return "Nothing was changed: the album as it is now could not be kept aside, its folder "
               "cannot be written.";
    case AlbumFileFault::NOT_PUT_IN_PLACE:
        return "The album file could not be put in place, its folder cannot be written. The "
               "album is as it was.";
    case AlbumFileFault::NOT_PUT_BACK:
        return "The album file could not be put in place, and the album as it was could not be "
               "put back whole either. It is kept in the albums' folder: {file}";
    case AlbumFileFault::NOT_WRITTEN:
        return "The album file could not be written there. Choose another place, such as the "
               "Documents folder or a memory stick.";
    }
    return "";
}

/*
 * Decides which folder holds each child's album and carries out the parents' changes so that a
 * kill halfway can be settled later. One child, the owner, may have the albums' folder itself,
 * while the others live in \albums\NAME below it; the owner record on disk says who the owner is.
 * Load reads the children and the record, and Settle must follow it before any change is made. A
 * removal is noted in the record before files move, and whether the child is still in the settings
 * then decides if it is finished or undone. The members follow the disk, changing after a
 * successful write.
 */
#include "album/ChildShelf.h"

#include "album/Children.h"
#include "album/Initialization.h"
#include "album/ParentSettings.h"
#include "album/SettingsFile.h"

#include "base/Log.h"
#include "files/FileManager.h"
#include "files/FilePath.h"
#include "files/SafeReplace.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace {

const char* const ALBUMS_FOLDER = "\\albums";
const char* const SAVE_FOLDER = "\\save002";

// Strips spaces and tabs alone. Once one other character is found, the search from the end finds
// one too, so the length cannot underflow.
std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// The relative name goes through NativeName here, which lets the constants and the owner record
// keep backslashes.
std::string Under(const std::string& folder, const std::string& relative) {
    return folder + CFileManager::NativeName(relative.c_str());
}

bool Named(const std::vector<std::string>& children, const std::string& child) {
    return std::find(children.begin(), children.end(), child) != children.end();
}

// Whether a folder holds no file at all, in any folder below it: the empty save002 that
// opening an album makes is nothing to keep.
bool HoldsNothing(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path = FileSystemPath(folder);
    if (!std::filesystem::exists(path, error))
        return true;
    if (!std::filesystem::is_directory(path, error))
        return false;
    // An error ends the walk, and the last return then answers false: a folder that cannot be read
    // through counts as holding something, so it is not cleared as empty.
    for (std::filesystem::recursive_directory_iterator entry(path, error), end;
         !error && entry != end; entry.increment(error)) {
        if (!entry->is_directory(error))
            return false;
    }
    return !error;
}

} // namespace

OwnerRecord ReadOwnerText(const std::string& text) {
    OwnerRecord record;
    // Set even for a text with no usable line: a record with an empty owner says that the folder
    // is no child's, which differs from having no record.
    record.present = true;
    for (const std::string& line : SettingsLines(text)) {
        const std::string trimmed = Trimmed(line);
        const size_t equals = trimmed.find('=');
        if (trimmed.empty() || trimmed[0] == '#' || equals == std::string::npos)
            continue;
        const std::string key = Trimmed(trimmed.substr(0, equals));
        const std::string value = Trimmed(trimmed.substr(equals + 1));
        // Owner and removing are taken over as the picture's own name, and a value that is no
        // picture becomes empty.
        const ChildPicture* picture = FindChildPicture(value);
        if (key == "owner")
            record.owner = picture != nullptr ? picture->name : "";
        else if (key == "removing")
            record.removing = picture != nullptr ? picture->name : "";
        else if (key == "aside")
            record.aside = value;
    }
    // Only a kept album's own name is followed: the record never sends a move elsewhere.
    const std::string albums = std::string(ALBUMS_FOLDER) + "\\";
    // The prefix is compared first, so substr is not reached with a text shorter than the prefix.
    // The two fields are kept or cleared together.
    if (record.removing.empty() || record.aside.compare(0, albums.size(), albums) != 0 ||
        !CFileManager::IsAsideName(record.aside.substr(albums.size()), record.removing,
                                   REMOVED_SUFFIX)) {
        record.removing.clear();
        record.aside.clear();
    }
    return record;
}

std::string WriteOwnerText(const OwnerRecord& record) {
    std::string text =
        "# Whose album the albums' folder itself holds: a picture's name, or none.\r\n"
        "owner = " +
        record.owner + "\r\n";
    // These two lines are there during a removal alone, and SettleRemoval writes the record again
    // without them.
    if (!record.removing.empty())
        text += "removing = " + record.removing + "\r\naside = " + record.aside + "\r\n";
    return text;
}

std::string FolderOwner(const std::vector<std::string>& children, const OwnerRecord& record) {
    // A record's empty owner is returned as it is. Falling back to the first child here would hand
    // them a folder that is no longer anyone's.
    if (record.present)
        return record.owner;
    return children.empty() ? std::string() : children.front();
}

std::string ChildAlbumFolder(const std::string& child, const std::string& owner) {
    // An empty result stands for the albums' folder itself, not for a failure.
    if (child.empty() || child == owner)
        return std::string();
    return std::string(ALBUMS_FOLDER) + "\\" + child;
}

// Asked before each change on disk with a word for its kind, such as record, settings, move,
// folder or clear. Every kind is let through here.
bool CChildShelf::Allow(const char*) {
    return true;
}

void CChildShelf::Load(const std::string& albumsFolder, const std::string& settingsPath) {
    m_Folder = albumsFolder;
    m_SettingsPath = settingsPath;
    m_Children = LoadChildren(settingsPath);
    // The one reader of the album's text files decides what is text; an owner record is a
    // line or three.
    const SettingsFileText record = ReadSettingsFile(Under(m_Folder, OWNER_RECORD_NAME));
    m_Record = record.state == SettingsFileState::TEXT ? ReadOwnerText(record.text) : OwnerRecord();
}

void CChildShelf::Settle() {
    m_CutShort = CutShortRemoval();
    // Noted before SettleRemoval runs, as that may clear the removing field. Finished means that
    // the child's line was already gone from the settings.
    if (!m_Record.removing.empty()) {
        m_CutShort.child = m_Record.removing;
        m_CutShort.finished = !Named(m_Children, m_Record.removing);
    }
    SettleRemoval();
    if (!m_Record.present && !m_Children.empty()) {
        // From now on the folder's album stays this child's, wherever the line puts them.
        OwnerRecord record;
        record.present = true;
        record.owner = m_Children.front();
        // If the write fails, m_Record stays without an owner of its own and FolderOwner goes on
        // answering with the first child.
        if (WriteRecord(record))
            m_Record = record;
    }
}

// Hands the news over once; a second call gets an empty record.
CutShortRemoval CChildShelf::TakeCutShort() {
    const CutShortRemoval cutShort = m_CutShort;
    m_CutShort = CutShortRemoval();
    return cutShort;
}

std::string CChildShelf::FolderOf(const std::string& child) const {
    // With no children in the list, whichever name is asked for counts as the owner, so the answer
    // is the albums' folder itself.
    const std::string owner = m_Children.empty() ? child : FolderOwner(m_Children, m_Record);
    const std::string relative = ChildAlbumFolder(child, owner);
    return relative.empty() ? m_Folder : Under(m_Folder, relative);
}

std::string CChildShelf::KeptAlbumOf(const std::string& child) const {
    const ChildPicture* picture = FindChildPicture(child);
    if (picture == nullptr)
        return std::string();
    const std::string place = FolderOf(picture->name);
    // A kept album is offered when the child's own folder is free of files. The albums' folder
    // itself is left out, since it holds more than an album.
    if (place == m_Folder || !HoldsNothing(place))
        return std::string();
    std::string newest;
    long number = 0;
    const std::string first = std::string(picture->name) + REMOVED_SUFFIX;
    std::error_code error;
    const std::filesystem::path albums = FileSystemPath(Under(m_Folder, ALBUMS_FOLDER));
    for (std::filesystem::directory_iterator entry(albums, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().u8string();
        if (!CFileManager::IsAsideName(name, picture->name, REMOVED_SUFFIX))
            continue;
        // The plain name with the suffix counts as number 1, and later ones carry their number
        // after it. If 1, 2 and 3 are there and 3 holds no files, 2 is returned.
        const long n = name.size() == first.size() ? 1 : std::atol(name.c_str() + first.size());
        const std::string path = Under(m_Folder, std::string(ALBUMS_FOLDER) + "\\" + name);
        if (n > number && !HoldsNothing(path)) {
            number = n;
            newest = path;
        }
    }
    return newest;
}

bool CChildShelf::WriteRecord(const OwnerRecord& record) {
    if (!Allow("record"))
        return false;
    const std::string albums = Under(m_Folder, ALBUMS_FOLDER);
    // The \albums folder is made first where it is missing; if that fails, no record is written
    // and the caller must not go on to move files.
    if (!CFileManager::IsDirectory(albums.c_str()) && !CFileManager::MakeDirectory(albums.c_str()))
        return false;
    const std::string text = WriteOwnerText(record);
    // The callback ignores its argument, because the record is written whole from memory.
    return WriteSettingsFile(Under(m_Folder, OWNER_RECORD_NAME),
                             [&](const std::string&) { return text; })
        .written;
}

bool CChildShelf::WriteChildren(const std::vector<std::string>& children) {
    if (!Allow("settings"))
        return false;
    const SettingsFileWrite write = SaveChildren(m_SettingsPath, children);
    // Stored whether or not the write succeeded, for the caller's words to the parent.
    m_SettingsKeptAside = write.keptAside;
    return write.written;
}

bool CChildShelf::Move(const std::string& from, const std::string& to) {
    // Nothing to move counts as success: a child whose album was not opened yet may have no
    // folder, and the owner may lack one of the two parts.
    if (!CFileManager::PathExists(from))
        return true;
    const bool moved = Allow("move") && MoveWithoutReplacing(from, to);
    WriteLog("CChildShelf: %s to %s%s", from.c_str(), to.c_str(), moved ? "" : " failed");
    return moved;
}

bool CChildShelf::MakeFolder(const std::string& path) {
    return CFileManager::IsDirectory(path.c_str()) ||
           (Allow("folder") && CFileManager::MakeDirectory(path.c_str()));
}

// Lists the moves as pairs of place and kept place; PutAside follows them forwards and TakeBack
// backwards. The answer depends on the owner in m_Record, so that must not change until the moves
// are done.
std::vector<std::pair<std::string, std::string>>
CChildShelf::AsideMoves(const std::string& child, const std::string& aside) const {
    const std::string place = FolderOf(child);
    if (place != m_Folder)
        return {{place, aside}};
    // The folder's own album is two parts beside everything else the folder holds.
    return {{Under(place, SAVE_FOLDER), Under(aside, SAVE_FOLDER)},
            {Under(place, CInitialization::FILE_NAME), Under(aside, CInitialization::FILE_NAME)}};
}

bool CChildShelf::PutAside(const std::string& child, const std::string& aside) {
    const auto moves = AsideMoves(child, aside);
    bool moved = true;
    // The owner's parts go inside the kept folder, so it has to exist first. Another child's
    // folder is moved whole, and a folder made beforehand would be in its way.
    if (FolderOf(child) == m_Folder)
        moved = MakeFolder(aside);
    // Stops moving at the first failure. Because parts already in place are passed over, the whole
    // method can be run again after a kill.
    for (const auto& move : moves) {
        // A part moved before a kill is there already.
        if (moved && !CFileManager::PathExists(move.second))
            moved = Move(move.first, move.second);
    }
    return moved;
}

bool CChildShelf::TakeBack(const std::string& child, const std::string& aside) {
    bool back = true;
    for (const auto& move : AsideMoves(child, aside)) {
        // An empty folder made in the album's place since is no album to keep.
        std::error_code ignored;
        // Clears the place only when the kept part really exists and the place holds no files, so
        // what is removed is empty folders.
        if (CFileManager::PathExists(move.second) &&
            CFileManager::IsDirectory(move.first.c_str()) && HoldsNothing(move.first) &&
            Allow("clear"))
            std::filesystem::remove_all(FileSystemPath(move.first), ignored);
        // Move stands before back in the condition so that the second part is still tried after
        // the first has failed. A place with files in it is left as it is.
        if (!CFileManager::PathExists(move.first))
            back = Move(move.second, move.first) && back;
    }
    // Only the owner's kept folder remains after its parts have gone back; another child's was
    // itself the thing moved.
    if (back && FolderOf(child) == m_Folder && HoldsNothing(aside) && Allow("folder")) {
        std::error_code ignored;
        std::filesystem::remove(FileSystemPath(aside), ignored);
    }
    return back;
}

// A removal whose line was written is finished; one whose line was not is undone.
void CChildShelf::SettleRemoval() {
    if (m_Record.removing.empty())
        return;
    const std::string child = m_Record.removing;
    const std::string aside = Under(m_Folder, m_Record.aside);
    // The cleaned record is a copy, and m_Record keeps the note until the copy is on disk.
    OwnerRecord settled = m_Record;
    settled.removing.clear();
    settled.aside.clear();
    bool done = false;
    // The list decides the direction: it changes after the album has moved, so a child still in it
    // means that the removal did not get through.
    if (Named(m_Children, child)) {
        WriteLog("CChildShelf: the removal of %s was not done; undone", child.c_str());
        done = TakeBack(child, aside);
    } else {
        WriteLog("CChildShelf: the removal of %s is finished", child.c_str());
        // After an ordinary removal the parts are aside already and this moves nothing. The owner
        // is cleared afterwards, since PutAside needs it to find the album; the other children
        // then stay in their own folders.
        done = PutAside(child, aside);
        if (settled.owner == child)
            settled.owner.clear();
    }
    // If the moves or the write fail, the note stays and Settle tries again at the next start.
    if (done && WriteRecord(settled))
        m_Record = settled;
}

ChildChange CChildShelf::Add(const std::string& name, bool bringBack) {
    m_SettingsKeptAside.clear();
    const ChildPicture* picture = FindChildPicture(name);
    if (picture == nullptr)
        return ChildChange::NO_SUCH_PICTURE;
    if (Named(m_Children, picture->name))
        return ChildChange::PICTURE_TAKEN;
    if (m_Children.size() >= MAX_CHILDREN)
        return ChildChange::TOO_MANY;
    const std::string child = picture->name;
    // Written before the list. Should a later step fail, the list is still empty and the next Add
    // writes the record anew.
    if (m_Children.empty()) {
        // The album made before any child was named becomes the first child's.
        OwnerRecord record;
        record.present = true;
        record.owner = child;
        if (!WriteRecord(record))
            return ChildChange::FOLDER_NOT_WRITTEN;
        m_Record = record;
    }
    const std::string kept = bringBack ? KeptAlbumOf(child) : std::string();
    const std::string place = FolderOf(child);
    if (!kept.empty()) {
        // An album that is there before the line names the child is the child's: a kill
        // before the line leaves it for the next time they are added.
        std::error_code ignored;
        // KeptAlbumOf found no files in this place, so only empty folders are removed. They have
        // to go, because Move does not replace what is there.
        if (CFileManager::PathExists(place) &&
            !(Allow("clear") && std::filesystem::remove_all(FileSystemPath(place), ignored) > 0))
            return ChildChange::NOT_BROUGHT_BACK;
        if (!MakeFolder(Under(m_Folder, ALBUMS_FOLDER)) || !Move(kept, place))
            return ChildChange::NOT_BROUGHT_BACK;
    }
    // The change is made on a copy, and m_Children takes it over once the settings are written.
    std::vector<std::string> children = m_Children;
    children.push_back(child);
    if (!WriteChildren(children)) {
        // The kept album returns to its old kept name, where a later try can find it again. If
        // that fails too, it stays in the child's place and the log says so.
        if (!kept.empty() && !Move(place, kept))
            WriteLog("CChildShelf: %s stays in %s", kept.c_str(), place.c_str());
        return ChildChange::SETTINGS_NOT_WRITTEN;
    }
    m_Children = children;
    WriteLog("CChildShelf: %s added%s", child.c_str(), kept.empty() ? "" : " with the kept album");
    return ChildChange::DONE;
}

std::string CChildShelf::NextAside(const std::string& child) const {
    const std::string base = Under(m_Folder, std::string(ALBUMS_FOLDER) + "\\" + child);
    // Takes the first free number: with 1 and 2 in use it gives the third name. When all the
    // numbers are used the result is empty, and callers must refuse the change.
    for (int number = 1; number <= CFileManager::MAX_ASIDE_NAMES; ++number) {
        const std::string name = CFileManager::AsideName(base, REMOVED_SUFFIX, number);
        if (!CFileManager::PathExists(name))
            return name;
    }
    return std::string();
}

ChildChange CChildShelf::Remove(size_t index) {
    m_SettingsKeptAside.clear();
    if (index >= m_Children.size() || m_Children.size() < 2)
        return ChildChange::LAST_CHILD;
    const std::string child = m_Children[index];
    const std::string aside = NextAside(child);
    if (aside.empty())
        return ChildChange::NOT_KEPT_ASIDE;
    OwnerRecord noted = m_Record;
    noted.present = true;
    // Fixed while the old list still stands. Without a record the first child is the owner, and
    // removing them would otherwise pass the folder to the next in line.
    noted.owner = FolderOwner(m_Children, m_Record);
    noted.removing = child;
    noted.aside = aside.substr(m_Folder.size());
    std::replace(noted.aside.begin(), noted.aside.end(), '/', '\\');
    // The note must be on disk before the first file moves; without it a later start could not
    // tell where the album went.
    if (!WriteRecord(noted))
        return ChildChange::FOLDER_NOT_WRITTEN;
    m_Record = noted;
    std::vector<std::string> children = m_Children;
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    ChildChange change = ChildChange::DONE;
    // The album moves before the list is written. If either step fails, m_Children keeps the child
    // and SettleRemoval brings the album back.
    if (!PutAside(child, aside))
        change = ChildChange::NOT_KEPT_ASIDE;
    else if (!WriteChildren(children))
        change = ChildChange::SETTINGS_NOT_WRITTEN;
    if (change == ChildChange::DONE)
        m_Children = children;
    // Finished or undone now; what cannot be is settled at the next start.
    SettleRemoval();
    return change;
}

ChildChange CChildShelf::Afresh(size_t index) {
    m_SettingsKeptAside.clear();
    if (index >= m_Children.size())
        return ChildChange::NO_SUCH_PICTURE;
    const std::string child = m_Children[index];
    const std::string place = FolderOf(child);
    // For the owner, the save folder alone goes aside and the settings file stays; another child's
    // folder goes as a whole. Neither the list nor the record changes, so no note is needed for
    // this one move.
    const bool owner = place == m_Folder;
    // The owner's album is the save folder beside everything else the albums' folder holds.
    const std::string album = owner ? Under(place, SAVE_FOLDER) : place;
    if (!CFileManager::PathExists(album) || HoldsNothing(album))
        return ChildChange::DONE; // nothing to keep: the album is empty already
    const std::string aside = NextAside(child);
    if (aside.empty() || !MakeFolder(Under(m_Folder, ALBUMS_FOLDER)))
        return ChildChange::NOT_KEPT_ASIDE;
    // The save folder goes inside the kept folder under its own name, which gives an owner's kept
    // album the same layout as another child's.
    if (owner && !MakeFolder(aside))
        return ChildChange::NOT_KEPT_ASIDE;
    if (!Move(album, owner ? Under(aside, SAVE_FOLDER) : aside)) {
        // The empty folder made for it is no kept album.
        std::error_code ignored;
        if (owner && Allow("folder"))
            std::filesystem::remove(FileSystemPath(aside), ignored);
        return ChildChange::NOT_KEPT_ASIDE;
    }
    WriteLog("CChildShelf: %s starts afresh; the album is kept in %s", child.c_str(),
             aside.c_str());
    return ChildChange::DONE;
}

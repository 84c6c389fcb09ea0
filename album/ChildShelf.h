#pragma once
// Where each child's album lies, found by the child's name and never by their place in the
// `children` line, and the steps that add and remove a child. The albums' folder itself
// (save002 and the options file) holds one child's album, the one that was there before
// children were named; the owner record (`albums\owner.txt`) says whose, and is written when
// the first child is named. Every other child's album is `albums\NAME`. A removed child's
// album goes aside to `albums\NAME.removed` (the next free name), never deleted.
//
// Adding and removing are each one step: the settings line is the moment a change is done.
// A removal first notes in the owner record where the album goes, moves it and then writes
// the line; `Load` at the next start finishes a removal whose line was written and undoes
// one whose line was not, so a kill anywhere leaves every child their own album.

#include <string>
#include <vector>

constexpr const char* OWNER_RECORD_NAME = "\\albums\\owner.txt";
constexpr const char* REMOVED_SUFFIX = ".removed";

struct OwnerRecord {
    // A record was read: without one, the first child owns the folder's album.
    bool present = false;
    // The child whose album the albums' folder itself holds; empty when it is nobody's.
    std::string owner;
    // While a removal runs: the child, and where (relative to the albums' folder) the album
    // is being put aside.
    std::string removing;
    std::string aside;
};

OwnerRecord ReadOwnerText(const std::string& text);
std::string WriteOwnerText(const OwnerRecord& record);

// Whose album the albums' folder holds: the record's, else the first child's.
std::string FolderOwner(const std::vector<std::string>& children, const OwnerRecord& record);
// The folder of a child's album relative to the albums' folder: empty for the folder's owner
// (and for the one album when no child is named), "\albums\NAME" for every other child.
std::string ChildAlbumFolder(const std::string& child, const std::string& owner);

// What came of adding or removing a child; anything but DONE changed nothing.
enum class ChildChange {
    DONE,
    NO_SUCH_PICTURE,
    PICTURE_TAKEN,
    TOO_MANY,
    LAST_CHILD,
    // The owner record, or a folder of the albums, cannot be written.
    FOLDER_NOT_WRITTEN,
    // The removed child's album does not move aside.
    NOT_KEPT_ASIDE,
    SETTINGS_NOT_WRITTEN,
    // The kept album does not move back.
    NOT_BROUGHT_BACK,
};

// What a start found of a removal that a kill had cut short: the child (empty for none) and
// whether the removal is finished now (its line had been written) or undone.
struct CutShortRemoval {
    std::string child;
    bool finished = false;
};

class CChildShelf {
  public:
    CChildShelf() = default;
    virtual ~CChildShelf() = default;
    CChildShelf(const CChildShelf&) = delete;
    CChildShelf& operator=(const CChildShelf&) = delete;

    // Reads the children from the settings and the owner record from the albums' folder,
    // changing nothing.
    void Load(const std::string& albumsFolder, const std::string& settingsPath);
    // Finishes or undoes a removal a kill left half done, and writes the owner record the
    // first time children are found without one.
    void Settle();
    // What the last `Settle` found, until it is taken (the parents' window tells it once).
    CutShortRemoval TakeCutShort();
    const std::vector<std::string>& Children() const { return m_Children; }
    const std::string& AlbumsFolder() const { return m_Folder; }
    // Whose album the albums' folder itself holds (`FolderOwner`).
    std::string Owner() const { return FolderOwner(m_Children, m_Record); }
    // The full path of the child's album folder (the albums' folder itself for its owner).
    std::string FolderOf(const std::string& child) const;
    // The kept album of a removed child that adding them again offers back: their newest
    // `albums\NAME.removed...` that holds anything, while their own place holds nothing.
    // Empty when there is none to offer.
    std::string KeptAlbumOf(const std::string& child) const;

    // Names a child by a picture no child wears yet, at the end of the line; with
    // `bringBack`, their kept album (`KeptAlbumOf`) becomes their album again.
    ChildChange Add(const std::string& picture, bool bringBack);
    // Puts the child's album aside and takes them out of the line; the last child stays.
    ChildChange Remove(size_t child);
    // Starts the child's album afresh: what it holds goes aside as a removal's does (the
    // next free `albums\NAME.removed`), where adding the child again after a removal finds
    // it (`KeptAlbumOf`), and the child stays in the line with an empty album. One rename is
    // the moment it is done, so a kill or a failed move leaves the album as it was. The folder
    // owner's options file stays: only the pages and the stickers go.
    ChildChange Afresh(size_t child);
    // Where the last `Add` or `Remove` kept a settings file that was no text before it wrote
    // the line; empty when it did not.
    const std::string& SettingsKeptAside() const { return m_SettingsKeptAside; }

  protected:
    // Every change to the disk is asked for here first (`step` names it): a test makes one
    // fail by answering false, or stops the work there, as a kill does, by throwing.
    virtual bool Allow(const char* step);

  private:
    bool WriteRecord(const OwnerRecord& record);
    bool WriteChildren(const std::vector<std::string>& children);
    bool Move(const std::string& from, const std::string& to);
    bool MakeFolder(const std::string& path);
    // The parts of a child's album (full paths, where they lie now) and where each goes when
    // it is put aside in `aside`.
    std::vector<std::pair<std::string, std::string>> AsideMoves(const std::string& child,
                                                                const std::string& aside) const;
    bool PutAside(const std::string& child, const std::string& aside);
    // The next free `albums\NAME.removed` name for the child; empty when none is left.
    std::string NextAside(const std::string& child) const;
    bool TakeBack(const std::string& child, const std::string& aside);
    void SettleRemoval();

    std::string m_Folder;
    std::string m_SettingsPath;
    std::vector<std::string> m_Children;
    OwnerRecord m_Record;
    CutShortRemoval m_CutShort;
    std::string m_SettingsKeptAside;
};

#pragma once
// Which of the 224 stickers have been stuck, how many are left, and the stickers-used file
// "\save002\page00.sav" that keeps both across runs. The file is rewritten after every
// change.

#include "album/Catalogue.h"
#include "files/Serializable.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

constexpr int32_t SU_NOT_USED = 0;
constexpr int32_t SU_USED = 1;
constexpr int32_t SU_MIN_INDEX = 0;
constexpr int32_t SU_MAX_INDEX = 223;
constexpr const char* SU_VER = "TV";

class StickersUsed : public CSerializable, public CValidatable {
  public:
    static constexpr const char* VERSION_TEXT = "MOXTAB02";
    static constexpr int32_t VER_NUMBER = 512;

    // No sticker used and no file yet: Open, or SetFileName, points it at one.
    StickersUsed();
    virtual ~StickersUsed();
    StickersUsed(const StickersUsed&) = delete;
    StickersUsed& operator=(const StickersUsed&) = delete;

    // The first call points the registry at the stickers-used file of the album directory
    // (known once the album is placed); later calls leave it as it is.
    void Open();

    void Serialize(Serializer& out) override;
    void DeSerialize(DeSerializer& in) override;
    bool IsValid() const override;

    // 1 when the file was read whole; otherwise the registry in memory is reset (no sticker
    // used), nothing is written and the result is 0. The pages decide what is used: the
    // start-up reconciling (album/Reconcile.h) rebuilds the file from them.
    int ReadStickersUsed();
    // Reads the file as ReadStickersUsed does, but lets its failures through as thrown
    // texts and resets nothing: the kit inspects a save folder with it.
    void ReadStickersUsedFile();
    int WriteStickersUsed();
    // Whether the file at fullPath is a whole stickers-used file, exactly as the album writes
    // one: the texts, the version and 224 entries of 0 or 1, and nothing after them.
    static bool IsWholeFile(const std::string& fullPath);
    // Marks the sticker used and writes the file; the result of that write (0 for an index
    // out of range).
    int SetStickerUsed(int32_t stickerIndex);
    // Marks the given stickers used where they are not yet, and writes the file when one
    // was not; how many were not (the file's write failing is logged).
    int32_t MarkUsed(const std::bitset<NUMBEROFSTICKERGRAPHICS>& onPage);
    // Takes back a SetStickerUsed whose write failed: memory only, as the file never held it.
    void UndoStickerUsed(int32_t stickerIndex);
    // Exactly the given stickers used, then the file written; the result of the write.
    int SetUsed(const std::bitset<NUMBEROFSTICKERGRAPHICS>& used);
    int GetStickerUsed(int32_t stickerIndex) const;
    int32_t GetStickersLeft() const;
    int ResetAll();

    const std::string& GetFileName() const { return m_FileName; }
    // A child's album chosen, the tests and the kit point the registry at another file.
    void SetFileName(const std::string& fullPath) { m_FileName = fullPath; }

  private:
    // Reads and checks the texts and the version; throws the formatted texts.
    static void ReadHeader(DeSerializer& in);

    std::array<int32_t, NUMBEROFSTICKERGRAPHICS> m_Entries = {};
    int32_t m_StickersLeft = NUMBEROFSTICKERGRAPHICS;
    std::string m_FileName;
    bool m_Opened = false;
};

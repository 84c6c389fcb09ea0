#pragma once
// An album's options file "\options02.dta" in its directory: whether the hint about picking
// a new sticker has been shown yet. Each album holds its own.

#include "files/Serializable.h"

#include <cstdint>
#include <string>

class CInitialization : public CSerializable {
  public:
    static constexpr const char* TAG = "KRVGOPTN";
    static constexpr const char* FILE_NAME = "\\options02.dta";
    static constexpr int32_t VERSION = 512;

    CInitialization() = default;
    // Open(directory).
    explicit CInitialization(const std::string& directory);
    // Sets the defaults, points at the options file in `directory` (no trailing separator)
    // and loads it; a missing or wrong file is replaced by one with the current values.
    void Open(const std::string& directory);

    void Serialize(Serializer& out) override;
    void DeSerialize(DeSerializer& in) override;
    virtual ~CInitialization() = default;
    virtual void SaveOptions();
    virtual void LoadOptions();

    std::string m_OptionsPath;
    // 1: show the hint at the next sticker pick; 0: already shown.
    int32_t m_ShowNewStickerHint = 1;
};

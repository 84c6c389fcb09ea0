#pragma once
// The options file "\options02.dta" in the start directory: whether the hint about picking
// a new sticker has been shown yet.

#include "files/Serializable.h"

#include <cstdint>
#include <string>

class CInitialization : public CSerializable {
  public:
    static constexpr const char* TAG = "KRVGOPTN";
    static constexpr const char* FILE_NAME = "\\options02.dta";
    static constexpr int32_t VERSION = 512;

    CInitialization() = default;
    // Sets the defaults, points at the options file in `directory` (no trailing separator)
    // and loads it; a missing or wrong file is replaced by one with the current values.
    explicit CInitialization(const std::string& directory);

    void Serialize(Serializer& out) override;
    void DeSerialize(DeSerializer& in) override;
    virtual ~CInitialization() = default;
    virtual void SaveOptions();
    virtual void LoadOptions();

    static std::string ms_OptionsPath;
    // 1: show the hint at the next sticker pick; 0: already shown.
    static int32_t ms_ShowNewStickerHint;
};

#pragma once
// Owns a block of global memory (dialog templates, printer settings) and frees it once.
#include <windows.h>

class CGlobalBlock {
  public:
    explicit CGlobalBlock(HGLOBAL block = nullptr) : m_Block(block) {}
    ~CGlobalBlock() { Reset(); }
    CGlobalBlock(const CGlobalBlock&) = delete;
    CGlobalBlock& operator=(const CGlobalBlock&) = delete;
    HGLOBAL Get() const { return m_Block; }
    void Reset(HGLOBAL block = nullptr) {
        if (m_Block)
            GlobalFree(m_Block);
        m_Block = block;
    }
    HGLOBAL Detach() {
        HGLOBAL block = m_Block;
        m_Block = nullptr;
        return block;
    }

  private:
    HGLOBAL m_Block;
};

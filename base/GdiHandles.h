#pragma once
// Small owners for the graphics handles the screens borrow for one drawing: each frees or
// gives back its handle when it goes out of scope, so no early return can leak one.
#include <windows.h>

// A window's device context, released when the owner goes away.
class CWindowDC {
  public:
    explicit CWindowDC(HWND window) : m_Window(window), m_DC(GetDC(window)) {}
    ~CWindowDC() {
        if (m_DC)
            ReleaseDC(m_Window, m_DC);
    }
    CWindowDC(const CWindowDC&) = delete;
    CWindowDC& operator=(const CWindowDC&) = delete;
    HDC Get() const { return m_DC; }

  private:
    HWND m_Window;
    HDC m_DC;
};

// A GDI object (bitmap, brush) deleted with its owner.
template <class T> class CGdiObject {
  public:
    explicit CGdiObject(T object = nullptr) : m_Object(object) {}
    ~CGdiObject() { Reset(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    T Get() const { return m_Object; }
    void Reset(T object = nullptr) {
        if (m_Object)
            DeleteObject(m_Object);
        m_Object = object;
    }
    T Detach() {
        T object = m_Object;
        m_Object = nullptr;
        return object;
    }

  private:
    T m_Object;
};
using CBitmapHandle = CGdiObject<HBITMAP>;

// An object selected into a device context for one drawing; the one it replaced is put back
// when the owner goes away.
class CSelectedObject {
  public:
    CSelectedObject(HDC dc, HGDIOBJ object) : m_DC(dc), m_Previous(SelectObject(dc, object)) {}
    ~CSelectedObject() {
        if (m_Previous)
            SelectObject(m_DC, m_Previous);
    }
    CSelectedObject(const CSelectedObject&) = delete;
    CSelectedObject& operator=(const CSelectedObject&) = delete;

  private:
    HDC m_DC;
    HGDIOBJ m_Previous;
};

// A memory device context compatible with a target, with one bitmap selected into it; the
// previous bitmap is put back before the context is deleted.
class CMemoryDC {
  public:
    CMemoryDC(HDC compatibleWith, HGDIOBJ selected)
        : m_DC(CreateCompatibleDC(compatibleWith)), m_Previous(nullptr) {
        if (m_DC && selected)
            m_Previous = SelectObject(m_DC, selected);
    }
    ~CMemoryDC() {
        if (!m_DC)
            return;
        if (m_Previous)
            SelectObject(m_DC, m_Previous);
        DeleteDC(m_DC);
    }
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;
    HDC Get() const { return m_DC; }

  private:
    HDC m_DC;
    HGDIOBJ m_Previous;
};

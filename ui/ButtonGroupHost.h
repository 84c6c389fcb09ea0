#pragma once
// What the button groups need from the screen that shows them: the screen draws its sticker
// buttons and keeps whether a sheet tab is held down. The shell names the screen shown now
// in the album's ButtonScreen, which every button of the album reads.
#include <windows.h>

#include "ui/ButtonHold.h"

class CCursorState;

class CButtonGroupHost {
  public:
    // 1 when it drew, 0 when the screen has no sticker buttons.
    virtual int DrawStickerButton(const DRAWITEMSTRUCT* item, int id, int mouseState) = 0;
    virtual void SetSheetTabPressed(int pressed) = 0;
    // How a press on command button id counts: a plain click unless the screen says more.
    virtual HoldRule RuleFor(int) const { return PLAIN_PRESS; }

  protected:
    ~CButtonGroupHost() = default;
};

// What the buttons of one album share: the screen shown now (null before the first) and the
// album's pointer.
struct ButtonScreen {
    CButtonGroupHost* shown = nullptr;
    CCursorState* cursor = nullptr;
};

/*
 * Links the parts of one album to each other and ties the album to its windows. The constructor
 * passes pointers between members, so those parts rely on the album staying in place. Attach
 * stores the album in a window, and Of gets it back from there.
 */
#include "app/Album.h"

// These three receive the album before the members declared after them exist, so their
// constructors must not use those members.
CAlbum::CAlbum() : TitlePhase(*this), PlayingPhase(*this), Messages(*this) {
    AnimView.SetDocument(&AnimDoc);
    AnimView.SetHost(&PlayingPhase);
    AnimView.SetCursorState(&CursorState);
    Buttons.cursor = &CursorState;
    AnimDoc.SetView(&AnimView);
    AnimView.SetPlayer(&PagePort);
    PagePlay.SetPage(&AnimDoc, &Registry);
    AnimDoc.SetRegistry(&Registry);
    PlayingPhase.GetPanel().SetRegistry(&Registry);
    PlayingPhase.GetPanel().SetPages(&AnimDoc.Pages());
}

CAlbum::~CAlbum() = default;

CAlbum* CAlbum::Of(HWND window) {
    return window != nullptr ? reinterpret_cast<CAlbum*>(GetWindowLongPtrA(window, GWLP_USERDATA))
                             : nullptr;
}

void CAlbum::Attach(HWND window, LPARAM createStruct) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(createStruct);
    if (create != nullptr)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

StickersUsed* CAlbum::OpenRegistry() {
    Registry.Open();
    return &Registry;
}

void CAlbum::MakeCurrent(CGamePhase* phase) {
    CurrentPhase = phase;
    Buttons.shown = phase;
}

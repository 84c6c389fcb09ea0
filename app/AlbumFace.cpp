/*
 * Carries out what the album's session asks by passing each request to the part of the album that
 * does it, or straight to Win32. FeedSession makes a face for one input and hands it to
 * PlaySession with the album's session. The face holds no state of its own beyond references to
 * the album and its messages and the main window's handle, so whatever must last from one input to
 * the next lives in the album or its session.
 */
#include "app/AlbumFace.h"

#include "app/Album.h"
#include "app/ChildWindow.h"
#include "app/ParentsGateWindow.h"
#include "app/WM_Messages.h"
#include "page/AnimDoc.h"
#include "page/AnimView.h"
#include "session/CommandKeys.h"
#include "session/SessionFace.h"
#include "sound/SoundEffect.h"
#include "ui/BitmapDialog.h"

// The session's keys are the system's virtual keys.
static_assert(KEY_PAGE_UP == VK_PRIOR && KEY_PAGE_DOWN == VK_NEXT, "page keys");
static_assert(KEY_UP == VK_UP && KEY_DOWN == VK_DOWN, "arrow keys");
// These checks let a virtual key code from a window message go to the session unchanged; if a
// constant drifted, the build would stop.
static_assert(KEY_RETURN == VK_RETURN && KEY_SPACE == VK_SPACE, "start keys");

namespace {

// The album's windows, doing what its session asks.
class CAlbumFace : public CSessionFace {
  public:
    CAlbumFace(CAlbum& album, HWND window)
        : m_Album(album), m_Messages(album.Messages), m_Window(window) {}

    void ShowTitle() override { m_Album.TitlePhase.Enter(m_Window); }
    void ShowChoice() override { m_Album.TitlePhase.EnterChoice(m_Window); }
    void ShowPlaying() override { m_Album.PlayingPhase.Enter(m_Window); }
    void LeaveTitle() override { m_Messages.LeaveTitle(m_Window); }
    // The session counts children with an int, while OpenChosen takes an unsigned index: a
    // negative child would turn into a huge one, so the session must send a real index.
    void OpenChosen(int child) override { m_Messages.OpenChosen(static_cast<size_t>(child)); }
    void ReadAlbum() override { m_Messages.ReadAlbum(m_Window); }
    void End() override { m_Messages.EndAlbum(m_Window); }
    void Focus() override { SetFocus(m_Window); }
    void RestoreWindow() override { m_Messages.Restore(m_Window); }
    // With the capture, mouse messages keep coming to the main window when the pointer leaves it,
    // so a button's release outside is still seen.
    void Capture() override { SetCapture(m_Window); }
    // The four dialogs from here to ShowEnding differ in template, procedure and background; the
    // dialog's result goes back to the session as an int.
    int AskClearAll() override {
        return static_cast<int>(ShowBitmapDialog(m_Window, DIALOG_TEMPLATE_YESNO, YesNoDialogProc,
                                                 "ClearAllDialogBkg"));
    }
    int ShowHint() override {
        return static_cast<int>(ShowBitmapDialog(m_Window, DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc,
                                                 "NewStkrDialogBkg"));
    }
    int ShowInfo() override {
        return static_cast<int>(
            ShowBitmapDialog(m_Window, DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc, "AboutDialogBkg"));
    }
    int ShowEnding() override {
        return static_cast<int>(ShowBitmapDialog(m_Window, DIALOG_TEMPLATE_ENDING, QuitDialogProc,
                                                 "EndingScrnDialogBkg"));
    }
    bool AskGate() override { return AskParentsGate(m_Window); }
    void OpenParents() override { m_Messages.ShowParents(m_Window); }
    void TellNotSaved() override { TellAlbumNotSaved(m_Album, m_Window); }
    PrintOutcome Print() override { return m_Messages.Print(m_Window); }
    void NoPrinter() override { m_Album.ParentsCorner.FoundNoPrinter(); }
    // Posted, not sent: the command waits in the message queue and is handled after the present
    // call returns to the message loop, not in the middle of the session's answer.
    void PostCommand(int id) override {
        PostMessageA(m_Window, WM_COMMAND, static_cast<WPARAM>(id), 0);
    }
    void PostClose() override { PostMessageA(m_Window, WM_CLOSE, 0, 0); }
    void ShowPushed(int id, bool pushed) override { m_Album.PlayingPhase.ShowPushed(id, pushed); }
    void StartPressTimer() override { m_Album.PlayingPhase.StartPressTimer(m_Window); }
    void StopPressTimer() override { m_Album.PlayingPhase.StopPressTimer(m_Window); }
    void RedrawButton(int id) override { m_Album.PlayingPhase.RedrawButton(id); }
    void Sound(int sound) override { CSoundEffect(m_Window, sound); }
    // Start and stop are the same call with 1 or 0; the end of the music goes through StopMIDI
    // instead.
    void MusicStart() override { m_Album.MidiManager.ActivateApp(1, m_Window); }
    void MusicStop() override { m_Album.MidiManager.ActivateApp(0, m_Window); }
    void MusicEnd() override { m_Album.MidiManager.StopMIDI(); }
    void ToggleMute() override { m_Album.ParentsCorner.ToggleMute(); }
    void KeyboardLock(bool on) override { m_Album.ParentsCorner.ActivateApp(on); }
    void DropHanging(bool releaseButton) override { m_Messages.DropHanging(releaseButton); }
    // The view is given the page window's handle here, not the main window's that most requests
    // use.
    void LetGo() override {
        m_Album.AnimView.Interrupt(GetChildWindowHandle(m_Album), CARRY_DEACTIVATE);
    }
    // Saving goes through ChangePage with PAGE_STAY, so a change to ChangePage affects saving as
    // well as turning, and a failure comes back as false in both.
    bool SavePage() override { return m_Album.AnimDoc.ChangePage(PAGE_STAY); }
    bool ChangePage(int direction) override { return m_Album.AnimDoc.ChangePage(direction); }
    bool TurnTo(int page) override { return m_Album.AnimDoc.TurnTo(page); }
    void RemoveSprites() override { m_Album.AnimView.RemoveAllSprites(); }
    void ShowAfresh() override { m_Messages.ShowAlbumAfresh(m_Window); }
    void ShowCount() override { m_Messages.ShowCount(m_Window); }
    void WayPageShown() override { m_Album.PlayingPhase.PageShown(); }
    void SheetTabUp(int id) override { m_Messages.SheetTabUp(id); }
    void ShowSheet(int id) override { m_Album.PlayingPhase.SetCurrentSheet(id); }
    void ReleasePick() override { m_Album.AnimView.ReleaseStickerButton(); }
    void RedrawStickers() override { RedrawStickerButtons(m_Album); }
    void Pick(int id) override { m_Messages.Pick(id); }
    void Take(int index, bool pulledOut, uint32_t pickTime) override {
        m_Messages.Take(index, pulledOut, pickTime);
    }

  private:
    // References, not copies: the album must outlive the face, which it does as FeedSession's
    // caller owns it for the whole call.
    CAlbum& m_Album;
    MESSAGES& m_Messages;
    HWND m_Window;
};

} // namespace

// The face lives on the stack until PlaySession returns, so nothing may keep a pointer to it
// afterwards.
void FeedSession(CAlbum& album, HWND window, const SessionInput& input) {
    CAlbumFace face(album, window);
    PlaySession(album.Session, face, input);
}
